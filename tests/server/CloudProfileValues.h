/*
 * Supplies both ends of a save or restore comparison: values to put in, and a readable list of
 * what came out. One function builds a server record, another plays values into the profile, and a
 * third reads the profile back as named strings in a fixed order, so that tests can compare two
 * lists index by index. Playing and reading both go through the process-wide profile and SCGlobal
 * objects, so a test must have its stores in place before it calls either.
 */
#pragma once
// Profiles and records for the cloud save and restore tests: a played profile
// made through the profile's setters, a full restore record, and every value
// the restore writes read back from the store in use.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/PreferencesStore.h"
#include "engine/RandomSource.h"
#include "platform/OS_Support.h"

namespace server_testing {

// A general random source that gives a fixed sequence of any length (item
// identifiers, envelope fillers).
class FixedSeedRandom final : public engine::RandomSource {
  public:
    // Whole numbers and floats come from the same generator, so a value depends on all the draws
    // before it, of either kind.
    std::int32_t nextInt(std::int32_t min, std::int32_t max) override { return generator_.nextInt(min, max); }
    float nextFloat(float min, float max) override { return generator_.nextFloat(min, max); }

  private:
    // The seed belongs to the object, so each new instance starts the same sequence again.
    engine::SeededRandom generator_{20240607};
};

// A record as the server hands it back, every value different from the others.
inline nlohmann::ordered_json FullRecord() {
    // Numbers and flags are strings here, and the inventory is a JSON text inside a string, hence
    // the escaped quotes. Each inner pair begins with a string, which makes the library build an
    // object and not an array; the ordered type keeps the members in the order written. The
    // experience, 3000000000, is above the signed 32-bit maximum of 2147483647, so a restore that
    // narrowed it would show.
    return nlohmann::ordered_json{
        {"uid", "uid-cloud"},
        {"uidGPGS", "g-player-7"},
        {"nickname", "Ria"},
        {"gachaRndSeedNormal", "1001"},
        {"gachaRndUsingCntNormal", "21"},
        {"gachaRndSeedPremium", "-1002"},
        {"gachaRndUsingCntPremium", "22"},
        {"gachaPremiumOpenCnt", "23"},
        {"gachaRndSeedSupply", "1003"},
        {"gachaRndUsingCntSupply", "24"},
        {"gachaRndSeedScroll", "1004"},
        {"gachaRndUsingCntScroll", "25"},
        {"bpSeasonNo", "3"},
        {"bpPassOn", "1"},
        {"bpRwdN", "4"},
        {"bpRwdP", "2"},
        {"bpDestory", "950"},
        {"pieceDiamond", "31"},
        {"pieceScroll", "32"},
        {"pieceKeySilver", "33"},
        {"pieceKeyGold", "34"},
        {"attendanceReward", "6"},
        {"adFree", "1"},
        {"specialRouletteCnt", "10"},
        {"level", "90"},  // above what the experience reaches, which only raises it
        {"exp", "3000000000"},
        {"levelTalent", "7"},
        {"clearChapterMax", "3"},
        {"clearStageMax", "41"},
        {"playCnt", "55"},
        {"dieCnt", "21"},
        {"clearStageQuest", "4"},
        {"gold", "12345"},
        {"diamond", "678"},
        {"keySilver", "9"},
        {"keyGold", "2"},
        {"scrollWeapon", "111"},
        {"scrollArmor", "112"},
        {"scrollRing", "999"},  // the save's name: not read
        {"scrollAccessory", "113"},
        {"scrollHelmet", "114"},
        {"scrollBracelet", "115"},
        {"scrollNecklace", "116"},
        {"scrollSubWeapon", "117"},
        {"kitResurrection", "3"},
        {"eventPackageBuyCnt", "5"},
        {"payReward", "1"},
        {"d1", "1"},
        {"d2", "0"},
        {"d3", "2"},
        {"d4", "0"},
        {"d5", "0"},
        {"d6", "3"},
        {"dp1", "4"},
        {"dp2", "5"},
        {"actionPoint", "18"},
        {"timeActionPoint", "1700000720"},
        {"timeBoxNormal", "1700000500"},
        {"timeBoxPremium", "1700086400"},
        {"timeSupply", "1699990000"},
        {"timeDailyReward", "19675"},
        {"timeAttendance", "1699950000"},
        {"dailyR1", "1"},
        {"dailyR2", "0"},
        {"dailyR3", "1"},
        {"playingTotalCountNormal", "66"},
        {"inventory",
         "[{\"T\":100000,\"E\":1,\"G\":3,\"C\":4,\"U\":7},{\"T\":100003,\"E\":0,\"G\":1,\"C\":2,\"U\":0},"
         "{\"T\":100002,\"E\":20,\"G\":6,\"C\":3,\"U\":60}]"},
        {"conType", "2"}};
}

// Plays a profile: every value the cloud record carries set through its setter,
// each from `base` up, plus three items. Times lie ahead of the test clocks.
inline void PlayProfile(int32_t base) {
    using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // The object needs its name: an unnamed temporary would be destroyed on this line, before the
    // first setter runs, while this one lasts until the function returns.
    const DB_PlayerGameData::SaveScope oneSave;
    // The counter is raised before each use, so neighbouring values differ and a swap of two
    // fields shows. With base 100 the first seed is 101 and the coins, 25th in line, are 125.
    // Bases far apart, such as 100 and 5000, keep the counted values of two profiles apart; flags,
    // the season and the items do not depend on base.
    int32_t v = base;
    p.GACHA_RANDOM_SEED_NORMAL(++v);
    p.GACHA_RANDOM_USING_COUNT_NORMAL(++v);
    p.GACHA_RANDOM_SEED_PREMIUM(++v);
    p.GACHA_RANDOM_USING_COUNT_PREMIUM(++v);
    p.GACHA_PREMIUM_OPEN_COUNT(++v);
    p.GACHA_RANDOM_SEED_SUPPLY(++v);
    p.GACHA_RANDOM_USING_COUNT_SUPPLY(++v);
    p.GACHA_RANDOM_SEED_SCROLL(++v);
    p.GACHA_RANDOM_USING_COUNT_SCROLL(++v);
    p.setBattlePassSeasonNo(QVConfig::BATTLE_PASS_SEASON_INIT + 1);
    p.setBattlePassBuy(QVConfig::BATTLE_PASS_PURCHASED);
    p.setBattlePassFreeGetRewardedLevel(++v);
    p.setBattlePassPaidGetRewardedLevel(++v);
    p.setBattlePassKillCount(++v);
    p.setGemPiece(++v);
    p.setUserRandomScrollPiece(++v);
    p.setSilverKeyPiece(++v);
    p.setGoldKeyPiece(++v);
    p.setDailyAttendanceReward(++v);
    p.setAdFree(QVConfig::AD_FREE_PURCHASED);
    p.setAdvertisingRoulettePlayCount(++v);
    // The LL suffix makes the sum 64-bit, as the total does not fit in 32 bits. The counter is
    // read here without being raised: base 100 gives 3000000118.
    p.USER_EXP(3'000'000'000LL + v);
    // Taken from base and not from the counter, so base 100 gives level 190.
    p.setUserLevel(90 + base);
    p.setUserTalentTotalLevel(++v);
    p.setOpenChapter(++v);
    p.setChapterStageCleared(++v);
    p.PlayCnt(++v);
    p.DieCnt(++v);
    p.setChapterStageQuestClearCount(++v);
    p.setCoin(++v);
    p.setGem(++v);
    p.setSilverKey(++v);
    p.setGoldKey(++v);
    p.setUser_Scroll_Weapon(++v);
    p.setUser_Scroll_Armor(++v);
    p.setUser_Scroll_Ring(++v);
    p.setUser_Scroll_Helmet(++v);
    p.setUser_Scroll_Bracelet(++v);
    p.setUser_Scroll_Necklace(++v);
    p.setUser_Scroll_Sub_Weapon(++v);
    p.setResurectionKit(++v);
    p.setEventPackageBuyCount(++v);
    p.setFirstBuyRewardStatus(QVConfig::PAKAGE_PURCHASED);
    // Elements of a braced list are evaluated from left to right, which makes repeated ++v well
    // defined here; as separate function arguments they would have no fixed order. Base 100 gives
    // 138 to 143.
    p.setBuyDiamondCount({++v, ++v, ++v, ++v, ++v, ++v});
    p.setBuyDailyPakagePurchaseCount({++v, ++v});
    // Below the maximum, so the lobby's action-point timer keeps the recovery time.
    p.setActionPoint(5 + base % 7);
    p.setActionPointRecoveryTime(1'800'000'000LL + v);
    p.setGachaNormalFreeTimer(3'600 + v);
    p.setGachaPrimiumFreeTimer(7'200 + v);
    p.setSupplyTimer(1'700'000'000LL + v);
    // This one value is held by SCGlobal, and RestoredValues reads it back from there.
    SCGlobal::Ins().setDailyRewardDay(30'000 + v);
    p.setDailyAttendanceRewardTimer(1'700'100'000LL + v);
    // The middle flag differs from its two neighbours, so reading one in place of the next would
    // show.
    p.setDailyPakageSupplyAds(QVConfig::PAKAGE_PURCHASED);
    p.setDailyPakageGrowth(QVConfig::PAKAGE_DONT_PURCHASED);
    p.setDailyPakageAdvance(QVConfig::PAKAGE_PURCHASED);
    p.PlayingTotalCountNormal(++v);
    // The three items differ in equip state, kind and each of their numbers, so the stored
    // inventory shows any mix-up between them.
    p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, static_cast<int32_t>(Kind::ARMOR), 2, 3, 5, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED_LEFT, static_cast<int32_t>(Kind::RING), 4, 1, 9, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED, static_cast<int32_t>(Kind::HELMET), 1, 4, 2, true);
}

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// Every value the restore writes, read through the profile's getters from the
// store in use (the identity from its device-wide keys), and the stored inventory.
inline NamedValues RestoredValues() {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // The identity is read from the store and not from the OS_Support variables, which could hold
    // a value that was never written.
    const engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
    // The 64-bit parameter lets the experience and the times through uncut.
    auto n = [](int64_t value) { return std::to_string(value); };
    // The comma after each number keeps {1, 2}, written "1,2,", apart from {12}, written "12,".
    auto joined = [](const std::vector<int32_t>& counts) {
        std::string all;
        for (int32_t count : counts) all += std::to_string(count) + ",";
        return all;
    };
    // Tests compare two of these lists by position and look up some entries by name, so the order
    // must not depend on the data and each name must be unique. The crash test also requires each
    // entry to differ between the old and the restored account, so a new entry needs a value in
    // FullRecord and a different one in the played profile. The talent total falls back to -1,
    // which tells an absent value from a stored zero.
    return {
        {"uid", prefs.getString(OS_Support::PREF_UID, "")},
        {"uidGPGS", prefs.getString(OS_Support::PREF_UID_GPGS, "")},
        {"nickname", prefs.getString(OS_Support::PREF_GPGS_NICKNAME, "")},
        {"normal seed", n(p.GACHA_RANDOM_SEED_NORMAL())},
        {"normal count", n(p.GACHA_RANDOM_USING_COUNT_NORMAL())},
        {"premium seed", n(p.GACHA_RANDOM_SEED_PREMIUM())},
        {"premium count", n(p.GACHA_RANDOM_USING_COUNT_PREMIUM())},
        {"premium opens", n(p.GACHA_PREMIUM_OPEN_COUNT())},
        {"supply seed", n(p.GACHA_RANDOM_SEED_SUPPLY())},
        {"supply count", n(p.GACHA_RANDOM_USING_COUNT_SUPPLY())},
        {"scroll seed", n(p.GACHA_RANDOM_SEED_SCROLL())},
        {"scroll count", n(p.GACHA_RANDOM_USING_COUNT_SCROLL())},
        {"season", n(p.getBattlePassSeasonNo())},
        {"pass bought", n(p.getBattlePassBuy())},
        {"free level", n(p.getBattlePassFreeGetRewardedLevel())},
        {"paid level", n(p.getBattlePassPaidGetRewardedLevel())},
        {"kills", n(p.getBattlePassKillCount())},
        {"gem pieces", n(p.getGemPiece())},
        {"scroll pieces", n(p.getUserRandomScrollPiece())},
        {"silver key pieces", n(p.getSilverKeyPiece())},
        {"gold key pieces", n(p.getGoldKeyPiece())},
        {"attendance", n(p.getDailyAttendanceReward())},
        {"ad free", n(p.getAdFree())},
        {"roulette", n(p.getAdvertisingRoulettePlayCount())},
        {"level", n(p.getUserLevel())},
        {"exp", n(p.USER_EXP())},
        // Its getter reads only what the start-up loaded; the stored total is the value.
        {"talent total", n(p.GetPrefInt(QVConfig::USER_TALETN_TOTAL_LEVEL, -1))},
        {"open chapter", n(p.getOpenChapter())},
        {"stages cleared", n(p.getChapterStageCleared())},
        {"plays", n(p.PlayCnt())},
        {"deaths", n(p.DieCnt())},
        {"stage quests", n(p.getChapterStageQuestClearCount())},
        {"coins", n(p.getCoin())},
        {"gems", n(p.getGem())},
        {"silver keys", n(p.getSilverKey())},
        {"gold keys", n(p.getGoldKey())},
        {"weapon scrolls", n(p.getUser_Scroll_Weapon())},
        {"armor scrolls", n(p.getUser_Scroll_Armor())},
        {"ring scrolls", n(p.getUser_Scroll_Ring())},
        {"helmet scrolls", n(p.getUser_Scroll_Helmet())},
        {"bracelet scrolls", n(p.getUser_Scroll_Bracelet())},
        {"necklace scrolls", n(p.getUser_Scroll_Necklace())},
        {"sub-weapon scrolls", n(p.getUser_Scroll_Sub_Weapon())},
        {"resurrection kits", n(p.getResurectionKit())},
        {"event package", n(p.getEventPackageBuyCount())},
        {"first-purchase reward", n(p.getFirstBuyRewardStatus())},
        {"gem packs", joined(p.getBuyDiamondCount())},
        {"daily packages", joined(p.getBuyDailyPakagePurchaseCount())},
        {"action points", n(p.getActionPoint())},
        {"action point time", n(p.getActionPointRecoveryTime())},
        {"normal box time", n(p.getGachaNormalFreeTimer())},
        {"premium box time", n(p.getGachaPrimiumFreeTimer())},
        {"supply time", n(p.getSupplyTimer())},
        {"daily reward day", n(SCGlobal::Ins().getailyRewardDay())},
        {"attendance time", n(p.getDailyAttendanceRewardTimer())},
        {"daily supply package", n(p.getDailyPakageSupplyAds())},
        {"daily growth package", n(p.getDailyPakageGrowth())},
        {"daily advance package", n(p.getDailyPakageAdvance())},
        {"normal plays", n(p.PlayingTotalCountNormal())},
        {"inventory", p.GetPrefString(QVConfig::INVENTORY_ITEM, "")},
    };
}

// The value of one name.
inline std::string ValueOf(const NamedValues& values, const std::string& name) {
    for (const auto& [key, value] : values)
        if (key == name) return value;
    // A misspelt name gives this marker and not "", which is what an unset identity or inventory
    // reads as.
    return "<missing>";
}

}  // namespace server_testing
