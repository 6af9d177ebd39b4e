/*
 * Lays the level cards out on pages of nine, side by side in one sprite inside a clipped one. An
 * arrow moves that inner sprite by whole page widths, so turning a page creates and removes no
 * cards. The cards are loaded before the arrows are first refreshed, because loading finds the
 * last page. A tap on a card sends its level index.
 */
#include "game/screens/LevelsScreen.h"

#include "Constants.h"
#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameImage.h"
#include "game/screens/LevelThumb.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int GRID_COLS = 3;
constexpr int GRID_ROWS = 3;
constexpr int PER_PAGE = GRID_COLS * GRID_ROWS;
constexpr int GRID_STARTPOS = 34;
constexpr int THUMB_WIDTH = 164;
constexpr int THUMB_HEIGHT = 112;
constexpr int GRID_HSPACE = 33;
constexpr int GRID_VSPACE = 9;
constexpr int COLUMN_STEP = THUMB_WIDTH + GRID_HSPACE;
constexpr int ROW_STEP = THUMB_HEIGHT + GRID_VSPACE;
// Three columns of 164 + 33 = 197 make a page 591 wide, which is also the distance of one slide.
constexpr int PAGEW = GRID_COLS * COLUMN_STEP;

constexpr double FRAME_BORDER = 15;
constexpr double ARROW_WIDTH = 91;
constexpr double ARROW_HEIGHT = 81;
constexpr double SLIDE_SECONDS = 0.5;

// A level opens once it or the one before it is completed. The test for index 0 has to come before
// the last one, which reads index - 1.
bool isOpen(const std::vector<Level>& levels, int index) {
    return Constants::UNLOCKLEVELS || index == 0 || levels[index].Completed || levels[index - 1].Completed;
}

} // namespace

LevelsScreen::LevelsScreen() {
    const auto picture = add<GameImage>("levelsscreen_frame");
    centerOnBackground(*picture);
    const display::Rect frame = picture->bounds();

    const auto levelsMask = add<display::Sprite>();
    levelsMask->setPosition(frame.x, frame.y);
    // Measured from the mask's own corner, so that the cards vanish under the frame's border while
    // they slide.
    levelsMask->clipRect = {FRAME_BORDER, FRAME_BORDER, frame.width - 2 * FRAME_BORDER,
                            frame.height - 2 * FRAME_BORDER};
    _levelsBase = levelsMask->add<display::Sprite>();

    const auto menu = addMenuButton();
    menu->setPosition(std::floor(frame.right() - 1.25 * menu->width()),
                      std::floor(frame.bottom() - menu->height() / 2));
    _forward = addArrow(1, frame);
    _back = addArrow(-1, frame);

    loadLevels();
    refreshArrows();
}

void LevelsScreen::loadLevels() {
    const GameData& data = Global::Data();
    for (int index = 0; index < data.LevelCountAll(); ++index) {
        const int page = index / PER_PAGE;
        const int row = index % PER_PAGE / GRID_COLS;
        const auto thumb = _levelsBase->add<LevelThumb>(index, !isOpen(data.Levels, index));
        // Index 13 is on page 1, row 1, column 1: x is 34 + 591 + 197 = 822 and y is 34 + 121 =
        // 155. The column can be taken from the whole index because a page holds full rows.
        thumb->move(GRID_STARTPOS + page * PAGEW + index % GRID_COLS * COLUMN_STEP, GRID_STARTPOS + row * ROW_STEP);
        // Locked cards get this listener too, but LevelThumb has made them untouchable.
        thumb->onTouchEnded(this, [this, index] { dispatch(events::LOAD_LEVEL, index); });
        // Ends as the page of the last level, and stays 0 if there are no levels.
        _lastPage = page;
    }
}

std::shared_ptr<GameButton> LevelsScreen::addArrow(int direction, const display::Rect& frame) {
    auto arrow = add<GameButton>("btn_arrow");
    arrow->setSize(ARROW_WIDTH, ARROW_HEIGHT);
    // A negative scale mirrors the arrow, which then extends to the left of its position. This is
    // why the offset below changes sign with the direction: both arrows end up centred on their
    // edge of the frame.
    arrow->scaleX *= direction;
    const double edge = direction > 0 ? frame.right() : frame.x;
    arrow->setPosition(std::floor(edge - direction * ARROW_WIDTH / 2), std::floor(frame.center().y - ARROW_HEIGHT / 2));
    arrow->onTouchEnded(this, [this, direction] { turnPage(direction); });
    return arrow;
}

void LevelsScreen::turnPage(int direction) {
    // An arrow stays until its slide ends, so it can be tapped once too often.
    _currpage = std::clamp(_currpage + direction, 0, _lastPage);
    // A quick second tap replaces the slide under way. The target comes from the page number and
    // not from the present x, so page 2 lands on -1182 wherever the sprite was.
    display::scheduler().cancel(*_levelsBase);
    display::scheduler()
        .tween(*_levelsBase, SLIDE_SECONDS, display::Easing::EaseOut)
        .animate(_levelsBase->x, -_currpage * PAGEW)
        .onComplete(guard([this] { refreshArrows(); }));
}

void LevelsScreen::refreshArrows() {
    _back->visible = _currpage > 0;
    _forward->visible = _currpage < _lastPage;
}

} // namespace game
