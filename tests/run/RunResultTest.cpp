// Given the game's scene with a run on stand-in rooms, when the run ends, then
// the result shows the bar and the loot, a touch (once allowed) returns to the
// lobby and grants the experience and the loot exactly once, even when the
// application ends while the result shows or half-way through the grant.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "catalogue/DB_Item.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "enemies/Monster.h"
#include "enemies/SC_ItemDrop.h"
#include "engine/GameObject.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "harness/UIHarness.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerTitle.h"
#include "lobby/UI_PopUp.h"
#include "platform/OS_Support.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUpPlayingResult.h"
#include "run/UIManagerPlay.h"
#include "support/PngImage.h"
#include "support/RoomChainFixture.h"

using ui_harness::UIHarness;

namespace {

using P = DB_PlayerGameData;
using Q = QVConfig;

const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kResult =
    kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups/PopUpPlayingResult";
const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
constexpr int32_t kCoin = DB_Item::ITEM_TYPE_COIN;

AcheiveItem Goods(int32_t code, int32_t value) {
    return AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, code, value);
}

ui_harness::HarnessOptions WithTitle() {
    ui_harness::HarnessOptions o;
    o.titleScreen = true;
    return o;
}

class RunResultTest : public testing::Test {
  protected:
    void SetUp() override { Launch(); }
    void TearDown() override {
        P::isLoaded = false;
        ui.reset();
    }
    // A fresh scene and stores, with stand-in rooms for every stage path of chapter row 0.
    void Launch() {
        P::isLoaded = false;
        ui.reset();
        ui.emplace();
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
        for (const std::string& stagePath : chapter.chapterStagePath)
            for (const char* variant : {"_A", "_B", "_C"}) {
                const std::string path = stagePath + variant;
                const std::string name = path.substr(path.rfind('/') + 1);
                ui->scene().registerTemplate(path, [name](engine::Scene& s, engine::GameObject* parent) {
                    return testing_support::RoomChainTest::BuildRoom(s, parent, name, {.monsters = 1});
                });
            }
    }

    // What the lobby's run start does with the screens.
    BattleMain& StartRun() {
        P::isLoaded = true;
        ui->find("UI Root/Title").SetActive(false);
        ui->find(kPlay).SetActive(true);
        BattleMain& battle = *P::Ins().BM;
        EXPECT_TRUE(battle.BattleStart(false, 0, BattleMain::BATTLE_MODE::NORMAL));
        ui->frames(2);
        return battle;
    }
    // A run that ends with this loot; past the first three results the tip stays away.
    BattleMain& EndRun(const std::vector<AcheiveItem>& loot, int32_t results = 3) {
        BattleMain& battle = StartRun();
        P::Ins().DieCnt(results);
        for (const AcheiveItem& item : loot) battle.InGameGetDropItem(item);
        battle.GameOver();
        return battle;
    }
    // The same, granting `exp` instead of the battle's 100.
    void EndRunGranting(int32_t exp) {
        BattleMain& battle = StartRun();
        P::Ins().DieCnt(3);
        result().ShowPopUp(battle.playingAcheiveItemList, exp, false);
    }
    PopUpPlayingResult& result() const { return ui->get<PopUpPlayingResult>(kResult); }
    bool ResultShows() const { return ui->active(kResult); }
    // A finger down on the result and kept there.
    void HoldFinger() { ui->touchDown({0, -200}); }
    void Touch() {
        ui->touchDown({0, -200});
        ui->touchUp({0, -200});
    }
    // The bar has come to rest (after its level-ups), so a touch closes.
    void UntilClosingAllowed() {
        ASSERT_TRUE(ui->framesUntil([&] { return result().resultExpTimer > 1; }, int64_t{60} * 60));
    }
    bool Saved(std::string_view KEY) { return ui->profileStore().saved().contains("U1" + std::string(KEY)); }

