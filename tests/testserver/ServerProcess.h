#pragma once

#include "platform/net/Address.h"
#include "tools/rig/Subprocess.h"

#include <filesystem>

namespace testserver {

/// The perkwell-server program, running.
class ServerProcess : public drive::Subprocess {
public:
    /// Returns when the program has written its first line, to either stream. `environment` as for Subprocess.
    explicit ServerProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {})
        : Subprocess("perkwell-server", arguments, "", environment), _firstLine(readLine().value_or("")) {}
    /// On a port of its own, with more options if given.
    static ServerProcess serving(const std::filesystem::path& data, std::vector<std::string> more = {}) {
        more.insert(more.begin(), {"--port", "0", "--data", data.string()});
        return ServerProcess(more);
    }

    /// As its first line gives it.
    net::Address address() const { return net::parseAddress(_firstLine.substr(_firstLine.rfind(' ') + 1), 0); }

private:
    std::string _firstLine;
};

} // namespace testserver
