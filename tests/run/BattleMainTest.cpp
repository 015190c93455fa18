// Given the room chain fixture with the battle's HUD, when runs are started,
// restored, reset and ended, then the battle controller lays the chain out
// where the run is, restores exactly what the checkpoint holds, keeps a fresh
// run's checkpoint its own, collects loot by item code, ends a run once, and
// its labels read as the player sees them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Item.h"
#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "run/BattleMain.h"
#include "run/PopUpPlayingRouletteRobot.h"
#include "run/SC_MiniMap.h"
#include "support/LogCapture.h"
#include "support/RoomChainFixture.h"

namespace {

using Q = QVConfig;
using Mode = BattleMain::BATTLE_MODE;
using Passive = SkillSystem::PassiveSkillSkills;
using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

// Arguments for AcheiveItem: GOODS goes first as the kind, COIN second as the item code by which
// loot is merged.
constexpr int32_t COIN = DB_Item::ITEM_TYPE_COIN;
constexpr int32_t GOODS = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;

// Runs the controller on stores that outlive the scene. A test can therefore drop everything in
// memory with Restart and see what a checkpoint really holds.
class BattleMainTest : public testing_support::RoomChainTest {
  protected:
    // The loaded flag goes up after the scene is built. It is static, so Restart, which calls
    // Build alone, finds it already set.
    void SetUp() override {
        Build();
        DB_PlayerGameData::isLoaded = true;
    }
    // The flag and the catalogue outlive the fixture object, so they are put back here or the next
    // test would inherit them. The base class tears down last.
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        catalogue_testing::ForgetCatalogue();
        RoomChainTest::TearDown();
    }
    // The fixture's scene, rooms of chapters 0 and 1 and the HUD.
    void Build() {
        // Serves both the first set-up and every Restart. The base set-up runs again each time, so
        // a test must copy the values it needs beforehand and reach the objects through the
        // fixture's members afterwards.
        RoomChainTest::SetUp();
        catalogue_testing::ForgetCatalogue();
        RegisterChapter(0, {.monsters = 1});
        RegisterChapter(1, {.monsters = 1});
        // The controller's HUD members are wired by hand, because no scene file supplies them
        // here.
        battleMain->Label_HeroHP = Label("Label_HeroHP");
        battleMain->Label_InGame_Looting_Gold = Label("Label_InGame_Looting_Gold");
        battleMain->progressBarHeroHP = Bar("progressBarHeroHP");
        battleMain->progressBarHeroShieldPoint = Bar("progressBarHeroShieldPoint");
        battleMain->progressBarBossHP = Bar("progressBarBossHP");
        engine::GameObject* rouletteObject = scene().CreateGameObject("PopUpPlayingRouletteRobot");
        // The popup starts hidden, so its active state later tells whether BattleStart opened it.
        rouletteObject->SetActive(false);
        roulette = rouletteObject->AddComponent<PopUpPlayingRouletteRobot>();
        battleMain->popUpPlayingRoulette = roulette;
    }
    // The app ends and starts again on the same store: only what was saved is left.
    void Restart() {
        // Both stores are reopened before the scene is built, so the new controller can find
        // nothing that was set but not saved.
        store.reopen();
        plain.reopen();
        Build();
    }
    engine::UILabel* Label(const std::string& name) {
        return scene().CreateGameObject(name)->AddComponent<engine::UILabel>();
    }
    engine::UIProgressBar* Bar(const std::string& name) {
        return scene().CreateGameObject(name)->AddComponent<engine::UIProgressBar>();
    }
    void Learn(Passive id) {
        std::shared_ptr<SkillSystem::SkillBase> skill =
            DB_Skill::getPassiveSkillBase(static_cast<int32_t>(id));
        // A missing definition fails here and returns before a null skill reaches the controller.
        ASSERT_TRUE(skill) << static_cast<int32_t>(id);
        battleMain->InGameSkillLearn(skill, true, false);
    }
    // Looks at what was saved, not at the live values. A key that was not saved gives nullopt,
    // which differs from a saved 0, and a value of another type makes std::get throw.
    std::optional<int32_t> SavedInt(std::string_view KEY) const {
        auto it = store.saved().find(key(KEY));
        if (it == store.saved().end()) return std::nullopt;
        return std::get<int32_t>(it->second);
    }
    // Unlike SavedInt, this goes through the profile and gives 0 for a missing key. It supplies
    // the stage argument when a test continues a run.
    int32_t StoredStage() { return profile().GetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0); }

    PopUpPlayingRouletteRobot* roulette = nullptr;
};