    // The process ends; the next launch finds only what was saved, and boots into the lobby.
    void Relaunch() {
        const auto saved = ui->profileStore().saved();
        P::isLoaded = false;
        ui.reset();
        ui.emplace(WithTitle());
        engine::MemoryPreferencesStore& store = ui->profileStore();
        for (const auto& [key, value] : saved)
            std::visit(
                [&, k = key](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int32_t>)
                        store.setInt(k, v);
                    else if constexpr (std::is_same_v<V, int64_t>)
                        store.setLong(k, v);
                    else if constexpr (std::is_same_v<V, float>)
                        store.setFloat(k, v);
                    else if constexpr (std::is_same_v<V, double>)
                        store.setDouble(k, v);
                    else if constexpr (std::is_same_v<V, bool>)
                        store.setBool(k, v);
                    else
                        store.setString(k, v);
                },
                value);
        store.setString(OS_Support::PREF_UID, "U1");  // the device signed in before, as this account
        store.save();
        BootGame(ui->scene());
        ASSERT_TRUE(ui->framesUntil([] { return P::isLoaded && UIManagerTitle::Ins() == nullptr; },
                                    int64_t{60} * 60));
        ui->frames(5);
    }

    std::optional<UIHarness> ui;
};

TEST_F(RunResultTest, TheBarFillsTwiceAndOnlyATouchOnceAllowedClosesAndGrants) {
    EndRunGranting(250);  // from level 1 with 0 in the level
    PopUpPlayingResult& popup = result();
    ASSERT_TRUE(ResultShows());
    EXPECT_EQ(ui->plainText(kResult + "/UserLevelBadge/Label_Result_User_Level"), "1");

    Touch();  // before the bar timer reaches 0.2: ignored
    EXPECT_TRUE(ResultShows());
    std::vector<std::string> levels;
    while (ResultShows() && !ui->active(kResult + "/Obj_TapCloset") && levels.size() < 5000) {
        ui->frames(1);
        const std::string shown = ui->plainText(kResult + "/UserLevelBadge/Label_Result_User_Level");
        if (levels.empty() || levels.back() != shown) levels.push_back(shown);
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "2", "3"}));
    ui->seconds(10);  // the bar comes to rest
    EXPECT_EQ(popup.nowLevel, 3);
    EXPECT_DOUBLE_EQ(popup.nowLevelExp, 30.0);
    EXPECT_EQ(popup.needExp, 144);
    EXPECT_FLOAT_EQ(ui->get<engine::UIProgressBar>(kResult + "/Slider_User_Exp").value, 30.0f / 144.0f);
    EXPECT_EQ(ui->plainText(kResult + "/Obj_TapCloset/Label_Result_Tap_Close/Label_Tap"), TD::Ins().TAP_EXIT);

    Touch();
    EXPECT_FALSE(ResultShows());
    EXPECT_TRUE(ui->active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_EQ(P::Ins().USER_EXP(), 250);
    EXPECT_EQ(P::Ins().getUserLevel(), 3);
}

TEST_F(RunResultTest, AHeldFingerClosesOnTheFirstAllowedFrameAndALootlessRunStillGrants100) {
    EndRun({});
    HoldFinger();
    int frames = 0;
    while (ResultShows() && frames < 60 * 30) {
        ui->frames(1);
        ++frames;
        if (ResultShows()) {
            EXPECT_LT(result().resultExpTimer, PopUpPlayingResult::CLOSE_ALLOWED_TIMER);
        }
    }
    EXPECT_FALSE(ResultShows());
    EXPECT_NEAR(frames, 0.2 / 0.1 * 60, 2) << "two seconds of bar";
    EXPECT_TRUE(ui->find(kResult + "/Obj_ResultItemGrid").children().empty()) << "no loot, no cells";
    EXPECT_EQ(P::Ins().USER_EXP(), 100);
    EXPECT_FALSE(Saved(PopUpPlayingResult::KEY_RESULT_PLUS_EXP)) << "granted, no longer pending";
}

