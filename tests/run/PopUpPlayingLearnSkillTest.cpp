// The learned-skill notice: for each queued skill the banner slides in from
// the left (0.5 scaled s) and is shown for the delay, then slides out to the
// right during a wait of 0.5 s, so one skill takes delay + 0.5 s; a pause of
// the game holds it, the banner hides once the queue is empty, and switching
// it off empties the queue.
#include <gtest/gtest.h>

#include <memory>

#include "characters/SkillBase.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "run/PopUpPlayingLearnSkill.h"
#include "support/SceneFixture.h"

namespace {

using Skill = std::shared_ptr<SkillSystem::SkillBase>;

class PopUpPlayingLearnSkillTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject* o = scene().CreateGameObject("PopUpPlayingLearnSkill");
        notice = o->AddComponent<PopUpPlayingLearnSkill>();
        engine::GameObject* banner = scene().CreateGameObject("targetTrs", o);
        notice->targetTrs = banner;
        notice->Label_Learn_Skill_Name =
            scene().CreateGameObject("Label_Learn_Skill_Name", banner)->AddComponent<engine::UILabel>();
        notice->Label_Learn_Skill_Infomation =
            scene().CreateGameObject("Label_Learn_Skill_Infomation", banner)->AddComponent<engine::UILabel>();
        banner->transform().setLocalPosition(PopUpPlayingLearnSkill::POSITION_SHOWN);
        o->SetActive(false);
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        SceneTest::TearDown();
    }
    float X() const { return notice->targetTrs->transform().localPosition().x; }
    bool Shown() const { return notice->gameObject().activeSelf(); }
    static Skill NewSkill(int32_t id) {
        auto s = std::make_shared<SkillSystem::SkillBase>();
        s->skill_ID = id;
        return s;
    }

    PopUpPlayingLearnSkill* notice = nullptr;
};

TEST_F(PopUpPlayingLearnSkillTest, EachQueuedSkillSlidesInStaysAndSlidesOut) {
    const Skill first = NewSkill(1), second = NewSkill(2);
    notice->Init(first, false, 1.0f);  // queued only
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(notice->isActive);
    notice->Init(second, true, 1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(notice->isActive);
    EXPECT_EQ(X(), -1000) << "placed off the left edge first";
    EXPECT_EQ(notice->targetTrs->transform().localPosition().y, 380);

    seconds(0.25);
    EXPECT_NEAR(X(), -500, 1) << "half way in, in-out cubic";
    seconds(0.5);  // 0.75 s
    EXPECT_EQ(X(), 0);
    seconds(0.5);  // 1.25 s: leaving, during the wait that follows its tween
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 1000);
    EXPECT_EQ(notice->skillCheckList.front(), first);
    seconds(0.5);  // 1.75 s: the second skill's turn
    ASSERT_EQ(notice->skillCheckList.size(), 1u);
    EXPECT_EQ(notice->skillCheckList.front(), second);
    EXPECT_LT(X(), 0);
    seconds(0.5);  // 2.25 s
    EXPECT_EQ(X(), 0);
    seconds(0.9);  // 3.15 s: two skills of 1 + 0.5 s each
    EXPECT_TRUE(notice->skillCheckList.empty());
    EXPECT_FALSE(notice->isActive);
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpPlayingLearnSkillTest, APausedGameHoldsTheBanner) {
    notice->Init(NewSkill(1), true, 1.0f);
    seconds(0.25);
    const float held = X();
    engine::Time::setTimeScale(0.00001f);
    seconds(3);
    EXPECT_NEAR(X(), held, 0.5f);
    EXPECT_EQ(notice->skillCheckList.size(), 1u);
    engine::Time::setTimeScale(1);
    seconds(1.5);
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpPlayingLearnSkillTest, ASkillQueuedDuringAShowingIsShownOnceInItsTurn) {
    const Skill first = NewSkill(1), second = NewSkill(2);
    notice->Init(first, true, 1.0f);
    seconds(0.2);
    notice->Init(second, true, 1.0f);
    EXPECT_TRUE(X() < 0 && X() > -1000) << "the running slide goes on";
    seconds(1.55);  // 1.75 s
    ASSERT_EQ(notice->skillCheckList.size(), 1u);
    EXPECT_EQ(notice->skillCheckList.front(), second);
    seconds(1.4);  // 3.15 s
    EXPECT_FALSE(Shown());
}

TEST_F(PopUpPlayingLearnSkillTest, SwitchingItOffEmptiesTheQueue) {
    notice->Init(NewSkill(1), false, 1.0f);
    notice->Init(NewSkill(2), true, 1.0f);
    seconds(0.25);
    notice->gameObject().SetActive(false);
    EXPECT_TRUE(notice->skillCheckList.empty());
    EXPECT_FALSE(notice->isActive);
    EXPECT_EQ(X(), -1000);
    seconds(1);
    EXPECT_EQ(X(), -1000) << "no slide carries it back";
    EXPECT_FALSE(Shown());
}

}  // namespace
