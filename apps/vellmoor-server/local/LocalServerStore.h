#pragma once

// Storage of the local game server in one SQLite file (or ":memory:"): the
// accounts, the login key of each user's last start check, the cloud-save
// record per user, the counters and the run scores. A file keeps all of them
// from one session of the server to the next. Bound parameters only; every
// write is its own transaction.

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace localserver {

class LocalServerStore {
  public:
    // Opens (creating when needed) the file; ok() tells whether it worked.
    explicit LocalServerStore(const std::string& path);
    ~LocalServerStore();
    LocalServerStore(const LocalServerStore&) = delete;
    LocalServerStore& operator=(const LocalServerStore&) = delete;

    bool ok() const { return db_ != nullptr; }
    const std::string& error() const { return error_; }

    // An account is the user id under which a games-service player first
    // signed in; a later id of the same player (a fresh install) finds it.
    bool RememberAccount(const std::string& gamesId, const std::string& uid);
    std::optional<std::string> AccountOf(const std::string& gamesId);

    bool SaveLoginKey(const std::string& uid, const std::string& key);
    std::optional<std::string> LoginKey(const std::string& uid);

    bool SaveRecord(const std::string& uid, const std::string& recordJson, int64_t savedAt);
    std::optional<std::string> LoadRecord(const std::string& uid);

    bool BumpCounter(const std::string& uid, const std::string& action, const std::string& argument);
    int64_t Counter(const std::string& uid, const std::string& action);

    // Keeps the best score per user and ranking type; the place of this
    // user's best among all (1 = best) and the number of players ranked.
    struct Rank {
        int64_t place = 0;
        int64_t players = 0;
    };
    std::optional<Rank> SubmitScore(const std::string& uid, int64_t rankingType, int64_t score);

  private:
    bool Exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::string error_;
};

}  // namespace localserver