TEST_F(RunResultTest, TheChapterZeroTipOnTheFirstResultsBlocksClosingUntilDismissed) {
    EndRun({Goods(kCoin, 40)}, 0);
    ASSERT_EQ(UI_PopUp::iPopUpCnt, 1);
    EXPECT_EQ(ui->labelText("UI Root/UI_POPUP/Label_Message"), "[ffff55]" + TD::Ins().GAME_TIPS.front());
    UntilClosingAllowed();
    HoldFinger();
    ui->frames(3);
    EXPECT_TRUE(ResultShows()) << "the tip is open";
    EXPECT_EQ(ui->find(kResult + "/Obj_ResultItemGrid").children().size(), 1u) << "the coins' cell";
    ui->touchUp({0, -200});
    ui->tap("UI Root/UI_POPUP/gridButtons/Button_OK");
    Touch();
    EXPECT_EQ(UI_PopUp::iPopUpCnt, 0);
    EXPECT_FALSE(ResultShows());
    EXPECT_EQ(P::Ins().DieCnt(), 1);
}

TEST_F(RunResultTest, TheRatingPromptReadsTheReachedRoomBeforeTheBattleIsSwitchedOff) {
    struct Case {
        int32_t plays, stage, status;
        bool opens;
    };
    const Case cases[] = {{3, 15, 9, true}, {3, 15, 10, false}, {3, 14, 9, false}, {2, 15, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plays << " plays, stage " << c.stage << ", status " << c.status);
        Launch();
        BattleMain& battle = StartRun();
        P::Ins().PlayCnt(c.plays);
        P::Ins().SetPrefInt(Q::USER_GAME_RATE_STATUS, c.status);
        battle.chapterController->clearStage = c.stage;
        UIManagerPlay::Ins()->PressButton_GotoMain(false);
        EXPECT_EQ(UIManagerMain::Ins()->Panel_Main_Rate->activeInHierarchy(), c.opens);
    }
}

