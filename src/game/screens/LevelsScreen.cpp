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
constexpr int GRID_START = 34;
/// A card and the space beside it, and below it.
constexpr int COLUMN_STEP = 164 + 33;
constexpr int ROW_STEP = 112 + 9;
constexpr int PAGE_WIDTH = GRID_COLS * COLUMN_STEP;

constexpr double FRAME_BORDER = 15;
constexpr double ARROW_WIDTH = 91;
constexpr double ARROW_HEIGHT = 81;
constexpr double SLIDE_SECONDS = 0.5;

bool isOpen(const std::vector<Level>& levels, int index) {
    return Constants::UNLOCKLEVELS || index == 0 || levels[index].Completed || levels[index - 1].Completed;
}

} // namespace

LevelsScreen::LevelsScreen() {
    const auto picture = add<GameImage>("levelsscreen_frame");
    centerOnBackground(*picture);
    const display::Rect frame = picture->bounds();

    const auto window = add<display::Sprite>();
    window->setPosition(frame.x, frame.y);
    window->clipRect = {FRAME_BORDER, FRAME_BORDER, frame.width - 2 * FRAME_BORDER, frame.height - 2 * FRAME_BORDER};
    _pages = window->add<display::Sprite>();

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
        const auto thumb = _pages->add<LevelThumb>(index, !isOpen(data.Levels, index));
        thumb->move(GRID_START + page * PAGE_WIDTH + index % GRID_COLS * COLUMN_STEP, GRID_START + row * ROW_STEP);
        thumb->onTouchEnded(this, [this, index] { dispatch(events::LOAD_LEVEL, index); });
        _lastPage = page;
    }
}

std::shared_ptr<GameButton> LevelsScreen::addArrow(int direction, const display::Rect& frame) {
    auto arrow = add<GameButton>("btn_arrow");
    arrow->setSize(ARROW_WIDTH, ARROW_HEIGHT);
    arrow->scaleX *= direction;
    const double edge = direction > 0 ? frame.right() : frame.x;
    arrow->setPosition(std::floor(edge - direction * ARROW_WIDTH / 2), std::floor(frame.center().y - ARROW_HEIGHT / 2));
    arrow->onTouchEnded(this, [this, direction] { turnPage(direction); });
    return arrow;
}

void LevelsScreen::turnPage(int direction) {
    // An arrow stays until its slide ends, so it can be tapped once too often.
    _currentPage = std::clamp(_currentPage + direction, 0, _lastPage);
    display::scheduler().cancel(*_pages);
    display::scheduler()
        .tween(*_pages, SLIDE_SECONDS, display::Easing::EaseOut)
        .animate(_pages->x, -_currentPage * PAGE_WIDTH)
        .onComplete(guard([this] { refreshArrows(); }));
}

void LevelsScreen::refreshArrows() {
    _back->visible = _currentPage > 0;
    _forward->visible = _currentPage < _lastPage;
}

} // namespace game
