/*
 * Reads the level file into `Level` objects and refuses it with base::InputError when a level
 * could not be played. The text is parsed first, then each array entry becomes a level whose index
 * is its position. `Fields` wraps each object so that a complaint names the level or element and
 * the key. Values that would break the board are checked strictly; for optional ones a missing
 * number becomes not-a-number and a missing text becomes empty. One bad level refuses the whole
 * file.
 */
#include "game/LevelFile.h"

#include "platform/base/Files.h"
#include "platform/base/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

using Json = nlohmann::json;

// Marks a number that is missing. It fails every comparison with <, > and ==, which the checks
// below have to allow for.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
// Far more than a screen can show; beyond these a typing error would only exhaust the memory.
constexpr int MAX_GRID_SIDE = 64;
constexpr int MAX_TILE_SIZE = 512;

[[noreturn]] void refuse(std::string_view reason) {
    throw base::InputError(std::string(reason));
}

/// One object of the file, which knows how to say where it stands. A null value counts as a missing key.
class Fields {
public:
    // Keeps a reference to the object, so the parsed file must outlive this.
    Fields(const Json& object, std::string place) : _object(object), _place(std::move(place)) {
        if (!object.is_object())
            refuse(_place + " is not an object");
    }

    const std::string& place() const { return _place; }

    [[noreturn]] void fail(const char* key, std::string_view complaint) const {
        refuse(fmt::format("{}: \"{}\" {}", _place, key, complaint));
    }

    // Null when the key is missing or its value is null, so callers need a single test for both.
    const Json* find(const char* key) const {
        const auto found = _object.find(key);
        return found == _object.end() || found->is_null() ? nullptr : &*found;
    }

    /// Not-a-number when the key is missing.
    double number(const char* key) const {
        const Json* value = find(key);
        if (value && !value->is_number())
            fail(key, "must be a number");
        return value ? value->get<double>() : NOT_A_NUMBER;
    }

    double numberWithin(const char* key, int least, int most) const {
        const double value = number(key);
        // Tested before the range: not-a-number is neither below `least` nor above `most` and
        // would pass as a valid value.
        if (std::isnan(value))
            fail(key, "is missing");
        if (value < least || value > most)
            fail(key, fmt::format("must be from {} to {}, not {}", least, most, base::numberToText(value)));
        return value;
    }

    int wholeNumberWithin(const char* key, int least, int most) const {
        const double value = numberWithin(key, least, most);
        // 8.0 is accepted and 8.5 refused. The range is already checked, so the cast below cannot
        // overflow.
        if (value != std::trunc(value))
            fail(key, "must be a whole number");
        return static_cast<int>(value);
    }

    void atMost(const char* key, int value, const char* boundKey, int bound) const {
        if (value > bound)
            fail(key, fmt::format("must be at most \"{}\" ({}), not {}", boundKey, bound, value));
    }

    /// Empty when the key is missing.
    std::string text(const char* key) const {
        const Json* value = find(key);
        if (value && !value->is_string())
            fail(key, "must be a text");
        return value ? value->get<std::string>() : "";
    }

    // Expects the text "true"; a JSON boolean true does not match and gives false.
    bool isTextTrue(const char* key) const {
        const Json* value = find(key);
        return value && *value == "true";
    }

    // A missing array is left to the caller: readLevel() refuses it for the elements, readShape()
    // falls back to a named shape.
    const Json* array(const char* key) const {
        const Json* value = find(key);
        if (value && !value->is_array())
            fail(key, "must be an array");
        return value;
    }

private:
    const Json& _object;
    std::string _place;
};

LevelElement::Property readProperty(const Json& value) {
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    // A null, an array or an object still takes up a place in the list. Properties are read by
    // position, so leaving one out would shift those after it.
    return {};
}

LevelElement readElement(const Fields& fields) {
    LevelElement element{.type = fields.text("type"),
                         .persistsFrom = fields.isTextTrue("persistsFrom"),
                         .persistsTo = fields.isTextTrue("persistsTo"),
                         .position = {fields.number("x"), fields.number("y")}};
    // Properties that are not an array are ignored, and the element simply has none.
    if (const Json* properties = fields.find("props"); properties && properties->is_array())
        for (const Json& value : *properties)
            element.properties.push_back(readProperty(value));
    return element;
}

double readCoordinate(const Json& value) {
    if (value.is_string())
        return base::textToNumber(value.get<std::string>());
    return value.is_number() ? value.get<double>() : NOT_A_NUMBER;
}

