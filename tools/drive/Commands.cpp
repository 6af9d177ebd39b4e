#include "tools/drive/Commands.h"

#include "platform/base/Text.h"
#include "tools/drive/Harness.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace drive {
namespace {

using Json = nlohmann::ordered_json;
using display::TouchPhase;

struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What is left of a command line.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) {}

    bool isEmpty() const { return _rest.find_first_not_of(' ') == std::string_view::npos; }

    std::string word(std::string_view meaning) {
        if (isEmpty())
            throw CommandError("missing " + std::string(meaning));
        _rest.remove_prefix(_rest.find_first_not_of(' '));
        std::string taken(_rest.substr(0, _rest.find(' ')));
        _rest.remove_prefix(std::min(taken.size() + 1, _rest.size()));
        return taken;
    }

    double number(std::string_view meaning) {
        constexpr double LARGEST = 1e9;
        const std::string text = word(meaning);
        const double value = base::textToNumber(text);
        if (!(std::abs(value) <= LARGEST))
            throw CommandError(std::string(meaning) + " is not a usable number: " + text);
        return value;
    }

    /// Blanks and all.
    std::string rest() { return std::string(std::exchange(_rest, {})); }

    void end() {
        if (!isEmpty())
            throw CommandError("unexpected " + rest());
    }

private:
    std::string_view _rest;
};

void wait(Harness& harness, Words& words, Json& /*answer*/) {
    const double millis = words.number("MS");
    words.end();
    if (millis < 0)
        throw CommandError("MS cannot be negative");
    harness.start();
    harness.wait(millis);
}

template <TouchPhase PHASE>
void touch(Harness& harness, Words& words, Json& /*answer*/) {
    const display::Point position{words.number("X"), words.number("Y")};
    const int finger = words.isEmpty() ? 0 : static_cast<int>(words.number("FINGER"));
    words.end();
    harness.display.touch(finger, PHASE, position);
}

void type(Harness& harness, Words& words, Json& /*answer*/) {
    if (!harness.display.stage().focus())
        throw CommandError("no input has the focus");
    harness.type(words.rest());
}

void scene(Harness& harness, Words& words, Json& answer) {
    words.end();
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    answer["stage"] = {harness.display.stage().stageWidth, harness.display.stage().stageHeight};
    Json& items = answer["items"] = Json::array();
    for (const display::SceneItem& item : harness.scene()) {
        items.push_back({{item.caption.kind == display::Caption::Kind::Text ? "text" : "texture", item.caption.value},
                         {"x", rounded(item.bounds.x)},
                         {"y", rounded(item.bounds.y)},
                         {"w", rounded(item.bounds.width)},
                         {"h", rounded(item.bounds.height)},
                         {"alpha", rounded(item.alpha)}});
    }
}

void sounds(Harness& harness, Words& words, Json& answer) {
    words.end();
    answer["keys"] = harness.takeSounds();
}

void get(Harness& harness, Words& words, Json& answer) {
    const services::Store& store = harness.services.storage->open(words.word("STORE"));
    const std::optional<std::string> text = store.getText(words.word("KEY"));
    words.end();
    answer["text"] = text ? Json(*text) : Json();
}

void put(Harness& harness, Words& words, Json& /*answer*/) {
    services::Store& store = harness.services.storage->open(words.word("STORE"));
    const std::string key = words.word("KEY");
    store.setText(key, words.rest());
    try {
        store.flush();
    } catch (const services::StorageError& error) {
        throw CommandError(error.what());
    }
}

void shot(Harness& harness, Words& words, Json& /*answer*/) {
    if (words.isEmpty())
        throw CommandError("missing FILE");
    try {
        harness.shot(words.rest());
    } catch (const base::InputError& error) {
        throw CommandError(error.what());
    }
}

struct Command {
    std::string_view name;
    void (*run)(Harness&, Words&, Json& answer);
};

constexpr std::array<Command, 10> COMMANDS{{
    {"wait", wait},
    {"down", touch<TouchPhase::Began>},
    {"move", touch<TouchPhase::Moved>},
    {"up", touch<TouchPhase::Ended>},
    {"type", type},
    {"scene", scene},
    {"sounds", sounds},
    {"get", get},
    {"put", put},
    {"shot", shot},
}};

std::string toLine(const Json& answer) {
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string runCommand(Harness& harness, const std::string& line) {
    try {
        Words words(line.ends_with('\r') ? std::string_view(line).substr(0, line.size() - 1) : line);
        const std::string name = words.word("command");
        const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
        if (command == COMMANDS.end())
            throw CommandError("unknown command " + name);
        Json answer{{"ok", true}};
        command->run(harness, words, answer);
        return toLine(answer);
    } catch (const CommandError& error) {
        return failureAnswer(error.what());
    }
}

std::string failureAnswer(const std::string& message) {
    return toLine({{"ok", false}, {"error", message}});
}

} // namespace drive
