/*
 * Runs the server program as a child whose two output streams share one pipe, and gathers what it
 * prints in _output. The constructor returns after trying to read a first line, which address()
 * parses later. wait() drains the pipe before it reaps the child, since a child blocked on a full
 * pipe would not exit, and sets _id to 0, so that later signals do nothing.
 */
#include "tests/testserver/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

namespace testserver {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    // One entry more than there are arguments: it stays null, which is how execv finds the end.
    std::vector<char*> argv(arguments.size() + 1);
    for (std::size_t index = 0; index < arguments.size(); ++index)
        argv[index] = arguments[index].data();

    int ends[2];
    _id = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (_id < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the server");
    if (_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open here, reading would never meet the end of the file.
    close(ends[1]);
    _pipe = fdopen(ends[0], "r");
    readLine();
}

ServerProcess::~ServerProcess() {
    if (_id != 0) {
        signal(SIGKILL);
        wait();
    }
    std::fclose(_pipe);
}

net::Address ServerProcess::address() const {
    const std::string line = _output.substr(0, _output.find('\n'));
    return net::parseAddress(line.substr(line.rfind(' ') + 1), 0);
}

void ServerProcess::signal(int number) const {
    if (_id != 0)
        kill(_id, number);
}

int ServerProcess::wait() {
    while (readLine()) {
    }
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    // A child that a signal ended has no exit status, hence the -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool ServerProcess::readLine() {
    for (int letter = 0; letter != '\n'; _output += static_cast<char>(letter)) {
        letter = std::fgetc(_pipe);
        if (letter == EOF)
            return false;
    }
    return true;
}

} // namespace testserver
