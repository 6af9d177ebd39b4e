#include "BuildSettings.h"
#include "platform/base/CommandLine.h"
#include "platform/base/Files.h"
#include "platform/base/UserFolders.h"
#include "server/Server.h"

#include <sys/resource.h>

#include <csignal>
#include <iostream>

namespace {

/// Each client takes a file descriptor, and a process usually starts with only 1,024.
void raiseOpenFileLimit() {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void serve(net::Address address, const std::optional<net::Identity>& identity, const std::filesystem::path& data) {
    raiseOpenFileLimit();
    net::EventLoop loop;
    loop.stopOn({SIGINT, SIGTERM, SIGHUP});
    // The port is taken first, so that a second server says that rather than that the data are in use.
    std::optional<server::Server> server;
    address.port = loop.listen(address, identity, [&server](auto channel) { server->accept(std::move(channel)); });
    server.emplace(loop, server::Options{.dataFolder = data});
    std::cout << "perkwell-server is listening on " << address.text() << std::endl;
    loop.run();
}

} // namespace

int main(int argc, char** argv) {
    net::Address address{"127.0.0.1", settings::SERVER_PORT};
    std::filesystem::path data = base::userDataFolder("perkwell") / "server";
    net::Identity identity;

    base::CommandLine commandLine("perkwell-server", "Keeps Perkwell's accounts, high scores and photos.");
    commandLine.option("--listen", "ADDR",
                       "The address to listen on (" + address.host + "); beyond loopback it needs --cert and --key",
                       [&](const std::string& text) { address.host = text; });
    commandLine.option("--port", "N", "The port (" + std::to_string(address.port) + "); 0 picks a free one",
                       address.port);
    commandLine.option("--data", "DIR", "Where the data are kept (" + data.string() + ")", data);
    commandLine.option("--cert", "FILE", "The TLS certificate (PEM)", identity.certificate);
    commandLine.option("--key", "FILE", "Its private key (PEM)", identity.key);

    return commandLine.run(argc, argv, [&] {
        if (identity.certificate.empty() != identity.key.empty())
            throw base::InputError("--cert and --key go together");
        serve(address, identity.key.empty() ? std::nullopt : std::optional(identity), data);
        return EXIT_SUCCESS;
    });
}
