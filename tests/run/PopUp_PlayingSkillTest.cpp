// Given the game's scene in a run on stand-in rooms, when the skill choice
// opens, then its titles, pause and cards follow the kind and level asked
// for, the cards become pressable only when their reels stop, a press learns
// its skill (the HP recovery skill as a one-off) and closes the choice, and a
// choice without candidates does not open, so the room keeps its point (the
// picture of three cards is kept in the build folder for a look).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "characters/SC_SkillButton.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/Time.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUp_PlayingSkill.h"
#include "run/SC_Skill_Upgrade.h"
#include "run/StageController.h"
#include "run/UIManagerPlay.h"
#include "support/PngImage.h"
#include "support/RoomChainFixture.h"
#include "support/SoundRecord.h"

using ui_harness::UIHarness;
using Kind = PopUp_PlayingSkill::PlayingSkillType;
using Passive = SkillSystem::PassiveSkillSkills;
using Status = GControl::TIME_SCALE_TYPE;
using Skill = SkillSystem::ActiveSkillSkills;

namespace {

const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kPopup =
    kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME) + "/Popups/PopUp_PlayingSkill";
const std::string kCards = kPopup + "/GridSort/GridSkills";

std::string Card(int i) {
    return kCards + "/" + std::to_string(i);
}

class PopUp_PlayingSkillTest : public testing::Test {
  protected:
    void SetUp() override {
        const Chapter& chapter = DB_Chapter::Ins().CHAPTER.at(0);
        for (size_t i = 0; i < chapter.chapterStagePath.size(); ++i) {
            const std::string path = chapter.chapterStagePath[i] + "_A";
            const std::string name = path.substr(path.rfind('/') + 1);
            const testing_support::RoomPlan plan{.monsters = 1, .picture = true};
            ui.scene().registerTemplate(path, [name, plan](engine::Scene& s, engine::GameObject* parent) {
                return testing_support::RoomChainTest::BuildRoom(s, parent, name, plan);
            });
        }
    }
    void TearDown() override {
        engine::SetGeneralRandom(nullptr);
        DB_PlayerGameData::isLoaded = false;
    }

    // What the lobby's run start does with the screens; chapter 0 without the
    // blessing talent opens nothing.
    BattleMain& StartRun(bool isLoad = false, int32_t stage = 0) {
        DB_PlayerGameData::isLoaded = true;
        ui.find("UI Root/Title").SetActive(false);
        ui.find(kPlay).SetActive(true);
        BattleMain& b = *DB_PlayerGameData::Ins().BM;
        EXPECT_TRUE(b.BattleStart(isLoad, stage, BattleMain::BATTLE_MODE::NORMAL));
        ui.frames(1);
        return b;
    }
    // Every passive skill of the run's chapter but `kept` learned to its
    // highest level: only those stay on offer.
    void OfferOnly(const std::vector<Passive>& kept) {
        const auto chapter = DB_PlayerGameData::Ins().getSelectedChapter();
        for (const auto& skill : DB_Skill::getPassiveSkillList()) {
            if (static_cast<int32_t>(skill->TARGET_CHAPTER) > chapter) continue;
            if (std::find(kept.begin(), kept.end(), static_cast<Passive>(skill->skill_ID)) != kept.end())
                continue;
            auto full = skill->SkillBaseClone();
            full->skillLevel = full->maxSkillLevel;
            battle().InGamelearnedSkillList.push_back(full);
        }
    }
    BattleMain& battle() const { return *DB_PlayerGameData::Ins().BM; }
    PopUp_PlayingSkill& popup() const { return ui.get<PopUp_PlayingSkill>(kPopup); }
    SC_Skill_Upgrade& card(int i) const { return ui.get<SC_Skill_Upgrade>(Card(i)); }
    std::vector<std::string> CardNames() const {
        std::vector<std::string> names;
        for (const auto& c : ui.find(kCards).children())
            if (!c->isDestroyed()) names.push_back(c->name());
        return names;
    }
    // A touch where a card's touch area lies, whether or not it takes it.
    void TouchCard(int i) {
        const engine::Vec2 at = ui.position(Card(i) + "/thisBoxCollider");
        ui.touchDown(at);
        ui.touchUp(at);
    }

    UIHarness ui;
};

// ---- Opening -----------------------------------------------------------------------

