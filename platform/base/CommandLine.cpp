/*
 * Wraps a CLI11 parser. Options are registered with callbacks; run() then parses the arguments,
 * which calls them, and goes on to the program's body. Exceptions from either end as a message and
 * an exit code, with usage errors kept apart from failures of the body.
 */
#include "platform/base/CommandLine.h"

#include "BuildSettings.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <charconv>

namespace base {
namespace {

constexpr int EXIT_USAGE = 2;

} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _app(std::make_unique<CLI::App>(description, program)) {
    _app->set_version_flag("--version", program + ' ' + settings::VERSION, "Print the version and exit");
}

CommandLine::~CommandLine() = default;

void CommandLine::flag(const std::string& name, const std::string& help, const std::function<void()>& whenGiven) {
    _app->add_flag_callback(name, whenGiven, help);
}

void CommandLine::option(const std::string& name, const std::string& valueName, const std::string& help,
                         const std::function<void(const std::string&)>& take) {
    // Name and callback are captured by copy, since the parser calls this during run(), when the
    // arguments of option() may be gone.
    const auto takeOrRefuse = [name, take](const std::string& text) {
        try {
            take(text);
        } catch (const InputError& error) {
            // As a ValidationError the refusal reaches the ParseError branch of run(), which
            // returns EXIT_USAGE.
            throw CLI::ValidationError(name, error.what());
        }
    };
    _app->add_option_function<std::string>(name, takeOrRefuse, help)->type_name(valueName);
}

void CommandLine::option(const std::string& name, const std::string& valueName, const std::string& help,
                         std::filesystem::path& path) {
    // The path is captured by reference and written during run(), so the caller's variable must
    // live until then.
    option(name, valueName, help, [&path](const std::string& text) {
        // An empty path stands for a default or for nothing at all, which nobody would choose without a word.
        if (text.empty())
            throw InputError("the path is empty");
        path = text;
    });
}

std::uint64_t CommandLine::parseCount(const std::string& text, std::uint64_t most) {
    std::uint64_t count = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, count);
    // from_chars() stops at the first character that does not fit, so "12x" fails the comparison
    // with end. An empty text, a sign or a number too big for 64 bits sets the error code, and
    // with a limit of 10, "11" fails the last test.
    if (result.ec != std::errc() || result.ptr != end || count > most)
        throw InputError('"' + text + "\" is not a whole number from 0 to " + std::to_string(most));
    return count;
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& body) {
    try {
        _app->parse(argc, argv);
        return body();
    } catch (const CLI::Success& request) {
        // Requests for help or the version arrive as CLI::Success. That is itself a kind of
        // ParseError, so this branch has to stand before the next one.
        return _app->exit(request);
    } catch (const CLI::ParseError& error) {
        writeToStandardError(_app->get_name() + ": " + error.what() + " (see --help)");
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        writeToStandardError(_app->get_name() + ": " + error.what());
        return EXIT_FAILURE;
    }
}

} // namespace base
