// The cloud save: the whole profile uploaded as one record, so that the server
// can hand it back at a later login (the cloud restore). Forced saves follow
// something valuable silently; the manual one is the player's own and says how
// it went. Both are spaced on the device clock, not the server-corrected one, so
// a clock fetch cannot open the spacing early.

#include <cstdint>
#include <string>

#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "core/TD.h"
#include "engine/PreferencesStore.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "server/CloudSaveTimes.h"
#include "server/QVServerAction.h"
#include "server/ServerClientHooks.h"

namespace {

using Json = nlohmann::ordered_json;

// The roulette count goes up by this much on the way out; the server takes it
// off again before it hands a record back.
constexpr int64_t ROULETTE_COUNT_SENT_OFFSET = 10;

std::string Number(int64_t value) {
    return std::to_string(value);
}

// The item code shown in a slot of the character screen, "-1" for an empty slot
// or no screen.
std::string SlotCode(engine::Ref<SC_Equipment> UIManagerMainCharacter::*slot) {
    // Without a character screen all six slot keys go out as "-1", the same text as six empty
    // slots, so the record alone cannot tell the two apart.
    const UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    // The member pointer picks the slot, so one function serves all six. The null test comes first
    // because the pointer can only be applied to a live screen.
    const SC_Equipment* cell = screen ? (screen->*slot).get() : nullptr;
    return cell && cell->equipmentItem ? Number(cell->equipmentItem->iItemCode) : "-1";
}

// The record's keys in the order the server and the restore expect, every value
// as a text. Each getter is called here, so the record is one frame's profile.
void AddCloudRecord(Json& json, QVServerAction& sa) {
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    using C = UIManagerMainCharacter;
    json["nickname"] = OS_Support::GPGS_NICKNAME;
    json["level"] = Number(p.getUserLevel());
    json["exp"] = Number(p.USER_EXP());
    json["levelTalent"] = Number(p.getUserTalentTotalLevel());
    json["clearChapterMax"] = Number(p.getOpenChapter());
    json["clearStageMax"] = Number(p.getChapterStageCleared());
    json["playCnt"] = Number(p.PlayCnt());
    json["dieCnt"] = Number(p.DieCnt());
    json["clearStageQuest"] = Number(p.getChapterStageQuestClearCount());
    json["gold"] = Number(p.getCoin());
    json["diamond"] = Number(p.getGem());
    json["keySilver"] = Number(p.getSilverKey());
    json["keyGold"] = Number(p.getGoldKey());
    json["scrollWeapon"] = Number(p.getUser_Scroll_Weapon());
    json["scrollArmor"] = Number(p.getUser_Scroll_Armor());
    json["scrollRing"] = Number(p.getUser_Scroll_Ring());
    // Key and getter names differ here: what this client calls a helmet scroll travels under
    // scrollWatch. The restore has to use the same pairing.
    json["scrollWatch"] = Number(p.getUser_Scroll_Helmet());
    json["scrollBracelet"] = Number(p.getUser_Scroll_Bracelet());
    json["scrollNecklace"] = Number(p.getUser_Scroll_Necklace());
    json["scrollSubWeapon"] = Number(p.getUser_Scroll_Sub_Weapon());
    json["kitResurrection"] = Number(p.getResurectionKit());
    json["eventPackageBuyCnt"] = Number(p.getEventPackageBuyCount());
    json["actionPoint"] = Number(p.getActionPoint());
    json["timeActionPoint"] = Number(p.getActionPointRecoveryTime());
    json["timeBoxNormal"] = Number(p.getGachaNormalFreeTimer());
    json["timeBoxPremium"] = Number(p.getGachaPrimiumFreeTimer());
    // The clock difference is added to this time alone; the other times in the record go out just
    // as their getters give them.
    json["timeSupply"] = Number(SaturatingSum64(p.getSupplyTimer(), cloud_save::WholeClockDifference()));
    json["timeDailyReward"] = Number(SCGlobal::Ins().getDailyRewardDay());
    json["timeAttendance"] = Number(p.getDailyAttendanceRewardTimer());
    json["gachaRndSeedNormal"] = Number(p.GACHA_RANDOM_SEED_NORMAL());
    json["gachaRndUsingCntNormal"] = Number(p.GACHA_RANDOM_USING_COUNT_NORMAL());
    json["gachaRndSeedPremium"] = Number(p.GACHA_RANDOM_SEED_PREMIUM());
    json["gachaRndUsingCntPremium"] = Number(p.GACHA_RANDOM_USING_COUNT_PREMIUM());
    json["gachaPremiumOpenCnt"] = Number(p.GACHA_PREMIUM_OPEN_COUNT());
    json["gachaRndSeedSupply"] = Number(p.GACHA_RANDOM_SEED_SUPPLY());
    json["gachaRndUsingCntSupply"] = Number(p.GACHA_RANDOM_USING_COUNT_SUPPLY());
    json["gachaRndSeedScroll"] = Number(p.GACHA_RANDOM_SEED_SCROLL());
    json["gachaRndUsingCntScroll"] = Number(p.GACHA_RANDOM_USING_COUNT_SCROLL());
    json["playingTotalCountNormal"] = Number(p.PlayingTotalCountNormal());
    // GenerateInventoryJson returns a string, so the inventory is one text value with JSON inside
    // it, not a nested array. A reader has to parse it a second time.
    json["inventory"] = sa.GenerateInventoryJson();
    json["dailyR1"] = Number(p.getDailyPakageSupplyAds());
    json["dailyR2"] = Number(p.getDailyPakageGrowth());
    json["dailyR3"] = Number(p.getDailyPakageAdvance());
    json["payReward"] = Number(p.getFirstBuyRewardStatus());
    json["bpSeasonNo"] = Number(p.getBattlePassSeasonNo());
    json["bpPassOn"] = Number(p.getBattlePassBuy());
    json["bpRwdN"] = Number(p.getBattlePassFreeGetRewardedLevel());
    json["bpRwdP"] = Number(p.getBattlePassPaidGetRewardedLevel());
    // The key is sent with exactly this spelling. Changing it would send a different key.
    json["bpDestory"] = Number(p.getBattlePassKillCount());
    json["pieceDiamond"] = Number(p.getGemPiece());
    json["pieceScroll"] = Number(p.getUserRandomScrollPiece());
    json["pieceKeySilver"] = Number(p.getSilverKeyPiece());
    json["pieceKeyGold"] = Number(p.getGoldKeyPiece());
    json["attendanceReward"] = Number(p.getDailyAttendanceReward());
    json["adFree"] = Number(p.getAdFree());
    const std::vector<int32_t> gemPacks = p.getBuyDiamondCount();
    const std::vector<int32_t> dailyPackages = p.getBuyDailyPakagePurchaseCount();
    // The key count is fixed at six whatever the list holds: with four entries, d5 and d6 go out
    // as "0", and entries past the sixth are not sent. The two dp keys below work the same way.
    for (size_t i = 0; i < 6; ++i)
        json["d" + std::to_string(i + 1)] = Number(i < gemPacks.size() ? gemPacks[i] : 0);
    for (size_t i = 0; i < 2; ++i)
        json["dp" + std::to_string(i + 1)] = Number(i < dailyPackages.size() ? dailyPackages[i] : 0);
    json["eTwp"] = SlotCode(&C::Equip_Weapon);
    json["eTar"] = SlotCode(&C::Equip_Armor);
    json["eTp1"] = SlotCode(&C::Equip_Ring_1);
    json["eTp2"] = SlotCode(&C::Equip_Ring_2);
    json["eTsw"] = SlotCode(&C::Equip_Helmet);
    json["eTba"] = SlotCode(&C::Equip_Bracelet);
    json["conType"] = Number(p.getUserMoveButtonType());
    // A play count of 3 goes out as "13". The offset is 64-bit, so the sum is too.
    json["specialRouletteCnt"] = Number(p.getAdvertisingRoulettePlayCount() + ROULETTE_COUNT_SENT_OFFSET);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string QVServerAction::GenerateInventoryJson() {
    // Reads the live inventory at the moment of the call, which is what keeps it in step with the
    // other values AddCloudRecord gathers in the same pass.
    return DB_Equipment_Json::WriteList(DB_PlayerGameData::Ins().InventoryRecords());
}

// Decides whether a save may start; game_cloud_save does the upload. The two kinds keep separate
// spacings: a forced save tests and stamps dForceCloudSaveTimeSec, a manual one tests the stored
// BEFORE_CLOUD_SAVE_TIME_SEC, so neither delays the other. CALLER is only logged.
void QVServerAction::game_cloud_save_doing(bool FORCE_SAVE, int CALLER) {
    ServerLog("<Color=Yellow>[ game_cloud_save_doing ] - CALLER : " + std::to_string(CALLER) +
              "   /   FORCE_SAVE : " + Flag(FORCE_SAVE));
    const TD& td = TD::Ins();
    // This test stands ahead of the split, so both kinds stop here while disconnected, and neither
    // spacing time is touched.
    if (TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(td.NETWORK_ERROR_RETRY, 3.0f);
        return;
    }
    const GControl& clock = GControl::Ins();
    const double now = clock.GetTimeNowSec();

    if (FORCE_SAVE) {
        // The comparison is strict, so a call exactly at the end of the spacing is still dropped.
        // A dropped save is not queued; the next forced call past the spacing uploads the profile
        // as it is then.
        if (now > dForceCloudSaveTimeSec + FORCE_CLOUD_SAVE_SPACING_SEC) {
            // Stamped before the upload starts, so further forced calls are dropped while it is
            // still running. The spacing is used up even if the upload then fails.
            dForceCloudSaveTimeSec = clock.GetTimeNowSec();
            ServerLog("[ game_cloud_save_doing ] forced save started");
            StartCoroutine(game_cloud_save(true));
        } else {
            ServerLog("[ game_cloud_save_doing ] forced save dropped: too soon after the last one");
        }
        return;
    }

    // This time lives in the profile's preferences, so the manual spacing carries over a restart.
    // With no earlier manual save it reads as 0.
    const double last = DB_PlayerGameData::ProfileStore().getDouble(BEFORE_CLOUD_SAVE_TIME_SEC, 0.0);
    if (now < last + MANUAL_CLOUD_SAVE_SPACING_SEC) {
        // The cast drops the fraction: 12.7 seconds left are shown as 12, and less than one second
        // as 0.
        const auto secondsLeft = static_cast<int64_t>(last + MANUAL_CLOUD_SAVE_SPACING_SEC - now);
        ServerClientHooks::Get().PopUpOK(
            td.SERVER,
            td.SERVER_CLOUD_SAVE_UNAVAILABLE_CONTINUOUSLY + std::to_string(secondsLeft) + td.SECOND, {});
        return;
    }
    // Nothing is stamped here. The manual time is written only after the server accepts the
    // record, so a failed save can be tried again at once.
    StartCoroutine(game_cloud_save(false));
}

engine::Task QVServerAction::game_cloud_save(bool FORCE_SAVE) {
    // Leaves before a record is built or sent. For a forced save the spacing has already been
    // stamped by then.
    if (IsCheckServerValidationFailed(true)) co_return;

    Json json = MakeSendingJsonClass("game_cloud_save");
    // The record is complete before the first suspension, so changes to the profile during the
    // exchange wait for a later save.
    AddCloudRecord(json, *this);
    // Starts as failed, so an exchange that never sets it is not taken for a success.
    // PostAndClassify gets this and root as references; both live in the coroutine frame and so
    // stay valid across the wait.
    int outcome = REPLY_FAILED;
    Json root;
    engine::Task exchange = PostAndClassify(std::move(json), outcome, root);
    co_await std::move(exchange);
    // Any outcome other than refused or success shows nothing here and goes straight on to the log
    // line and EndServerConnection.
    if (outcome == REPLY_REFUSED) {
        showErrorLog(root);
    } else if (outcome == REPLY_SUCCESS) {
        if (!FORCE_SAVE) {
            const TD& td = TD::Ins();
            ServerClientHooks::Get().PopUpOK(td.SERVER, td.SERVER_CLOUD_SAVE_SUCESS, {});
            engine::PreferencesStore& prefs = DB_PlayerGameData::ProfileStore();
            // The clock is read again after the reply, so the manual spacing counts from the end
            // of the upload, not from the player's request.
            prefs.setDouble(BEFORE_CLOUD_SAVE_TIME_SEC, GControl::Ins().GetTimeNowSec());
            // Inside a save scope the write is left to the scope's owner; saving here would commit
            // its half-finished changes.
            if (!DB_PlayerGameData::InSaveScope()) prefs.save();
        }
        EndServerConnectionSuccess();
    }
    ServerLog("[ game_cloud_save ] outcome " + std::to_string(outcome) +
              "   /   FORCE_SAVE : " + Flag(FORCE_SAVE));
    EndServerConnection();
}
