#pragma once

#include <map>
#include <string>

#include "engine/PreferencesStore.h"

namespace engine {

// The store in memory, for tests: the same pending-until-save rules as the
// file store, with a "saved" map standing for the file.
class MemoryPreferencesStore final : public PreferencesStore {
  public:
    // Stands for a restart of the game: pending changes are lost, saved values
    // remain.
    void reopen() { restartSession(); }

    // While on, every save fails as a full disk would (changes stay pending).
    void setSaveFails(bool fails) { saveFails_ = fails; }
    // While on, every read of a saved value fails as an unreadable disk would.
    void setReadFails(bool fails) { readFails_ = fails; }

    // The values a restart would find.
    const std::map<std::string, PreferenceValue, std::less<>>& saved() const { return saved_; }
    // Number of saves that committed something.
    int commitCount() const { return commits_; }

  protected:
    SavedRead readSaved(std::string_view key) const override;
    bool commit(const Changes& changes) override;

  private:
    std::map<std::string, PreferenceValue, std::less<>> saved_;
    bool saveFails_ = false;
    bool readFails_ = false;
    int commits_ = 0;
};

}  // namespace engine
