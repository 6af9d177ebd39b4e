/*
 * Feeds the board's runs into the game data and shows the level's points. During play
 * recordPoints() adds up points, matches and combos; at the end either nextLevel() or gameover()
 * turns them into a score and adds it to the run's total. The label is redrawn from the game data,
 * so this class keeps no count of its own.
 */
#include "game/hud/PointsDisplay.h"

#include "game/Global.h"
#include "game/core/MatchPoints.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

namespace game {
namespace {

void addTo(int& total, double amount) {
    total = base::toInt(total + amount);
}

void settleScore(GameData& data) {
    Level& level = data.CurrentLevel();
    level.CurrentScore = level.CurrentPoints + level.CurrentTimerBonus;
    // The level's score is recomputed but the total grows with each call, so a level must be
    // settled just once.
    addTo(data.TotalScore, level.CurrentScore);
}

} // namespace

PointsDisplay::PointsDisplay() : _text(add<GameText>(112, 56, fonts::BOLD_24)) {
    refresh();
}

void PointsDisplay::recordPoints(const display::Event& event) {
    GameData& data = Global::Data();
    for (const MatchPoints& run : *event.dataAs<MatchPointsList>()) {
        data.addLevelPoints(run.score());
        // Every run carries the size of its pass, so a pass of k runs counts k times k matches.
        data.addLevelMatches(base::toInt(run.MatchCount));
        // A pass of three runs adds three combos, a lone run none.
        if (run.MatchCount > 1)
            data.addLevelCombos(1);
        base::trace("[POINTDISPLAY] RECORD POINTS: ", run.score());
    }
    refresh();
}

void PointsDisplay::nextLevel() {
    GameData& data = Global::Data();
    // Must come before the comparison below, which reads the score set here.
    settleScore(data);
    const Level& level = data.CurrentLevel();
    // A tie keeps the old record, along with the matches and combos stored with it.
    if (level.CurrentScore > level.HighScore)
        data.addLevelHighScore(base::toInt(level.CurrentScore), base::toInt(level.CurrentMatches),
                               base::toInt(level.CurrentCombos));
    addTo(data.TotalMatches, level.CurrentMatches);
    addTo(data.TotalCombos, level.CurrentCombos);
    data.markLevelComplete();
    // Saved last, so that the new totals and the completed level are included.
    data.saveCurrentTotals();
    refresh();
}

void PointsDisplay::gameover() {
    // Matches and combos are not added to the run's totals here, and nothing is saved.
    settleScore(Global::Data());
}

void PointsDisplay::reset() {
    Global::Data().resetLevelPoints();
    refresh();
}

void PointsDisplay::refresh() {
    GameData& data = Global::Data();
    _text->setText(fmt::format("LEVEL {}\n{}", data.CurrentIndex + 1,
                               Global::FormatNumberWithCommas(data.CurrentLevel().CurrentPoints)));
}

} // namespace game
