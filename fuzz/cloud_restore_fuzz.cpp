// Fuzzes the cloud restore as the start check hands it over: the input is the
// plain text of the start-check reply, which is enciphered and read by the
// client's reply reader, and the root it gives goes to CloudLoadToSaveClinet
// over a device whose account holds three items and some coins.
//
// What the restore promises: a record whose uid the game cannot run on
// changes nothing and is reported; any other record is applied in one save
// under its uid, each number read as stated (a whole number outside its range
// reads as 0 and is reported), the marker seeds and an old battle-pass season
// kept as the format says, a level below 1 read as 1 and reported, and an
// inventory that names no item leaves the device's inventory as it is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzGame.h"
#include "catalogue/DB_Item.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "platform/OS_Support.h"
#include "server/QVReply.h"
#include "server/QVServerAction.h"

namespace {

using fuzzing::Check;
using fuzzing::Json;
using P = DB_PlayerGameData;

constexpr int32_t WEAPON = 100000;
constexpr int32_t DEVICE_NORMAL_SEED = 777;

// The record's 32-bit and 64-bit numbers.
constexpr std::string_view INT_KEYS[] = {"gachaRndSeedNormal",
                                         "gachaRndUsingCntNormal",
                                         "gachaRndSeedPremium",
                                         "gachaRndUsingCntPremium",
                                         "gachaPremiumOpenCnt",
                                         "gachaRndSeedSupply",
                                         "gachaRndUsingCntSupply",
                                         "gachaRndSeedScroll",
                                         "gachaRndUsingCntScroll",
                                         "bpSeasonNo",
                                         "bpPassOn",
                                         "bpRwdN",
                                         "bpRwdP",
                                         "bpDestory",
                                         "pieceDiamond",
                                         "pieceScroll",
                                         "pieceKeySilver",
                                         "pieceKeyGold",
                                         "attendanceReward",
                                         "adFree",
                                         "specialRouletteCnt",
                                         "level",
                                         "levelTalent",
                                         "clearChapterMax",
                                         "clearStageMax",
                                         "playCnt",
                                         "dieCnt",
                                         "clearStageQuest",
                                         "gold",
                                         "diamond",
                                         "keySilver",
                                         "keyGold",
                                         "scrollWeapon",
                                         "scrollArmor",
                                         "scrollAccessory",
                                         "scrollHelmet",
                                         "scrollBracelet",
                                         "scrollNecklace",
                                         "scrollSubWeapon",
                                         "kitResurrection",
                                         "eventPackageBuyCnt",
                                         "payReward",
                                         "d1",
                                         "d2",
                                         "d3",
                                         "d4",
                                         "d5",
                                         "d6",
                                         "dp1",
                                         "dp2",
                                         "actionPoint",
                                         "dailyR1",
                                         "dailyR2",
                                         "dailyR3",
                                         "playingTotalCountNormal"};
constexpr std::string_view LONG_KEYS[] = {"exp",        "timeActionPoint", "timeBoxNormal", "timeBoxPremium",
                                          "timeSupply", "timeDailyReward", "timeAttendance"};

// Every saved value of the profile store, to tell whether anything changed.
std::map<std::string, std::string> SavedValues(const engine::MemoryPreferencesStore& store) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : store.saved())
        values[key] = std::visit([](const auto& v) { return Json(v).dump(); }, value);
    return values;
}

void CheckRejected(const fuzzing::Game& game, const std::map<std::string, std::string>& savedBefore) {
    Check(OS_Support::UID == "U1");
    Check(SavedValues(game.profile) == savedBefore);
    Check(!game.profile.hasPendingChanges());
    Check(game.Logged({"CloudLoadToSaveClinet", "nothing restored"}));
}