TEST_F(PopUp_PlayingSkillTest, TheTitleFollowsTheLevelAndTheChoicePausesFromPlay) {
    struct Case {
        Kind kind;
        int32_t level;
        std::string title;
    };
    StartRun();
    for (const Case& c : {Case{Kind::BLESSING, 1, "Choose a starting talent!"},
                          Case{Kind::LEVEL_UP, 7, "Level up! -> Level7"}}) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(popup().Show(c.kind, c.level));
        for (const char* label :
             {"/Label_PopUp_PalyingSkill_Title/Title", "/Label_PopUp_PalyingSkill_Title/Shadow"})
            EXPECT_EQ(ui.plainText(kPopup + label), c.title);
        EXPECT_EQ(ui.plainText(kPopup + "/Label_Popup_PlayingSkill_NewSkill"), "Choose a new ability!");
        EXPECT_EQ(ui.plainText(kPopup + "/Label_Tips"), "");
        EXPECT_FALSE(ui.active(kPopup + "/Obj_Devil_Btn"));
        EXPECT_EQ(GControl::timeScaleStatus, Status::LEVEL_UP_PAUSE);
        EXPECT_EQ(engine::Time::timeScale(), GControl::PAUSE_TIME_SCALE);

        ui.seconds(0.5);
        EXPECT_EQ(CardNames(), (std::vector<std::string>{"0", "1", "2"}));
        EXPECT_FALSE(popup().Show(c.kind, c.level)) << "a second show while open is dropped";
        ui.seconds(0.5);
        EXPECT_EQ(CardNames().size(), 3u) << "no second set of cards";

        popup().Devil_Cancle();
        ui.frames(1);
        EXPECT_TRUE(CardNames().empty()) << "closing destroys every card";
        EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(PopUp_PlayingSkillTest, AShowUnderAnotherPauseLeavesItAndClosingStillPlays) {
    StartRun();
    GControl::TimeScalePause();
    const float pausedScale = engine::Time::timeScale();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 3));
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY_PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), pausedScale);
    popup().Dismiss();
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The cards appear 0.1 real seconds apart, each in its own place from the
// frame it shows (laid out while still hidden), each with its reel turning.
TEST_F(PopUp_PlayingSkillTest, CardsAppearOneByOneOnRealTime) {
    StartRun();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
    std::vector<size_t> shown;
    std::vector<float> placedAt(3, -1);  // x on the first frame shown
    for (int frame = 0; frame < 30; ++frame) {
        ui.frames(1);
        size_t n = 0;
        for (size_t i = 0; i < 3; ++i) {
            if (!ui.active(Card(static_cast<int>(i)))) continue;
            ++n;
            if (placedAt[i] == -1) placedAt[i] = ui.localPosition(Card(static_cast<int>(i))).x;
        }
        shown.push_back(n);
    }
    // 0.1 s is six frames: none before it, one card at 0.1 s, two at 0.2 s, three at 0.3 s.
    EXPECT_EQ(shown[4], 0u);
    EXPECT_EQ(shown[7], 1u);
    EXPECT_EQ(shown[13], 2u);
    EXPECT_EQ(shown[19], 3u);
    EXPECT_EQ(placedAt, (std::vector<float>{-320, 0, 320}));
    EXPECT_FALSE(ui.active(Card(0) + "/Obj_SkillName")) << "the name waits for the reel";
}

// ---- Offers and reels --------------------------------------------------------------

TEST_F(PopUp_PlayingSkillTest, OfferedSkillsAreDistinctWhileDecoysMayRepeat) {
    StartRun();
    bool decoyRepeated = false, decoyIsTheOffer = false;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        engine::SetGeneralRandom(std::make_unique<engine::SeededRandomSource>(seed));
        ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
        ui.seconds(0.5);
        std::set<int32_t> offered;
        for (int i = 0; i < 3; ++i) {
            const auto& reel = card(i).skillCheck;
            ASSERT_EQ(reel.size(), 10u);
            offered.insert(reel[0]->skill_ID);
            std::multiset<int32_t> decoys;
            for (size_t k = 1; k < reel.size(); ++k) decoys.insert(reel[k]->skill_ID);
            decoyIsTheOffer |= decoys.count(reel[0]->skill_ID) > 0;
            for (int32_t id : decoys) decoyRepeated |= decoys.count(id) > 1;
        }
        EXPECT_EQ(offered.size(), 3u);
        popup().Dismiss();
        ui.frames(1);
    }
    EXPECT_TRUE(decoyRepeated);
    EXPECT_TRUE(decoyIsTheOffer);
}

