/*
 * Runs a loopback HTTP server that decrypts a posted envelope, checks it and answers from a script
 * queue, a maintenance setting or the store. start() binds the port and gives the accept loop its
 * own thread; the HTTP handlers pass plain strings to a Handle method and send its Answer after
 * any delay. mutex_ guards the scripts, clock shift, settings, request log and random source, so
 * actions are handled one at a time. takeScript, Scripted, WrapReply, Serve and now take no lock
 * themselves and rely on the calling handler to hold it.
 */
#include "local/LocalGameServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/crypto/Md5.h"
#include "local/LocalServerCloudSave.h"
#include "server/CS_Crypto.h"
#include "server/DeveloperClockKeys.h"

namespace localserver {

namespace {

// The loop visits every byte and gathers the differences in diff, so its running time does not
// show how many leading characters matched. Only a difference in length returns early.
bool ConstantTimeEqual(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Turns %XX into one byte and + into a space. A cut-off or malformed escape is copied as it
// stands: "a%2Bb+c" becomes "a+b c", while "5%" and "%zz" come out unchanged.
std::string FormDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const int hi = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// Ends, from the server's side, every connection it accepted on the port. The
// HTTP library waits out its read time-out (seconds) on a client that has sent
// no request, or half of one, before its workers can be joined; a connection
// shut down here reads as closed at once. The library does not hand out the
// sockets it accepts, so they are found among the process's descriptors: those
// bound to the port and connected to a peer (the game's own client sockets in
// this process have the port as their peer's, never as their own).
void ShutDownAcceptedConnections(int port) {
    std::error_code ec;
    // With an error code passed in, a directory that cannot be opened gives an empty loop instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in own{};
        socklen_t length = sizeof own;
        // getsockname fails on descriptors that are not sockets, so files and pipes drop out here
        // together with sockets on other ports.
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&own), &length) != 0 || own.sin_family != AF_INET ||
            ntohs(own.sin_port) != port)
            continue;
        sockaddr_in peer{};
        length = sizeof peer;
        // The listening socket is bound to the same port but has no peer, so this test leaves it
        // alone.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        ::shutdown(fd, SHUT_RDWR);
    }
}

}  // namespace

// Splits on the raw & and = before decoding, so an encoded %26 or %3D inside a value does not cut
// it short. In "a=1&a=2" the field a is "1"; a name without = gives the empty text, just as an
// absent one does.
std::string FormField(std::string_view body, std::string_view name) {
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const size_t eq = pair.find('=');
        if (FormDecode(pair.substr(0, eq)) == name)
            return eq == std::string_view::npos ? "" : FormDecode(pair.substr(eq + 1));
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return "";
}

std::string Text(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : "";
}

// The factories name only the fields their kind uses; the rest keep the defaults in the struct.
// Designated initializers must follow the order of declaration: kind, members, text, status, scd,
// delayMs.
ScriptedReply ScriptedReply::Ok(Json members) {
    return {.members = std::move(members)};
}

ScriptedReply ScriptedReply::Refused(std::string code) {
    return {.kind = Kind::Refuse, .text = std::move(code)};
}

ScriptedReply ScriptedReply::Http(int status, std::string body) {
    return {.kind = Kind::HttpStatus, .text = std::move(body), .status = status};
}

ScriptedReply ScriptedReply::Empty() {
    return {.kind = Kind::EmptyBody};
}

ScriptedReply ScriptedReply::GarbageBody(std::string body) {
    return {.kind = Kind::Garbage, .text = std::move(body)};
}

ScriptedReply ScriptedReply::MaintenanceFor(int64_t scd) {
    return {.kind = Kind::Maintenance, .scd = scd};
}

ScriptedReply ScriptedReply::NewVersionGame() {
    return {.kind = Kind::NewVersion};
}

ScriptedReply ScriptedReply::ServerSE() {
    return {.kind = Kind::SE};
}

// config has been moved from by the time store_ is built, so the path is read from config_. That
// works because config_ is declared before store_ and is therefore initialized first.
LocalGameServer::LocalGameServer(LocalServerConfig config)
    : config_(std::move(config)), store_(std::make_unique<LocalServerStore>(config_.databasePath)) {}

// The thread must be joined before the members go away: destroying a joinable std::thread ends the
// process.
LocalGameServer::~LocalGameServer() {
    stop();
}

