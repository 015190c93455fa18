// vellmoor-server: the local game server for development. Listens on
// 127.0.0.1 only. The request-check secret comes from the environment
// (VELLMOOR_SERVER_SECRET), never from the command line, where other users
// could read it.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/DataDirectory.h"
#include "local/LocalGameServer.h"

namespace {

// A signal handler may portably write only a few kinds of object, and volatile sig_atomic_t is
// one. The handler therefore just sets this flag, and the loop at the end of main does the real
// stopping.
volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

constexpr const char* kUsage =
    "usage: VELLMOOR_SERVER_SECRET=... vellmoor-server [options]\n"
    "  --port N          the port on 127.0.0.1, 0 to 65535; 0 (the default) takes a free one\n"
    "  --port-file FILE  receives the port once the server listens\n"
    "  --db FILE         the database (default: local-server.sqlite3 in the data folder)\n"
    "  --data-dir DIR    the data folder (else VELLMOOR_DATA_DIR, else $XDG_DATA_HOME/vellmoor,\n"
    "                    else ~/.local/share/vellmoor), as the game finds it\n"
    "  --fresh           start empty and keep nothing (a database in memory)\n"
    "  --action-path P   the path of the game's actions (default /game_action.php)\n"
    "  --quiet           no line per request\n";

// A whole decimal number from 0 to 65535.
bool ParsePort(std::string_view text, int& port) {
    // Five digits at most keep the sum below 100000, so the int cannot overflow. Leading zeros
    // count as digits: "00080" gives 80, while "000080" is refused.
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (const char c : text) {
        // Signs, spaces and decimal points fail here, since each character has to be a digit.
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Five digits can still be too large: "70000" gets this far and is refused. The caller's port
    // is written only after this test, so a refused text leaves it unchanged.
    if (value > 65535) return false;
    port = value;
    return true;
}

// Exit code 2 marks a mistake on the command line; a server that cannot start exits with 1.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "vellmoor-server: %s\n%s", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    localserver::LocalServerConfig config;
    std::string portFile;
    std::string database;
    bool fresh = false;
    bool quiet = false;
    // Options apply from left to right, so a repeated one with a value keeps the last. The folder
    // and database are worked out only after the loop, which lets --data-dir, --db and --fresh
    // come in any order.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--quiet") {
            quiet = true;
            continue;
        }
        if (a == "--fresh") {
            fresh = true;
            continue;
        }
        const bool takesValue =
            a == "--port" || a == "--port-file" || a == "--db" || a == "--data-dir" || a == "--action-path";
        if (!takesValue) return Refuse("unknown option " + a);
        // An empty value counts as missing, so an unset shell variable in quotes is reported here.
        if (i + 1 >= argc || *argv[i + 1] == '\0') return Refuse(a + " needs a value");
        const std::string value = argv[++i];
        if (a == "--port") {
            if (!ParsePort(value, config.port))
                return Refuse("--port needs a number from 0 to 65535, not " + value);
        } else if (a == "--port-file") {
            portFile = value;
        } else if (a == "--db") {
            database = value;
        } else if (a == "--data-dir") {
            engine::SetDataDirectoryOverride(value);
        } else {
            config.actionPath = value;
        }
    }
    // Like a real server, it remembers the accounts, logins and cloud saves of
    // earlier sessions, next to the game's own profile.
    if (fresh) {
        // --fresh wins over --db when both are given.
        config.databasePath = ":memory:";
    } else if (!database.empty()) {
        config.databasePath = database;
    } else {
        const std::filesystem::path folder = engine::DataDirectory();
        std::error_code ignored;
        // The error_code overload reports a failure through its argument instead of throwing, so
        // main carries on.
        std::filesystem::create_directories(folder, ignored);
        config.databasePath = (folder / "local-server.sqlite3").string();
    }
    const char* secret = std::getenv("VELLMOOR_SERVER_SECRET");
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    config.checkSecret = secret ? secret : "";
    if (!quiet)
        config.log = [](std::string_view line) {
            // A string_view need not end in a zero byte, so the length is passed as the precision.
            std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        };

    // Built before the config is moved into the server, because databasePath cannot be relied on
    // afterwards.
    const std::string where =
        fresh ? std::string("nothing kept (--fresh)") : "database " + config.databasePath;
    localserver::LocalGameServer server(std::move(config));
    if (!server.start()) {
        std::fprintf(stderr, "vellmoor-server: %s\n", server.error().c_str());
        return 1;
    }
    std::printf("vellmoor-server: listening on %s, %s\n", server.baseUrl().c_str(), where.c_str());
    // Output to a pipe or file is buffered in blocks, so without this flush a waiting script might
    // not see the line while the server runs.
    std::fflush(stdout);
    if (!portFile.empty()) {
        // Written whole, then renamed, so a reader never sees half a number.
        const std::string temp = portFile + ".tmp";
        // The unnamed stream closes at the end of this statement, so the number is on its way to
        // the file before the rename. The port is asked of the server, since the config may have
        // said 0.
        std::ofstream(temp) << server.port() << "\n";
        std::rename(temp.c_str(), portFile.c_str());
    }
    // From here SIGINT and SIGTERM no longer end the process at once; the loop sees the flag
    // within about 100 ms and the server is stopped in order.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!gStop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    server.stop();
    return 0;
}
