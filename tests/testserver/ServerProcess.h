#pragma once

#include "platform/net/Address.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace testserver {

/// The perkwell-server program, running. It is killed with this object, or with this process.
class ServerProcess {
public:
    /// Returns when the program has written its first line, to either stream.
    explicit ServerProcess(std::vector<std::string> arguments);
    /// On a port of its own.
    static ServerProcess serving(const std::filesystem::path& data) {
        return ServerProcess({"--port", "0", "--data", data.string()});
    }
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    /// What it has written: the first line, and after wait() everything.
    const std::string& output() const { return _output; }
    /// As its first line gives it.
    net::Address address() const;

    void signal(int number) const;
    /// The exit code, or -1 when a signal has ended it.
    int wait();

private:
    bool readLine();

    int _id = 0;
    std::FILE* _pipe;
    std::string _output;
};

} // namespace testserver
