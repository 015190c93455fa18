/*
 * Keeps typed preferences in an SQLite file, one table per key space. Constructing a store fetches
 * the process-wide Connection for its path, which opens and checks the file, and then prepares the
 * store's own statements on it. A read steps select_ and decodes the row; a save runs begin_, one
 * upsert or delete per change, then commit_, with rollback_ on failure. A null select_ marks the
 * store as closed, so a failed open or prepare must leave it null. Statements are finalized before
 * the store drops its share of the connection, because sqlite3_close refuses while any remain.
 */
#include "engine/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/DiagnosticLog.h"

namespace engine {
namespace {

// Written into a file that has no version row yet, and compared with the stored version at each
// opening.
constexpr int kSchemaVersion = 1;

// Stored next to each value so it reads back in the type it was written as.
enum TypeCode : int { kInt = 1, kLong = 2, kFloat = 3, kDouble = 4, kBool = 5, kString = 6 };

// Table names come from this fixed list only, never from outside text.
const char* tableName(PreferencesSpace space) {
    switch (space) {
        case PreferencesSpace::Profile:
            return "profile_preferences";
        case PreferencesSpace::Plain:
            return "plain_preferences";
    }
    // Reached only by a value outside the enum, which then uses the profile table.
    return "profile_preferences";
}

// Extended result codes keep the primary code in their low byte. SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff = 11, which is SQLITE_CORRUPT.
bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Expects a row with the type code in column 0 and the value in column 1. The NULL test comes
// before the value is fetched, since SQLite leaves the column type undefined after a conversion.
// An unknown type code gives nullopt, which readSaved passes on as no value and no failure.
std::optional<PreferenceValue> decode(sqlite3_stmt* row) {
    const int type = sqlite3_column_int(row, 0);
    // SQLite stores a NaN as NULL.
    const bool null = sqlite3_column_type(row, 1) == SQLITE_NULL;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    switch (type) {
        case kInt: {
            // Only an edited file holds a 32-bit entry out of range; it is handed
            // on whole, so the 32-bit read reports it as it clamps it.
            const sqlite3_int64 v = sqlite3_column_int64(row, 1);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int64_t>(v);
            return static_cast<std::int32_t>(v);
        }
        case kLong:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
        // SQLite converts NULL to 0.0, so without the null test a saved NaN would read back as
        // zero.
        case kFloat:
            return static_cast<float>(null ? nan : sqlite3_column_double(row, 1));
        case kDouble:
            return null ? nan : sqlite3_column_double(row, 1);
        case kBool:
            return sqlite3_column_int64(row, 1) != 0;
        case kString: {
            // The text is fetched before its length: the fetch may convert the value to UTF-8, and
            // the byte count must be that of the converted form. Using the count also keeps text
            // after an embedded zero byte.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            const int length = sqlite3_column_bytes(row, 1);
            return std::string(text ? text : "", text ? static_cast<std::size_t>(length) : 0);
        }
        default:
            return std::nullopt;
    }
}

// Fills ?2 with the type code and ?3 with the value, the counterpart of decode. A new alternative
// in the variant needs a branch here, a TypeCode and a case in decode; without a branch it falls
// into the string one.
void bindValue(sqlite3_stmt* statement, const PreferenceValue& value) {
    std::visit(
        [statement](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                sqlite3_bind_int(statement, 2, kInt);
                sqlite3_bind_int64(statement, 3, v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                sqlite3_bind_int(statement, 2, kLong);
                sqlite3_bind_int64(statement, 3, v);
            } else if constexpr (std::is_same_v<T, float>) {
                sqlite3_bind_int(statement, 2, kFloat);
                // Widening a float to double is exact, so the cast back in decode restores the
                // same number.
                sqlite3_bind_double(statement, 3, v);
            } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_int(statement, 2, kDouble);
                sqlite3_bind_double(statement, 3, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                sqlite3_bind_int(statement, 2, kBool);
                sqlite3_bind_int(statement, 3, v ? 1 : 0);
            } else {
                sqlite3_bind_int(statement, 2, kString);
                // SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must
                // outlive the step. run() clears the bindings before the caller's value can go
                // away.
                sqlite3_bind_text(statement, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
        },
        value);
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// The tables of both key spaces, made together when the file opens.
constexpr PreferencesSpace kSpaces[] = {PreferencesSpace::Profile, PreferencesSpace::Plain};

void report(const std::filesystem::path& file, std::string_view action, std::string_view details) {
    DiagnosticLog::error(
        DiagnosticLog::line("SqlitePreferencesStore", action, file.string() + ": " + std::string(details)));
}

// Uses the low byte as isDamage does: SQLITE_BUSY_RECOVERY is 261, and 261 & 0xff = 5, which is
// SQLITE_BUSY.
bool isBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace

// Owns the database handle. Once constructed, db is non-null only if open() returned Ok, and the
// stores rely on that to decide whether to prepare statements.
struct SqlitePreferencesStore::Connection {
    // Ok, or why the file did not open. Newer: the file was written by a later
    // build with a schema this one does not know; it is moved aside whole rather
    // than written with the old schema. InUse: another process holds its lock.
    enum class OpenResult { Ok, Damaged, Newer, InUse, Failed };

    explicit Connection(std::filesystem::path path) : file(std::move(path)) {
        if (file.has_parent_path()) {
            std::error_code ignored;  // a failure shows when the file is opened
            std::filesystem::create_directories(file.parent_path(), ignored);
        }
        OpenResult result = open();
        if (result == OpenResult::Damaged || result == OpenResult::Newer) {
            // The handle is closed before the rename so that SQLite no longer works on the file or
            // its journals while they move.
            close();
            const bool moved = result == OpenResult::Damaged
                                   ? moveAside(".corrupt-", "the damaged file")
                                   : moveAside(".newer-", "the file of a newer build");
            // One retry at most. If the move fails, result keeps its first value and the
            // connection ends up closed, with the file still in place.
            if (moved) result = open();
        }
        inUse = result == OpenResult::InUse;
        if (result != OpenResult::Ok) close();
    }
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The connection of `path` in this process, opened when there is none.
    static std::shared_ptr<Connection> of(const std::filesystem::path& path) {
        // The mutex is held through the opening as well as the lookup. Otherwise two threads could
        // both open the file, and the second connection would run into the first one's exclusive
        // lock.
        static std::mutex mutex;
        // Weak entries let the file close when its last store goes; an expired entry is replaced
        // at the next request.
        static std::map<std::string, std::weak_ptr<Connection>> open;
        std::error_code ignored;
        // Spellings of one path share an entry: "saves/../prefs.db" and "prefs.db" both normalize
        // to the same absolute name.
        const std::string key = std::filesystem::absolute(path, ignored).lexically_normal().string();
        std::lock_guard lock(mutex);
        if (std::shared_ptr<Connection> shared = open[key].lock()) return shared;
        auto made = std::make_shared<Connection>(path);
        open[key] = made;
        return made;
    }

    OpenResult open();
    void close() {
        // Closing a null handle does nothing, so the destructor may follow an earlier close().
        sqlite3_close(db);
        db = nullptr;
    }
    bool moveAside(std::string_view suffix, std::string_view reason);

    std::filesystem::path file;
    sqlite3* db = nullptr;
    std::filesystem::path movedAside;
    bool inUse = false;
};

SqlitePreferencesStore::Connection::OpenResult SqlitePreferencesStore::Connection::open() {
    // SQLite usually sets db even when opening fails, so the constructor must call close() on that
    // path too.
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        report(file, "open", sqlite3_errstr(code));
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db, 1);
    // Another game that is closing may hold the lock a moment longer.
    sqlite3_busy_timeout(db, 2000);

    // Reports a failed call and picks the result that decides the file's fate: only Damaged leads
    // to a move from here, while a busy or otherwise failing file stays where it is.
    auto failure = [this](int failed, std::string_view action, std::string_view details) {
        if (isBusy(failed)) {
            report(file, "open", "already in use by another running game; close it and start again");
            return OpenResult::InUse;
        }
        report(file, action, details);
        return isDamage(failed) ? OpenResult::Damaged : OpenResult::Failed;
    };
    // The first statements read the file's header and pages, so a file that is
    // not a database or is damaged shows here, and one that another game holds.
    auto queryText = [this, &code](const char* sql) -> std::string {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                result = text ? text : "";
                code = SQLITE_OK;
            } else if (code == SQLITE_DONE) {
                code = SQLITE_OK;
            }
        }
        sqlite3_finalize(statement);
        return result;
    };
    // Exclusive before the journal is first used: the WAL then keeps its index in
    // this process's memory and the file's lock is taken here, once.
    queryText("PRAGMA locking_mode=EXCLUSIVE");
    const std::string mode = queryText("PRAGMA journal_mode=WAL");
    // SQLite answers with the journal mode in force rather than an error when it cannot switch, so
    // the text is checked too. In that case code is SQLITE_OK, which failure() maps to Failed, and
    // the file is not moved.
    if (code != SQLITE_OK || mode != "wal")
        return failure(code, "open",
                       code != SQLITE_OK ? sqlite3_errmsg(db) : "the WAL journal is not available");
    const std::string check = queryText("PRAGMA quick_check");
    if (code != SQLITE_OK || check != "ok") {
        // The check itself ran but found problems. Damaged is returned directly, because failure()
        // would turn SQLITE_OK into Failed and the file would not be moved aside.
        if (code == SQLITE_OK) {
            report(file, "check", check);
            return OpenResult::Damaged;
        }
        return failure(code, "check", sqlite3_errmsg(db));
    }

    // The version is read inside the schema's transaction, so a file of a newer
    // build is left as it was: the transaction is rolled back unwritten.
    auto exec = [this, &code](const std::string& sql) {
        char* message = nullptr;
        code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
        std::string text = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        if (code != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return text;
    };
    // synchronous is set before BEGIN because SQLite does not allow changing it inside a
    // transaction. The version row is inserted only into an empty table, so an existing file keeps
    // its number. The transaction stays open until the COMMIT below.
    std::string error = exec(
        "PRAGMA synchronous=NORMAL;"
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
        "INSERT INTO schema_version (version) SELECT " +
        std::to_string(kSchemaVersion) + " WHERE NOT EXISTS (SELECT 1 FROM schema_version);");
    if (code != SQLITE_OK) return failure(code, "schema", error);
    const std::string version = queryText("SELECT MAX(version) FROM schema_version");
    if (version != std::to_string(kSchemaVersion)) {
        report(file, "schema",
               "the file has schema version " + version + ", this build knows " +
                   std::to_string(kSchemaVersion));
        // Compared as numbers, so a stored "10" counts as newer than 1.
        if (std::atoll(version.c_str()) > kSchemaVersion) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return OpenResult::Newer;
        }
    }
    // Both tables are made whichever store opens the file first, since a second store reuses the
    // connection and only prepares statements. The value column has no declared type, so SQLite
    // stores what was bound unconverted: the string "12" stays text.
    std::string tables;
    for (PreferencesSpace space : kSpaces)
        tables += std::string("CREATE TABLE IF NOT EXISTS ") + tableName(space) +
                  " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;";
    error = exec(tables + "COMMIT;");
    if (code != SQLITE_OK) return failure(code, "schema", error);
    return OpenResult::Ok;
}

bool SqlitePreferencesStore::Connection::moveAside(std::string_view suffix, std::string_view reason) {
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number, so earlier copies are kept: with "prefs.db.corrupt-1" present,
    // the next is "prefs.db.corrupt-2". A leftover "-wal" also rules a name out, because SQLite
    // would treat it as the moved file's journal. An error makes exists() false, which ends the
    // loop.
    for (int n = 1;; ++n) {
        target = file;
        target += std::string(suffix) + std::to_string(n);
        std::filesystem::path wal = target;
        wal += "-wal";
        if (!std::filesystem::exists(target, error) && !std::filesystem::exists(wal, error)) break;
    }
    // The main file goes first; if this fails, the journals have not been touched and still sit
    // beside it.
    std::filesystem::rename(file, target, error);
    if (error) {
        report(file, "move aside",
               "cannot move " + std::string(reason) + " to " + target.string() + ": " + error.message());
        return false;
    }
    // The journal files belong to the moved file; they go with it.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += journal;
        std::filesystem::path to = target;
        to += journal;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
    movedAside = target;
    report(file, "move aside",
           std::string(reason) + " was moved to " + target.string() + "; starting on a fresh store");
    return true;
}

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file, PreferencesSpace space)
    : connection_(Connection::of(file)), space_(space) {
    // With no open database the statements stay null. A partly failed prepare() may already have
    // set select_, so finalize() clears it and isOpen() turns false.
    if (connection_->db && !prepare()) finalize();
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    finalize();
}

bool SqlitePreferencesStore::inUse() const {
    return connection_->inUse;
}

const std::filesystem::path& SqlitePreferencesStore::file() const {
    return connection_->file;
}

const std::filesystem::path& SqlitePreferencesStore::movedAsideTo() const {
    return connection_->movedAside;
}

bool SqlitePreferencesStore::prepare() {
    const std::string table = tableName(space_);
    // The order must match targets below, as the two arrays are paired by index. ?1 to ?3 are the
    // slots bindKey and bindValue fill, and the SELECT's column order is the one decode reads.
    const std::string statements[] = {
        "SELECT type, value FROM " + table + " WHERE key = ?1",
        "INSERT INTO " + table +
            " (key, type, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
        "DELETE FROM " + table + " WHERE key = ?1",
        "BEGIN IMMEDIATE",
        "COMMIT",
        "ROLLBACK",
    };
    sqlite3_stmt** targets[] = {&select_, &upsert_, &delete_, &begin_, &commit_, &rollback_};
    for (std::size_t i = 0; i < std::size(statements); ++i) {
        if (sqlite3_prepare_v3(connection_->db, statements[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                               targets[i], nullptr) != SQLITE_OK) {
            report(file(), "prepare", sqlite3_errmsg(connection_->db));
            return false;
        }
    }
    return true;
}

// Finalizing null does nothing, so this works after a partial prepare() and when called twice.
void SqlitePreferencesStore::finalize() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

bool SqlitePreferencesStore::run(sqlite3_stmt* statement) const {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!done) report(file(), "save", sqlite3_errmsg(connection_->db));
    // A statement must be reset before it can be stepped again, after a failure too. Resetting
    // keeps the bindings, so they are cleared separately to drop pointers into the caller's
    // strings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// A closed store and a missing key both give an empty result; only a failed step fills failure, so
// a caller can tell an absent value from an unreadable one.
PreferencesStore::SavedRead SqlitePreferencesStore::readSaved(std::string_view key) const {
    if (!isOpen()) return {};
    bindKey(select_, key);
    SavedRead read;
    const int code = sqlite3_step(select_);
    if (code == SQLITE_ROW) {
        read.value = decode(select_);
    } else if (code != SQLITE_DONE) {
        read.failure = file().string() + ": " + sqlite3_errmsg(connection_->db);
    }
    // A select left on its row would keep a read transaction open on the shared connection. decode
    // has already copied the value out.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return read;
}

// Saves all the changes or none of them.
bool SqlitePreferencesStore::commit(const Changes& changes) {
    if (!isOpen()) {
        report(file(), "save",
               inUse() ? "the file is in use by another running game; changes stay in memory"
                       : "the store is not open; changes stay in memory");
        return false;
    }
    if (!run(begin_)) return false;
    for (const auto& [key, value] : changes) {
        // A change without a value removes the key. Deleting a key that is not stored still
        // succeeds.
        sqlite3_stmt* statement = value ? upsert_ : delete_;
        bindKey(statement, key);
        if (value) bindValue(statement, *value);
        if (!run(statement)) {
            run(rollback_);
            return false;
        }
    }
    if (!run(commit_)) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail on
        // this connection, for the other store as well.
        run(rollback_);
        return false;
    }
    return true;
}

}  // namespace engine
