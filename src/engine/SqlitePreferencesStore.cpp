#include "engine/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/DiagnosticLog.h"

namespace engine {
namespace {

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
    return "profile_preferences";
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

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
        case kFloat:
            return static_cast<float>(null ? nan : sqlite3_column_double(row, 1));
        case kDouble:
            return null ? nan : sqlite3_column_double(row, 1);
        case kBool:
            return sqlite3_column_int64(row, 1) != 0;
        case kString: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            const int length = sqlite3_column_bytes(row, 1);
            return std::string(text ? text : "", text ? static_cast<std::size_t>(length) : 0);
        }
        default:
            return std::nullopt;
    }
}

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
                sqlite3_bind_double(statement, 3, v);
            } else if constexpr (std::is_same_v<T, double>) {
                sqlite3_bind_int(statement, 2, kDouble);
                sqlite3_bind_double(statement, 3, v);
            } else if constexpr (std::is_same_v<T, bool>) {
                sqlite3_bind_int(statement, 2, kBool);
                sqlite3_bind_int(statement, 3, v ? 1 : 0);
            } else {
                sqlite3_bind_int(statement, 2, kString);
                sqlite3_bind_text(statement, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
            }
        },
        value);
}

void bindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

SqlitePreferencesStore::SqlitePreferencesStore(std::filesystem::path file, PreferencesSpace space)
    : file_(std::move(file)), space_(space) {
    if (file_.has_parent_path()) {
        std::error_code ignored;  // a failure shows when the file is opened
        std::filesystem::create_directories(file_.parent_path(), ignored);
    }
    OpenResult result = open();
    if (result == OpenResult::Damaged || result == OpenResult::Newer) {
        close();
        const bool moved = result == OpenResult::Damaged ? moveAside(".corrupt-", "the damaged file")
                                                         : moveAside(".newer-", "the file of a newer build");
        if (moved) result = open();
    }
    if (result != OpenResult::Ok) close();
}

SqlitePreferencesStore::~SqlitePreferencesStore() {
    close();
}

SqlitePreferencesStore::OpenResult SqlitePreferencesStore::open() {
    int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        report("open", sqlite3_errstr(code));
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // The profile and plain stores are two connections to one file.
    sqlite3_busy_timeout(db_, 2000);

    // The first statements read the file's header and pages, so a file that is
    // not a database or is damaged shows here.
    auto queryText = [this, &code](const char* sql) -> std::string {
        sqlite3_stmt* statement = nullptr;
        std::string result;
        code = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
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
    const std::string mode = queryText("PRAGMA journal_mode=WAL");
    if (code != SQLITE_OK || mode != "wal") {
        report("open", code != SQLITE_OK ? sqlite3_errmsg(db_) : "the WAL journal is not available");
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    }
    const std::string check = queryText("PRAGMA quick_check");
    if (code != SQLITE_OK || check != "ok") {
        report("check", code != SQLITE_OK ? sqlite3_errmsg(db_) : check);
        return (code == SQLITE_OK || isDamage(code)) ? OpenResult::Damaged : OpenResult::Failed;
    }

    // The version is read inside the schema's transaction, so a file of a newer
    // build is left as it was: the transaction is rolled back unwritten.
    const std::string table = tableName(space_);
    auto exec = [this, &code](const std::string& sql) {
        char* message = nullptr;
        code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
        if (code == SQLITE_OK) return true;
        report("schema", message ? message : sqlite3_errstr(code));
        sqlite3_free(message);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (!exec("PRAGMA synchronous=NORMAL;"
              "BEGIN IMMEDIATE;"
              "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL);"
              "INSERT INTO schema_version (version) SELECT " +
              std::to_string(kSchemaVersion) + " WHERE NOT EXISTS (SELECT 1 FROM schema_version);"))
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    const std::string version = queryText("SELECT MAX(version) FROM schema_version");
    if (version != std::to_string(kSchemaVersion)) {
        report("schema", "the file has schema version " + version + ", this build knows " +
                             std::to_string(kSchemaVersion));
        if (std::atoll(version.c_str()) > kSchemaVersion) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return OpenResult::Newer;
        }
    }
    if (!exec("CREATE TABLE IF NOT EXISTS " + table +
              " (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
              "COMMIT;"))
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;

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
        code = sqlite3_prepare_v3(db_, statements[i].c_str(), -1, SQLITE_PREPARE_PERSISTENT, targets[i],
                                  nullptr);
        if (code != SQLITE_OK) {
            report("prepare", sqlite3_errmsg(db_));
            return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
        }
    }
    return OpenResult::Ok;
}

void SqlitePreferencesStore::close() {
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &begin_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SqlitePreferencesStore::moveAside(std::string_view suffix, std::string_view reason) {
    std::error_code error;
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = file_;
        target += std::string(suffix) + std::to_string(n);
        std::filesystem::path wal = target;
        wal += "-wal";
        if (!std::filesystem::exists(target, error) && !std::filesystem::exists(wal, error)) break;
    }
    std::filesystem::rename(file_, target, error);
    if (error) {
        report("move aside",
               "cannot move " + std::string(reason) + " to " + target.string() + ": " + error.message());
        return false;
    }
    // The journal files belong to the damaged file; they go with it.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = target;
        to += suffix;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
    }
    movedAside_ = target;
    report("move aside",
           std::string(reason) + " was moved to " + target.string() + "; starting on a fresh store");
    return true;
}

void SqlitePreferencesStore::report(std::string_view action, std::string_view details) const {
    DiagnosticLog::error(
        DiagnosticLog::line("SqlitePreferencesStore", action, file_.string() + ": " + std::string(details)));
}

bool SqlitePreferencesStore::run(sqlite3_stmt* statement) const {
    const int code = sqlite3_step(statement);
    const bool done = code == SQLITE_DONE || code == SQLITE_ROW;
    if (!done) report("save", sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

PreferencesStore::SavedRead SqlitePreferencesStore::readSaved(std::string_view key) const {
    if (db_ == nullptr) return {};
    bindKey(select_, key);
    SavedRead read;
    const int code = sqlite3_step(select_);
    if (code == SQLITE_ROW) {
        read.value = decode(select_);
    } else if (code != SQLITE_DONE) {
        read.failure = file_.string() + ": " + sqlite3_errmsg(db_);
    }
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return read;
}

bool SqlitePreferencesStore::commit(const Changes& changes) {
    if (db_ == nullptr) {
        report("save", "the store is not open; changes stay in memory");
        return false;
    }
    if (!run(begin_)) return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? upsert_ : delete_;
        bindKey(statement, key);
        if (value) bindValue(statement, *value);
        if (!run(statement)) {
            run(rollback_);
            return false;
        }
    }
    if (!run(commit_)) {
        run(rollback_);
        return false;
    }
    return true;
}

}  // namespace engine
