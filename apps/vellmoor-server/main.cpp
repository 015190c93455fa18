// vellmoor-server: the local game server for development. Listens on
// 127.0.0.1 only. The request-check secret comes from the environment
// (VELLMOOR_SERVER_SECRET), never from the command line, where other users
// could read it.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "local/LocalGameServer.h"

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

void Usage() {
    std::fprintf(
        stderr,
        "usage: VELLMOOR_SERVER_SECRET=... vellmoor-server [--port N] [--port-file FILE] [--db FILE]\n"
        "       [--action-path PATH] [--quiet]\n"
        "  --port 0 (the default) takes a free port; --port-file receives the port once listening.\n");
}

}  // namespace

int main(int argc, char** argv) {
    localserver::LocalServerConfig config;
    std::string portFile;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--port" && hasValue) {
            config.port = std::atoi(argv[++i]);
        } else if (a == "--port-file" && hasValue) {
            portFile = argv[++i];
        } else if (a == "--db" && hasValue) {
            config.databasePath = argv[++i];
        } else if (a == "--action-path" && hasValue) {
            config.actionPath = argv[++i];
        } else if (a == "--quiet") {
            quiet = true;
        } else {
            Usage();
            return 2;
        }
    }
    const char* secret = std::getenv("VELLMOOR_SERVER_SECRET");
    config.checkSecret = secret ? secret : "";
    if (!quiet)
        config.log = [](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        };

    localserver::LocalGameServer server(std::move(config));
    if (!server.start()) {
        std::fprintf(stderr, "vellmoor-server: %s\n", server.error().c_str());
        return 1;
    }
    if (!portFile.empty()) {
        // Written whole, then renamed, so a reader never sees half a number.
        const std::string temp = portFile + ".tmp";
        std::ofstream(temp) << server.port() << "\n";
        std::rename(temp.c_str(), portFile.c_str());
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