// ---- Starting a run -------------------------------------------------------------------

TEST_F(BattleMainTest, AStartIsFreshOrRestoredByModeAndOpensTheChapterOpening) {
    enum class Opening { None, Blessing, Roulette };
    // The stored run comes back just for isLoad in NORMAL mode; HARDCORE and HELL start fresh even
    // when asked to load. A restored run shows no opening. Among fresh starts, chapter 1 opens the
    // roulette even with a blessing, and chapter 0 opens the blessing if there is one.
    struct Case {
        bool isLoad;
        int32_t stage;
        Mode mode;
        int32_t chapter, blessing;
        bool restored;
        int32_t clearStage;
        Opening opening;
    } cases[] = {
        {false, 0, Mode::NORMAL, 0, 0, false, 0, Opening::None},
        {false, 5, Mode::NORMAL, 0, 1, false, 5, Opening::Blessing},
        {true, 3, Mode::NORMAL, 0, 1, true, 3, Opening::None},
        {true, 7, Mode::HARDCORE, 0, 0, false, 0, Opening::None},
        {true, 7, Mode::HELL, 0, 1, false, 0, Opening::Blessing},
        {false, 0, Mode::NORMAL, 1, 0, false, 0, Opening::Roulette},
        {true, 3, Mode::NORMAL, 1, 1, true, 3, Opening::None},
        {false, 0, Mode::HARDCORE, 1, 1, false, 0, Opening::Roulette},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "isLoad " << c.isLoad << " stage " << c.stage << " mode "
                                        << static_cast<int>(c.mode) << " chapter " << c.chapter);
        // A stored run at stage 3, level 4, with 40 coins; the run flag off.
        store.setInt(key(Q::USER_GAME_IS_PLAYING_STAGE), 3);
        // Level 4 and HP 321 differ from a fresh hero's 1 and 600, so the checks below can tell a
        // restore from a fresh start.
        store.setInt(key(Q::USER_GAME_IS_PLAYING_LEVEL), 4);
        store.setInt(key(Q::USER_GAME_IS_PLAYING_HP), 321);
        store.setString(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM),
                        R"([{"ItemType":100000000,"acheiveItemType":0,"value":40}])");
        // Starting from false shows who raises the flag: a fresh start does, while a restored one
        // leaves it as it found it.
        store.setBool(key(Q::USER_GAME_IS_PLAYING), false);
        store.save();
        profile().setSelectedChapter(c.chapter);
        profile().setUserTalentBlessing(c.blessing);
        // The rows share one scene, so a popup opened by an earlier row has to be closed before
        // the next start.
        popup->gameObject().SetActive(false);
        roulette->gameObject().SetActive(false);

        ASSERT_TRUE(battleMain->BattleStart(c.isLoad, c.stage, c.mode));
        EXPECT_TRUE(battleMain->gameObject().activeSelf());
        EXPECT_EQ(hero->heroLevel, c.restored ? 4 : 1);
        EXPECT_EQ(hero->finalStat.hp, c.restored ? 321.0f : 600.0f);
        EXPECT_EQ(battleMain->playingAcheiveItemList.size(), c.restored ? 1u : 0u);
        // clearStage is the last finished room and the other two follow from it: a run restored at
        // 3 fights room 4 with room 5 next.
        EXPECT_EQ(chain->clearStage, c.clearStage);
        EXPECT_EQ(chain->nowStage, c.clearStage + 1);
        EXPECT_EQ(chain->nextStage, c.clearStage + 2);
        EXPECT_EQ(popup->gameObject().activeSelf(), c.opening == Opening::Blessing);
        EXPECT_EQ(roulette->gameObject().activeSelf(), c.opening == Opening::Roulette);
        EXPECT_EQ(profile().GetPrefBool(Q::USER_GAME_IS_PLAYING, false), !c.restored) << "the run flag";
        if (!c.restored) {
            // Also holds for the row that starts fresh at stage 5: the chain is laid out from 5,
            // but the new checkpoint begins at 0.
            EXPECT_EQ(StoredStage(), 0) << "a fresh run's own checkpoint";
        }
    }
}

