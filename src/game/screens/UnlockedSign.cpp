/*
 * Draws a sign hanging from two chains, with a title and below it an icon beside a description.
 * The board stands at the origin and its size decides where the rest goes. Icon and text are put
 * in a group of their own, so that they can be centred together whatever the length of the text.
 */
#include "game/screens/UnlockedSign.h"

#include "game/core/GameImage.h"
#include "game/core/GameText.h"

#include <cmath>

namespace game {
namespace {

constexpr double CHAIN_INSET = 11;
constexpr double CHAIN_BOTTOM = 20;
constexpr double TITLE_TOP = 54;
constexpr double TITLE_WIDTH = 250;
constexpr double TITLE_HEIGHT = 25;
constexpr double BOTTOM_MARGIN = 14;
constexpr double ICON_GAP = 10;

} // namespace

UnlockedSign::UnlockedSign(const Announcement& announcement) {
    // The chains are added before the board, which covers their lower ends. They reach 20 below
    // its top edge, and the rest of them rises above the origin to negative y.
    const auto leftChain = add<GameImage>("chain-and-hook-217", hd::scale());
    const auto rightChain = add<GameImage>("chain-and-hook-217", hd::scale());
    const display::Rect board = add<GameImage>("unlocked-sign", hd::scale())->bounds();
    leftChain->setPosition(CHAIN_INSET, CHAIN_BOTTOM - leftChain->height());
    rightChain->setPosition(board.width - CHAIN_INSET - rightChain->width(), leftChain->y);

    addDescription(announcement, board);
    const auto title = add<GameText>(TITLE_WIDTH, TITLE_HEIGHT, fonts::BOLD_24, std::string(announcement.title));
    title->setPosition(std::floor((board.width - 5 - TITLE_WIDTH) / 2), TITLE_TOP);
}

void UnlockedSign::addDescription(const Announcement& announcement, const display::Rect& board) {
    const double titleBottom = TITLE_TOP + TITLE_HEIGHT;
    // What is left under the title: it ends at 54 + 25 = 79, so a board 200 high leaves 200 - 79 -
    // 14 = 107.
    const double freeHeight = board.height - titleBottom - BOTTOM_MARGIN;
    const auto group = add<display::Sprite>();

    const auto icon = announcement.icon.empty() ? group->add<GameImage>() : group->add<GameImage>(announcement.icon);
    icon->setScale(announcement.iconWidth / icon->width());
    // Icon and text are both centred on the group's y of 0, so placing the group at the middle of
    // the free height centres them both.
    icon->y = -std::ceil(icon->height() / 2);

    // A size other than 24 gets the 20 font.
    const Font& font = announcement.descriptionSize == 24 ? fonts::REGULAR_24 : fonts::REGULAR_20;
    const auto text = group->add<GameText>(150, freeHeight, font, std::string(announcement.description));
    text->setAlign(display::HAlign::Left, display::VAlign::Center);
    // Lets the box follow the text's width. It has to happen before the group's width is read
    // below, or the centring would count the nominal 150.
    text->setAutoSize(display::AutoSize::Horizontal);
    text->setPosition(announcement.iconWidth + ICON_GAP, std::floor(-freeHeight / 2));

    group->setPosition(std::floor(10 + (board.width - 25 - group->width()) / 2),
                       std::floor(titleBottom - 2 + freeHeight / 2));
}

} // namespace game
