/*
 * Saves a battle in progress through the profile, discards both as a process restart would, and
 * checks what loading puts into a fresh battle. A RunState is the expected side: put() writes it
 * into the live battle, SavePlayingData() turns it into stored keys, restart() rebuilds battle and
 * profile, and LoadPlayingData() fills the new objects from those keys. Restarting also replaces
 * the shared battle and hero pointers. Other tests write damaged or unusual text into the store,
 * or reach saving and clearing through the lobby and a loss of focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Skill.h"
#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_Controller.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "support/LogCapture.h"
#include "support/ProfileFixture.h"
#include "support/UIServicesFixture.h"

namespace {

using Q = QVConfig;
using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

// Two passive skills of the shipped catalogue.
constexpr int32_t SKILL_A = -113799914;
constexpr int32_t SKILL_B = 1928815068;

// The restorable part of a run as plain values, so it outlives the battle that restart() destroys
// and can be compared with the rebuilt one. It is filled by position, so the field order here must
// match the initialiser of the fixture's run.
struct RunState {
    std::vector<AcheiveItem> pickUps;
    std::vector<std::pair<int32_t, int32_t>> skills;  // id, level
    int32_t stage, level;
    float experience, hp, shield;
    Status popup, skill;
    int32_t skillPoints;
};

// Keeps one current battle with its hero, plus the lobby and UI services that the restore, clear
// and start paths touch. The pointers are non-owning: the objects belong to the scene, and
// makeBattle() points battle and hero at the newest ones.
class CheckpointTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        // The base goes first because the lines after it already use scene() and profile().
        ProfileTest::SetUp();
        // The catalogue is dropped before and after the test, so skills loaded by one test cannot
        // decide what getPassiveSkillBase() finds in another.
        catalogue_testing::ForgetCatalogue();
        ui = testing_support::MakeUIServices(scene());
        lobby = scene().CreateGameObject("Lobby")->AddComponent<UIManagerMain>();
        makeBattle();
    }
    void TearDown() override {
        catalogue_testing::ForgetCatalogue();
        ProfileTest::TearDown();
    }
    // A fresh battle as a run starts it, linked to the profile.
    void makeBattle() {
        engine::GameObject* host = scene().CreateGameObject("BattleMain");
        battle = BattleInARun<BattleMain>(host);
        battle->chapterController =
            scene().CreateGameObject("Chapter", host)->AddComponent<ChapterController>();
        hero = scene().CreateGameObject("Hero", host)->AddComponent<SC_Hero>();
        battle->scHero = hero;
        // Loading rewrites the text of these two labels, and the first test reads that text to
        // prove the display was refreshed.
        battle->Label_HeroHP =
            scene().CreateGameObject("Label_HeroHP", host)->AddComponent<engine::UILabel>();
        battle->Label_HeroEXP =
            scene().CreateGameObject("Label_HeroEXP", host)->AddComponent<engine::UILabel>();
        // Saving and loading act on the battle the profile points to. A rebuilt battle, or a
        // relaunched profile, therefore has to be linked again before either call.
        profile().BM = battle;
    }
    // Simulates ending and reopening the game. The old battle is destroyed before the relaunch, so
    // nothing of the run survives in live objects and whatever a test finds afterwards came from
    // the store. Pointers copied from battle or hero before this call are dangling after it.
    void restart() {
        scene().DestroyImmediate(&battle->gameObject());
        relaunch();
        makeBattle();
    }
    // Overwrites the live battle with the given state. The skill list is cleared first because
    // skills are appended, so calling put() again in a loop does not pile them up.
    void put(const RunState& run) {
        battle->playingAcheiveItemList = run.pickUps;
        battle->InGamelearnedSkillList.clear();
        for (auto [id, level] : run.skills) {
            auto skill = DB_Skill::getPassiveSkillBase(id);
            // A fatal assertion in a helper leaves the helper, not the test: the caller would run
            // on with the stage, level and health below still unset.
            ASSERT_TRUE(skill) << id;
            skill->skillLevel = level;
            battle->InGamelearnedSkillList.push_back(skill);
        }
        battle->chapterController->clearStage = run.stage;
        hero->heroLevel = run.level;
        hero->heroExperience = run.experience;
        hero->finalStat.hp = run.hp;
        battle->setHeroShieldPoint(run.shield);
        hero->resurrectionPopup = run.popup;
        hero->resurrectionSkill = run.skill;
        hero->skillPoint = run.skillPoints;
    }
    // Guards against a test that passes because the old state was never lost. The level is
    // compared with 4, the saved value, so the starting level itself does not matter here.
    void expectFresh() {
        EXPECT_TRUE(battle->playingAcheiveItemList.empty());
        EXPECT_TRUE(battle->InGamelearnedSkillList.empty());
        EXPECT_EQ(battle->chapterController->clearStage, 0);
        EXPECT_NE(hero->heroLevel, 4);
        EXPECT_EQ(hero->skillPoint, 0);
    }

    // Values are picked to differ from a fresh battle and to tell errors apart. Health and shield
    // have fractions of .9 and .7, which separate cutting off (99 and 12) from rounding (100 and
    // 13), and the two resurrection states differ so that a swap would show.
    const RunState run{{AcheiveItem(100000000, 0, 150), AcheiveItem(100002, 1, 20321)},
                       {{SKILL_A, 2}, {SKILL_B, 1}},
                       9,
                       4,
                       37.5f,
                       99.9f,
                       12.7f,
                       Status::USED_RESURRECTION,
                       Status::AVAILABLE_RESURRECTION,
                       2};
    UI_Controller* ui = nullptr;
    UIManagerMain* lobby = nullptr;
    BattleMain* battle = nullptr;
    SC_Hero* hero = nullptr;
};

TEST_F(CheckpointTest, ARunSavedBeforeARestartIsRestoredAfterIt) {
    put(run);
    profile().SavePlayingData(false);
    restart();
    expectFresh();
    // The maximum is not part of the checkpoint, so it is set by hand. The HP label joins the
    // restored 99 with this 600.
    hero->finalStat.maxHP = 600;
    profile().LoadPlayingData(0, false);

    ASSERT_EQ(battle->playingAcheiveItemList.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(battle->playingAcheiveItemList[i].acheiveItemType, run.pickUps[i].acheiveItemType);
        EXPECT_EQ(battle->playingAcheiveItemList[i].acheiveItemSubType, run.pickUps[i].acheiveItemSubType);
        EXPECT_EQ(battle->playingAcheiveItemList[i].value, run.pickUps[i].value);
    }
    ASSERT_EQ(battle->InGamelearnedSkillList.size(), 2u);
    EXPECT_EQ(battle->InGamelearnedSkillList[0]->skill_ID, SKILL_A);
    EXPECT_EQ(battle->InGamelearnedSkillList[0]->skillLevel, 2);
    EXPECT_EQ(battle->InGamelearnedSkillList[0]->beforeSkillLevel, 2) << "the restored levels have healed";
    EXPECT_EQ(battle->InGamelearnedSkillList[1]->skill_ID, SKILL_B);
    EXPECT_EQ(battle->InGamelearnedSkillList[1]->skillLevel, 1);
    EXPECT_EQ(battle->chapterController->clearStage, 9);
    EXPECT_EQ(hero->heroLevel, 4);
    EXPECT_EQ(hero->heroExperience, 37.5f);
    EXPECT_EQ(hero->finalStat.hp, 99.0f) << "health is kept in whole points";
    EXPECT_EQ(battle->getHeroShieldPoint(), 12.0f);
    EXPECT_EQ(hero->resurrectionPopup, Status::USED_RESURRECTION);
    EXPECT_EQ(hero->resurrectionSkill, Status::AVAILABLE_RESURRECTION);
    EXPECT_EQ(hero->skillPoint, 2);
    EXPECT_EQ(battle->Label_HeroHP->text, "99 / 600") << "the HP display is refreshed";
    // 37.5 points shown as 75.00% correspond to 50 points being needed at level 4.
    EXPECT_EQ(battle->Label_HeroEXP->text, "75.00%") << "and the experience display";
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking);

    // The exact stored form.
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM), ""),
              R"([{"ItemType":100000000,"acheiveItemType":0,"value":150},)"
              R"({"ItemType":100002,"acheiveItemType":1,"value":20321}])");
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_LEARN_SKILL), ""),
              R"([{"skill_ID":-113799914,"skillLevel":2},{"skill_ID":1928815068,"skillLevel":1}])");
}

// Three saves show the rule: stage 9 without the flag stores 9 and no mark, stage 7 with the flag
// leaves both as they are, and stage 10 with the flag stores 10 and sets the mark. The mark thus
// needs the flag and a stage that was really written.
TEST_F(CheckpointTest, TheStoredStageNeverMovesBackAndTheRouletteMarkIsSetOnce) {
    put(run);
    profile().SavePlayingData(false);
    EXPECT_FALSE(store.getBool(key(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE), false));
    // Going back to 7 stands for a save made with less progress than the stored 9.
    battle->chapterController->clearStage = 7;
    profile().SavePlayingData(true);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 9);
    EXPECT_FALSE(store.getBool(key(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE), false)) << "only on a stage kept";
    battle->chapterController->clearStage = 10;
    profile().SavePlayingData(true);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 10);
    EXPECT_TRUE(store.getBool(key(Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE), false));
}

TEST_F(CheckpointTest, AnEmptyRunStoresEmptyListsAndAbsentOrNullListsLeaveTheRunAsItIs) {
    profile().SavePlayingData(false);
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM), ""), "[]");
    EXPECT_EQ(store.getString(key(Q::USER_GAME_IS_PLAYING_LEARN_SKILL), ""), "[]");
    // One entry is put in first, so that the stored [] has something to remove: an empty list is a
    // real value and replaces the live one.
    battle->playingAcheiveItemList = {AcheiveItem(100000000, 1, 5)};
    profile().LoadPlayingData(0, false);
    EXPECT_TRUE(battle->playingAcheiveItemList.empty());

    for (const char* text : {"", "null"}) {
        SCOPED_TRACE(text);
        store.setString(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM), text);
        // Here the single entry must survive, because a stored null means there is no list to
        // restore, unlike [].
        battle->playingAcheiveItemList = {AcheiveItem(100000000, 1, 5)};
        profile().LoadPlayingData(0, false);
        EXPECT_EQ(battle->playingAcheiveItemList.size(), 1u);
    }
}

// Damage to one list must not cost the player the other list, the stage, the level or the skill
// points. The damaged text stays under its key and is also copied to a backup key, with a numbered
// suffix for further different texts.
TEST_F(CheckpointTest, AListThatDoesNotParseIsKeptBackedUpAndLeftOutWhileTheRestIsRestored) {
    // The texts cover a cut-off array, an object where an array is expected, a string as an ID,
    // and the ID 99999999999, which does not fit in 32 bits (the maximum is 2147483647).
    struct Case {
        std::string_view key;
        const char* text;
    } cases[] = {
        {Q::USER_GAME_IS_PLAYING_ACHIVEITEM, R"([{"ItemType":100000000,"acheiveItemType":0,"val)"},
        {Q::USER_GAME_IS_PLAYING_ACHIVEITEM, R"({"ItemType":1})"},
        {Q::USER_GAME_IS_PLAYING_LEARN_SKILL, R"([{"skill_ID":"x","skillLevel":1}])"},
        {Q::USER_GAME_IS_PLAYING_LEARN_SKILL, R"([{"skill_ID":99999999999,"skillLevel":1}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        put(run);
        // A good checkpoint is written first and one list is then spoiled, so the pass starts with
        // valid neighbours even after an earlier pass damaged the other list.
        profile().SavePlayingData(false);
        store.setString(key(c.key), c.text);
        // The spoiled text is committed before the restart so that the relaunched profile finds
        // it.
        store.save();
        restart();
        testing_support::LogCapture log;
        profile().LoadPlayingData(0, false);
        const bool pickUpsDamaged = c.key == Q::USER_GAME_IS_PLAYING_ACHIVEITEM;
        // The sizes cross over: with damaged pick-ups the new battle has 0 pick-ups and 2 skills,
        // with damaged skills 2 and 0.
        EXPECT_EQ(battle->playingAcheiveItemList.size(), pickUpsDamaged ? 0u : 2u);
        EXPECT_EQ(battle->InGamelearnedSkillList.size(), pickUpsDamaged ? 2u : 0u);
        EXPECT_EQ(battle->chapterController->clearStage, 9);
        EXPECT_EQ(hero->heroLevel, 4);
        EXPECT_EQ(hero->skillPoint, 2);
        EXPECT_EQ(store.getString(key(c.key), ""), c.text) << "the stored text is kept";
        EXPECT_TRUE(log.contains(std::string(c.key))) << "and reported";
        // Read twice, the same text is backed up once.
        profile().LoadPlayingData(0, false);
    }
    // Two different texts per list: each keeps its own copy.
    for (const std::string_view list :
         {Q::USER_GAME_IS_PLAYING_ACHIVEITEM, Q::USER_GAME_IS_PLAYING_LEARN_SKILL}) {
        // Backups add up over the four passes, since the store is kept. The two texts of a list
        // were each loaded twice, yet they fill just _BACKUP and _BACKUP_1, in the order they were
        // met.
        std::vector<std::string> texts;
        for (const Case& c : cases)
            if (c.key == list) texts.emplace_back(c.text);
        EXPECT_EQ(store.getString(key(list) + "_BACKUP", ""), texts[0]);
        EXPECT_EQ(store.getString(key(list) + "_BACKUP_1", ""), texts[1]);
        EXPECT_FALSE(store.hasKey(key(list) + "_BACKUP_2"));
    }
}

// An unknown ID drops its own record and not the list: 12345 is logged, and the record after it
// still arrives with level 2.
TEST_F(CheckpointTest, SkillsTheCatalogueNoLongerKnowsAreSkipped) {
    store.setString(key(Q::USER_GAME_IS_PLAYING_LEARN_SKILL),
                    R"([{"skill_ID":12345,"skillLevel":3},{"skill_ID":-113799914,"skillLevel":2}])");
    testing_support::LogCapture log;
    profile().LoadPlayingData(0, false);
    ASSERT_EQ(battle->InGamelearnedSkillList.size(), 1u);
    EXPECT_EQ(battle->InGamelearnedSkillList[0]->skill_ID, SKILL_A);
    EXPECT_EQ(battle->InGamelearnedSkillList[0]->skillLevel, 2);
    EXPECT_TRUE(log.contains("12345"));
}

// Blocking needs both conditions: a stored stage above 1 and the shot-down argument. The three
// cases fail the first, meet both, and fail the second.
TEST_F(CheckpointTest, AShotDownRestoreBlocksTouchesOnlyPastTheFirstStage) {
    struct Case {
        int32_t stage;
        bool isShotDown;
        bool blocks;
    } cases[] = {{1, true, false}, {2, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The blocking flag is static and outlives a case, so it is brought down and checked
        // before the next load.
        ui->uiTouchBlock->Show(0);
        frames(1);
        ASSERT_FALSE(UI_TouchBlock::isTouchBlocking);
        store.setInt(key(Q::USER_GAME_IS_PLAYING_STAGE), c.stage);
        profile().LoadPlayingData(0, c.isShotDown);
        EXPECT_EQ(UI_TouchBlock::isTouchBlocking, c.blocks);
        if (c.blocks) {
            EXPECT_FLOAT_EQ(ui->uiTouchBlock->getDelay(), 5.0f);
        }
    }
}

TEST_F(CheckpointTest, ClearingForgetsTheStageAndFlagsAndNewOrContinuedRunsStartFromTheLobby) {
    put(run);
    store.setBool(key(Q::USER_GAME_IS_PLAYING), true);
    store.setString(key(Q::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM), "[]");
    // Seed 77 and count 5 differ from the cleared values -1 and 0, so the reset can be seen.
    profile().setPlayRandomSeed(77);
    profile().setPlayRandomUsingCount(5);
    profile().SavePlayingData(true);

    // The total play count serves as the probe for the lobby having been asked. It rises by one
    // for a continued run, while PlayCnt() stays at 0.
    const int32_t plays = profile().getUserGamePlayCount();
    profile().ContinueGame();
    EXPECT_EQ(profile().getUserGamePlayCount(), plays + 1) << "the lobby switched to the battle";
    EXPECT_EQ(profile().PlayCnt(), 0) << "a continued run is not a new one";

    // Another panel is shown before clearing, so the dungeon type checked below is not simply
    // where the lobby was left.
    lobby->ShowPanel(UIManagerMain::MAIN_MENU_TYPE_SETTING);
    profile().ClearPlayingData(true);
    for (std::string_view gone :
         {Q::USER_GAME_IS_PLAYING, Q::USER_GAME_IS_PLAYING_STAGE, Q::USER_GAME_IS_PLAYING_NOW_STAGE_SAVE,
          Q::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM, Q::USER_GAME_PLAYING_RANDOM_SEED}) {
        EXPECT_FALSE(store.hasKey(key(gone))) << gone;
    }
    EXPECT_EQ(profile().playRandomSeed, -1) << "the run stream is unloaded";
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 0);
    // Stale but kept: the next checkpoint overwrites them.
    EXPECT_TRUE(store.hasKey(key(Q::USER_GAME_IS_PLAYING_ACHIVEITEM)));
    EXPECT_TRUE(store.hasKey(key(Q::USER_GAME_IS_PLAYING_LEVEL)));
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);

    // This battle has no rooms to lay out, so the new run asked of the lobby gives
    // its points back; that the lobby was asked shows in the total play count.
    const int32_t asked = profile().getUserGamePlayCount();
    profile().NewGame();
    EXPECT_EQ(profile().getUserGamePlayCount(), asked + 1);
    EXPECT_EQ(lobby->iMainMenu_BeforeType, UIManagerMain::MAIN_MENU_TYPE_DUNGEON);
}

// Losing focus may be the last chance to save before the process ends, so the checkpoint is
// written from that event. An active battle is what tells a run from the lobby.
TEST_F(CheckpointTest, LosingFocusInARunSavesTheCheckpoint) {
    put(run);
    DB_PlayerGameData::isLoaded = true;
    scene().SendApplicationFocus(false);
    EXPECT_EQ(store.getInt(key(Q::USER_GAME_IS_PLAYING_STAGE), -1), 9);
    // Reads the committed values and not the pending ones; at() throws if the key was never saved.
    EXPECT_TRUE(std::get<bool>(store.saved().at(key("GameDataTemp"))));

    // Outside a run the battle is switched off and saves nothing.
    store.deleteKey(key(Q::USER_GAME_IS_PLAYING_STAGE));
    // With the earlier stage key deleted, its absence after the second event proves that no
    // checkpoint was written.
    battle->gameObject().SetActive(false);
    scene().SendApplicationFocus(false);
    EXPECT_FALSE(store.hasKey(key(Q::USER_GAME_IS_PLAYING_STAGE)));
}

}  // namespace
