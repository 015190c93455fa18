// The chapter and stage goal: the chapter text followed directly by the
// chapter number, and the stage number alone.
#include <gtest/gtest.h>

#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "run/SC_ChapterStageQuest.h"
#include "support/SceneFixture.h"

namespace {

// Builds a goal object with two bare labels, runs Init on it twice and compares the texts.
class SC_ChapterStageQuestTest : public testing_support::SceneTest {};

TEST_F(SC_ChapterStageQuestTest, TheLabelsShowTheGoal) {
    engine::GameObject* o = scene().CreateGameObject("Goal");
    auto* goal = o->AddComponent<SC_ChapterStageQuest>();
    goal->Label_Goal_Chapter =
        scene().CreateGameObject("Label_Goal_Chapter", o)->AddComponent<engine::UILabel>();
    goal->Label_Goal_Stage = scene().CreateGameObject("Label_Goal_Stage", o)->AddComponent<engine::UILabel>();
    goal->Init(3, 12);
    // Compared with TD's word and then with the literal, so a changed word and a changed way of
    // joining fail on different lines.
    EXPECT_EQ(goal->Label_Goal_Chapter->text, TD::Ins().CHAPTER + "3");
    EXPECT_EQ(goal->Label_Goal_Chapter->text, "Chapter3");
    EXPECT_EQ(goal->Label_Goal_Stage->text, "12");
    // A second Init replaces the texts instead of adding to them, and stage 0 is written as "0",
    // not left blank.
    goal->Init(10, 0);
    EXPECT_EQ(goal->Label_Goal_Chapter->text, "Chapter10");
    EXPECT_EQ(goal->Label_Goal_Stage->text, "0");
}

}  // namespace