// The strip runs 0 → -1800 in one real second and rests with the offered
// skill, element 0, in the window: its icon lies at the window's centre.
TEST_F(PopUp_PlayingSkillTest, TheReelComesToRestOnTheOfferedSkill) {
    StartRun();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
    ui.seconds(0.1 + 0.5);
    SC_Skill_Upgrade& first = card(0);
    const float halfway = first.Grid_SkillIcon->transform().localPosition().y;
    EXPECT_LT(halfway, -1000.0f) << "out-circular: most of the way after half the time";
    EXPECT_GT(halfway, -1800.0f);
    ui.seconds(0.6);
    EXPECT_EQ(first.Grid_SkillIcon->transform().localPosition().y, -1800.0f);
    EXPECT_EQ(first.skillCount, 0);
    const engine::Vec2 window = ui.position(Card(0) + "/Trs_Skill_Icon");
    const engine::Vec2 offered = ui.position(Card(0) + "/Trs_Skill_Icon/Panel_Reel/Grid_SkillIcon/0");
    EXPECT_NEAR(offered.x, window.x, 0.5f);
    EXPECT_NEAR(offered.y, window.y, 0.5f);
    EXPECT_EQ(ui.spriteName(Card(0) + "/Trs_Skill_Icon/Panel_Reel/Grid_SkillIcon/0"),
              first.skillCheck[0]->skillIcon);
    for (const auto& icon : first.Sprite_SkillIcon)
        EXPECT_EQ(std::max(icon->width, icon->height), SC_Skill_Upgrade::ICON_BOX);
    EXPECT_EQ(first.Trs_Skill_Icon->transform().localScale().x, 1.0f) << "the swell has settled";
    EXPECT_TRUE(ui.active(Card(0) + "/Obj_SkillName"));
    EXPECT_FALSE(ui.plainText(Card(0) + "/Obj_SkillName/Label_SkillName").empty());
}

// One candidate left: one card. Its reel ticks ten times 0.1 real seconds
// apart, nine selection ticks and a chime, the window swelling to 1.1 at the
// ninth and settling back; a press adds the level-up sound.
TEST_F(PopUp_PlayingSkillTest, TheReelTicksTenTimesWithItsSoundsAndTheWindowSwells) {
    using SOUND = QVManagerSound::SOUND_ID;
    StartRun();
    OfferOnly({Passive::SHIELD});
    engine::useNullAudio().clearRecord();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
    ASSERT_EQ(CardNames(), std::vector<std::string>{"0"});
    float widest = 0;
    size_t ticksAtWidest = 0;
    for (int frame = 0; frame < 96; ++frame) {
        ui.frames(1);
        const float scale = card(0).Trs_Skill_Icon->transform().localScale().x;
        if (scale > widest) {
            widest = scale;
            ticksAtWidest = testing_support::SoundsHeard().size();
        }
    }
    std::vector<std::string> ticks(9, testing_support::SoundPath(SOUND::SOUND_TALENT_RANDOM_SELECT));
    ticks.push_back(testing_support::SoundPath(SOUND::SOUND_QUEST_CLEAR));
    EXPECT_EQ(testing_support::SoundsHeard(), ticks);
    EXPECT_NEAR(widest, SC_Skill_Upgrade::WINDOW_SWELL, 1e-4f);
    EXPECT_GE(ticksAtWidest, 9u) << "the swell comes with the ninth tick";
    EXPECT_EQ(card(0).Trs_Skill_Icon->transform().localScale().x, 1.0f);

    engine::useNullAudio().clearRecord();
    ui.tap(Card(0) + "/thisBoxCollider");
    EXPECT_EQ(testing_support::SoundsHeard(),
              std::vector<std::string>{testing_support::SoundPath(SOUND::SOUND_ACHIEVEMENT_LEVEL_UP)});
    EXPECT_EQ(battle().InGamelearnedSkillList.back()->skill_ID, static_cast<int32_t>(Passive::SHIELD));
}

// ---- Pressing ----------------------------------------------------------------------

