#include "tools/autoplay/Trials.h"

#include "Assets.h"
#include "game/Global.h"
#include "tools/autoplay/Player.h"
#include "tools/rig/Subprocess.h"

#include <fmt/core.h>

#include <algorithm>

namespace bot {
namespace {

using game::Global;

constexpr std::string_view RESUME_RUN = "Button_Resume_Lg";
/// Batches are waited for in turn. They differ less in length than single games do, so fewer cores stand idle.
constexpr std::size_t LARGEST_BATCH = 10;

} // namespace

TrialRunner::TrialRunner(const std::filesystem::path& levelFile) : _app({.levelFile = levelFile}) {
    // With a run to resume, the home screen has a button that can lead to any level.
    Global::Data().SavedIndex = 0;
    if (!_app.waitFor(RESUME_RUN))
        throw std::runtime_error("the home screen did not show");
    // Read here once, Dravin's animations need not be read by every game, where they would take half of the time.
    game::Assets::getTimeline("perkwell-sheets", "perkwell-animations");
}

int TrialRunner::levelCount() const {
    return Global::Data().LevelCount();
}

std::vector<Outcome> TrialRunner::play(std::span<const Trial> trials, double thinkMillis, unsigned jobs,
                                       const std::function<void(std::size_t)>& onProgress) {
    const std::size_t batchSize = std::clamp<std::size_t>(trials.size() / jobs / 4, 1, LARGEST_BATCH);
    std::vector<Outcome> outcomes;
    drive::forEachInSubprocess((trials.size() + batchSize - 1) / batchSize, jobs,
                               [&](std::size_t batch) {
                                   const std::span<const Trial> rest = trials.subspan(batch * batchSize);
                                   return playBatch(rest.first(std::min(batchSize, rest.size())), thinkMillis);
                               },
                               [&](std::size_t /*batch*/, const std::optional<std::string>& bytes) {
                                   if (!bytes)
                                       throw std::runtime_error("a game could not be played to its end");
                                   for (std::size_t at = 0; at < bytes->size(); at += sizeof(Outcome)) {
                                       outcomes.push_back(
                                           drive::fromOutput<Outcome>(std::string_view(*bytes).substr(at)));
                                       onProgress(outcomes.size());
                                   }
                               });
    return outcomes;
}

std::string TrialRunner::playBatch(std::span<const Trial> batch, double thinkMillis) {
    std::string bytes;
    for (const Trial& trial : batch) {
        try {
            const Outcome outcome = drive::inSubprocess([&] { return playHere(trial, thinkMillis); });
            bytes += drive::toOutput(outcome);
        } catch (const std::runtime_error&) {
            throw std::runtime_error(
                fmt::format("level {} crashed with the seed {}", trial.levelIndex + 1, trial.seed));
        }
    }
    return bytes;
}

Outcome TrialRunner::playHere(const Trial& trial, double thinkMillis) {
    static_cast<base::RandomSequence&>(_app.random) = base::RandomSequence(trial.seed);
    base::RandomSequence choices(~trial.seed);
    Global::Data().SavedIndex = trial.levelIndex - 1;
    _app.tap(RESUME_RUN);
    waitForLevel(_app);

    const std::int64_t start = _app.clock.millis();
    const LevelResult result = playLevel(_app, choices, thinkMillis);
    const game::Level& level = Global::Data().CurrentLevel();
    // The last cascade can outlast Dravin's patience, so a cleared board is not yet a win.
    const bool won = result.end == LevelResult::End::Cleared && _app.waitUntil([&] { return level.Completed; }, 1000);
    const Outcome::End failure = result.end == LevelResult::End::NoMove ? Outcome::End::NoMove : Outcome::End::Lost;
    return {.end = won ? Outcome::End::Won : failure,
            .moves = result.moves,
            .seconds = static_cast<double>(_app.clock.millis() - start) / 1000,
            .hasTimeBonus = level.CurrentTimerBonus > 0};
}

} // namespace bot
