/*
 * Opens one SQLite connection, makes sure its tables exist and then answers small keyed reads and
 * writes on it. A failed open or set-up leaves db_ null, and the data methods test that first, so
 * a broken store answers false, nullopt or 0 instead of touching SQLite. Past that test, each one
 * prepares a local Statement, binds its values, steps it once and copies out what it needs before
 * the statement is finalised on return. Writes count as done on SQLITE_DONE, reads on SQLITE_ROW.
 */
#include "local/LocalServerStore.h"

#include <sqlite3.h>

namespace localserver {

namespace {

// A prepared statement that finalises itself.
class Statement {
  public:
    // A failed prepare leaves stmt_ null, so ok() has to be asked before anything is bound or
    // stepped.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string need not outlive
        // the call. Parameters count from 1, while the result columns read below count from 0.
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, int64_t value) {
        sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    int step() { return sqlite3_step(stmt_); }
    std::string text(int col) const {
        // The text is fetched before its byte count, the order SQLite asks for, since fetching may
        // convert the value and change its length. An SQL NULL becomes "".
        const auto* p = sqlite3_column_text(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), sqlite3_column_bytes(stmt_, col)) : "";
    }
    int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

LocalServerStore::LocalServerStore(const std::string& path) {
    // FULLMUTEX puts the connection in serialised mode, so several threads may use it at once.
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. It holds the message and has to be closed,
        // so the text is copied into error_ first.
        error_ = db_ ? sqlite3_errmsg(db_) : "cannot open";
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    const bool ok =
        Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
        Exec("CREATE TABLE IF NOT EXISTS account (games_id TEXT PRIMARY KEY, uid TEXT NOT NULL)") &&
        Exec("CREATE TABLE IF NOT EXISTS login_key (uid TEXT PRIMARY KEY, key TEXT NOT NULL)") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS cloud_save (uid TEXT PRIMARY KEY, record TEXT NOT NULL, "
            "saved_at INTEGER NOT NULL)") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS counter (uid TEXT NOT NULL, action TEXT NOT NULL, "
            "count INTEGER NOT NULL, last_argument TEXT NOT NULL, PRIMARY KEY (uid, action))") &&
        Exec(
            "CREATE TABLE IF NOT EXISTS score (uid TEXT NOT NULL, ranking_type INTEGER NOT NULL, "
            "best INTEGER NOT NULL, PRIMARY KEY (uid, ranking_type))");
    if (!ok) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

LocalServerStore::~LocalServerStore() {
    sqlite3_close(db_);
}

bool LocalServerStore::Exec(const char* sql) {
    // SQLite allocates the message, so it is copied and then released with sqlite3_free, not with
    // delete or free.
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
}

bool LocalServerStore::RememberAccount(const std::string& gamesId, const std::string& uid) {
    if (!db_) return false;
    // The first id stays the account's: a later install signs in to it, never over it.
    Statement s(db_, "INSERT INTO account (games_id, uid) VALUES (?1, ?2) ON CONFLICT(games_id) DO NOTHING");
    // A skipped insert also ends in SQLITE_DONE, so true does not mean this uid was stored. After
    // "g1" with "u1" and then "g1" with "u2", both calls return true and AccountOf("g1") still
    // gives "u1".
    return s.ok() && s.bind(1, gamesId).bind(2, uid).step() == SQLITE_DONE;
}

std::optional<std::string> LocalServerStore::AccountOf(const std::string& gamesId) {
    if (!db_) return std::nullopt;
    Statement s(db_, "SELECT uid FROM account WHERE games_id = ?1");
    // An unknown player, a closed store and a failed query all come back as nullopt.
    if (!s.ok() || s.bind(1, gamesId).step() != SQLITE_ROW) return std::nullopt;
    return s.text(0);
}

bool LocalServerStore::SaveLoginKey(const std::string& uid, const std::string& key) {
    if (!db_) return false;
    Statement s(
        db_,
        "INSERT INTO login_key (uid, key) VALUES (?1, ?2) ON CONFLICT(uid) DO UPDATE SET key = excluded.key");
    return s.ok() && s.bind(1, uid).bind(2, key).step() == SQLITE_DONE;
}

std::optional<std::string> LocalServerStore::LoginKey(const std::string& uid) {
    if (!db_) return std::nullopt;
    Statement s(db_, "SELECT key FROM login_key WHERE uid = ?1");
    if (!s.ok() || s.bind(1, uid).step() != SQLITE_ROW) return std::nullopt;
    return s.text(0);
}

bool LocalServerStore::SaveRecord(const std::string& uid, const std::string& recordJson, int64_t savedAt) {
    if (!db_) return false;
    Statement s(db_,
                "INSERT INTO cloud_save (uid, record, saved_at) VALUES (?1, ?2, ?3) "
                "ON CONFLICT(uid) DO UPDATE SET record = excluded.record, saved_at = excluded.saved_at");
    return s.ok() && s.bind(1, uid).bind(2, recordJson).bind(3, savedAt).step() == SQLITE_DONE;
}

std::optional<std::string> LocalServerStore::LoadRecord(const std::string& uid) {
    if (!db_) return std::nullopt;
    Statement s(db_, "SELECT record FROM cloud_save WHERE uid = ?1");
    if (!s.ok() || s.bind(1, uid).step() != SQLITE_ROW) return std::nullopt;
    return s.text(0);
}

bool LocalServerStore::BumpCounter(const std::string& uid, const std::string& action,
                                   const std::string& argument) {
    if (!db_) return false;
    // The first call inserts a count of 1 and later ones add to the stored count. Calls with "4",
    // "5" and "5" leave count 3 and last_argument "5".
    Statement s(
        db_,
        "INSERT INTO counter (uid, action, count, last_argument) VALUES (?1, ?2, 1, ?3) "
        "ON CONFLICT(uid, action) DO UPDATE SET count = count + 1, last_argument = excluded.last_argument");
    return s.ok() && s.bind(1, uid).bind(2, action).bind(3, argument).step() == SQLITE_DONE;
}

int64_t LocalServerStore::Counter(const std::string& uid, const std::string& action) {
    if (!db_) return 0;
    Statement s(db_, "SELECT count FROM counter WHERE uid = ?1 AND action = ?2");
    // A counter that was never bumped reads as 0, and so does a failure.
    if (!s.ok() || s.bind(1, uid).bind(2, action).step() != SQLITE_ROW) return 0;
    return s.integer(0);
}

std::optional<LocalServerStore::Rank> LocalServerStore::SubmitScore(const std::string& uid,
                                                                    int64_t rankingType, int64_t score) {
    if (!db_) return std::nullopt;
    // MAX keeps a weaker run from lowering the stored best: 80 followed by 50 leaves 80. This runs
    // before the query below, which needs the user's row to exist.
    Statement up(db_,
                 "INSERT INTO score (uid, ranking_type, best) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT(uid, ranking_type) DO UPDATE SET best = MAX(best, excluded.best)");
    if (!up.ok() || up.bind(1, uid).bind(2, rankingType).bind(3, score).step() != SQLITE_DONE)
        return std::nullopt;
    // The place is one more than the number of strictly better scores, so ties share a place. With
    // bests of 80, 80 and 50, both 80s get place 1 and the 50 gets place 3, each of 3 players.
    Statement q(db_,
                "SELECT (SELECT COUNT(*) FROM score o WHERE o.ranking_type = s.ranking_type AND o.best > "
                "s.best) + 1, "
                "(SELECT COUNT(*) FROM score o WHERE o.ranking_type = s.ranking_type) "
                "FROM score s WHERE s.uid = ?1 AND s.ranking_type = ?2");
    if (!q.ok() || q.bind(1, uid).bind(2, rankingType).step() != SQLITE_ROW) return std::nullopt;
    return Rank{q.integer(0), q.integer(1)};
}

}  // namespace localserver
