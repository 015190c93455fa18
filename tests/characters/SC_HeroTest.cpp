// Given the run's hero with the HUD's level, experience and HP displays, when
// it gains experience, then it rises one level per gain at the thresholds 10 ×
// level with a skill point each and the displays read the progress inside the
// level; when it dies, then the learned resurrection revives it once, the
// popup is offered once, and the run ends after that, a revival keeping the
// run's level, experience and skill points and saving the checkpoint.
#include <gtest/gtest.h>

#include <string>

#include "characters/SC_Hero.h"
#include "core/QVConfig.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "run/PopUpResurrection.h"
#include "support/LogCapture.h"
#include "support/RoomChainFixture.h"

namespace {

using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

// Adds the HUD widgets and the revival popup to the room chain built by the base. The hero,
// battleMain, result, profile and store that the tests use are inherited, so the base set-up has
// to finish before any of them is touched.
class SC_HeroTest : public testing_support::RoomChainTest {
  protected:
    // The order matters. The displays are linked into battleMain first and hero->Init(0) runs
    // last, because the first test reads the labels and the bar with no further call; a label
    // linked after Init would still hold its blank text there.
    void SetUp() override {
        RoomChainTest::SetUp();
        levelLabel = Label("Label_Hero_Level");
        expLabel = Label("Label_HeroEXP");
        hpLabel = Label("Label_HeroHP");
        battleMain->Label_Hero_Level = levelLabel;
        battleMain->Label_HeroEXP = expLabel;
        battleMain->Label_HeroHP = hpLabel;
        expBar = scene().CreateGameObject("progressBarHeroEXP")->AddComponent<engine::UIProgressBar>();
        battleMain->progressBarHeroEXP = expBar;
        battleMain->progressBarHeroHP =
            scene().CreateGameObject("progressBarHeroHP")->AddComponent<engine::UIProgressBar>();

        engine::GameObject* popupObject =
            scene().CreateGameObject("PopUpResurrection", &UIManagerPlay::Ins()->gameObject());
        // PopupShown() reads this flag, so the popup starts hidden; otherwise a test could take it
        // for one already offered by a death.
        popupObject->SetActive(false);
        resurrection = popupObject->AddComponent<PopUpResurrection>();
        UIManagerPlay::Ins()->popUpResurrection = resurrection;
        hero->Init(0);
    }
    engine::UILabel* Label(const std::string& name) {
        return scene().CreateGameObject(name)->AddComponent<engine::UILabel>();
    }
    // Kills through Hit() instead of clearing isLive, so the death handling that picks revival,
    // popup or end of run is exercised. The 1e9 damage dwarfs the 600 HP of the test hero, so one
    // blow is enough.
    void Die() {
        static constexpr Stat LETHAL{1e9f, 1, 0, 0, 0, 0, 0, 0, 0};
        hero->Hit(LETHAL, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    }
    bool PopupShown() const { return resurrection->gameObject().activeSelf(); }
    // Requires exactly one showing of the result, without the all-clear flag, so a run that
    // reported its end twice fails this check too.
    bool RunLost() const { return result->shownCount == 1 && !result->shownAllClear; }

    testing_support::LogCapture log;  // each revival's set-up reports the room's missing weapon effects
    engine::UILabel* levelLabel = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::UILabel* hpLabel = nullptr;
    engine::UIProgressBar* expBar = nullptr;
    PopUpResurrection* resurrection = nullptr;
};

TEST_F(SC_HeroTest, ARunStartsAtLevelOneWithAnEmptyExperienceDisplay) {
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(levelLabel->text, "1");
    EXPECT_EQ(expLabel->text, "0%");
    EXPECT_EQ(expBar->value, 0);
    EXPECT_EQ(hero->resurrectionPopup, Status::AVAILABLE_RESURRECTION);
    EXPECT_EQ(hero->resurrectionSkill, Status::NON_RESURRECTION);
}

TEST_F(SC_HeroTest, ExperienceRaisesAtMostOneLevelPerGainAndShowsTheProgressInsideTheLevel) {
    struct Gain {
        float add;
        int32_t level, skillPoints;
        float experience;
        const char* label;
    };
    // Experience is a running total that a level-up does not reduce. From 9.5 a gain of 1 gives
    // 10.5, which passes 10: level 2, with 0.5 of the next 10 shown as 5.00%. A single gain of 25
    // passes 10 and 20 but still gives only level 2, so the label reads (25 - 10) / 10 = 150.00%.
    // The next gain of 1 makes 26, level 3 and 6 / 10 = 60.00%.
    const struct Case {
        const char* name;
        float startExperience, addExp;
        std::vector<Gain> gains;
    } cases[] = {
        {"a threshold crossed once", 9.5f, 0, {{1, 2, 1, 10.5f, "5.00%"}, {1, 2, 1, 11.5f, "15.00%"}}},
        {"a gain past two thresholds", 0, 0, {{25, 2, 1, 25, "150.00%"}, {1, 3, 2, 26, "60.00%"}}},
        {"the hero's experience bonus", 0, 0.5f, {{1, 1, 0, 1.5f, "15.00%"}}},
        {"inside the first level", 0, 0, {{4.5f, 1, 0, 4.5f, "45.00%"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One hero serves all cases, so each starts from a fresh Init, which puts level and skill
        // points back. The case's own start values must be written after it.
        hero->Init(0);
        hero->heroExperience = c.startExperience;
        // With a bonus of 0.5 a gain of 1 counts as 1.5, hence 15.00% in the third case.
        hero->finalStat.addExp = c.addExp;
        for (const Gain& g : c.gains) {
            hero->Set_Exp(g.add);
            EXPECT_EQ(hero->Level(), g.level);
            EXPECT_EQ(levelLabel->text, std::to_string(g.level));
            EXPECT_EQ(hero->skillPoint, g.skillPoints);
            EXPECT_FLOAT_EQ(hero->Experience(), g.experience);
            EXPECT_EQ(expLabel->text, g.label);
            // Unlike the label, the bar stops at full: at 150.00% its value is 1.0.
            EXPECT_FLOAT_EQ(expBar->value, std::min(1.0f, (g.experience - 10.0f * (g.level - 1)) / 10.0f));
        }
    }
}

TEST_F(SC_HeroTest, AHitRefreshesTheHpDisplayAndCountsForTheRoom) {
    const Stat blow{100, 1, 0, 0, 0, 0, 0, 0, 0};
    hero->Hit(blow, ObjectBody::DIRECTION::RIGHT, {0, 0}, nullptr, false);
    // 600 HP less the blow's 100 damage.
    EXPECT_EQ(hpLabel->text, "500 / 600");
    EXPECT_EQ(battleMain->stageHitCount, 1);
}

// The learned skill is spent before the popup is considered. Each means of revival has its own
// state, so using one leaves the other available, and only a death with both spent ends the run.
TEST_F(SC_HeroTest, WithTheResurrectionLearnedTheFirstDeathRevivesTheSecondOffersThePopupTheThirdEndsTheRun) {
    hero->resurrectionSkill = Status::AVAILABLE_RESURRECTION;

    Die();
    EXPECT_TRUE(hero->isLive) << "revived at once";
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(hero->resurrectionSkill, Status::USING_RESURRECTION);
    EXPECT_EQ(hero->resurrectionPopup, Status::AVAILABLE_RESURRECTION);

    Die();
    EXPECT_FALSE(hero->isLive);
    EXPECT_TRUE(PopupShown());
    resurrection->Resurrection(PopUpResurrection::RESURRECTION_TYPE_GEM);
    EXPECT_TRUE(hero->isLive);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(hero->resurrectionPopup, Status::USING_RESURRECTION);

    Die();
    EXPECT_FALSE(hero->isLive);
    // The count still stands at 1 from the second death, which shows that the third went past the
    // popup and did not open and close it again.
    EXPECT_EQ(resurrection->shownCount, 1) << "offered once a run";
    EXPECT_TRUE(RunLost());
}

TEST_F(SC_HeroTest, WithoutTheResurrectionAPopupClosedWithoutRevivalEndsTheRun) {
    Die();
    EXPECT_TRUE(PopupShown());
    // The result has to wait for the player's answer; shown at the moment of death, it would
    // report a lost run that a revival could still continue.
    EXPECT_EQ(result->shownCount, 0);
    resurrection->Exit();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(RunLost());
    EXPECT_FALSE(hero->isLive);
}

TEST_F(SC_HeroTest, APopupRevivalKeepsTheRunsProgressRefillsHpAndSavesTheCheckpoint) {
    // Level, experience and skill points are set separately and must agree: level 4 covers totals
    // from 30 to 40, so 37.5 lies 7.5 into it and the label later reads 75.00%.
    hero->Level(4);
    hero->heroExperience = 37.5f;
    hero->skillPoint = 2;
    Die();
    // The display stops at 0 although the damage far exceeds the HP.
    EXPECT_EQ(hpLabel->text, "0 / 600");

    // The count is read first so that the check rests on the difference and not on the profile's
    // starting allowance.
    const int32_t freeBefore = profile().getResurrectionFreeCount();
    resurrection->Resurrection(PopUpResurrection::RESURRECTION_TYPE_FREE);
    EXPECT_EQ(profile().getResurrectionFreeCount(), freeBefore - 1) << "a free revival uses one up";
    EXPECT_TRUE(hero->isLive);
    EXPECT_EQ(hero->Level(), 4);
    EXPECT_EQ(hero->heroExperience, 37.5f);
    EXPECT_EQ(hero->skillPoint, 2);
    EXPECT_EQ(hero->finalStat.hp, hero->finalStat.maxHP);
    EXPECT_EQ(hero->state, SkillSystem::ActiveSkillSkills::None);
    EXPECT_EQ(hpLabel->text, std::to_string(static_cast<int>(hero->finalStat.maxHP)) + " / " +
                                 std::to_string(static_cast<int>(hero->finalStat.maxHP)));
    EXPECT_EQ(expLabel->text, "75.00%");
    EXPECT_EQ(SavedCheckpointLevel(), 4);
    EXPECT_EQ(store.getInt(key(QVConfig::USER_GAME_IS_PLAYING_RESURRECTION), 0),
              static_cast<int32_t>(Status::USING_RESURRECTION));

    // A type the popup does not know still revives and leaves both states.
    Die();
    // Called on the hero directly, because the popup was spent on the first death and is not
    // offered again.
    hero->Revive(99);
    EXPECT_TRUE(hero->isLive);
    EXPECT_EQ(hero->resurrectionPopup, Status::USING_RESURRECTION);
    EXPECT_EQ(hero->resurrectionSkill, Status::NON_RESURRECTION);
}

}  // namespace