// Two candidates, so two cards: the HP recovery card heals once and is never
// listed; any other card is learned and listed. Before its reel stops a card
// takes no touch, even with the game all but stopped.
TEST_F(PopUp_PlayingSkillTest, APressLearnsOnlyOnceTheReelHasStopped) {
    struct Case {
        Passive pressed;
        bool listed;
    };
    for (const Case& c : {Case{Passive::HP_RECOVERY, false}, Case{Passive::MAX_HP, true}}) {
        SCOPED_TRACE(static_cast<int32_t>(c.pressed));
        StartRun();
        OfferOnly({Passive::HP_RECOVERY, Passive::MAX_HP});
        const size_t learnedBefore = battle().InGamelearnedSkillList.size();
        ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
        ui.seconds(0.3);
        ASSERT_EQ(CardNames(), (std::vector<std::string>{"0", "1"})) << "as many cards as candidates";
        const int target = card(0).skillCheck[0]->skill_ID == static_cast<int32_t>(c.pressed) ? 0 : 1;
        ASSERT_EQ(card(target).skillCheck[0]->skill_ID, static_cast<int32_t>(c.pressed));

        // Card `target` was dealt 0.1 s after the show, plus 0.1 s per card before it.
        ui.seconds(1.0 - 0.2 + 0.1 * target);
        ASSERT_EQ(engine::Time::timeScale(), GControl::PAUSE_TIME_SCALE);
        TouchCard(target);
        EXPECT_TRUE(ui.activeSelf(kPopup)) << "1 s after its start the reel still turns";
        EXPECT_EQ(battle().InGamelearnedSkillList.size(), learnedBefore);

        ui.seconds(0.5);
        ui.tap(Card(target) + "/thisBoxCollider");
        EXPECT_FALSE(ui.activeSelf(kPopup));
        ASSERT_EQ(battle().InGamelearnedSkillList.size(), learnedBefore + (c.listed ? 1 : 0));
        if (c.listed) {
            EXPECT_EQ(battle().InGamelearnedSkillList.back()->skill_ID, static_cast<int32_t>(c.pressed));
        }
        ui.frames(1);
        EXPECT_TRUE(CardNames().empty());
        EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        battle().BattleEnd();
    }
}

// While the choice is open its own dimmed backdrop takes every touch the
// cards do not: the play screen's pause button lies under it, and so do the
// battle buttons, which take their touches by a ray cast of their own. Once
// the choice is closed the same touches press them.
TEST_F(PopUp_PlayingSkillTest, TheChoiceIsModalOverThePlayScreen) {
    StartRun();
    const std::string buttons = kPlay + "/BattleButtons/";
    const engine::Vec2 pause = ui.position(buttons + "Button_Pause");
    const engine::Vec2 attack = ui.position(buttons + "Button_Attack_01");
    const engine::Vec2 waveAt = ui.position(buttons + "Button_SwordWave");
    const SC_SkillButton& wave = ui.get<SC_SkillButton>(buttons + "Button_SwordWave");
    const SC_Hero& hero = *battle().scHero;
    const auto touch = [&](engine::Vec2 at) {
        ui.touchDown(at);
        ui.touchUp(at);
    };
    const float ready = wave.coolDownTimer;
    ASSERT_GT(ready, 0);

    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
    ui.frames(1);
    for (const engine::Vec2 at : {pause, attack, waveAt}) {
        ASSERT_TRUE(ui.objectAt(at));
        EXPECT_EQ(ui.objectAt(at)->path(), kPopup + "/Dim");
    }
    touch(attack);
    touch(waveAt);
    EXPECT_EQ(hero.state, Skill::None) << "the attack was pressed through the choice";
    EXPECT_EQ(wave.coolDownTimer, ready) << "the sword wave was pressed through the choice";

    popup().Dismiss();
    ui.frames(1);
    touch(attack);
    EXPECT_EQ(hero.state, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01);
    touch(waveAt);
    EXPECT_LT(wave.coolDownTimer, ready) << "a press spends the cooldown";
}

// ---- No candidates, and the rooms' points ------------------------------------------

TEST_F(PopUp_PlayingSkillTest, WithoutCandidatesNothingOpensAndTheRoomKeepsItsPoint) {
    StartRun();
    OfferOnly({});
    EXPECT_FALSE(popup().Show(Kind::LEVEL_UP, 2));
    EXPECT_FALSE(ui.activeSelf(kPopup));
    EXPECT_EQ(GControl::timeScaleStatus, Status::PLAY);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    battle().scHero->skillPoint = 1;
    battle().chapterController->GetStage(battle().chapterController->nowStage)->StartStage(true);
    EXPECT_EQ(battle().scHero->skillPoint, 1);
    EXPECT_FALSE(ui.activeSelf(kPopup));
}