TEST_F(RunResultTest, HomeKeepsTheCheckpointAndClosingTheResultRemovesIt) {
    StartRun();
    ASSERT_TRUE(P::Ins().GetPrefBool(Q::USER_GAME_IS_PLAYING, false));
    UIManagerPlay::Ins()->PressButton_GotoMain(true);
    EXPECT_TRUE(ui->active(kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet"));
    EXPECT_FALSE(ui->activeSelf("BattleMain"));
    EXPECT_TRUE(Saved(Q::USER_GAME_IS_PLAYING_STAGE));
    EXPECT_TRUE(P::Ins().GetPrefBool(Q::USER_GAME_IS_PLAYING, false)) << "the lobby offers to continue";

    EndRun({});
    EXPECT_FALSE(P::Ins().GetPrefBool(Q::USER_GAME_IS_PLAYING, false)) << "cleared when the result opens";
    UntilClosingAllowed();
    Touch();
    EXPECT_FALSE(Saved(Q::USER_GAME_IS_PLAYING));
    EXPECT_FALSE(Saved(Q::USER_GAME_IS_PLAYING_STAGE));
}

TEST_F(RunResultTest, PickupsThatLandLateOrAreStillFlyingAtTheCloseAreGranted) {
    BattleMain& battle = EndRun({Goods(kCoin, 10)});
    const int32_t coins = P::Ins().getCoin();
    ChapterController& chain = *battle.chapterController;
    const auto fly = [&](int32_t gold) {
        chain.ItemDropGold({1, 1, 0}, 1.0f, gold);
        chain.ChapterStageClear();
    };
    // Lands while the result shows: kept pending in the save of its arrival.
    fly(7);
    ASSERT_TRUE(ui->framesUntil([&] { return chain.dropItemList.empty(); }, 600));
    const auto pending =
        ui->profileStore().saved().at("U1" + std::string(PopUpPlayingResult::KEY_RESULT_LIST));
    EXPECT_NE(std::get<std::string>(pending).find("\"value\":17"), std::string::npos)
        << std::get<std::string>(pending);

    // Still in the air when the finger comes down: time stands still for the world.
    ui->setTimeScale(0);
    fly(5);
    UntilClosingAllowed();
    ASSERT_FALSE(chain.dropItemList.empty());
    Touch();
    EXPECT_FALSE(ResultShows());
    EXPECT_EQ(P::Ins().getCoin(), coins + 22);
}

TEST_F(RunResultTest, APickupWhoseFlightEndsAsTheResultClosesCountsOnceWhereverItLies) {
    // The close lands every pickup still flying, but a destroy takes effect only
    // at the end of the frame: a pickup whose object stays active there (not
    // under the battle, which the close switches off) finishes its own flight
    // in that same frame.
    BattleMain& battle = StartRun();
    P::Ins().DieCnt(3);
    ChapterController& chain = *battle.chapterController;
    // A kill that leaves two pickups (experience and a kit) and clears the room.
    DB_Chapter& table = DB_Chapter::Ins();
    std::vector<DropItem>& drops = table.CHAPTER_DROP_ITEM_LIST.at(0);
    const std::vector<DropItem> tableDrops = drops;
    drops = {{DB_Chapter::DROP_TARGET_MONSTER, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0},
             {DB_Chapter::DROP_TARGET_MONSTER, DB_Chapter::DROP_ITEM_RECOVERY_KIT, 1.0f, 0, 0}};
    chain.ChapterItemDropSetting();
    static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
    for (const engine::Ref<Monster>& m : chain.GetStage(chain.nowStage)->getStageMonsters())
        m->Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    drops = tableDrops;
    chain.ItemDropGold({2, 1, 0}, 1.0f, 11);  // coins of 10 and 1
    ASSERT_EQ(chain.dropItemList.size(), 4u);
    // And one of a kind outside the table.
    engine::GameObject* kept = ui->scene().CreateGameObject("KeptActive");
    auto* unknown = ui->scene().CreateGameObject("Unknown", kept)->AddComponent<SC_ItemDrop>();
    unknown->Init(static_cast<SC_ItemDrop::ITEM_DROP>(45), 3, false);
    chain.dropItemList.emplace_back(unknown);
    chain.ChapterStageClear();
    for (const auto& drop : chain.dropItemList) {
        drop->gameObject().setParent(kept, true);
        drop->isEnd = true;
        drop->startPos = drop->transform().position();
        drop->acc = 1;
        drop->moveFloat = 0.999f;  // one step of the next frame that moves lands it
    }
    battle.scHero->finalStat.addGoldDropIncrease = 0.5f;  // 10 + 5 and 1 + 0 (a half to even)
    const int32_t coins = P::Ins().getCoin();
    const int32_t kits = P::Ins().getResurectionKit();

    ui->setTimeScale(0);  // the world stands still while the result shows
    battle.GameOver();
    UntilClosingAllowed();
    ASSERT_EQ(chain.dropItemList.size(), 5u);
    ui->setTimeScale(1);
    Touch();

    std::map<int32_t, std::vector<int32_t>> loot;  // values by item code
    for (const AcheiveItem& item : battle.playingAcheiveItemList)
        loot[item.acheiveItemSubType].push_back(item.value);
    EXPECT_EQ(loot,
              (std::map<int32_t, std::vector<int32_t>>{
                  {kCoin, {16}}, {DB_Item::ITEM_TYPE_EXP, {0}}, {DB_Item::ITEM_TYPE_RESURRECTION_KIT, {1}}}));
    EXPECT_EQ(P::Ins().getCoin(), coins + 16);
    EXPECT_EQ(P::Ins().getResurectionKit(), kits + 1);
}

TEST_F(RunResultTest, AnApplicationEndedWhileTheResultShowsGrantsItOnceAtTheNextStart) {
    EndRun({Goods(kCoin, 50)});
    const int32_t coins = P::Ins().getCoin();
    ASSERT_TRUE(Saved(PopUpPlayingResult::KEY_RESULT_LIST));

    Relaunch();
    EXPECT_EQ(P::Ins().USER_EXP(), 100);
    EXPECT_EQ(P::Ins().getCoin(), coins + 50);
    EXPECT_TRUE(ui->active("UI Root/PopUpAcheiveItem")) << "the acquired items show";
    EXPECT_FALSE(Saved(PopUpPlayingResult::KEY_RESULT_LIST));
    EXPECT_FALSE(Saved(Q::USER_GAME_IS_PLAYING_STAGE));

    Relaunch();
    EXPECT_EQ(P::Ins().USER_EXP(), 100) << "granted once";
    EXPECT_EQ(P::Ins().getCoin(), coins + 50);
}

TEST_F(RunResultTest, AGrantWhoseSaveFailsLeavesTheResultPendingAndTheRestartGrantsItOnce) {
    EndRun({Goods(kCoin, 50)});
    const int32_t coins = P::Ins().getCoin();
    UntilClosingAllowed();
    ui->profileStore().setSaveFails(true);  // the grant and the removal never reach the disk
    Touch();
    ASSERT_FALSE(ResultShows());

    Relaunch();
    EXPECT_EQ(P::Ins().USER_EXP(), 100);
    EXPECT_EQ(P::Ins().getCoin(), coins + 50);
    Relaunch();
    EXPECT_EQ(P::Ins().USER_EXP(), 100) << "granted once";
    EXPECT_EQ(P::Ins().getCoin(), coins + 50);
}

TEST_F(RunResultTest, AStoredLootThatDoesNotReadIsKeptAsideAndTheExperienceStillGranted) {
    EndRun({Goods(kCoin, 50)});
    const int32_t coins = P::Ins().getCoin();
    P::Ins().SetPrefString(PopUpPlayingResult::KEY_RESULT_LIST, "[{\"ItemType\":");

    Relaunch();
    EXPECT_EQ(P::Ins().USER_EXP(), 100);
    EXPECT_EQ(P::Ins().getCoin(), coins);
    EXPECT_EQ(P::Ins().GetPrefString(std::string(PopUpPlayingResult::KEY_RESULT_LIST) + "_BACKUP", ""),
              "[{\"ItemType\":");
    EXPECT_FALSE(Saved(PopUpPlayingResult::KEY_RESULT_LIST));
}

TEST_F(RunResultTest, TheOpenResultIsDrawnWithItsLootOnTheScreen) {
    if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
    EndRun({Goods(kCoin, 350), Goods(DB_Item::ITEM_TYPE_GEM, 12), Goods(DB_Item::ITEM_TYPE_SCROLL_RING, 2),
            Goods(DB_Item::ITEM_TYPE_PLAYING_BASIC_WAEPON_01_CODE, 1)});
    ui->seconds(4);
    EXPECT_EQ(ui->find(kResult + "/Obj_ResultItemGrid").children().size(), 4u);
    EXPECT_TRUE(ui->active(kResult + "/Slider_User_Exp"));
    EXPECT_EQ(ui->plainText(kResult + "/Label_Result_Clear_Chaper"), TD::Ins().CHAPTER + " 1");

    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/run_result.png";
    std::remove(file.c_str());
    ui->screenshot(file);
    testing_support::PngImage img(file);
    EXPECT_TRUE(img.loaded()) << file;
}

// The reached stage reads on what lies behind it: the popup's frame, or the
// glow of a new record.
TEST_F(RunResultTest, TheReachedStageReadsOnTheFrameAndOnTheNewRecordGlow) {
    if (!engine::fonts().provides(U'1')) GTEST_SKIP() << "no font installed";
    for (const bool newRecord : {false, true}) {
        SCOPED_TRACE(newRecord ? "new record" : "no record");
        Launch();
        BattleMain& battle = StartRun();
        P::Ins().DieCnt(3);
        if (newRecord) battle.chapterController->clearStage = 1;  // past the chapter's stored best
        battle.GameOver();
        ui->seconds(1);
        ASSERT_EQ(ui->active(kResult + "/Obj_NewSocreEff"), newRecord);
        const std::string stage = kResult + "/Label_Result_Clear_Stage";
        ASSERT_EQ(ui->plainText(stage), newRecord ? "1" : "0");

        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/run_result_stage.png";
        std::remove(file.c_str());
        ui->screenshot(file);
        testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << file;
        // The ground beside the digit, inside the glow when it shows.
        const engine::Vec2 at = ui->position(stage);
        const uint32_t ground = img.at(static_cast<int>(at.x) + 640 - 150, 360 - static_cast<int>(at.y));
        const engine::Color& c = ui->get<engine::UILabel>(stage).color;
        const uint32_t ink = testing_support::PngImage::rgb(c.r, c.g, c.b);
        EXPECT_GE(testing_support::PngImage::contrast(ink, ground), 4.5)
            << std::hex << "ink " << ink << " on " << ground;
    }
}

}  // namespace
