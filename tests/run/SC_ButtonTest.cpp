// Given a battle button whose sprites and box were left empty in its
// template, when its first frame runs, then both icon references name the
// first active sprite on it or below it and the box is its own; references
// the template set stay.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UISprite.h"
#include "run/BattleMain.h"
#include "run/SC_Button.h"
#include "support/ProfileFixture.h"

namespace {

struct TestButton : SC_Button {
    void Click() override { ++clicks; }
    int clicks = 0;
};

class SC_ButtonTest : public testing_support::ProfileTest {};

TEST_F(SC_ButtonTest, TheFirstFrameFillsEmptySpritesWithTheFirstActiveOneAndTheBoxWithItsOwn) {
    engine::GameObject* button = scene().CreateGameObject("Button");
    engine::GameObject* hidden = scene().CreateGameObject("Hidden", button);
    hidden->AddComponent<engine::UISprite>();
    hidden->SetActive(false);
    engine::GameObject* icon = scene().CreateGameObject("Icon", button);
    auto* first = icon->AddComponent<engine::UISprite>();
    scene().CreateGameObject("Glow", icon)->AddComponent<engine::UISprite>();
    auto* box = button->AddComponent<engine::BoxCollider2D>();
    auto* b = button->AddComponent<TestButton>();
    frames(1);
    EXPECT_EQ(b->iconSpriteBG.get(), first);
    EXPECT_EQ(b->iconSpriteFG.get(), first);
    EXPECT_EQ(b->boxCollider2D.get(), box);

    engine::GameObject* other = scene().CreateGameObject("Other");
    other->SetActive(false);
    auto* set = other->AddComponent<engine::UISprite>();
    scene().CreateGameObject("Icon", other)->AddComponent<engine::UISprite>();
    auto* c = other->AddComponent<TestButton>();
    c->iconSpriteFG = first;
    other->SetActive(true);
    frames(1);
    EXPECT_EQ(c->iconSpriteBG.get(), set) << "the button's own sprite comes first";
    EXPECT_EQ(c->iconSpriteFG.get(), first) << "a set reference stays";
    EXPECT_EQ(c->boxCollider2D.get(), nullptr) << "no box of its own";

    auto* battle = scene().CreateGameObject("BattleMain")->AddComponent<BattleMain>();
    profile().BM = battle;
    EXPECT_EQ(b->getBattleMain(), battle);
}

}  // namespace