TEST_F(BattleMainTest, AStoredStageOutsideTheChapterIsKeptAsideAndTheRunStartsFresh) {
    // Valid stages run from 0 to last - 1. The loop tries one below the range, the first value
    // above it and one far beyond.
    const int32_t last = DB_Chapter::Ins().SelectedChapter().totlaStageCnt;
    for (int32_t stage : {-1, last, last + 50}) {
        SCOPED_TRACE(stage);
        store.setInt(key(Q::USER_GAME_IS_PLAYING_STAGE), stage);
        store.setInt(key(Q::USER_GAME_IS_PLAYING_LEVEL), 4);
        store.setString(key(Q::USER_GAME_IS_PLAYING_LEARN_SKILL),
                        R"([{"skill_ID":-113799914,"skillLevel":1}])");
        store.save();
        // A new capture for each stage, so a message from an earlier round cannot satisfy the
        // check.
        testing_support::LogCapture log;

        ASSERT_TRUE(battleMain->BattleStart(true, stage, Mode::NORMAL));
        EXPECT_TRUE(log.contains("stored stage " + std::to_string(stage) + " lies outside rooms 0 to " +
                                 std::to_string(last - 1)));
        EXPECT_EQ(chain->clearStage, 0);
        EXPECT_EQ(hero->heroLevel, 1);
        EXPECT_TRUE(battleMain->InGamelearnedSkillList.empty());
        // The rejected values move to keys with the suffix _BACKUP, the bad stage included, before
        // the fresh run writes its own checkpoint over the original keys.
        EXPECT_EQ(SavedInt(std::string(Q::USER_GAME_IS_PLAYING_STAGE) + "_BACKUP"), stage);
        EXPECT_EQ(SavedInt(std::string(Q::USER_GAME_IS_PLAYING_LEVEL) + "_BACKUP"), 4);
        EXPECT_EQ(store.getString(key(std::string(Q::USER_GAME_IS_PLAYING_LEARN_SKILL) + "_BACKUP"), ""),
                  R"([{"skill_ID":-113799914,"skillLevel":1}])");
        // The original key now belongs to the fresh run, so the next continue does not meet the
        // bad stage again.
        EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_STAGE), 0);
    }
}

TEST_F(BattleMainTest, AChainThatCannotBeLaidOutStopsTheStart) {
    testing_support::LogCapture log;
    // A stage passed to a fresh start is not replaced by 0 when the chain cannot be laid out from
    // it. BattleStart returns false and the controller stays inactive, so a caller has to look at
    // the result.
    EXPECT_FALSE(battleMain->BattleStart(false, 40, Mode::NORMAL));
    EXPECT_FALSE(battleMain->gameObject().activeSelf());
    EXPECT_TRUE(log.contains("the run does not start"));
}

// ---- Restoring a run ------------------------------------------------------------------