// A continued run with two points: the layout starts two rooms but only one
// choice can be open; the other point is spent at the next room's start.
TEST_F(PopUp_PlayingSkillTest, ARestoredRunWithTwoPointsGetsOneChoiceNowAndOneAtTheNextRoom) {
    StartRun();
    battle().scHero->skillPoint = 2;
    battle().GameDataTempSave();
    battle().BattleEnd();
    const int32_t stage = DB_PlayerGameData::Ins().GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_STAGE, 0);
    StartRun(true, stage);
    SC_Hero& hero = *battle().scHero;
    EXPECT_EQ(hero.skillPoint, 1);
    ASSERT_TRUE(ui.activeSelf(kPopup));
    ui.seconds(1.5);
    ui.tap(Card(0) + "/thisBoxCollider");
    ASSERT_FALSE(ui.activeSelf(kPopup));

    ChapterController& chain = *battle().chapterController;
    const int32_t fought = chain.nowStage;
    static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
    for (auto* monster :
         chain.GetStage(fought)->gameObject().GetComponentsInChildren<testing_support::TestMonster>(true))
        monster->Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    hero.transform().setPosition({chain.nowStagePosX, hero.transform().position().y, 0});
    ASSERT_TRUE(ui.framesUntil([&] { return chain.nowStage != fought; }, 120));
    EXPECT_EQ(hero.skillPoint, 0);
    EXPECT_TRUE(ui.activeSelf(kPopup));
}

// ---- The tip line ------------------------------------------------------------------

// A tip of the text table is typed a character every 0.033 real seconds
// (two frames), a space without a wait.
TEST_F(PopUp_PlayingSkillTest, TheTipIsTypedOneCharacterAtATime) {
    StartRun();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 2));
    popup().StartCoroutine(popup().GameTipSetting());
    const std::string label = kPopup + "/Label_Tips";
    const std::vector<std::string>& tips = TD::Ins().GAME_TIPS;
    const auto isTip = [&](const std::string& text) {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    };
    std::vector<std::string> typed{ui.labelText(label)};
    int frames = 0;
    while (frames < 60 * 30 && !isTip(typed.back())) {
        ui.frames(1);
        ++frames;
        typed.push_back(ui.labelText(label));
    }
    const std::string tip = typed.back();
    ASSERT_TRUE(isTip(tip)) << "the whole tip is shown";
    EXPECT_EQ(typed.front().size(), 1u) << "the first character at once";
    for (const std::string& prefix : typed) EXPECT_EQ(tip.compare(0, prefix.size(), prefix), 0);
    const auto waits = std::count_if(tip.begin(), tip.end() - 1, [](char c) { return c != ' '; });
    EXPECT_NEAR(frames, 2 * waits, 3);
}

// ---- The picture -------------------------------------------------------------------

TEST_F(PopUp_PlayingSkillTest, ThreeCardsAreDrawnOverThePlayScreen) {
    if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
    StartRun();
    ASSERT_TRUE(popup().Show(Kind::LEVEL_UP, 7));
    // Half way: the reels turn inside their windows.
    ui.seconds(0.6);
    const std::string turning = std::string(VELLMOOR_BINARY_DIR) + "/skill_choice_reels.png";
    std::remove(turning.c_str());
    ui.screenshot(turning);
    EXPECT_TRUE(testing_support::PngImage(turning).loaded()) << turning;
    ui.seconds(1.4);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Vec2 at = ui.position(Card(i) + "/BG");
        EXPECT_LT(std::abs(at.x) + 140, 640.0f);
        EXPECT_LT(std::abs(at.y) + 180, 360.0f);
        EXPECT_EQ(ui.objectAt(ui.position(Card(i) + "/thisBoxCollider"))->path(),
                  Card(i) + "/thisBoxCollider");
    }
    const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/skill_choice.png";
    std::remove(file.c_str());
    ui.screenshot(file);
    EXPECT_TRUE(testing_support::PngImage(file).loaded()) << file;
}

}  // namespace
