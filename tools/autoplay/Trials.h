#pragma once

#include "tools/drive/Harness.h"

#include <functional>
#include <span>
#include <vector>

namespace bot {

/// One game of one level. Its seed and the level file decide all that happens in it.
struct Trial {
    int levelIndex = 0;
    std::uint64_t seed = 1;
};

struct Outcome {
    enum class End { Won, Lost, NoMove };

    End end = End::Lost;
    int moves = 0;
    /// From the end of the drop-in.
    double seconds = 0;
    bool hasTimeBonus = false;
};

/// Starts the application once, and plays each trial in a process of its own that is forked off the home screen: the
/// application cannot start twice in one process, and starting costs more than a game.
class TrialRunner {
public:
    /// An empty path stands for the shipped levels. Throws base::InputError.
    explicit TrialRunner(const std::filesystem::path& levelFile);

    int levelCount() const;

    /// Plays `jobs` trials at a time, and tells `onProgress` how many are over. The outcomes are in the trials' order.
    /// Throws std::runtime_error when a game crashes.
    std::vector<Outcome> play(std::span<const Trial> trials, double thinkMillis, unsigned jobs,
                              const std::function<void(std::size_t)>& onProgress);

private:
    /// The bytes of the outcomes.
    std::string playBatch(std::span<const Trial> batch, double thinkMillis);
    Outcome playHere(const Trial& trial, double thinkMillis);

    drive::Harness _app;
};

} // namespace bot