TEST_F(BattleMainTest, AContinueAfterARestartBringsTheRunBackExactly) {
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    Learn(Passive::MAX_HP);  // max HP raised, healed by 120
    Learn(Passive::SHIELD);  // after it: a full shield of the raised max HP
    // Copied now, because Restart replaces the hero and the controller.
    const float maxHP = hero->finalStat.maxHP;
    const int32_t maxShield = battleMain->scheroMaxShieldPoint;
    ASSERT_GT(maxHP, 600.0f);
    // The shield is a fifth of the raised max HP, cut to a whole number as the cast does here.
    ASSERT_EQ(maxShield, static_cast<int32_t>(maxHP * 0.2f));
    // HP and shield are set below their maximum so that a heal or refill during the restore would
    // show.
    hero->finalStat.hp = 500;
    battleMain->setHeroShieldPoint(100);
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 30));
    hero->Level(3);
    hero->heroExperience = 25.5f;
    hero->skillPoint = 1;
    // The room progress is set by hand instead of being fought for; the save on the next line
    // takes it along.
    chain->clearStage = 2;
    // Everything the continued run may know is written by this call. Restart discards whatever was
    // not saved.
    battleMain->GameDataTempSave();

    Restart();
    ASSERT_TRUE(battleMain->BattleStart(true, StoredStage(), Mode::NORMAL));

    ASSERT_EQ(battleMain->playingAcheiveItemList.size(), 1u);
    EXPECT_EQ(battleMain->playingAcheiveItemList[0].value, 30);
    ASSERT_EQ(battleMain->InGamelearnedSkillList.size(), 2u);
    // The order of the list counts as much as its content: MAX_HP has to be applied before SHIELD,
    // or the shield would be a fifth of 600.
    EXPECT_EQ(battleMain->InGamelearnedSkillList[0]->skill_ID, static_cast<int32_t>(Passive::MAX_HP));
    EXPECT_EQ(battleMain->InGamelearnedSkillList[1]->skill_ID, static_cast<int32_t>(Passive::SHIELD));
    EXPECT_EQ(hero->heroLevel, 3);
    EXPECT_EQ(hero->heroExperience, 25.5f);
    EXPECT_EQ(hero->skillPoint, 0) << "the restored point is spent on the fought room's choice";
    EXPECT_EQ(popup->shownType, PopUp_PlayingSkill::PlayingSkillType::LEVEL_UP);
    EXPECT_EQ(popup->shownLevel, 3);
    EXPECT_EQ(hero->finalStat.maxHP, maxHP);
    EXPECT_EQ(hero->finalStat.hp, 500.0f) << "no heal on the way back";
    EXPECT_EQ(battleMain->getHeroShieldPoint(), 100.0f);
    EXPECT_EQ(battleMain->scheroMaxShieldPoint, maxShield)
        << "the shield skill reads the max HP its predecessors raised, as in the run (not 600's 120)";
    EXPECT_EQ(chain->clearStage, 2);
    // The restore must not write values back that it computed on the way, such as a healed HP or a
    // full shield.
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_HP), 500) << "the checkpoint keeps its own HP";
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT), 100) << "and its own shield";

    // Every loss saves and every regain restores. Repeating the pair exposes errors that add up,
    // such as MAX_HP healing 120 in each cycle.
    for (int cycle = 0; cycle < 3; ++cycle) {
        scene().SendApplicationFocus(false);
        scene().SendApplicationFocus(true);
    }
    Learn(Passive::ATTACK_01);  // a learning rebuilds every skill of the list
    EXPECT_EQ(hero->finalStat.hp, 500.0f) << "focus cycles and a learning heal nothing";
    EXPECT_EQ(battleMain->getHeroShieldPoint(), 100.0f);
}

TEST_F(BattleMainTest, TheMinimapShowsWhereTheRunStandsFromItsFirstFrame) {
    // Reads miniMap through the fixture at each call, so the same lambda works on the new scene
    // after Restart.
    const auto markers = [&] {
        std::vector<float> out;
        for (const auto& bar : miniMap->progressbarBossRoom) out.push_back(bar->value);
        return out;
    };
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    EXPECT_EQ(markers(), (std::vector<float>{1, 0, 0, 0})) << "a new run is at the first marker";
    EXPECT_EQ(miniMap->progressbarMinimap->value, 0);

    // Nine finished rooms put the run at the second marker, while the bar shows the share of the
    // whole chain: 9 / totalStage.
    chain->clearStage = 9;
    battleMain->GameDataTempSave();
    Restart();
    ASSERT_TRUE(battleMain->BattleStart(true, StoredStage(), Mode::NORMAL));
    EXPECT_EQ(markers(), (std::vector<float>{0, 1, 0, 0})) << "the boss room's marker of a run at stage 9";
    EXPECT_FLOAT_EQ(miniMap->progressbarMinimap->value, 9.0f / static_cast<float>(chain->totalStage))
        << "nine rooms done";
}

