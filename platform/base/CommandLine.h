#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace base {

/// A program's options, with --help and --version, and its one way of failing: a line on standard error.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void flag(const std::string& name, const std::string& help, const std::function<void()>& whenGiven);

    /// `take` may throw InputError.
    void option(const std::string& name, const std::string& valueName, const std::string& help,
                const std::function<void(const std::string&)>& take);
    /// Refuses an empty path.
    void option(const std::string& name, const std::string& valueName, const std::string& help,
                std::filesystem::path& path);

    /// A whole number that is not negative.
    template <std::integral T>
    void option(const std::string& name, const std::string& valueName, const std::string& help, T& number) {
        option(name, valueName, help, [&number](const std::string& text) {
            number = static_cast<T>(parseCount(text, std::numeric_limits<T>::max()));
        });
    }

    /// Reads the arguments and runs `body`. Returns the exit code: the body's, or a failure when it throws.
    int run(int argc, char** argv, const std::function<int()>& body);

private:
    static std::uint64_t parseCount(const std::string& text, std::uint64_t most);

    std::unique_ptr<CLI::App> _app;
};

} // namespace base