// The shape is either listed in "boundaryData" or made from its key for the size of the grid. The
// key "ARRAY" without data also goes to forKey().
Shape readShape(const Fields& fields, int maxRows, int maxCols) {
    const std::string key = fields.text("boundary");
    const Json* data = key == "ARRAY" ? fields.array("boundaryData") : nullptr;
    if (!data)
        return BoundaryList::forKey(key, maxRows, maxCols);

    std::vector<std::vector<double>> entries;
    // Entries that are not arrays are skipped: [[0, 1], 5, [2, 3]] gives the two entries {0, 1}
    // and {2, 3}.
    for (const Json& entry : *data)
        if (entry.is_array())
            std::transform(entry.begin(), entry.end(), std::back_inserter(entries.emplace_back()), readCoordinate);
    return BoundaryList::CreateFromArray(entries);
}

Level readLevel(const Json& object, int index) {
    // People count levels from 1, the game from 0; the message gives both, as in "level 3 (index
    // 2)".
    const Fields fields(object, fmt::format("level {} (index {})", index + 1, index));
    Level level;
    level.LevelIndex = index;
    level.MaxRows = fields.wholeNumberWithin("maxRows", 1, MAX_GRID_SIDE);
    level.MaxCols = fields.wholeNumberWithin("maxCols", 1, MAX_GRID_SIDE);
    level.StartRows = fields.wholeNumberWithin("startRows", 1, MAX_GRID_SIDE);
    level.StartCols = fields.wholeNumberWithin("startCols", 1, MAX_GRID_SIDE);
    // The shape and the board's place are made for the whole grid, which the filled part must not outgrow.
    fields.atMost("startRows", level.StartRows, "maxRows", level.MaxRows);
    fields.atMost("startCols", level.StartCols, "maxCols", level.MaxCols);
    level.TileValueMax = fields.wholeNumberWithin("tileValueMax", MIN_TILE_KINDS, MAX_TILE_KINDS);
    level.TilesPerLevel = fields.number("tilesPerLevel");
    // Written as a negation so that a missing number is refused too; a test for <= 0 would let
    // not-a-number through.
    if (!(level.TilesPerLevel > 0))
        fields.fail("tilesPerLevel", "must be a number above 0");
    level.SpecialTileKey = fields.wholeNumberWithin("specialTilesKey", 0, MAX_SPECIAL_TILE_KEY);
    level.SpecialTileRate = fields.number("specialTileRate");
    level.TileSize = fields.numberWithin("tileSize", 1, MAX_TILE_SIZE);
    level.TimerBonusSeconds = base::toInt(fields.number("timerBonusSecs"));
    level.TimerBonusPoints = base::toInt(fields.number("timerBonusPts"));
    level.Unlocked = fields.text("unlocked");
    // When the key is missing this overwrites the default of -1 with not-a-number, which is
    // neither above 0 nor equal to 1 and so means no bombs as well.
    level.BombOverrideRate = fields.number("bombOverride");

    // Needs the grid size read above. A shape may be well formed and still exclude all cells,
    // hence the check that follows.
    level.Boundary = readShape(fields, level.MaxRows, level.MaxCols);
    if (level.playArea().cells().empty())
        fields.fail("boundary", "leaves no playable cell");

    const Json* elements = fields.array("elements");
    if (!elements)
        fields.fail("elements", "is missing");
    for (const Json& element : *elements)
        level.Elements.push_back(
            readElement({element, fmt::format("{}, element {}", fields.place(), level.Elements.size() + 1)}));
    // Without a board nothing can be won or lost.
    if (std::none_of(level.Elements.begin(), level.Elements.end(),
                     [](const LevelElement& element) { return element.type == "TileBox"; }))
        fields.fail("elements", "has no \"TileBox\"");
    return level;
}

/// The JSON parser drops the byte-order mark by itself.
Json parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        const std::string_view before = text.substr(0, error.byte - 1);
        refuse(fmt::format("not valid JSON at line {}", std::count(before.begin(), before.end(), '\n') + 1));
    } catch (const Json::out_of_range&) {
        // The parser throws this for a number that does not fit a double, such as 1e999.
        refuse("a number is too large");
    }
}

} // namespace

std::vector<Level> loadLevelDataJSON(std::string_view text) {
    const Json file = parse(text);
    if (!file.is_array() || file.empty())
        refuse("must be an array of at least one level");
    std::vector<Level> levels;
    // The number of levels read so far is the next index, so the order in the file is the order of
    // play.
    for (const Json& object : file)
        levels.push_back(readLevel(object, static_cast<int>(levels.size())));
    return levels;
}

} // namespace game
