#pragma once

#include <filesystem>

#include "engine/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The two key spaces of the install's store file: the player profile's keys
// and the engine's plain preferences (volumes, ids). Each is its own table.
enum class PreferencesSpace { Profile, Plain };

// The store as one SQLite file: WAL journal, synchronous=NORMAL (a saved value
// survives a crash of the game), one transaction per save, values only ever
// passed as bound parameters. The file carries a schema version.
//
// A file that is not a database or is damaged is never deleted: it is moved
// aside to "<file>.corrupt-N" (its -wal and -shm files with it), the move is
// reported in the diagnostic log, and the store starts on a fresh file. A file
// whose schema version is newer than this build knows is moved aside the same
// way, to "<file>.newer-N", and never written. Other files in the folder are
// not touched. When the file cannot be opened at all
// (a folder without write access) the failure is reported, isOpen() is false,
// reads give the pending values or the defaults, and saves fail.
class SqlitePreferencesStore final : public PreferencesStore {
  public:
    SqlitePreferencesStore(std::filesystem::path file, PreferencesSpace space);
    ~SqlitePreferencesStore() override;

    bool isOpen() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved at opening, or empty.
    const std::filesystem::path& movedAsideTo() const { return movedAside_; }

  protected:
    SavedRead readSaved(std::string_view key) const override;
    bool commit(const Changes& changes) override;

  private:
    // Newer: the file was written by a later build with a schema this one does
    // not know; it is moved aside whole rather than written with the old schema.
    enum class OpenResult { Ok, Damaged, Newer, Failed };
    OpenResult open();
    void close();
    bool moveAside(std::string_view suffix, std::string_view reason);
    void report(std::string_view action, std::string_view details) const;
    // Steps a statement of a save; a failure is reported.
    bool run(sqlite3_stmt* statement) const;

    std::filesystem::path file_;
    PreferencesSpace space_;
    std::filesystem::path movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
