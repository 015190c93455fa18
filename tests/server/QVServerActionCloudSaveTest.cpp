// The cloud save against the local game server: the record it sends, the two
// spacings on the device clock, the clock and gate refusals, and what each
// outcome shows and stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CloudSaveFixture.h"
#include "catalogue/DB_Item.h"
#include "core/GControl.h"
#include "engine/GameObject.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using localserver::ScriptedReply;
using server_testing::CloudSaveTest;
using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;
using Record = std::vector<std::pair<std::string, std::string>>;

// Preference key that holds the time of the last manual save; lastManualSave() reads it.
constexpr const char* kLastManualSave = QVServerAction::BEFORE_CLOUD_SAVE_TIME_SEC;

// Sends a single save from a known profile so that its record can be compared key by key. A test
// passes the start check first, then fills the profile and the character screen, and calls
// saveNow() last, because the record takes its values when the save is made.
class CloudSaveRecordTest : public CloudSaveTest {
  protected:
    // Every value the record carries, each different from the others.
    void handBuiltProfile() {
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        p.USER_EXP(3'000'000'000);  // past the 32-bit range; raises the level, set below
        p.setUserLevel(12);
        p.setUserTalentTotalLevel(7);
        p.setOpenChapter(3);
        p.setChapterStageCleared(41);
        p.PlayCnt(55);
        p.DieCnt(21);
        p.setChapterStageQuestClearCount(4);
        p.setCoin(12345);
        p.setGem(678);
        p.setSilverKey(9);
        p.setGoldKey(2);
        p.setUser_Scroll_Weapon(111);
        p.setUser_Scroll_Armor(112);
        p.setUser_Scroll_Ring(113);
        p.setUser_Scroll_Helmet(114);
        p.setUser_Scroll_Bracelet(115);
        p.setUser_Scroll_Necklace(116);
        p.setUser_Scroll_Sub_Weapon(117);
        p.setResurectionKit(3);
        p.setEventPackageBuyCount(5);
        p.setActionPoint(18);
        p.setActionPointRecoveryTime(1'700'000'720);
        p.setGachaNormalFreeTimer(600);
        p.setGachaPrimiumFreeTimer(-1'700'000'100);  // a time before 1970 goes with its sign
        p.setSupplyTimer(1'699'990'000);
        // A day number, not seconds: 19'675 is the day that begins at 19'675 * 86'400 =
        // 1'699'920'000.
        SCGlobal::Ins().setDailyRewardDay(19'675);
        p.setDailyAttendanceRewardTimer(1'699'950'000);
        p.GACHA_RANDOM_SEED_NORMAL(1001);
        p.GACHA_RANDOM_USING_COUNT_NORMAL(21);
        p.GACHA_RANDOM_SEED_PREMIUM(-1002);
        p.GACHA_RANDOM_USING_COUNT_PREMIUM(22);
        p.GACHA_PREMIUM_OPEN_COUNT(23);
        p.GACHA_RANDOM_SEED_SUPPLY(1003);
        p.GACHA_RANDOM_USING_COUNT_SUPPLY(24);
        p.GACHA_RANDOM_SEED_SCROLL(1004);
        p.GACHA_RANDOM_USING_COUNT_SCROLL(25);
        p.PlayingTotalCountNormal(66);
        // These three go out as dailyR1, dailyR2 and dailyR3. The middle one is 0, so an exchange
        // with a neighbour shows in the comparison.
        p.setDailyPakageSupplyAds(1);
        p.setDailyPakageGrowth(0);
        p.setDailyPakageAdvance(1);
        p.setFirstBuyRewardStatus(1);
        p.setBattlePassSeasonNo(3);
        p.setBattlePassBuy(1);
        p.setBattlePassFreeGetRewardedLevel(4);
        p.setBattlePassPaidGetRewardedLevel(2);
        p.setBattlePassKillCount(950);
        p.setGemPiece(31);
        p.setUserRandomScrollPiece(32);
        p.setSilverKeyPiece(33);
        p.setGoldKeyPiece(34);
        p.setDailyAttendanceReward(6);
        p.setAdFree(1);
        // The six counts go out as d1 to d6 in list order, and the two on the next line as dp1 and
        // dp2.
        p.setBuyDiamondCount({1, 0, 2, 0, 0, 3});
        p.setBuyDailyPakagePurchaseCount({4, 5});
        p.setUserMoveButtonType(2);
        p.setAdvertisingRoulettePlayCount(0);
    }

    // The character screen with its eight slot cells, all empty.
    UIManagerMainCharacter& characterScreen() {
        auto* screen = scene()
                           .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                           ->AddComponent<UIManagerMainCharacter>();
        // The list holds the addresses of the screen's own references, so the assignment through
        // the pointer fills the members themselves and not copies. Each cell is a separate child
        // object of the screen and holds no item yet, which the record reports as -1 under the eT
        // keys.
        for (engine::Ref<SC_Equipment>* slot :
             {&screen->Equip_Weapon, &screen->Equip_Armor, &screen->Equip_Ring_1, &screen->Equip_Ring_2,
              &screen->Equip_Helmet, &screen->Equip_Bracelet, &screen->Equip_Necklace,
              &screen->Equip_SubWeapon})
            *slot = scene().CreateGameObject("slot", &screen->gameObject())->AddComponent<SC_Equipment>();
        return *screen;
    }

    // Makes a manual save and returns after it has ended, so lastRecord() can be read straight
    // away. A fresh test has no stored manual save time, so the sixty-second spacing does not hold
    // it back. The start check must have passed, or the gate refuses the save.
    void saveNow() {
        QVServerAction::Ins().game_cloud_save_doing(false, 100);
        untilEnded(1);
    }
};

TEST_F(CloudSaveRecordTest, TheRecordCarriesEveryKeyInItsPlaceAndFormat) {
    passStartCheck();
    characterScreen();
    handBuiltProfile();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // The expected texts for the two box timers come from the getters, read before the save. The
    // test therefore requires the record to send what the profile holds, without fixing how the
    // setters turn their argument, such as 600, into the stored value.
    const std::string boxNormal = std::to_string(p.getGachaNormalFreeTimer());
    const std::string boxPremium = std::to_string(p.getGachaPrimiumFreeTimer());
    ASSERT_EQ(QVServerAction::TIME_SERVER_STATUS, -1) << "a pending clock lets the save go";
    saveNow();

    // A list of pairs rather than a map, because the position of a key is compared too. The values
    // are texts, numbers included: 3'000'000'000 must arrive as 3000000000, and -1002 keeps its
    // sign. With no items the inventory is an empty list in text form, and each of the six slot
    // keys is -1.
    const Record expected = {{"nickname", "Ria"},
                             {"level", "12"},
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
                             {"scrollRing", "113"},
                             {"scrollWatch", "114"},
                             {"scrollBracelet", "115"},
                             {"scrollNecklace", "116"},
                             {"scrollSubWeapon", "117"},
                             {"kitResurrection", "3"},
                             {"eventPackageBuyCnt", "5"},
                             {"actionPoint", "18"},
                             {"timeActionPoint", "1700000720"},
                             {"timeBoxNormal", boxNormal},
                             {"timeBoxPremium", boxPremium},
                             {"timeSupply", "1699990000"},
                             {"timeDailyReward", "19675"},
                             {"timeAttendance", "1699950000"},
                             {"gachaRndSeedNormal", "1001"},
                             {"gachaRndUsingCntNormal", "21"},
                             {"gachaRndSeedPremium", "-1002"},
                             {"gachaRndUsingCntPremium", "22"},
                             {"gachaPremiumOpenCnt", "23"},
                             {"gachaRndSeedSupply", "1003"},
                             {"gachaRndUsingCntSupply", "24"},
                             {"gachaRndSeedScroll", "1004"},
                             {"gachaRndUsingCntScroll", "25"},
                             {"playingTotalCountNormal", "66"},
                             {"inventory", "[]"},
                             {"dailyR1", "1"},
                             {"dailyR2", "0"},
                             {"dailyR3", "1"},
                             {"payReward", "1"},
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
                             {"d1", "1"},
                             {"d2", "0"},
                             {"d3", "2"},
                             {"d4", "0"},
                             {"d5", "0"},
                             {"d6", "3"},
                             {"dp1", "4"},
                             {"dp2", "5"},
                             {"eTwp", "-1"},
                             {"eTar", "-1"},
                             {"eTp1", "-1"},
                             {"eTp2", "-1"},
                             {"eTsw", "-1"},
                             {"eTba", "-1"},
                             {"conType", "2"},
                             {"specialRouletteCnt", "10"}};
    // Guards the table itself, so a row lost while editing stops the test here. The size check on
    // the sent record then keeps sent[i] within bounds. The trace counts keys from 1, which makes
    // timeDailyReward key 28.
    ASSERT_EQ(expected.size(), 71u);
    const Record sent = lastRecord();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("key " + std::to_string(i + 1));
        EXPECT_EQ(sent[i], expected[i]);
    }
    // The envelope comes first and the digest last, over the whole record.
    const auto& envelope = lastSave().envelope;
    EXPECT_EQ(envelope.begin().key(), "cv");
    // The last value being equal to chk shows that the digest was added after the record's keys.
    EXPECT_EQ(envelope.back(), envelope.at("chk"));
    EXPECT_TRUE(lastSave().chkValid);
    EXPECT_EQ(lastSave().refusal, "");
}

TEST_F(CloudSaveRecordTest, TheInventoryAndTheSlotsGoAsTheCharacterScreenShowsThem) {
    passStartCheck();
    characterScreen();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    // One draw for each of the five items made below. The identifiers do not appear in the
    // inventory text.
    draws = {11, 12, 13, 14, 15};  // the items' identifiers
    // Grade and code are 1-based when made: weapon code 4, armor 2, rings 1 and 3.
    p.MakeInventoryItem(DB_Item::EQUIPED, static_cast<int32_t>(Kind::WEAPON), 3, 4, 7, true, false);
    // The unequipped helmet is made second, between two equipped items. It must appear second in
    // the text with E 0, which shows that items go in the order they were made and are not grouped
    // by state.
    p.MakeInventoryItem(DB_Item::UNEQUIPED, static_cast<int32_t>(Kind::HELMET), 1, 2, 0, true, false);
    p.MakeInventoryItem(DB_Item::EQUIPED, static_cast<int32_t>(Kind::ARMOR), 2, 2, 5, true, false);
    // The hand matters for rings: left gives E 10 and fills eTp1, right gives E 20 and fills eTp2.
    // Their codes 1 and 3 go out as 0 and 2 in the slot keys.
    p.MakeInventoryItem(DB_Item::EQUIPED_LEFT, static_cast<int32_t>(Kind::RING), 1, 1, 1, true, false);
    p.MakeInventoryItem(DB_Item::EQUIPED_RIGHT, static_cast<int32_t>(Kind::RING), 6, 3, 60, true, false);
    saveNow();

    // Order does not matter here, so a map gives lookup by name. A key absent from the record
    // reads as an empty text and fails its comparison.
    std::map<std::string, std::string> sent;
    for (const auto& [key, value] : lastRecord()) sent[key] = value;
    EXPECT_EQ(
        sent["inventory"],
        "[{\"T\":100000,\"E\":1,\"G\":3,\"C\":4,\"U\":7},{\"T\":100003,\"E\":0,\"G\":1,\"C\":2,\"U\":0},"
        "{\"T\":100001,\"E\":1,\"G\":2,\"C\":2,\"U\":5},{\"T\":100002,\"E\":10,\"G\":1,\"C\":1,\"U\":1},"
        "{\"T\":100002,\"E\":20,\"G\":6,\"C\":3,\"U\":60}]");
    // The stored code, one less than the inventory text's C; an empty helmet slot.
    EXPECT_EQ(sent["eTwp"], "3");
    EXPECT_EQ(sent["eTar"], "1");
    // Code 0 is a real item, the first ring, so an empty slot needs -1 and cannot be sent as 0.
    EXPECT_EQ(sent["eTp1"], "0");
    EXPECT_EQ(sent["eTp2"], "2");
    EXPECT_EQ(sent["eTsw"], "-1");
    EXPECT_EQ(sent["eTba"], "-1");
}

TEST_F(CloudSaveRecordTest, TheSupplyTimeGoesOnTheDeviceClock) {
    passStartCheck();
    // Set once, outside the loop: the expected values of the three cases all start from this
    // number, so converting the time for a record must leave the stored one unchanged.
    DB_PlayerGameData::Ins().setSupplyTimer(1'699'990'000);
    // The difference loses its fraction toward zero before it is added. For -32'400.7 that gives
    // 1'699'990'000 - 32'400 = 1'699'957'600, whereas adding first and cutting afterwards would
    // give 1'699'957'599. The positive case comes out as 1'700'022'400.
    const std::pair<double, const char*> cases[] = {
        {0.0, "1699990000"}, {32'400.7, "1700022400"}, {-32'400.7, "1699957600"}};
    for (const auto& [difference, expected] : cases) {
        SCOPED_TRACE(difference);
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = difference;
        // Forced saves 3 s apart, so each one goes.
        seconds(3.1);
        QVServerAction::Ins().game_cloud_save_doing(true, 6);
        untilEnded(1);
        std::string sent;
        for (const auto& [key, value] : lastRecord())
            if (key == "timeSupply") sent = value;
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(CloudSaveRecordTest, TheDailyRewardDayGoesAfterItsResetWithTheRenewedPackages) {
    passStartCheck();
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    SCGlobal::Ins().setDailyRewardDay(19'000);
    p.setDailyPakageSupplyAds(QVConfig::PAKAGE_PURCHASED);
    // This is 1'699'923'600, one hour into day 19'675. The stored day 19'000 lies before it, so
    // the daily reset is due when the record is built.
    QVServerAction::TIME_SERVER_DATETIME = 19'675 * int64_t{86'400} + 3'600;  // a later server day
    saveNow();
    std::map<std::string, std::string> sent;
    for (const auto& [key, value] : lastRecord()) sent[key] = value;
    EXPECT_EQ(sent["timeDailyReward"], "19675");
    // The day is key 28 and dailyR1 is key 41, so the package state has to be read after the
    // reset. Reading the packages earlier would send the purchase of the old day with the number
    // of the new one.
    EXPECT_EQ(sent["dailyR1"], "0") << "renewed by the reset that key 28 ran";
    EXPECT_EQ(SCGlobal::Ins().getailyRewardDay(), 19'675);
}

// ---- Spacing, refusals and outcomes -----------------------------------------------------

class CloudSaveSpacingTest : public CloudSaveTest {
  protected:
    // Passing the start check here opens the gate for the tests of this class; the gate test
    // closes it again by hand.
    void SetUp() override {
        CloudSaveTest::SetUp();
        passStartCheck();
    }
    // Sets the device clock to an absolute time rather than advancing it, so a test can name the
    // exact moment on either side of a limit, or step back.
    void at(double deviceSeconds) { clock->setUtc(deviceSeconds); }
    double now() { return GControl::Ins().GetTimeNowSec(); }
    // The default 0.0 stands for a device that has no successful manual save yet.
    double lastManualSave() { return DB_PlayerGameData::ProfileStore().getDouble(kLastManualSave, 0.0); }
    void save(bool force) { QVServerAction::Ins().game_cloud_save_doing(force, force ? 2 : 100); }
};

TEST_F(CloudSaveSpacingTest, ForcedSavesStartOnlyMoreThanThreeSecondsApart) {
    const double t0 = now();
    save(true);
    untilEnded(1);
    // The stamp is the moment of the call, not the moment the reply arrived.
    EXPECT_EQ(QVServerAction::Ins().dForceCloudSaveTimeSec, t0);

    at(t0 + 3.0);
    save(true);
    // There is no ended save to wait for, so a few frames give a save that should have been
    // dropped the chance to reach the server and be counted.
    frames(5);
    EXPECT_EQ(savesReceived(), 1) << "exactly 3.0 s later is dropped";
    // Also shows that the dropped save left the stamp alone. Had it stamped t0 + 3.0, this one
    // would come 0.001 s later and be dropped as well.
    at(t0 + 3.001);
    save(true);
    untilEnded(1);
    EXPECT_EQ(savesReceived(), 2);
    EXPECT_TRUE(popups.empty()) << "forced saves show nothing";
    EXPECT_EQ(lastManualSave(), 0.0) << "nor stamp the manual spacing";
    EXPECT_EQ(DB_PlayerGameData::Ins().SERVER_REGISTERED(), 1);
}

TEST_F(CloudSaveSpacingTest, AManualSaveWaitsSixtySecondsAfterTheLastSuccessfulOne) {
    save(false);  // the first on a device: nothing stored yet
    untilEnded(1);
    EXPECT_EQ(popups, std::vector<std::string>{"Server|saved"});
    // Read back instead of computed, because the later times must be measured from the stamp that
    // was really stored.
    const double last = lastManualSave();
    EXPECT_GT(last, 0.0);

    popups.clear();
    // Half a second remains, and the popup shows whole seconds with the fraction cut, hence 0. At
    // last + 1.0 the same rule gives 59.
    at(last + 59.5);
    save(false);
    frames(5);
    EXPECT_EQ(popups, std::vector<std::string>{"Server|wait 0s"});
    EXPECT_EQ(savesReceived(), 1);
    popups.clear();
    at(last + 1.0);
    save(false);
    // Checked without running a frame, since the refusal is shown during the call itself.
    EXPECT_EQ(popups, std::vector<std::string>{"Server|wait 59s"});

    popups.clear();
    // Exactly 60.0 s is enough here, unlike the forced spacing, where exactly 3.0 s is still too
    // soon. The two refused presses did not move the stored time, or this one would have to wait
    // longer.
    at(last + 60.0);
    save(false);
    untilEnded(1);
    EXPECT_EQ(savesReceived(), 2);
    EXPECT_EQ(popups, std::vector<std::string>{"Server|saved"});
    EXPECT_GE(lastManualSave(), last + 60.0);
}

// The spacing is stamped by success alone, so none of the three failures may store a time.
TEST_F(CloudSaveSpacingTest, AManualSaveThatFailsLeavesTheNextOneFree) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        size_t popups;  // the failure's own
    };
    const Case cases[] = {{"refused", ScriptedReply::Refused("korvane_champs_checking_server"), 1},
                          {"no connection", ScriptedReply::Empty(), 1},
                          {"SE", ScriptedReply::ServerSE(), 0}};
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popups.clear();
        server->script("game_cloud_save", c.reply);
        save(false);
        untilEnded(1);
        // The clock is not set forward between the cases, so each save reaching the server shows
        // that the failure before it imposed no wait.
        EXPECT_EQ(savesReceived(), ++sent);
        EXPECT_EQ(popups.size(), c.popups);
        for (const std::string& popup : popups) EXPECT_NE(popup, "Server|saved");
        EXPECT_EQ(lastManualSave(), 0.0);
    }
    // The next press goes at once.
    save(false);
    untilEnded(1);
    EXPECT_EQ(savesReceived(), sent + 1);
}

TEST_F(CloudSaveSpacingTest, ADisconnectedClockRefusesEverySaveWithoutStamping) {
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    for (const bool force : {true, false}) {
        // Cleared on each pass, so the message checked below comes from this call and not from the
        // one before.
        SC_ErrorMessage::Ins().errorMessage.clear();
        save(force);
        EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, "retry");
        EXPECT_EQ(SC_ErrorMessage::Ins().showTImer, 3.0f);
    }
    frames(5);
    EXPECT_EQ(savesReceived(), 0);
    EXPECT_EQ(QVServerAction::Ins().dForceCloudSaveTimeSec, 0.0);
    EXPECT_TRUE(popups.empty());

    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
    // The clock has not been set forward since the refused forced save. Had that one left a stamp,
    // this save would fall within its three seconds and be dropped.
    save(true);
    untilEnded(1);
    EXPECT_EQ(savesReceived(), 1);
}

TEST_F(CloudSaveSpacingTest, TheGateStopsASaveAfterItsStampButBeforeItIsSent) {
    QVServerAction& sa = QVServerAction::Ins();
    // SetUp() has already passed the start check, so the flag is taken back to close the gate.
    sa.IS_START_CHECKER_SUCCESS = false;
    const double t0 = now();
    save(true);
    // The stamp of the forced save does not hold back a manual one: the two spacings are separate,
    // so this call reaches the gate too and shows the second popup.
    save(false);
    frames(5);
    EXPECT_EQ(savesReceived(), 0);
    EXPECT_EQ(popups, (std::vector<std::string>{"Server|not validated", "Server|not validated"}));
    EXPECT_EQ(sa.dForceCloudSaveTimeSec, t0) << "a refused forced save still holds off the next";
    EXPECT_EQ(lastManualSave(), 0.0);
    EXPECT_EQ(savesEnded(), 0) << "no task got past the gate";
}

TEST_F(CloudSaveSpacingTest, SavesInFlightEachHandleTheirOwnReply) {
    // The forced save's refusal arrives after the manual save's success.
    server->script("game_cloud_save", ScriptedReply::Refused("korvane_champs_checking_server").after(300));
    save(true);
    // Waits until the server has the forced save, so that the delayed refusal is spent on it. Sent
    // together, the manual save could take the scripted reply instead.
    ASSERT_TRUE(framesUntil([this] { return savesReceived() == 1; }));
    save(false);
    untilEnded(2);
    EXPECT_EQ(savesReceived(), 2);
    ASSERT_EQ(popups.size(), 2u);
    // Popups appear in the order of the replies, not of the calls, so the manual save comes first.
    // The forced save, silent when it succeeds, does report its refusal.
    EXPECT_EQ(popups[0], "Server|saved");
    EXPECT_NE(popups[1], "Server|saved");
    // The refusal that arrived last belongs to the other save and must not undo the stamp of this
    // one.
    EXPECT_GT(lastManualSave(), 0.0);
}

}  // namespace
