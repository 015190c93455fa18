#include <charconv>
#include <cstdio>
#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"

namespace {

constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;

AcheiveItem Goods(int32_t code, int32_t amount) {
    return AcheiveItem(GOODS, code, amount);
}

void ReportBadRewardString(std::string_view text, std::string_view why) {
    engine::DiagnosticLog::error("[ DB_Item ] -> SET_REWARD - reward string \"" + std::string(text) +
                                 "\" gives no reward: " + std::string(why));
}

// The whole text as a decimal 32-bit number (an optional minus sign, digits only).
std::optional<int32_t> WholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

struct GoodsCode {
    std::string_view code;
    int32_t itemCode;
};
constexpr GoodsCode kGoodsCodes[] = {
    {"GOL", DB_Item::ITEM_TYPE_COIN},
    {"DIA", DB_Item::ITEM_TYPE_GEM},
    {"ACP", DB_Item::ITEM_TYPE_ACTIONPOINT},
    {"KYS", DB_Item::ITEM_TYPE_SILVER_KEY},
    {"KYG", DB_Item::ITEM_TYPE_GOLD_KEY},
    {"SCW", DB_Item::ITEM_TYPE_SCROLL_WEAPON},
    {"SCA", DB_Item::ITEM_TYPE_SCROLL_ARMOR},
    {"SCS", DB_Item::ITEM_TYPE_SCROLL_RING},
    {"SCC", DB_Item::ITEM_TYPE_SCROLL_HELMET},
    {"SCB", DB_Item::ITEM_TYPE_SCROLL_BRACELET},
    {"SCR", DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL},
};

// One specific item: grade digit N / 10, index digit N % 10, the slot. PET has no
// digits of its own and always names the random normal helmet.
struct ItemCode {
    std::string_view code;
    int32_t slot;
    bool usesDigits;
};
constexpr ItemCode kItemCodes[] = {
    {"WEA", 1, true},  {"ARM", 2, true}, {"ACS", 3, true},
    {"PET", 4, false}, {"WAT", 5, true}, {"BAL", 6, true},
};

// One random item of a kind (slot 0: any kind) at 0-based grade N - 1.
constexpr std::pair<std::string_view, int32_t> kRandomItemCodes[] = {
    {"RDW", 1}, {"RDA", 2}, {"RDS", 3}, {"RDC", 4}, {"RDB", 5}, {"RDG", 0},
};

std::string TwoDigits(int32_t i) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", i);
    return text;
}

}  // namespace

// ---- Reward strings ----------------------------------------------------------------------

std::optional<AcheiveItem> DB_Item::SET_REWARD(std::string_view _rewardItem) {
    const size_t colon = _rewardItem.find(':');
    if (colon == std::string_view::npos) {
        ReportBadRewardString(_rewardItem, "no colon");
        return std::nullopt;
    }
    const std::string_view code = _rewardItem.substr(0, colon);
    std::string_view amountText = _rewardItem.substr(colon + 1);
    amountText = amountText.substr(0, amountText.find(':'));
    const std::optional<int32_t> parsed = WholeNumber(amountText);
    if (!parsed) {
        ReportBadRewardString(_rewardItem, "no whole number after the colon");
        return std::nullopt;
    }
    const int32_t N = *parsed;
    // A reward that takes goods away is never meant: a negative count is refused
    // rather than handed to the grant as a subtraction.
    if (N < 0) {
        ReportBadRewardString(_rewardItem, "negative amount");
        return std::nullopt;
    }

    if (code == "SCN" || code == "SCG") return std::nullopt;  // scrolls that no longer exist
    for (const GoodsCode& goods : kGoodsCodes)
        if (code == goods.code) return Goods(goods.itemCode, N);
    for (const ItemCode& item : kItemCodes) {
        if (code != item.code) continue;
        if (!item.usesDigits) return Goods(20000 + item.slot, 1);
        if (N > 99) {
            ReportBadRewardString(_rewardItem, "item number outside 0..99");
            return std::nullopt;
        }
        return Goods(20000 + 100 * (N / 10) + 10 * (N % 10) + item.slot, 1);
    }
    for (const auto& [randomCode, slot] : kRandomItemCodes) {
        if (code != randomCode) continue;
        if (N < 1 || N > ITEM_TYPE_EQUIPMENT_GRADE_MAX + 1) {
            if (N > ITEM_TYPE_EQUIPMENT_GRADE_MAX + 1)
                ReportBadRewardString(_rewardItem, "grade past the last one");
            return std::nullopt;
        }
        return Goods(20000 + 100 * (N - 1) + slot, 1);
    }
    return Goods(ITEM_TYPE_COIN, N);  // unknown codes have always paid out as coins
}

// ---- Battle-pass tracks ---------------------------------------------------------------------

const DB_Item::BattlePassTrack* DB_Item::BattlePassTrackFrom(std::optional<BattlePassTrack>& track,
                                                             std::string_view keyPrefix) {
    if (track && !track->empty()) return &*track;
    track.emplace();
    const engine::PreferencesStore& store = DB_PlayerGameData::ProfileStore();
    int32_t count = store.getInt(QVConfig::BATTLE_PASS_REWARD_LENGTH, 0);
    // The count comes from the server: the pass has no more levels than the server
    // client ever stores.
    if (count > BATTLE_PASS_MAX_LEVEL) {
        engine::DiagnosticLog::error("[ DB_Item ] -> battle pass - stored level count " +
                                     std::to_string(count) + " cut to " +
                                     std::to_string(BATTLE_PASS_MAX_LEVEL));
        count = BATTLE_PASS_MAX_LEVEL;
    }
    for (int32_t i = 0; i < count; ++i) {
        const std::string text = store.getString(std::string(keyPrefix) + "_" + TwoDigits(i), "");
        track->push_back(SET_REWARD(text));
    }
    if (track->empty()) {
        track.reset();
        return nullptr;
    }
    return &*track;
}

const DB_Item::BattlePassTrack* DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST() {
    return BattlePassTrackFrom(ITEM_BATTLE_PASS_FREE_LIST, QVConfig::BATTLE_PASS_NORMAL_REWARD);
}

const DB_Item::BattlePassTrack* DB_Item::GET_ITEM_BATTLE_PASS_PAID_LIST() {
    return BattlePassTrackFrom(ITEM_BATTLE_PASS_PAID_LIST, QVConfig::BATTLE_PASS_PAID_REWARD);
}

void DB_Item::ReleaseBattlePassLists() {
    ITEM_BATTLE_PASS_FREE_LIST.reset();
    ITEM_BATTLE_PASS_PAID_LIST.reset();
}
