/*
 * Builds the two parts of a share, a line of text and a square picture. Both take the name through
 * displayName and the score through scoreText, so they agree on how an entry reads. The picture is
 * painted from back to front on one canvas: a later draw covers an earlier one, so the order of
 * the draws is part of the layout.
 */
#include "api/facesnap/ShareContent.h"

#include "BuildSettings.h"
#include "api/Assets.h"
#include "api/facesnap/ScoreTexts.h"
#include "api/theme/ThemeFormats.h"
#include "platform/ui/text/TextRaster.h"

namespace api {
namespace {

using display::Bitmap;
using display::Pixel;

constexpr const char* GAME_TITLE = "Perkwell: The Game";

constexpr int SIDE = 480;
constexpr display::Color BACKGROUND = 0x333333;
constexpr int BAND_HEIGHT = 60;
constexpr std::uint8_t BAND_ALPHA = 0x80;
// 2 * 60 = 120 leaves 480 - 120 = 360 rows, just the height of the photo, whose last 60 rows then
// lie under the score band.
constexpr int PHOTO_TOP = 2 * BAND_HEIGHT;
// The middle rows of the three bands.
constexpr int LOGO_ROW = 30;
constexpr int TITLE_ROW = 90;
constexpr int SCORE_ROW = 450;
constexpr int ICON_LEFT = 8;
constexpr int SPACING = 10;
/// What a text's picture has before and above the text.
constexpr int TEXT_MARGIN = 2;

/// The user name with a capital.
std::string displayName(const PlayerScore& entry) {
    std::string name = entry.username();
    // The test for an empty name comes first, since front() needs a character. A name that begins
    // with a digit, a capital or a non-ASCII letter stays as it is.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z')
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

std::string boast(const PlayerScore& entry, const std::string& topTitle) {
    // A rank of 0 or less means unranked, and the message then names no place. Rank 1 brings in
    // topTitle; rank 7 reads " just rocked the #7 spot overall". The leading space joins the text
    // to the name.
    if (entry.rank() <= 0)
        return " just scored " + scoreText(entry) + "pts in #PerkwellGame";
    const std::string feat =
        entry.rank() == 1 ? " is the new " + topTitle : " just rocked the " + rankText(entry) + " spot overall";
    return feat + " in #PerkwellGame w " + scoreText(entry) + "pts!";
}

Bitmap textImage(const std::string& text, int maxWidth = SIDE) {
    const ui::TextFormat format{ThemeFormats::SEMIBOLD, 24, display::WHITE};
    return ui::renderTextLine(ui::shortened(text, format, maxWidth), format);
}

void drawText(Bitmap& canvas, const Bitmap& text, int left, int row) {
    canvas.draw(text, left, row - (text.height() - TEXT_MARGIN) / 2 + TEXT_MARGIN);
}

} // namespace

std::string createShareMessage(const PlayerScore& entry, const std::string& topTitle) {
    return displayName(entry) + boast(entry, topTitle) + " " + settings::GAME_URL;
}

Bitmap generateFacesnapShareBitmap(const PlayerScore& entry, const Bitmap& photo, const Bitmap* gameIcon) {
    Bitmap canvas(SIDE, SIDE, Pixel::of(BACKGROUND));
    canvas.draw(photo, 0, PHOTO_TOP);
    // Drawn before the header strip, which therefore wins wherever a tall icon reaches up into it.
    if (gameIcon)
        canvas.draw(*gameIcon, ICON_LEFT, TITLE_ROW - gameIcon->height() / 2);
    canvas.draw(Assets::getBitmap("facesnap-hdr-bg-wide").value(), 0, 0);
    const Bitmap logo = Assets::getBitmap("zt-mobile-logo").value();
    canvas.draw(logo, (SIDE - logo.width()) / 2, LOGO_ROW - logo.height() / 2);
    // Half transparent, so the photo shows through. It has to follow the photo and precede the two
    // texts that stand on it.
    canvas.draw(Bitmap(SIDE, BAND_HEIGHT, Pixel::of(BACKGROUND, BAND_ALPHA)), 0, SIDE - BAND_HEIGHT);
    // With an icon 50 wide the title starts at 8 + 50 + 10 = 68, without one at 18.
    drawText(canvas, textImage(GAME_TITLE), ICON_LEFT + (gameIcon ? gameIcon->width() : 0) + SPACING, TITLE_ROW);

    const Bitmap score = textImage(scoreText(entry));
    const int scoreLeft = SIDE - (score.width() - TEXT_MARGIN) - SPACING;
    const std::string rank = entry.rank() > 0 ? std::to_string(entry.rank()) + ". " : "";
    // The score is measured first because it sets the room for the name. With scoreLeft at 370 the
    // name may take 350 from column 10, which keeps about 10 free before the score; a longer one
    // is shortened.
    drawText(canvas, textImage(rank + displayName(entry), scoreLeft - 2 * SPACING), SPACING, SCORE_ROW);
    drawText(canvas, score, scoreLeft, SCORE_ROW);
    return canvas;
}

} // namespace api