TEST_F(BattleMainTest, FocusLossSavesAndFocusRegainPutsTheSavedRunBack) {
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 12));
    hero->finalStat.hp = 410;
    scene().SendApplicationFocus(false);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_HP), 410);

    // These changes come after the save and have to disappear again when the focus returns.
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 5));
    hero->finalStat.hp = 100;
    scene().SendApplicationFocus(true);
    EXPECT_EQ(hero->finalStat.hp, 410.0f);
    ASSERT_EQ(battleMain->playingAcheiveItemList.size(), 1u);
    // The saved list replaces the live one. Keeping the later coins would give 17, and merging
    // both lists would give 29.
    EXPECT_EQ(battleMain->playingAcheiveItemList[0].value, 12);

    // Without a loaded profile the focus loss must not write, so the saved HP stays 410 and does
    // not become 90.
    DB_PlayerGameData::isLoaded = false;
    hero->finalStat.hp = 90;
    scene().SendApplicationFocus(false);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_HP), 410) << "nothing before the profile is loaded";
}

// A result left open when the app ended keeps that run's checkpoint in the store.
TEST_F(BattleMainTest, AFreshRunKeepsItsOwnCheckpointAfterAnEarlierRunsResultWasCutShort) {
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    // Leaves a checkpoint at stage 6 and level 5, the values that must not show up in the next
    // run.
    chain->clearStage = 6;
    hero->Level(5);
    battleMain->GameDataTempSave();
    battleMain->GameOver();
    profile().SetPrefBool(Q::USER_GAME_IS_PLAYING, false);  // as the result does when it opens

    Restart();  // the app ended while the result showed
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    // The restart follows directly on the start, so the values read below can have been written by
    // BattleStart alone.
    Restart();  // and the new run ended before its first checkpoint
    // Each key is checked by itself: one that the fresh start failed to write would still carry
    // the earlier run's value into a continue.
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_STAGE), 0);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_LEVEL), 1);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_HP), 600);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT), 0);
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_RESURRECTION),
              static_cast<int32_t>(Status::AVAILABLE_RESURRECTION));
    EXPECT_EQ(SavedInt(Q::USER_GAME_IS_PLAYING_SKILL_RESURRECTION),
              static_cast<int32_t>(Status::NON_RESURRECTION));
    EXPECT_EQ(SavedInt(Q::LEVEL_UP_AVAIALBLE_SKILL_CNT), 0);
    // The lists are stored as empty arrays, which overwrites the earlier run's entries.
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM), ""), "[]");
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_LEARN_SKILL), ""), "[]");

    ASSERT_TRUE(battleMain->BattleStart(true, StoredStage(), Mode::NORMAL));
    for (int room = 0; room < 3; ++room) ClearAndAdvance();  // each first clear writes the checkpoint
    const int32_t reached = StoredStage();
    // Three rooms were cleared, so the stage must have moved past 0 and yet stay below the 6 of
    // the earlier run.
    ASSERT_GE(reached, 1);
    ASSERT_LT(reached, 6) << "the earlier run's stage 6 is not this run's";
    Restart();
    ASSERT_TRUE(battleMain->BattleStart(true, StoredStage(), Mode::NORMAL));
    EXPECT_EQ(chain->clearStage, reached) << "the continue lays the chain out where this run was";
    EXPECT_EQ(hero->heroLevel, 1);
}

// ---- Resetting and ending a run ---------------------------------------------------------

TEST_F(BattleMainTest, AResetClearsTheRunAndEveryLearnedSkillFlag) {
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    Learn(Passive::SHIELD);
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 9));
    // The flags are set directly and not through skills, so the test depends on Reset alone and
    // also covers flags that no skill in the list would account for.
    battleMain->learnSkill_Drain = battleMain->learnSkill_InstantKill = battleMain->learnSkill_Explosion =
        true;
    battleMain->learnSkillPatienceAttackSpeed = battleMain->learnSkillPatienceMoveSpeed = true;
    // A rate, so its neutral value after the reset is 1 and not 0.
    battleMain->learnSkillRangedObjectSpeed = 0.85f;
    battleMain->passiveSkillStat.damage = 0.3f;
    hero->finalStat.hp = 10;
    hero->Level(6);

    battleMain->Reset();
    EXPECT_TRUE(battleMain->playingAcheiveItemList.empty());
    EXPECT_TRUE(battleMain->InGamelearnedSkillList.empty());
    EXPECT_EQ(battleMain->passiveSkillStat.damage, 0.0f);
    EXPECT_FALSE(battleMain->learnSkill_Shiled);
    EXPECT_FALSE(battleMain->learnSkill_Drain);
    EXPECT_FALSE(battleMain->learnSkill_InstantKill);
    EXPECT_FALSE(battleMain->learnSkill_Explosion);
    EXPECT_FALSE(battleMain->learnSkillPatienceAttackSpeed);
    EXPECT_FALSE(battleMain->learnSkillPatienceMoveSpeed);
    EXPECT_EQ(battleMain->learnSkillRangedObjectSpeed, 1.0f);
    EXPECT_EQ(battleMain->Label_InGame_Looting_Gold->text, "0");
    EXPECT_EQ(hero->heroLevel, 1);
    EXPECT_EQ(hero->finalStat.hp, 600.0f);
    // The two revivals reset to different states: the popup's is available in each new run, while
    // the skill's does not exist until RESURRECTION is learned.
    EXPECT_EQ(hero->resurrectionPopup, Status::AVAILABLE_RESURRECTION);
    EXPECT_EQ(hero->resurrectionSkill, Status::NON_RESURRECTION);
}

