/*
 * Starts child processes by fork, with a pipe that carries their output to the parent. Both
 * constructors go through spawn(): one runs a function in the child, the other replaces the child
 * with a program. Reading collects everything in _output, and wait() reads to the end before it
 * takes the exit status. forEachInSubprocess() builds on this to run many functions side by side
 * and hand over their results in order.
 */
#include "tools/rig/Subprocess.h"

#include "platform/base/Log.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <deque>
#include <filesystem>
#include <utility>

namespace drive {
namespace {

bool writeAll(int file, const std::string& text) {
    // A partial write counts as a failure.
    return write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace

Subprocess::Subprocess(const std::function<std::string()>& body) {
    spawn([&](int pipe) { return writeAll(pipe, body()) ? EXIT_SUCCESS : EXIT_FAILURE; });
}

Subprocess::Subprocess(const std::string& program, const std::vector<std::string>& arguments, const std::string& input,
                       const std::vector<std::string>& environment) {
    // A name is taken from the folder of the running executable; a full path replaces that folder,
    // as operator/ does with absolute paths.
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe").parent_path() / program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The extra element stays null and ends the list for execve. The pointers lead into `words`,
    // which must not change from here on.
    std::vector<char*> argv(words.size() + 1);
    for (std::size_t index = 0; index < words.size(); ++index)
        argv[index] = words[index].data();
    // Made before the fork, which leaves the child only what is safe to call between it and exec.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        // The name keeps its equals sign, so a given HOME=/x replaces HOME but not HOMEPAGE.
        const auto isGiven = [name = entry.substr(0, entry.find('=') + 1)](const std::string& given) {
            return given.starts_with(name);
        };
        if (std::ranges::none_of(environment, isGiven))
            variables.emplace_back(entry);
    }
    std::vector<char*> envp(variables.size() + 1);
    for (std::size_t index = 0; index < variables.size(); ++index)
        envp[index] = variables[index].data();

    spawn([&](int pipe) {
        // A file in memory takes input of any length without anybody having to feed it.
        const int inputFile = memfd_create("input", MFD_CLOEXEC);
        // Writing leaves the file position at the end, and the duplicate shares it, so without the
        // rewind the program would read nothing.
        if (writeAll(inputFile, input) && lseek(inputFile, 0, SEEK_SET) == 0) {
            // Duplicates made by dup2 stay open across exec, while the originals close.
            dup2(inputFile, STDIN_FILENO);
            dup2(pipe, STDOUT_FILENO);
            dup2(pipe, STDERR_FILENO);
            execve(argv[0], argv.data(), envp.data());
        }
        // Reached only when the input could not be prepared or execve failed. In the latter case
        // the message goes into the pipe and so into the output.
        std::perror(argv[0]);
        return EXIT_FAILURE;
    });
}

Subprocess::~Subprocess() {
    // After wait() the id is 0, so a number that the system may have given to another process is
    // not signalled.
    if (_id != 0) {
        signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
    std::fclose(_pipe);
}

void Subprocess::spawn(const std::function<int(int pipe)>& start) {
    std::array<int, 2> ends{};
    _id = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            // _exit skips the parent's exit handlers and its copied stdio buffers, which would
            // otherwise be written twice.
            _exit(start(ends[1]));
        } catch (const std::exception& error) {
            base::writeToStandardError(error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // While the parent held this end open, reading would never come to the end of the output.
    close(ends[1]);
    _pipe = fdopen(ends[0], "r");
}

std::optional<std::string> Subprocess::readLine() {
    const std::size_t start = _output.size();
    for (int letter = std::fgetc(_pipe); letter != EOF; letter = std::fgetc(_pipe)) {
        _output += static_cast<char>(letter);
        if (letter == '\n')
            return _output.substr(start, _output.size() - start - 1);
    }
    // Text after the last newline is not returned as a line but stays in _output, which is how the
    // bytes from toOutput() arrive whole.
    return std::nullopt;
}

void Subprocess::readUntil(std::string_view text) {
    while (const std::optional<std::string> line = readLine())
        if (line->find(text) != std::string::npos)
            return;
    throw std::runtime_error("a subprocess ended without saying \"" + std::string(text) + "\":\n" + _output);
}

void Subprocess::signal(int number) const {
    if (_id != 0)
        kill(_id, number);
}

int Subprocess::wait() {
    // Empties the pipe first: a child blocked on a full pipe would never exit.
    while (readLine()) {
    }
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void forEachInSubprocess(std::size_t count, unsigned jobs, const std::function<std::string(std::size_t)>& body,
                         const std::function<void(std::size_t, const std::optional<std::string>&)>& take) {
    // A deque, because a Subprocess can be neither copied nor moved, and adding or removing at the
    // ends leaves the others in place.
    std::deque<Subprocess> running;
    for (std::size_t index = 0; index < count; ++index, running.pop_front()) {
        // The queue holds consecutive indices from `index` on. With 3 jobs and a count of 5, it
        // starts 0, 1 and 2; once 0 is taken, index is 1 and two are left, so 3 starts next.
        // `jobs` must be at least 1, or front() has nothing to refer to.
        while (running.size() < jobs && index + running.size() < count)
            running.emplace_back([&body, next = index + running.size()] { return body(next); });
        Subprocess& oldest = running.front();
        take(index, oldest.wait() == 0 ? std::optional(oldest.output()) : std::nullopt);
    }
}

} // namespace drive
