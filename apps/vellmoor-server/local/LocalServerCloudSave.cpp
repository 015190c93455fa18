/*
 * Converts between a client's save envelope, the record kept in the store and the members a
 * restore sends back. CloudSaveRecord filters the envelope on the way in; FindCloudSave picks the
 * record, and AddCloudRestore renames and merges it on the way out.
 */
#include "local/LocalServerCloudSave.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "local/LocalGameServer.h"

namespace localserver {

namespace {

using Json = nlohmann::ordered_json;

// The client adds this to the roulette count it sends and stores what comes back as is.
constexpr int64_t ROULETTE_COUNT_SENT_OFFSET = 10;

// The roulette count as it was stored on the device; a count that is not a
// number, or below the offset, comes back as 0.
std::string RouletteCountStored(const std::string& sent) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(sent.data(), sent.data() + sent.size(), value);
    // The whole text must be a number in range: "17" gives "7", "4" gives "0", and "12x" is
    // refused as "0".
    if (ec != std::errc() || end != sent.data() + sent.size()) return "0";
    return std::to_string(std::max<int64_t>(value - ROULETTE_COUNT_SENT_OFFSET, 0));
}

}  // namespace

bool IsGamesServiceId(const std::string& id) {
    return !id.empty() && id != "null";
}

Json CloudSaveRecord(const Json& envelope) {
    Json record = Json::object();
    record["uid"] = Text(envelope, "uid");
    record["uidGPGS"] = Text(envelope, "uidGPGS");
    bool afterEnvelope = false;
    for (const auto& [key, value] : envelope.items()) {
        // The flag is raised below this test, so sum itself is left out, and without a sum only
        // the two ids are kept.
        if (afterEnvelope && key != "chk" && key != "uid" && key != "uidGPGS") record[key] = value;
        if (key == "sum") afterEnvelope = true;
    }
    return record;
}

Json CloudRestoreRecord(const Json& saved) {
    Json restore = Json::object();
    for (const auto& [key, value] : saved.items()) {
        if (key == "scrollRing") {
            restore["scrollAccessory"] = value;
        } else if (key == "scrollWatch") {
            restore["scrollHelmet"] = value;
        } else if (key == "specialRouletteCnt") {
            restore[key] = RouletteCountStored(value.is_string() ? value.get<std::string>() : "");
        } else {
            restore[key] = value;
        }
    }
    return restore;
}

std::optional<Json> FindCloudSave(LocalServerStore& store, const Json& envelope) {
    std::string owner = Text(envelope, "uid");
    std::optional<std::string> text = store.LoadRecord(owner);
    const std::string gamesId = Text(envelope, "uidGPGS");
    if (!text && IsGamesServiceId(gamesId)) {
        // The second lookup is skipped when the account is the uid already tried.
        if (std::optional<std::string> account = store.AccountOf(gamesId); account && *account != owner) {
            owner = *account;
            text = store.LoadRecord(owner);
        }
    }
    if (!text) return std::nullopt;
    Json saved = Json::parse(*text, nullptr, false);
    if (!saved.is_object()) return std::nullopt;
    // Overwrites the uid with the one the record was found under, which Serve then gives the new
    // login key.
    saved["uid"] = owner;
    return saved;
}

void AddCloudRestore(Json& result, const Json& saved) {
    result["save"] = "1";
    const Json restore = CloudRestoreRecord(saved);
    for (const auto& [key, value] : restore.items())
        if (!result.contains(key)) result[key] = value;
}

}  // namespace localserver
