#pragma once

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// A child process whose output is read through a pipe. It is killed with this object, or with this process.
class Subprocess {
public:
    /// Runs a function in a copy of this process. What it returns is the output; what it throws is a failure.
    explicit Subprocess(const std::function<std::string()>& body);
    /// Runs a program with `input` to read; the output is both of its streams. Its environment is this process's,
    /// with the `NAME=value` entries of `environment` besides. The program is one of our own, or has a full path.
    Subprocess(const std::string& program, const std::vector<std::string>& arguments, const std::string& input = "",
               const std::vector<std::string>& environment = {});
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;
    ~Subprocess();

    /// Waits for the next line. None at the end of the output.
    std::optional<std::string> readLine();
    /// Waits for a line that holds the text. Throws std::runtime_error when the output ends first.
    void readUntil(std::string_view text);
    /// All that has been read; after wait(), everything.
    const std::string& output() const { return _output; }

    int id() const { return _id; }
    void signal(int number) const;
    /// The exit code, or -1 when a signal has ended the process.
    int wait();

private:
    /// The child runs `start` with the pipe's end to write to, and never comes back.
    void spawn(const std::function<int(int pipe)>& start);

    int _id = 0;
    std::FILE* _pipe = nullptr;
    std::string _output;
};

/// Runs `body` for each index below `count`, each in a process of its own and `jobs` at a time. `take` gets their
/// outputs in that order, and none for a process that has failed.
void forEachInSubprocess(std::size_t count, unsigned jobs, const std::function<std::string(std::size_t)>& body,
                         const std::function<void(std::size_t, const std::optional<std::string>&)>& take);

/// The way in which a plain value travels as output.
template <typename Value>
requires std::is_trivially_copyable_v<Value> std::string toOutput(const Value& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <typename Value>
Value fromOutput(std::string_view output) {
    Value value;
    std::memcpy(&value, output.data(), sizeof value);
    return value;
}

/// Runs a function in a process of its own, as each start of the application needs, and brings back its result.
template <typename Function>
auto inSubprocess(const Function& function) {
    Subprocess child([&] { return toOutput(function()); });
    if (child.wait() != 0)
        throw std::runtime_error("a subprocess has failed");
    return fromOutput<decltype(function())>(child.output());
}

} // namespace drive
