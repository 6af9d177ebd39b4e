#pragma once

#include "platform/base/Clock.h"
#include "tools/autoplay/Player.h"
#include "tools/drive/Harness.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace flows {

inline constexpr std::string_view HOME = "Button_Start";
inline constexpr std::string_view INSTRUCTIONS = "instructionsscreen_popup";
inline constexpr std::string_view PAUSED = "pausescreen_popup";
inline constexpr std::string_view INTERMISSION = "intralevelscreen_popup";
inline constexpr std::string_view GAME_OVER = "gameoverscreen_popup";
inline constexpr std::string_view PACKS = "upgrades_popup";
inline constexpr std::string_view WINNER = "winnerscreen";

/// A small level with all the widgets, where the shipped first level has them.
struct TestLevel {
    /// Its first fill blows up, which clears every cell.
    bool winsByItself = false;
    /// Untouched, it warns this often once its drop-in time has passed again; the fourth warning loses it.
    int warningInterval = 60'000;
    int bonusSeconds = 90;
    int freePowerups = 0;
    /// The share of pieces that are special.
    double specialRate = 0;
    std::string unlocked;

    nlohmann::json toJson() const {
        static const auto SHIPPED = nlohmann::json::parse(base::readFile(base::assetDirectory() / "levels.json"))[0];
        nlohmann::json level = SHIPPED;
        level.update({{"maxRows", 5},
                      {"maxCols", 5},
                      {"startRows", 5},
                      {"startCols", 5},
                      {"tilesPerLevel", 25},
                      {"tileValueMax", 4},
                      {"timerBonusPts", 1250},
                      {"unlocked", unlocked},
                      {"specialTilesKey", specialRate > 0 ? 2 : 0},
                      {"specialTileRate", specialRate},
                      {"bombOverride", winsByItself ? 1 : -1}});
        for (nlohmann::json& element : level["elements"]) {
            const std::string type = element["type"];
            if (type == "NextLevel")
                element["props"] = {60'000, 2, 0, warningInterval, 1, 50, 150, 25};
            else if (type == "Timer")
                element["props"] = {bonusSeconds, 0};
            else if (type.starts_with("Powerup"))
                element["props"][1] = freePowerups;
        }
        return level;
    }
};

/// Plays the whole application. Whatever goes wrong in a step that is not the test's point throws.
class GameFlow : public testing::Test {
protected:
    /// Readies the application, which starts with the first wait. Without levels it has the shipped ones.
    void install(const std::vector<TestLevel>& levels = {}) {
        options.dataFolder = _folder.path();
        if (!levels.empty()) {
            nlohmann::json file;
            for (const TestLevel& level : levels)
                file.push_back(level.toJson());
            options.levelFile = _folder.path() / "levels.json";
            base::writeFile(options.levelFile, file.dump());
        }
        app = std::make_unique<drive::Harness>(options);
        installed();
    }

    /// What a kind of flow does to each application that it readies, before the first step.
    virtual void installed() {}

    /// Resumes a saved run of 1,000 points at that index of a game of like levels, and waits for the drop-in's end.
    void resumeAt(int index, const TestLevel& level, std::string_view storedPowerups = "[]") {
        install(std::vector(index + 2, level));
        saveRunAfter(index - 1);
        store().setText("powerupdata", std::string(storedPowerups));
        tap("Button_Resume_Lg");
        awaitBoard();
    }

    void saveRunAfter(int index) {
        const nlohmann::json run{{"SavedIndex", index}, {"TotalScore", 1000}, {"TotalMatches", 0}, {"TotalCombos", 0}};
        store().setText("savestate", run.dump());
    }

    services::Store& store() { return app->services.storage->open("zt_perkwell"); }
    nlohmann::json stored(std::string_view key) { return nlohmann::json::parse(store().getText(key).value_or("null")); }

    int storedCount(std::string_view powerup) {
        for (const nlohmann::json& entry : stored("powerupdata"))
            if (entry["type"] == powerup)
                return entry["count"];
        return 0;
    }

    void await(std::string_view caption, double atMostMillis = 60'000) {
        if (!app->waitFor(caption, atMostMillis))
            throw std::runtime_error("never saw " + std::string(caption));
    }

    void tap(std::string_view caption) {
        await(caption);
        app->tap(caption);
    }

    /// Until the timer starts to rise, which it does when play starts.
    void awaitBoard() {
        await("gameboard-timer-bg");
        const double hiddenAt = boundsOf("gameboard-timer-bg").y;
        if (!app->waitUntil([&] { return boundsOf("gameboard-timer-bg").y < hiddenAt; }))
            throw std::runtime_error("play never started");
    }

    /// Until the sound starts; returns the keys of all that started meanwhile.
    std::vector<std::string> awaitSound(std::string_view key, double atMostMillis = 60'000) {
        std::vector<std::string> heard;
        const auto hasStarted = [&] {
            std::ranges::move(app->takeSounds(), std::back_inserter(heard));
            return std::ranges::find(heard, key) != heard.end();
        };
        if (!app->waitUntil(hasStarted, atMostMillis))
            throw std::runtime_error("never heard " + std::string(key));
        return heard;
    }

    display::Rect boundsOf(std::string_view caption) { return app->find(caption).value().bounds; }

    /// The first text, from the back, whose middle lies on that picture.
    std::string textOn(std::string_view caption) {
        const display::Rect picture = boundsOf(caption);
        for (const display::SceneItem& item : app->scene())
            if (item.caption.kind == display::Caption::Kind::Text && picture.contains(item.bounds.center()))
                return item.caption.value;
        return "";
    }

    /// What install() starts from.
    drive::Options options;
    std::unique_ptr<drive::Harness> app;

    void TearDown() override { app.reset(); }

private:
    drive::TemporaryFolder _folder;
};

} // namespace flows
