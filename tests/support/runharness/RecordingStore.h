#pragma once
// A store that lays itself over another and keeps every save it commits, so
// the run harness sees the game's writes without the game knowing. Writes
// wait here as they would in the store below and reach it only at save(),
// in the same one transaction. After kill() nothing more reaches it: the
// writes a killed game still makes are dropped, as a killed process's are.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/PreferencesStore.h"

namespace run_harness {

// One committed save: each key written with its new value, or none for a delete.
struct StoreSave {
    std::map<std::string, std::optional<engine::PreferenceValue>, std::less<>> changes;
};

class RecordingStore final : public engine::PreferencesStore {
  public:
    explicit RecordingStore(engine::PreferencesStore& below) : below_(below) {}

    // The saves committed since the last take, oldest first.
    std::vector<StoreSave> takeSaves();
    void kill() { killed_ = true; }
    bool killed() const { return killed_; }

  protected:
    SavedRead readSaved(std::string_view key) const override;
    bool commit(const Changes& changes) override;

  private:
    engine::PreferencesStore& below_;
    std::vector<StoreSave> saves_;
    bool killed_ = false;
};

// The value as one line of text: numbers in full, texts as they are.
std::string ValueText(const engine::PreferenceValue& value);

}  // namespace run_harness