// Each failure leaves its reason in error_ and no thread running. The secret is demanded first
// because HandleAction and HandleAdvanceClock both compute digests with it.
bool LocalGameServer::start() {
    if (config_.checkSecret.empty()) {
        error_ = "no check secret configured";
        return false;
    }
    if (!store_->ok()) {
        error_ = "store: " + store_->error();
        return false;
    }
    http_ = std::make_unique<httplib::Server>();
    // One request per connection, so stop() never waits on an idle keep-alive.
    http_->set_keep_alive_max_count(1);
    // Every real request is a few kilobytes; a larger body is refused unread.
    http_->set_payload_max_length(kMaxRequestBytes);
    // Runs after the Handle method has returned and released mutex_, so a delayed reply holds up
    // its own connection and not the other requests.
    auto send = [this](const Answer& a, httplib::Response& res) {
        waitFor(a.delayMs);
        res.status = a.status;
        res.set_content(a.body, "text/plain");
    };
    http_->Post("/server_time_check.php",
                [this, send](const httplib::Request&, httplib::Response& res) { send(HandleClock(), res); });
    http_->Post(DeveloperClockKeys::PATH, [this, send](const httplib::Request& req, httplib::Response& res) {
        send(HandleAdvanceClock(req.remote_addr, req.body), res);
    });
    // The body is read here, not by the library's form parser, which refuses
    // form bodies over 8 KB: a cloud save with a full inventory is larger.
    http_->Post(config_.actionPath, [this, send](const httplib::Request& req, httplib::Response& res,
                                                 const httplib::ContentReader& read) {
        std::string body;
        const bool whole = read([&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        });
        if (!whole) return;  // over the cap or cut off: the library has set the status
        send(HandleAction(req.path, FormField(body, "d")), res);
    });
    port_ = config_.port == 0 ? http_->bind_to_any_port("127.0.0.1")
                              : (http_->bind_to_port("127.0.0.1", config_.port) ? config_.port : -1);
    if (port_ <= 0) {
        error_ = "cannot bind 127.0.0.1:" + std::to_string(config_.port);
        // With the server object dropped and no thread started, a later stop() has nothing to shut
        // down or join.
        http_.reset();
        return false;
    }
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop() before the accept loop runs would be lost and leave it blocked
    // for good, so start() returns only once the loop is running.
    for (int i = 0; i < 5000 && !http_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    log("[ local server ] listening on " + baseUrl());
    return true;
}

// May be called again, or without a successful start(): the null server and the thread that is not
// joinable are both skipped.
void LocalGameServer::stop() {
    {
        // Set under the mutex so that a waitFor() that has just tested the flag cannot go to sleep
        // and miss the notification below.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (http_) {
        http_->stop();  // no new connections from here on
        ShutDownAcceptedConnections(port_);
    }
    // The thread runs inside the object http_ points to, so the join has to come before the reset.
    if (thread_.joinable()) thread_.join();
    http_.reset();
}

// Sleeps for a scripted delay, or until stop() sets stopping_. The condition variable gives the
// mutex up while waiting, so other handlers go on. Must not be called with mutex_ held, as it
// locks it itself.
void LocalGameServer::waitFor(int ms) {
    if (ms <= 0) return;
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

// Replies queue per action and are used up first in, first out, one for each request that takes
// one.
void LocalGameServer::script(std::string action, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[std::move(action)].push_back(std::move(reply));
}

void LocalGameServer::setMaintenance(std::optional<int64_t> scd) {
    std::lock_guard lock(mutex_);
    maintenance_ = scd;
}

void LocalGameServer::scriptGameSettings(std::optional<GameSettingsScript> script) {
    std::lock_guard lock(mutex_);
    gameSettings_ = std::move(script);
}

void LocalGameServer::advanceClock(int64_t seconds) {
    std::lock_guard lock(mutex_);
    clockShift_ += seconds;
}

int64_t LocalGameServer::clockShift() const {
    std::lock_guard lock(mutex_);
    return clockShift_;
}

LocalGameServer::Answer LocalGameServer::HandleAdvanceClock(const std::string& peer,
                                                            const std::string& body) {
    // The server binds 127.0.0.1 alone; the peer is checked as well, so a
    // later change of the bind address cannot open the clock to the network.
    {
        // The lock lives only in this block because advanceClock() below takes the same mutex,
        // which is not recursive. The entry is made before the checks, so its refusal text stays
        // empty even when the move is turned down.
        std::lock_guard lock(mutex_);
        received_.push_back(ReceivedRequest{DeveloperClockKeys::PATH, "", nullptr, false, false, ""});
    }
    // rfind with position 0 is a starts-with test. It accepts all of 127.x.x.x, the IPv6 loopback
    // address, and IPv4 loopback written as a mapped IPv6 address.
    const bool loopback = peer.rfind("127.", 0) == 0 || peer == "::1" || peer.rfind("::ffff:127.", 0) == 0;
    const std::string seconds = FormField(body, "seconds");
    const std::string chk = FormField(body, "chk");
    // The digest is taken over the seconds text as it was sent, before any number is read from it,
    // so the sender has to sign exactly the characters it posts.
    const bool signedBySecret =
        !chk.empty() && ConstantTimeEqual(chk, DeveloperClockKeys::Check(seconds, config_.checkSecret));
    if (!loopback || !signedBySecret) {
        log("[ local server ] developer clock move -> refused");
        return Answer{403, "refused", 0};
    }
    // Parsed only after the signature check, so status 400 is seen only by a caller who holds the
    // secret; others get 403 whatever the seconds are.
    const std::optional<int64_t> move = DeveloperClockKeys::ParseSeconds(seconds);
    if (!move) {
        log("[ local server ] developer clock move -> refused: seconds");
        return Answer{400, "bad seconds", 0};
    }
    advanceClock(*move);
    log("[ local server ] developer clock move -> forward " + seconds + " s");
    return Answer{200, "OK", 0};
}

// Returns a copy made under the lock, so the caller can read it while the server goes on adding
// requests.
std::vector<ReceivedRequest> LocalGameServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

// Looks in the action's own queue first and then in the one under the empty name. With one reply
// queued for "game_cloud_save" and one for "", the first save request takes the former and the
// second save the latter. An unreadable request has an empty action and so finds only the general
// queue.
std::optional<ScriptedReply> LocalGameServer::takeScript(const std::string& action) {
    for (const std::string& key : {action, std::string()}) {
        auto it = scripts_.find(key);
        if (it != scripts_.end() && !it->second.empty()) {
            ScriptedReply r = std::move(it->second.front());
            it->second.pop_front();
            return r;
        }
    }
    return std::nullopt;
}

// Reads clockShift_ without locking; callers hold mutex_. The configured clock therefore runs
// under that mutex and must not call clockShift() or another locking method of this server.
int64_t LocalGameServer::now() const {
    if (config_.clock) return config_.clock() + clockShift_;
    return clockShift_ + std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
}

// HandleAction calls this with mutex_ held, so the callback must not call back into a method that
// locks it.
void LocalGameServer::log(std::string_view line) const {
    if (config_.log) config_.log(line);
}

std::string LocalGameServer::WrapReply(const Json& result) {
    Json root = Json::object();
    root["result"] = result;
    // Invalid UTF-8 is replaced while dumping; the default handler would throw, and a stored or
    // scripted text could then break the reply.
    const std::string cipher =
        CS_Crypto().encrypt(root.dump(-1, ' ', false, Json::error_handler_t::replace)).text;
    // Six characters are drawn from the cipher text itself, or "A" when it is empty, then split
    // three and three. A cipher text of 24 characters gives a body of 4 + 3 + 24 + 3 = 34.
    std::string fillers;
    for (int i = 0; i < 6; ++i) {
        fillers += cipher.empty()
                       ? 'A'
                       : cipher[std::uniform_int_distribution<size_t>(0, cipher.size() - 1)(random_)];
    }
    return "D:::" + fillers.substr(0, 3) + cipher + fillers.substr(3);
}

// Turns a scripted reply into an Answer. The delay is only passed on; the sender waits. Kinds
// built with WrapReply go out encrypted with status 200, while HttpStatus and Garbage send their
// text raw.
LocalGameServer::Answer LocalGameServer::Scripted(const ScriptedReply& reply) {
    Answer a;
    a.delayMs = reply.delayMs;
    Json result = Json::object();
    switch (reply.kind) {
        case ScriptedReply::Kind::Result:
            result["RESULT"] = "true";
            // The members are written after RESULT, so a script that supplies its own RESULT
            // replaces "true".
            for (const auto& [key, value] : reply.members.items()) result[key] = value;
            a.body = WrapReply(result);
            break;
        case ScriptedReply::Kind::Refuse:
            result["RESULT"] = "false";
            result["MESSAGE"] = reply.text;
            a.body = WrapReply(result);
            break;
        case ScriptedReply::Kind::Maintenance:
            result["RESULT"] = "GM_SERVER_MAINTAINANCE";
            result["scd"] = std::to_string(reply.scd);
            a.body = WrapReply(result);
            break;
        case ScriptedReply::Kind::NewVersion:
            result["RESULT"] = "NEW_VERSION_GAME";
            a.body = WrapReply(result);
            break;
        case ScriptedReply::Kind::SE:
            result["RESULT"] = "SE";
            a.body = WrapReply(result);
            break;
        case ScriptedReply::Kind::HttpStatus:
            a.status = reply.status;
            a.body = reply.text;
            break;
        // The defaults already say it: status 200 and no body.
        case ScriptedReply::Kind::EmptyBody:
            break;
        case ScriptedReply::Kind::Garbage:
            a.body = reply.text;
            break;
    }
    return a;
}

LocalGameServer::Answer LocalGameServer::HandleClock() {
    std::lock_guard lock(mutex_);
    received_.push_back(
        ReceivedRequest{"/server_time_check.php", "server_time_check.php", nullptr, false, false, ""});
    // The fallback in takeScript applies here too, so a reply queued for any action can be used up
    // by a clock request.
    if (auto s = takeScript("server_time_check.php")) return Scripted(*s);
    const std::time_t t = static_cast<std::time_t>(now());
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return Answer{200, text, 0};
}

// Decrypts, checks, then answers, holding mutex_ throughout. The first failed check sets refusal,
// and an empty refusal means the request passed; the later steps depend on that. Whatever the
// outcome, the request is recorded in received_.
LocalGameServer::Answer LocalGameServer::HandleAction(const std::string& path, const std::string& d) {
    std::lock_guard lock(mutex_);
    ReceivedRequest seen;
    seen.path = path;

    // Unwrap and decrypt; the fillers carry nothing.
    std::optional<Json> envelope;
    // At least one character must remain between the fillers: 30 characters leave 24 from position
    // 3. With 6 or fewer the envelope stays unset and the request counts as bad_request.
    if (d.size() > 6) {
        CS_CryptoResult plain = CS_Crypto().decrypt(std::string_view(d).substr(3, d.size() - 6));
        if (plain.ok()) {
            // With exceptions turned off, broken JSON gives a discarded value, which is not an
            // object and so fails the next test.
            Json parsed = Json::parse(plain.text, nullptr, false);
            if (parsed.is_object()) envelope = std::move(parsed);
        }
    }
    std::string refusal;
    Json result;
    if (!envelope) {
        result = Refusal("bad_request", refusal);
    } else {
        seen.envelope = *envelope;
        seen.action = Text(*envelope, "action");
        // chk: the last member, over every other value in order, then secret and cv.
        bool allTexts = true;
        std::string joined;
        std::string chk;
        size_t index = 0;
        // The digest depends on the order of the members, which ordered_json keeps as they were
        // sent; a sorting JSON type would break the check.
        for (const auto& [key, value] : envelope->items()) {
            allTexts = allTexts && value.is_string();
            const bool last = ++index == envelope->size();
            if (!value.is_string()) continue;
            // A chk in any other place is joined like an ordinary value and leaves chk empty, so
            // the request fails the check.
            if (last && key == "chk") {
                chk = value.get<std::string>();
            } else {
                joined += value.get<std::string>();
            }
        }
        // cv counts twice, once as a member and once at the end. For action "x", uid "7", cv "1.2"
        // and a last chk, the digest covers "x71.2", the secret, then "1.2".
        const std::string expected = engine::Md5Hex(joined + config_.checkSecret + Text(*envelope, "cv"));
        seen.chkValid = allTexts && !chk.empty() && ConstantTimeEqual(chk, expected);
        const std::string sum = Text(*envelope, "sum");
        seen.sumValid = sum.size() == 1 && sum[0] >= '0' && sum[0] <= '8';

        // Only the first failure is reported, since a value that is not a text also makes chkValid
        // false.
        if (!allTexts) {
            result = Refusal("bad_envelope", refusal);
        } else if (!seen.chkValid) {
            result = Refusal("chk_invalid", refusal);
        } else if (!seen.sumValid) {
            result = Refusal("sum_invalid", refusal);
        }
    }
    // A scripted reply stands in for the answer of any request that arrived.
    std::optional<ScriptedReply> scripted = takeScript(seen.action);
    // Maintenance replaces only requests that passed the checks, and a queued script goes before
    // it.
    if (!scripted && maintenance_ && refusal.empty()) scripted = ScriptedReply::MaintenanceFor(*maintenance_);
    Answer answer;
    if (scripted) {
        answer = Scripted(*scripted);
        // A script overrides the refusal found above, but chkValid and sumValid still tell what
        // the request itself was like.
        seen.refusal = scripted->kind == ScriptedReply::Kind::Refuse ? scripted->text : "";
    } else {
        // The envelope can be dereferenced here because a missing one has already set refusal to
        // bad_request.
        if (refusal.empty()) result = Serve(seen.action, *envelope, refusal);
        seen.refusal = refusal;
        answer.body = WrapReply(result);
    }
    log("[ local server ] " + (seen.action.empty() ? std::string("(unreadable)") : seen.action) + " -> " +
        (scripted          ? "scripted"
         : refusal.empty() ? "ok"
                           : "refused " + refusal));
    received_.push_back(std::move(seen));
    return answer;
}

// Sets the out-parameter and the reply together so that the log, the recorded request and the
// client agree. The code must not be empty, or HandleAction would take the request as served.
Json LocalGameServer::Refusal(const std::string& code, std::string& refusal) {
    refusal = code;
    Json r = Json::object();
    r["RESULT"] = "false";
    r["MESSAGE"] = code;
    return r;
}

// Answers a request that passed the envelope checks. A refusal returns its own object, so members
// already put in r are dropped.
Json LocalGameServer::Serve(const std::string& action, const Json& envelope, std::string& refusal) {
    const std::string uid = Text(envelope, "uid");
    if (uid.empty() || uid == "null") return Refusal("korvane_register_null_id_error", refusal);

    Json r = Json::object();
    r["RESULT"] = "true";
    if (action == "game_start_checker") {
        static const char* hex = "0123456789abcdef";
        std::string key;
        // The key is 32 hex digits and is stored before it is sent; a failed write refuses the
        // start check instead of issuing a key that later requests could not match.
        for (int i = 0; i < 32; ++i) key += hex[std::uniform_int_distribution<int>(0, 15)(random_)];
        if (!store_->SaveLoginKey(uid, key)) return Refusal("db_write_failed", refusal);
        r["lk"] = key;
        r["nup"] = "0";
        if (gameSettings_) {
            AddGameSettings(r, *gameSettings_);
        } else {
            // Sending the client's own settings version back tells it that nothing is new.
            r["gsv"] = Text(envelope, "gsv");
        }
        const std::string gamesId = Text(envelope, "uidGPGS");
        if (IsGamesServiceId(gamesId)) store_->RememberAccount(gamesId, uid);
        std::optional<Json> saved =
            Text(envelope, "firstLogin") == "1" ? FindCloudSave(*store_, envelope) : std::nullopt;
        // Set before the search, so that the member is there without a save; AddCloudRestore
        // overwrites it with "1".
        r["save"] = "0";
        if (saved) {
            // Comes after lk and the settings because the restore fills only names still missing
            // from r; an old lk inside the save cannot replace the new one.
            AddCloudRestore(r, *saved);
            // The client goes on as the restored user, under the key just issued.
            if (!store_->SaveLoginKey(Text(*saved, "uid"), key)) return Refusal("db_write_failed", refusal);
        }
        return r;
    }

    // Every other action needs the login key of this user's last start check.
    const std::optional<std::string> issued = store_->LoginKey(uid);
    // A user without a start check has no issued key and is refused; a missing lk reads as the
    // empty text and does not match a 32-character key.
    if (!issued || !ConstantTimeEqual(Text(envelope, "lk"), *issued))
        return Refusal("login_key_invalid", refusal);
    // No value means the action is not one of these and the search goes on. A refusal does come
    // back as a value, with refusal filled in.
    if (std::optional<Json> played = ServePlayAction(action, uid, envelope, refusal)) return *played;
    if (std::optional<Json> reported = ServePurchaseAction(action, envelope, refusal)) return *reported;

    if (action == "game_cloud_save") {
        const Json record = CloudSaveRecord(envelope);
        if (!store_->SaveRecord(uid, record.dump(-1, ' ', false, Json::error_handler_t::replace), now()))
            return Refusal("db_write_failed", refusal);
    } else if (action == "game_cloud_load") {
        std::optional<std::string> record = store_->LoadRecord(uid);
        // A missing record becomes null and an unreadable one a discarded value, so the one object
        // test below covers both.
        Json saved = record ? Json::parse(*record, nullptr, false) : Json();
        if (!saved.is_object()) return Refusal("no_cloud_save", refusal);
        // Only the user's own record is looked up here; the search through the games-service
        // account belongs to the start check.
        AddCloudRestore(r, saved);
    } else {
        return Refusal("unknown_action", refusal);
    }
    return r;
}

}  // namespace localserver