void CheckApplied(const fuzzing::Game& game, const Json& record, int commitsBefore,
                  const std::vector<DB_Equipment_Json>& deviceItems) {
    P& p = P::Ins();
    auto text = [&](std::string_view key) { return QVReply::Text(record, key); };
    auto asInt = [&](std::string_view key) { return QVReply::AsInt(text(key)); };

    Check(OS_Support::UID == text("uid"));
    Check(!game.profile.hasPendingChanges());
    Check(game.profile.commitCount() == commitsBefore + 1);  // one save for the whole record

    // Numbers as stated; one outside its range reads as 0 and is reported.
    for (std::string_view key : INT_KEYS) {
        if (!fuzzing::WholeNumberOutside(text(key), std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max()))
            continue;
        Check(asInt(key) == 0);
        Check(game.Logged({key, text(key), "outside the 32-bit range"}));
    }
    for (std::string_view key : LONG_KEYS) {
        if (!fuzzing::WholeNumberOutside(text(key), std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max()))
            continue;
        Check(QVReply::AsLong(text(key)) == 0);
        Check(game.Logged({key, text(key), "outside the 64-bit range"}));
    }
    Check(p.getCoin() == asInt("gold"));
    Check(p.getGem() == asInt("diamond"));
    Check(p.getSilverKey() == asInt("keySilver"));
    Check(p.getGoldKey() == asInt("keyGold"));
    Check(p.getGemPiece() == asInt("pieceDiamond"));
    Check(p.getUser_Scroll_Ring() == asInt("scrollAccessory"));
    Check(p.getDailyAttendanceRewardTimer() == QVReply::AsLong(text("timeAttendance")));
    Check(p.USER_EXP() == QVReply::AsLong(text("exp")));
    // A level below 1 reads as 1, and is reported.
    Check(p.getUserLevel() >= 1);
    if (asInt("level") < 1) Check(game.Logged({"level", "is below 1; read as 1"}));

    // The normal stream's marker keeps the device's seed.
    const int32_t seed = asInt("gachaRndSeedNormal");
    Check(p.GACHA_RANDOM_SEED_NORMAL() == (seed == 1234 ? DEVICE_NORMAL_SEED : seed));
    // A season older than the current one starts the pass afresh.
    if (asInt("bpSeasonNo") < QVConfig::BATTLE_PASS_SEASON_INIT) {
        Check(p.getBattlePassSeasonNo() == QVConfig::BATTLE_PASS_SEASON_INIT);
        Check(p.getBattlePassKillCount() == 0);
    } else {
        Check(p.getBattlePassSeasonNo() == asInt("bpSeasonNo"));
        Check(p.getBattlePassKillCount() == asInt("bpDestory"));
    }

    // An inventory that is not a list of records never replaces the device's
    // items; one that replaces them is stored as held.
    const std::vector<DB_Equipment_Json> held = p.InventoryRecords();
    if (!fuzzing::IsJsonArray(text("inventory"))) Check(held == deviceItems);
    if (held != deviceItems)
        Check(game.SavedText(QVConfig::INVENTORY_ITEM) == DB_Equipment_Json::WriteList(held));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::LoadShippedData();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::Game game;
    P& p = P::Ins();
    {
        const P::SaveScope oneSave;
        p.MakeInventoryItem(DB_Item::EQUIPED, WEAPON, 1, 1, 1, true, false);
        p.MakeInventoryItem(DB_Item::UNEQUIPED, WEAPON + 1, 2, 1, 3, true, false);
        p.MakeInventoryItem(DB_Item::UNEQUIPED, WEAPON + 2, 2, 2, 4, true, false);
        p.SaveEquipmentItemFromListToDB();
        p.setCoin(50);
        p.GACHA_RANDOM_SEED_NORMAL(DEVICE_NORMAL_SEED);
    }
    const std::vector<DB_Equipment_Json> deviceItems = p.InventoryRecords();
    const auto savedBefore = SavedValues(game.profile);
    const int commitsBefore = game.profile.commitCount();
    game.log.clear();

    const Json root = fuzzing::ReplyRoot(fuzzing::Text(data, size));
    QVServerAction::Ins().CloudLoadToSaveClinet(root);

    const Json* found = QVReply::LastChild(root);
    const Json record = found && found->is_object() ? *found : Json::object();
    if (OS_Support::IsUsableUserId(QVReply::Text(record, "uid")))
        CheckApplied(game, record, commitsBefore, deviceItems);
    else
        CheckRejected(game, savedBefore);
    return 0;
}
