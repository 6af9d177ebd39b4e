/*
 * Turns the saved game's records into JSON text and back. Each reader parses without exceptions
 * and copies keys one by one through `read`, whose false result drops the record; levels and
 * powerups also share `readRecords`, which keeps the accepted elements in their order. Malformed
 * text needs no branch of its own: it parses to a discarded value, which is no array and has no
 * keys. The key names in a reader and its writer must stay the same, or stored records stop
 * loading.
 */
#include "game/SavedTexts.h"

#include "platform/base/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game::savedTexts {
namespace {

using Json = nlohmann::json;

Json parse(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

/// Copies a key's value; false when the key is missing or its value is of another type.
template <typename T>
bool read(const Json& record, const char* key, T& result) {
    // On a value that is not an object, `find` gives `end()`, so a stray number or string inside
    // an array is refused here as well.
    const auto value = record.find(key);
    if (value == record.end())
        return false;
    // Integers take any JSON number, so 12 and 12.0 both pass. Other types must match exactly: a 1
    // is no bool, and `get_ptr` then gives null.
    if constexpr (std::is_same_v<T, int>) {
        if (value->is_number())
            result = base::toInt(value->get<double>());
        return value->is_number();
    } else {
        const T* exact = value->get_ptr<const T*>();
        if (exact)
            result = *exact;
        return exact != nullptr;
    }
}

/// An absent key gives none; a value of another type, false.
bool readOptional(const Json& record, const char* key, std::optional<int>& result) {
    // `emplace()` makes a 0 for `read` to fill. On a wrong type that 0 stays behind, so the result
    // counts only when this returns true.
    result.reset();
    return !record.contains(key) || read(record, key, result.emplace());
}

/// The elements of a JSON array that `readRecord` accepts.
template <typename Record>
std::vector<Record> readRecords(std::string_view text, bool (*readRecord)(const Json&, Record&)) {
    std::vector<Record> records;
    if (const Json array = parse(text); array.is_array())
        for (const Json& element : array)
            if (Record record; readRecord(element, record))
                records.push_back(std::move(record));
    return records;
}

} // namespace

std::vector<SavedLevel> readLevels(std::string_view text) {
    return readRecords<SavedLevel>(text, [](const Json& record, SavedLevel& level) {
        // The range check stands last because it needs the values read before it. An absent
        // optional counts as 0 there, so it never causes a refusal, while a HighScoreMatches of -1
        // makes the minimum -1 and drops the level.
        return read(record, "LevelIndex", level.LevelIndex) && read(record, "HighScore", level.HighScore) &&
               read(record, "Completed", level.Completed) &&
               readOptional(record, "HighScoreMatches", level.HighScoreMatches) &&
               readOptional(record, "HighScoreCombos", level.HighScoreCombos) &&
               std::min({level.HighScore, level.HighScoreMatches.value_or(0), level.HighScoreCombos.value_or(0)}) >= 0;
    });
}

std::string writeLevels(const std::vector<SavedLevel>& levels) {
    // Starting from an explicit array makes an empty list come out as "[]"; a default Json would
    // be written as "null".
    Json array = Json::array();
    for (const SavedLevel& level : levels) {
        Json record{{"LevelIndex", level.LevelIndex}, {"HighScore", level.HighScore}, {"Completed", level.Completed}};
        // A level's own record always has both; one that was read without them is written as it was read.
        if (level.HighScoreMatches)
            record["HighScoreMatches"] = *level.HighScoreMatches;
        if (level.HighScoreCombos)
            record["HighScoreCombos"] = *level.HighScoreCombos;
        array.push_back(std::move(record));
    }
    return array.dump();
}

std::optional<RunTotals> readTotals(std::string_view text) {
    const Json record = parse(text);
    RunTotals totals;
    // All four keys are required: a text with only some of them gives none, not a half-filled
    // total.
    if (read(record, "SavedIndex", totals.SavedIndex) && read(record, "TotalScore", totals.TotalScore) &&
        read(record, "TotalMatches", totals.TotalMatches) && read(record, "TotalCombos", totals.TotalCombos))
        return totals;
    return std::nullopt;
}

std::string writeTotals(const RunTotals& totals) {
    return Json{{"SavedIndex", totals.SavedIndex},
                {"TotalScore", totals.TotalScore},
                {"TotalMatches", totals.TotalMatches},
                {"TotalCombos", totals.TotalCombos}}
        .dump();
}

std::vector<PowerUpStock> readPowerUps(std::string_view text) {
    return readRecords<PowerUpStock>(text, [](const Json& record, PowerUpStock& entry) {
        return read(record, "type", entry.type) && read(record, "count", entry.count) && entry.count >= 0;
    });
}

std::string writePowerUps(const std::vector<PowerUpStock>& stock) {
    Json array = Json::array();
    for (const PowerUpStock& entry : stock)
        array.push_back({{"type", entry.type}, {"count", entry.count}});
    return array.dump();
}

} // namespace game::savedTexts
