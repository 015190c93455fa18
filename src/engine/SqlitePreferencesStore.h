#pragma once

#include <filesystem>
#include <memory>

#include "engine/PreferencesStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The two key spaces of the install's store file: the player profile's keys
// and the engine's plain preferences (volumes, ids). Each is its own table.
enum class PreferencesSpace { Profile, Plain };

// The store as one SQLite file: WAL journal, synchronous=NORMAL (a saved value
// survives a crash or a kill of the game), one transaction per save, values only
// ever passed as bound parameters. The file carries a schema version.
//
// The game is the only process on its store, so the file's lock is taken once,
// when it opens, and held for the session (exclusive locking mode, WAL without
// shared memory): a save takes no locks of its own. The stores of both key
// spaces on one file share one connection. A second process that opens the
// same file while the game runs gets inUse() and a clear report, and the file
// is left as it is; tools read the file once the game has closed it.
//
// A file that is not a database or is damaged is never deleted: it is moved
// aside to "<file>.corrupt-N" (its -wal and -shm files with it), the move is
// reported in the diagnostic log, and the store starts on a fresh file. A file
// whose schema version is newer than this build knows is moved aside the same
// way, to "<file>.newer-N", and never written. Other files in the folder are
// not touched. When the file cannot be opened at all (a folder without write
// access, another running game) the failure is reported, isOpen() is false,
// reads give the pending values or the defaults, and saves fail.
class SqlitePreferencesStore final : public PreferencesStore {
  public:
    SqlitePreferencesStore(std::filesystem::path file, PreferencesSpace space);
    ~SqlitePreferencesStore() override;

    bool isOpen() const { return select_ != nullptr; }
    // Another running game holds the file.
    bool inUse() const;
    const std::filesystem::path& file() const;
    // Where a damaged or newer file was moved at opening, or empty.
    const std::filesystem::path& movedAsideTo() const;

  protected:
    SavedRead readSaved(std::string_view key) const override;
    bool commit(const Changes& changes) override;

  private:
    // The open file, shared by the stores of one process.
    struct Connection;

    bool prepare();
    void finalize();
    // Steps a statement of a save; a failure is reported.
    bool run(sqlite3_stmt* statement) const;

    std::shared_ptr<Connection> connection_;
    PreferencesSpace space_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
