/*
 * Assembles a card from pictures: the background first, then the digits of the level number, then
 * a lock or the board's icon. The background's bounds give the box in which the rest is placed,
 * with the number centred on its left quarter and the badge near its right one. The locked flag
 * picks the gray pictures and also switches touches off.
 */
#include "game/screens/LevelThumb.h"

#include "game/core/GameImage.h"
#include "game/core/Hd.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace game {
namespace {

using Images = std::vector<std::shared_ptr<GameImage>>;

struct LevelRange {
    int first;
    int last;
};

// The ranges do not overlap, and the first level of each gives the icon its name. Levels outside
// them have their own.
constexpr auto SHARED_BOARDS =
    std::to_array<LevelRange>({{2, 3}, {4, 7}, {8, 9}, {10, 14}, {15, 16}, {17, 22}, {27, 28}, {29, 34}});

// Gives back at most two images, as many as the constructor can place. A digit whose texture is
// not found is left out.
Images addDigits(display::Sprite& thumb, int levelNumber, bool locked) {
    const std::string digits = std::to_string(levelNumber).substr(0, 2);
    const bool small = digits.size() > 1;
    // A locked level 12 asks for "level-numbers-1-sm-gray" without USEHD, and for
    // "level-numbers-1-gray" with it.
    const std::string suffix = std::string(small && !Constants::USEHD ? "-sm" : "") + (locked ? "-gray" : "");

    Images images;
    for (const char digit : digits)
        if (const display::Texture texture = Assets::findTexture(fmt::format("level-numbers-{}{}", digit, suffix)))
            images.push_back(thumb.add<GameImage>(texture, hd::pick(1.0, small ? 0.45 : 0.6)));
    return images;
}

} // namespace

LevelThumb::LevelThumb(int levelIndex, bool locked) {
    touchable = useHandCursor = !locked;
    const int number = levelIndex + 1;

    const display::Rect card =
        add<GameImage>(locked ? "level-thumb-bg-gray" : "level-thumb-bg-brown", hd::scale())->bounds();
    const Images digits = addDigits(*this, number, locked);
    // Only the shipped levels have icons: those of a longer level file go without.
    const auto badge = locked ? add<GameImage>("level-thumb-locked", hd::scale())
                              : add<GameImage>(Assets::findTexture(boardIconName(number)), hd::pick(1.0, 0.4));

    const display::Rect box{std::round(0.03 * card.width), std::round(0.01 * card.height),
                            std::round(0.95 * card.width), std::round(0.94 * card.height)};
    const auto place = [&box](GameImage& image, double left) {
        image.setPosition(box.x + std::floor(left), box.y + std::floor((box.height - image.height()) / 2));
    };
    place(*badge, box.width * 0.75 - badge->width() / 2 - 2);
    const double numberMiddle = box.width / 4;
    if (digits.size() == 1) {
        place(*digits[0], numberMiddle - digits[0]->width() / 2);
    } else if (digits.size() == 2) {
        // The first digit ends where the second begins, one unit right of the middle.
        place(*digits[0], numberMiddle - digits[0]->width() + 1);
        place(*digits[1], numberMiddle + 1);
    }
}

// Level 12 falls in 10 to 14 and gives "level-boardicon-10", while 23 is in no range and keeps its
// number. The loop may run on after a match, because the first level of a range maps to itself.
std::string boardIconName(int levelNumber) {
    for (const LevelRange& range : SHARED_BOARDS)
        if (levelNumber >= range.first && levelNumber <= range.last)
            levelNumber = range.first;
    return fmt::format("level-boardicon-{}", levelNumber);
}

} // namespace game
