// Given the Dungeon tab with its chapter stage quest panel, when the quest is
// not reached, reached, and in chapter 2 after a claim, then the panel's title,
// condition and claim caption show glyphs on the screen (the pictures stay in
// the build folder for a look).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Fonts.h"
#include "support/QuestPanelFixture.h"
#include "support/ScreenshotLabels.h"

namespace {

using namespace testing_support;

class QuestPanelScreenshotsTest : public QuestPanelTest {
  protected:
    void SetUp() override {
        if (!engine::fonts().provides(U'C')) GTEST_SKIP() << "no font installed";
        QuestPanelTest::SetUp();
    }

    void shoot(const std::string& name, const std::vector<std::string>& labels) {
        ui.seconds(0.5);
        ShootAndExpectGlyphs(ui, name, labels);
    }
};

TEST_F(QuestPanelScreenshotsTest, TheConditionTheClaimAndAChapterTwoQuest) {
    progress(0, 0);
    shoot("quest_panel_condition", {kQuestTitle, kQuestCondition});

    progress(0, 5);
    shoot("quest_panel_claim", {kQuestTitle, kQuestClaim + "/Label_Chapter_Stage_Reward_Recive"});

    // Chapter 2's first quest claimed: its second asks for stage 10.
    progress(6, 36);
    ui.tap(kQuestClaim);
    ui.tap(kAcquiredExit);
    shoot("quest_panel_chapter2", {kQuestTitle, kQuestCondition});
}

}  // namespace