TEST_F(BattleMainTest, GameOverOpensOneResultPerRunAndKeepsTheLootInPlace) {
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 7));
    bool taskStopped = true;
    // The flag is passed as an argument because the lambda is a temporary. A captured reference
    // would be gone with it when the coroutine resumes, whereas parameters are kept in the
    // coroutine's frame.
    battleMain->StartCoroutine([](bool& stopped) -> engine::Task {
        co_await engine::WaitForSeconds(1);
        stopped = false;
    }(taskStopped));

    battleMain->GameOver();
    battleMain->GameOver();  // the hero falls as the last room clears
    // Longer than the task's wait of one second, so a task that was still alive would have cleared
    // the flag by now.
    seconds(2);
    EXPECT_TRUE(taskStopped) << "the run's tasks stop";
    EXPECT_EQ(result->shownCount, 1);
    EXPECT_EQ(result->resultPlusExp, 100);
    EXPECT_FALSE(result->shownAllClear);
    // The result points at the controller's own list, so that list must stay unchanged for as long
    // as the result is shown.
    ASSERT_EQ(result->acheiveItemList, &battleMain->playingAcheiveItemList) << "handed over, not copied";
    EXPECT_EQ(battleMain->playingAcheiveItemList.size(), 1u) << "kept until the next reset";

    battleMain->BattleEnd();
    EXPECT_FALSE(battleMain->gameObject().activeSelf());
    // Starting a run arms the end again. Without that, the guard that swallowed the second
    // GameOver above would swallow this one too.
    ASSERT_TRUE(battleMain->BattleStart(false, 0, Mode::NORMAL));
    battleMain->GameOver();
    EXPECT_EQ(result->shownCount, 2) << "the next run ends once too";
}

TEST_F(BattleMainTest, TheControllerStaysOffUntilTheProfileIsLoaded) {
    // The flag has to be down before the component is added, since the new controller switches its
    // own object off as it is added.
    DB_PlayerGameData::isLoaded = false;
    engine::GameObject* object = scene().CreateGameObject("Another BattleMain");
    object->AddComponent<BattleMain>();
    EXPECT_FALSE(object->activeSelf());
}

// ---- Loot -----------------------------------------------------------------------------

TEST_F(BattleMainTest, LootMergesByItemCodeAloneAndTheGoldLabelFollowsTheCoins) {
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 10));
    // The entry that came first keeps its kind; the second item adds nothing but its value, 10 + 5
    // = 15.
    battleMain->InGameGetDropItem(AcheiveItem(100002, COIN, 5));  // another kind, the same code
    ASSERT_EQ(battleMain->playingAcheiveItemList.size(), 1u);
    EXPECT_EQ(battleMain->playingAcheiveItemList[0].acheiveItemType, GOODS);
    EXPECT_EQ(battleMain->playingAcheiveItemList[0].value, 15);
    EXPECT_EQ(battleMain->Label_InGame_Looting_Gold->text, "15");

    // A different code gets an entry of its own at the end of the list, even though the kind is
    // the same.
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE, 2));
    ASSERT_EQ(battleMain->playingAcheiveItemList.size(), 2u);
    EXPECT_EQ(battleMain->playingAcheiveItemList[1].acheiveItemSubType, DB_Item::ITEM_TYPE_PLAYING_GEM_PIECE);
    EXPECT_EQ(battleMain->playingAcheiveItemList[1].value, 2);
    EXPECT_EQ(battleMain->Label_InGame_Looting_Gold->text, "15") << "only coins show";

    // 15 + 2147483640 is 8 more than an int32_t can hold. The sum stops at 2147483647, as wrapping
    // round would turn the loot negative.
    battleMain->InGameGetDropItem(AcheiveItem(GOODS, COIN, 2147483640));
    EXPECT_EQ(battleMain->playingAcheiveItemList[0].value, 2147483647) << "a sum stops at the range's end";
}

