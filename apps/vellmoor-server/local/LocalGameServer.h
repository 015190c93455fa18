#pragma once

// A small game server for development and tests. It listens on 127.0.0.1
// only and speaks the client's protocol for every action: the form field d
// loses its three filler characters at each end, is decrypted with the
// default cipher pair, parsed, and checked (every value a text, chk last and
// equal to the digest over the other values, the check secret and cv, sum a
// digit 0 to 8, a known user id, the login key issued by the start check).
// Replies go as "D:::" + three fillers + cipher text + three fillers, the
// JSON root's last member being the result object.
//
// It keeps the accounts, login keys, the cloud-save record per user, counters
// and run scores in SQLite (a file keeps them across sessions),
// serves the server clock at "/server_time_check.php", and can be scripted by
// tests: canned results, refusals, maintenance, HTTP errors, empty, garbage
// or slow replies, and a clock moved forward. The game's developer keys move
// that clock over HTTP too (DeveloperClockKeys), which only this server offers:
// the request must come from the loopback address and carry the check
// secret's digest over the seconds.
//
// Never logs the check secret, login keys, chk or the posted d.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "local/LocalServerGameSettings.h"
#include "local/LocalServerStore.h"

namespace httplib {
class Server;
}

namespace localserver {

using Json = nlohmann::ordered_json;

// The text member `key` of an envelope or record; the empty text when it is
// missing or not a text.
std::string Text(const Json& object, const char* key);
// The first field `name` of a form body ("k=v&k2=v2"), decoded; empty when
// absent. The action handler reads the posted d with it.
std::string FormField(std::string_view body, std::string_view name);

struct LocalServerConfig {
    std::string checkSecret;  // required; the client's request-check secret
    std::string actionPath = "/game_action.php";
    std::string databasePath = ":memory:";
    int port = 0;  // 0: any free port
    // Seconds since 1970 (UTC); the system clock when empty.
    std::function<int64_t()> clock;
    // Diagnostic lines; nothing when empty.
    std::function<void(std::string_view)> log;
};

// What the server answers to the next request of one action, in place of its
// normal answer.
struct ScriptedReply {
    enum class Kind { Result, Refuse, Maintenance, NewVersion, SE, HttpStatus, EmptyBody, Garbage };
    Kind kind = Kind::Result;
    Json members = Json::object();  // Result: members of the result object after RESULT "true"
    std::string text{};             // Refuse: error code; HttpStatus and Garbage: the body
    int status = 500;               // HttpStatus
    int64_t scd = 0;                // Maintenance: seconds left
    int delayMs = 0;                // waits this long before answering (any kind)

    static ScriptedReply Ok(Json members = Json::object());
    static ScriptedReply Refused(std::string code);
    static ScriptedReply Http(int status, std::string body = "");
    static ScriptedReply Empty();
    static ScriptedReply GarbageBody(std::string body);
    // The server's special answers: maintenance with the seconds left, a
    // required new version, and "SE".
    static ScriptedReply MaintenanceFor(int64_t scd);
    static ScriptedReply NewVersionGame();
    static ScriptedReply ServerSE();
    ScriptedReply& after(int ms) {
        delayMs = ms;
        return *this;
    }
};

// One request as the server saw it.
struct ReceivedRequest {
    std::string path;
    std::string action;     // "" when the envelope did not decrypt or parse
    Json envelope;          // the decrypted envelope (null when none)
    bool chkValid = false;  // chk last and matching
    bool sumValid = false;
    std::string refusal;  // the error code when refused, "" when served
};

class LocalGameServer {
  public:
    explicit LocalGameServer(LocalServerConfig config);
    ~LocalGameServer();
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    // Binds 127.0.0.1 and serves on a thread of its own; false (with error())
    // when the port cannot be bound or the store cannot be opened.
    bool start();
    void stop();
    static constexpr size_t kMaxRequestBytes = 4u << 20;  // a cloud save is far below

    int port() const { return port_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& error() const { return error_; }

    // Queues a reply for the next request of the action ("" for any action,
    // "server_time_check.php" for the clock).
    void script(std::string action, ScriptedReply reply);
    // Every action answers maintenance with the seconds left; none ends it.
    void setMaintenance(std::optional<int64_t> scd);
    // The remote settings every later start check sends; none: the client's
    // own version goes back, so it stores nothing.
    void scriptGameSettings(std::optional<GameSettingsScript> script);

    // Moves the server clock forward by the seconds (later moves add up).
    void advanceClock(int64_t seconds);
    // The sum of those moves: how far the server runs ahead of its clock source.
    int64_t clockShift() const;

    std::vector<ReceivedRequest> received() const;
    LocalServerStore& store() { return *store_; }

    // The protocol without HTTP.
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };
    Answer HandleAction(const std::string& path, const std::string& d);
    Answer HandleClock();
    // A developer's clock move from the peer address: 200 "OK" when the peer is
    // a loopback address, the seconds a whole number from 1 to a year and chk
    // their digest with the check secret; 403 or 400 otherwise.
    Answer HandleAdvanceClock(const std::string& peer, const std::string& body);
    // "D:::" + fillers + cipher text of the one-line JSON + fillers.
    std::string WrapReply(const Json& result);

  private:
    std::optional<ScriptedReply> takeScript(const std::string& action);
    Answer Scripted(const ScriptedReply& reply);
    Json Serve(const std::string& action, const Json& envelope, std::string& refusal);
    Json Refusal(const std::string& code, std::string& refusal);
    // The answers around play (LocalServerPlayActions.cpp): the supply claim and
    // the talent check give the server time st, the ranking the place ro and share
    // rp, the counters count and keep their argument. None for any other action.
    std::optional<Json> ServePlayAction(const std::string& action, const std::string& uid,
                                        const Json& envelope, std::string& refusal);
    // The purchase reports (LocalServerPurchaseActions.cpp): generate echoes the
    // sku, verify wants a token, client-complete only answers. None for any other
    // action.
    std::optional<Json> ServePurchaseAction(const std::string& action, const Json& envelope,
                                            std::string& refusal);
    int64_t now() const;
    void log(std::string_view line) const;
    void waitFor(int ms);

    LocalServerConfig config_;
    std::unique_ptr<LocalServerStore> store_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
    std::string error_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, std::deque<ScriptedReply>> scripts_;
    std::optional<int64_t> maintenance_;
    int64_t clockShift_ = 0;
    std::optional<GameSettingsScript> gameSettings_;
    std::vector<ReceivedRequest> received_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace localserver
