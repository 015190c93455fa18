/*
 * Implements typed reads and writes over a store whose saved values a subclass supplies. Reads go
 * through find, which asks the pending changes first and the saved values second, and the result
 * is then converted to the requested type. Writes and deletes all end in put, and wait there until
 * save hands them to commit as one batch. A failed saved read sets a flag that blocks every later
 * save until the session is restarted.
 */
#include "engine/PreferencesStore.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/DiagnosticLog.h"

namespace engine {
namespace {

// Takes the widest stored integer, so one version serves both widths; when Int is 64-bit neither
// limit can be exceeded and the value passes through.
template <typename Int>
Int clampToInt(std::int64_t value) {
    if (value < std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    if (value > std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}

template <typename Int>
std::optional<Int> realToInt(double value) {
    if (std::isnan(value)) return std::nullopt;
    // Truncation comes before the range check, so -2.7 becomes -2, and 2147483647.5 becomes
    // 2147483647.
    const double truncated = std::trunc(value);
    // Compare in double: the limits of both integer widths are exact there
    // except int64 max, whose double is one past it, hence >=.
    if (truncated <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    // Casting a double outside the integer's range is undefined behaviour, so both ends return
    // before the cast below. For int64 the limit here is 2^63, which the type itself cannot hold.
    if (truncated >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(truncated);
}

// The stored value as a number of type T, or nullopt for a text.
template <typename T>
std::optional<T> asNumber(const PreferenceValue& value) {
    // The order of the branches matters: bool also counts as an integral type, so both bool cases
    // must be settled before the integer ones. Text is ruled out first because it converts to
    // nothing.
    return std::visit(
        [](const auto& stored) -> std::optional<T> {
            using S = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<S, std::string>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, bool>) {
                // Compares with the stored type's zero, with no truncation: 0.5 reads as true,
                // although the same value read as an integer gives 0. NaN differs from zero and so
                // reads as true.
                return stored != S{};
            } else if constexpr (std::is_same_v<S, bool>) {
                return static_cast<T>(stored ? 1 : 0);
            } else if constexpr (std::is_integral_v<T> && std::is_integral_v<S>) {
                return clampToInt<T>(stored);
            } else if constexpr (std::is_integral_v<T>) {
                // Widening a float to double is exact, so one conversion serves both real types.
                return realToInt<T>(static_cast<double>(stored));
            } else {
                return static_cast<T>(stored);
            }
        },
        value);
}

// A stored integer outside the range of the integer type it is read as: the
// read gives the nearest end, and says so, since what the caller gets is not
// the stored value.
template <typename T>
void reportIfOutOfRange(std::string_view key, const PreferenceValue& value) {
    // Compiled only for integer targets. Stored reals are left out below as well, so their
    // clamping is not logged.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        std::visit(
            [key](const auto& stored) {
                using S = std::decay_t<decltype(stored)>;
                if constexpr (std::is_integral_v<S> && !std::is_same_v<S, bool>) {
                    // Both sides are signed, so comparing a 32-bit with a 64-bit integer is done
                    // in the wider type without changing either value.
                    const bool below = stored < std::numeric_limits<T>::min();
                    if (!below && stored <= std::numeric_limits<T>::max()) return;
                    const T nearest = below ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
                    DiagnosticLog::error(
                        DiagnosticLog::line("PreferencesStore", "read",
                                            std::string(key) + " holds " + std::to_string(stored) +
                                                ", outside the " + std::to_string(sizeof(T) * 8) +
                                                "-bit range; read as " + std::to_string(nearest)));
                }
            },
            value);
    }
}

// Shared path of the numeric and bool getters; T comes from the fallback's type. The fallback is
// returned both when find yields nothing and when the stored value has no form in T, such as a
// text or a NaN read as an integer.
template <typename T>
T read(const PreferencesStore& store, std::string_view key, T fallback) {
    const std::optional<PreferenceValue> value = store.find(key);
    if (!value) return fallback;
    reportIfOutOfRange<T>(key, *value);
    return asNumber<T>(*value).value_or(fallback);
}

}  // namespace

std::int32_t PreferencesStore::getInt(std::string_view key, std::int32_t fallback) const {
    return read(*this, key, fallback);
}

std::int64_t PreferencesStore::getLong(std::string_view key, std::int64_t fallback) const {
    return read(*this, key, fallback);
}

float PreferencesStore::getFloat(std::string_view key, float fallback) const {
    return read(*this, key, fallback);
}

double PreferencesStore::getDouble(std::string_view key, double fallback) const {
    return read(*this, key, fallback);
}

bool PreferencesStore::getBool(std::string_view key, bool fallback) const {
    return read(*this, key, fallback);
}

std::string PreferencesStore::getString(std::string_view key, std::string_view fallback) const {
    const std::optional<PreferenceValue> value = find(key);
    if (value) {
        // A stored number or bool gives a null pointer here and falls through to the fallback.
        if (const auto* text = std::get_if<std::string>(&*value)) return *text;
    }
    return std::string(fallback);
}

void PreferencesStore::setInt(std::string_view key, std::int32_t value) {
    // The argument's type selects the variant alternative, so the store remembers the width and
    // kind a value was written with.
    put(key, value);
}
void PreferencesStore::setLong(std::string_view key, std::int64_t value) {
    put(key, value);
}
void PreferencesStore::setFloat(std::string_view key, float value) {
    put(key, value);
}
void PreferencesStore::setDouble(std::string_view key, double value) {
    put(key, value);
}
void PreferencesStore::setBool(std::string_view key, bool value) {
    put(key, value);
}
void PreferencesStore::setString(std::string_view key, std::string_view value) {
    // Makes an owned copy, since the pending change can outlive the text the caller's view points
    // at.
    put(key, std::string(value));
}
void PreferencesStore::deleteKey(std::string_view key) {
    // The delete is recorded as an empty entry rather than by erasing a pending one; erasing would
    // let the old saved value show through again.
    put(key, std::nullopt);
}

bool PreferencesStore::hasKey(std::string_view key) const {
    return find(key).has_value();
}

std::optional<PreferenceValue> PreferencesStore::find(std::string_view key) const {
    // A pending delete returns its empty value from here, so the saved value is not consulted.
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    SavedRead saved = readSaved(key);
    if (!saved.failure.empty()) {
        noteReadFailure(key, saved.failure);
        return std::nullopt;
    }
    return std::move(saved.value);
}

void PreferencesStore::noteReadFailure(std::string_view key, std::string_view failure) const {
    // The flag is mutable because reads are const. It also limits the log to the first failure,
    // while later failing reads still come back as absent.
    if (readFailed_) return;
    readFailed_ = true;
    DiagnosticLog::error(DiagnosticLog::line(
        "PreferencesStore", "read",
        "reading " + std::string(key) + " failed: " + std::string(failure) +
            "; every save is refused for the rest of this session, so nothing is written over values "
            "that could not be read"));
}

bool PreferencesStore::save() {
    // Tested before the empty check, so after a failed read even a save with nothing to write
    // reports false.
    if (readFailed_) return false;
    if (pending_.empty()) return true;
    // Pending changes are cleared only after the commit succeeds, which is what lets a later save
    // retry them.
    if (!commit(pending_)) return false;
    pending_.clear();
    return true;
}

void PreferencesStore::put(std::string_view key, std::optional<PreferenceValue> value) {
    // One entry per key: the last write or delete before a save replaces the earlier ones, so
    // setting 1, then 2, commits only 2.
    if (auto it = pending_.find(key); it != pending_.end()) {
        it->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine
