#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One typed value of the store.
using PreferenceValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

// A typed key/value store with an explicit save. Writes and deletes wait in
// memory and become durable together at save(); reads see the waiting changes.
// A store thrown away without a save loses them (the old values come back).
//
// A read returns the stored value in the type asked for, or the default when
// the key is absent:
// - integers (32- or 64-bit): the same number in either width; a 64-bit value
//   outside the 32-bit range read as 32-bit is clamped to the nearest end
//   (3000000000 -> 2147483647), so a too-large count stays large instead of
//   wrapping negative, and the clamp is reported in the diagnostic log;
// - integers read as float or double: the nearest value of that type;
// - float or double read as an integer: truncated toward zero, clamped to the
//   range; NaN gives the default;
// - float read as double widens exactly; double read as float rounds;
// - bool reads as 0 or 1 in a number type; a number reads as bool true when it
//   is not zero;
// - a text read as a number or bool, or a number or bool read as a text, gives
//   the default: the two kinds are never converted into each other.
//
// A read that fails (the file cannot be read, as opposed to a key that is
// absent) reads as absent, but it is reported once and from then on every save
// is refused for the rest of the session: a caller that took the default for
// a value it could not read must not write that default over the real one.
// The game runs on what it holds in memory; reads still see pending changes.
class PreferencesStore {
  public:
    virtual ~PreferencesStore() = default;
    PreferencesStore() = default;
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    bool getBool(std::string_view key, bool fallback) const;
    std::string getString(std::string_view key, std::string_view fallback) const;

    void setInt(std::string_view key, std::int32_t value);
    void setLong(std::string_view key, std::int64_t value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setBool(std::string_view key, bool value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    bool hasKey(std::string_view key) const;
    // The value under `key` as written, pending changes included.
    std::optional<PreferenceValue> find(std::string_view key) const;

    // Commits every pending write and delete in one transaction. On failure
    // the changes stay pending (a later save retries them), the failure is
    // reported in the diagnostic log, and the result is false.
    // After a failed read it refuses at once (false) without a further report.
    bool save();
    bool hasPendingChanges() const { return !pending_.empty(); }
    // Forgets every write and delete not saved yet, so the saved values stand
    // again: the way out of a group of writes that failed half-way.
    void discardPending() { pending_.clear(); }
    // A read of the saved values has failed in this session; saves are refused.
    bool readFailed() const { return readFailed_; }

  protected:
    // nullopt in a change is a delete.
    using Changes = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

    // What a read of the saved values found: the value, none for an absent key,
    // or a failure (not empty, with no value) that says what went wrong.
    struct SavedRead {
        std::optional<PreferenceValue> value;
        std::string failure;
    };
    virtual SavedRead readSaved(std::string_view key) const = 0;
    virtual bool commit(const Changes& changes) = 0;

    // A new session on the same saved values, as after a restart: pending
    // changes are gone and a read failure of the last session is forgotten.
    void restartSession() {
        pending_.clear();
        readFailed_ = false;
    }

  private:
    void put(std::string_view key, std::optional<PreferenceValue> value);
    void noteReadFailure(std::string_view key, std::string_view failure) const;

    Changes pending_;
    mutable bool readFailed_ = false;
};

}  // namespace engine