// ---- HUD --------------------------------------------------------------------------------

TEST_F(BattleMainTest, TheHeroLabelAndBarsShowHpAndAShieldWhileItHoldsPoints) {
    hero->finalStat.maxHP = 600;
    // The label cuts the HP to a whole number, so a living hero can read as 0. The bar keeps the
    // fraction: 0.4 / 600 = 0.000667.
    hero->finalStat.hp = 0.4f;
    battleMain->ShowHpLable(false);
    EXPECT_EQ(battleMain->Label_HeroHP->text, "0 / 600");
    EXPECT_NEAR(battleMain->progressBarHeroHP->value, 0.000667f, 1e-6f);
    EXPECT_FALSE(battleMain->progressBarHeroShieldPoint->gameObject().activeSelf());

    hero->finalStat.hp = 450;
    battleMain->learnSkill_Shiled = true;
    battleMain->scheroMaxShieldPoint = 120;
    battleMain->setHeroShieldPoint(120);
    // The argument true marks a refresh caused by damage, which is what counts a hit; the earlier
    // call with false counted none.
    battleMain->ShowHpLable(true);
    EXPECT_EQ(battleMain->Label_HeroHP->text, " (450 / 600)  (120 / 120) ");
    EXPECT_TRUE(battleMain->progressBarHeroShieldPoint->gameObject().activeSelf());
    EXPECT_EQ(battleMain->progressBarHeroShieldPoint->value, 1.0f);
    // Still the value of the first refresh: while the shield holds points, the HP bar is not
    // updated even though the HP is now 450.
    EXPECT_NEAR(battleMain->progressBarHeroHP->value, 0.000667f, 1e-6f)
        << "the HP bar waits under the shield";
    EXPECT_EQ(battleMain->stageHitCount, 1) << "a damage refresh counts the room's hit";

    // The skill is still learned and the maximum is still 120. Points of 0 alone bring back the
    // plain label, hide the shield bar and update the HP bar to 450 / 600 = 0.75.
    battleMain->setHeroShieldPoint(0);
    battleMain->ShowHpLable(true);
    EXPECT_EQ(battleMain->Label_HeroHP->text, "450 / 600");
    EXPECT_FALSE(battleMain->progressBarHeroShieldPoint->gameObject().activeSelf());
    EXPECT_EQ(battleMain->progressBarHeroHP->value, 0.75f);

    // HP above the maximum is shown as the maximum, so the label cannot read 700 / 600.
    hero->finalStat.hp = 700;
    battleMain->ShowHpLable(false);
    EXPECT_EQ(battleMain->Label_HeroHP->text, "600 / 600") << "clamped to the maximum";
}

TEST_F(BattleMainTest, TheBossBarShowsTheLeadersHp) {
    Stat boss{10, 2000, 0, 0, 0, 0, 0, 0, 0};
    // The label cuts 1499.9 to 1499, while the bar uses the exact value: 1499.9 / 2000 = 0.74995.
    boss.hp = 1499.9f;
    battleMain->ShowBossHpLabel(boss, true);
    EXPECT_EQ(bossLabel->text, "1499 / 2000");
    EXPECT_NEAR(battleMain->progressBarBossHP->value, 0.74995f, 1e-6f);
    // A last blow can take the HP below zero, and both the label and the bar then stop at 0.
    boss.hp = -20;
    battleMain->ShowBossHpLabel(boss, true);
    EXPECT_EQ(bossLabel->text, "0 / 2000");
    EXPECT_EQ(battleMain->progressBarBossHP->value, 0.0f);
}

}  // namespace
