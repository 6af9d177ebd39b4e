#include "BuildSettings.h"
#include "platform/base/UserFolders.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>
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

int run(int argc, char** argv) {
    net::Address address{"127.0.0.1", settings::SERVER_PORT};
    std::string data = base::userDataFolder("perkwell") / "server";
    std::string certificate;
    std::string key;

    CLI::App app("Keeps Perkwell's accounts, high scores and photos.", "perkwell-server");
    app.set_version_flag("--version", settings::VERSION);
    app.add_option("--listen", address.host, "The address to listen on; beyond loopback it needs --cert and --key")
        ->option_text("ADDR [" + address.host + "]");
    app.add_option("--port", address.port, "The port; 0 picks a free one")
        ->option_text("N [" + std::to_string(address.port) + "]")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data", data, "The folder of the data")->option_text("DIR [" + data + "]");
    auto* certificateOption = app.add_option("--cert", certificate, "The TLS certificate (PEM)")->option_text("FILE");
    auto* keyOption = app.add_option("--key", key, "Its private key (PEM)")->option_text("FILE");
    certificateOption->needs(keyOption);
    keyOption->needs(certificateOption);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    }

    serve(address, *certificateOption ? std::optional(net::Identity{certificate, key}) : std::nullopt, data);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "perkwell-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
