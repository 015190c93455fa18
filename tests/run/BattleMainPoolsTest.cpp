// The battle's two pools of 50, made from the real templates: floating numbers
// and hit effects, handed out in turn.
#include <gtest/gtest.h>

#include <string>

#include "enemies/DamageLebel.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/Device.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "run/BattleMain.h"
#include "support/SceneFixture.h"

using engine::Vec3;

namespace {

// Builds just enough scene for the pools: the templates, a UI root, the two panels and a backend
// that records what is drawn.
class BattleMainPoolsTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::device().reset();
        scene().system<engine::RenderSystem>().setBackend(&backend);
        // Must come before BattleMain wakes, because the pools are made from the templates
        // installed here. Without them the slots stay empty, as the last test shows.
        engine::data::library().install(scene());
        engine::GameObject* ui = scene().CreateGameObject("UI Root");
        ui->AddComponent<engine::UIRoot>();
        ui->AddComponent<engine::UIPanel>();
        damagePanel = scene().CreateGameObject("OBJ_PANEL_DAMAGE", ui);
        effectPanel = scene().CreateGameObject("PANEL_EFFECT");
        engine::GameObject* host = scene().CreateGameObject("BattleMain");
        // Inactive while the component is added, so it does not wake before its two panels are
        // set.
        host->SetActive(false);
        battle = host->AddComponent<BattleMain>();
        battle->OBJ_PANEL_DAMAGE = damagePanel;
        battle->PANEL_EFFECT = effectPanel;
        host->SetActive(true);  // the controller wakes: the pools are made
    }
    void TearDown() override {
        SceneTest::TearDown();
        engine::device().reset();
    }
    // Gives "(none)" for an empty slot or a label without its text, so a failed expectation prints
    // that instead of dereferencing null.
    std::string text(int slot) const {
        const DamageLebel* l = battle->ARRAY_DAMAGE_LABEL[static_cast<size_t>(slot)].get();
        return l && l->label ? l->label->text : "(none)";
    }
    // The alpha the last frame drew the text with, or -1 when it was not drawn.
    float drawnAlpha(const std::string& shown) const {
        for (const auto& item : backend.lastFrame())
            if (item.kind == engine::NullRenderBackend::Item::Text && item.name == shown) return item.color.a;
        // No real alpha is negative, so a number that was not drawn cannot pass for a transparent
        // one.
        return -1;
    }

    engine::NullRenderBackend backend;
    engine::GameObject* damagePanel = nullptr;
    engine::GameObject* effectPanel = nullptr;
    BattleMain* battle = nullptr;
};

TEST_F(BattleMainPoolsTest, ThePoolsAreMadeOnceUnderTheirPanelsAndStartInactive) {
    ASSERT_EQ(damagePanel->childCount(), 50u);
    ASSERT_EQ(effectPanel->childCount(), 50u);
    for (int i = 0; i < 50; ++i) {
        const DamageLebel* label = battle->ARRAY_DAMAGE_LABEL[static_cast<size_t>(i)].get();
        const SC_SpriteRenderer_Animation* effect = battle->ARRAY_HIT_EFFECT[static_cast<size_t>(i)].get();
        ASSERT_TRUE(label && effect) << "slot " << i;
        EXPECT_EQ(label->gameObject().parent(), damagePanel);
        EXPECT_FALSE(label->gameObject().activeSelf());
        EXPECT_EQ(effect->gameObject().parent(), effectPanel);
        EXPECT_FALSE(effect->gameObject().activeSelf());
    }
    // Each counter is the index of the slot to be handed out next.
    EXPECT_EQ(battle->hpLabelCount, 0);
    EXPECT_EQ(battle->hitEffectCount, 0);
}

TEST_F(BattleMainPoolsTest, FiftyFiveNumbersUseSlotsZeroToFortyNineThenZeroToFour) {
    // Each value shown is its turn, so the text left in a slot tells which call used it last:
    // value i goes to slot (i - 1) % 50.
    for (int i = 1; i <= 55; ++i) battle->HP_Label_Controller(Vec3{0, 0, 0}, i, false, true, false);
    for (int slot = 0; slot < 50; ++slot) {
        // Slots 0 to 4 were taken twice and hold 51 to 55. The others keep their first number:
        // slot 5 holds 6 and slot 49 holds 50.
        const int last = slot < 5 ? 51 + slot : 1 + slot;
        EXPECT_EQ(text(slot), "[b]" + std::to_string(last)) << "slot " << slot;
        EXPECT_TRUE(battle->ARRAY_DAMAGE_LABEL[static_cast<size_t>(slot)]->gameObject().activeSelf());
    }
    // 55 calls wrap once: 55 - 50 = 5, so the next number goes to slot 5.
    EXPECT_EQ(battle->hpLabelCount, 5);
    // The fighters' form with three coordinates goes to the same pool.
    battle->HP_Label_Controller(0.5f, 0.25f, 0, 77, true, true, false);
    EXPECT_EQ(text(5), "[b]77");
    // 0.1 of the UI camera's units above the point: 36 of the root's virtual pixels.
    EXPECT_EQ(battle->ARRAY_DAMAGE_LABEL[5]->transform().position(), (Vec3{0.5f, 36.25f, 0}));
}

TEST_F(BattleMainPoolsTest, TheFiftyFirstNumberIsVisibleFromItsFirstFrame) {
    // Uses every slot once, which brings the counter back to 0 and makes number 51 reuse the label
    // of number 1.
    for (int i = 1; i <= 50; ++i) battle->HP_Label_Controller(Vec3{0, 0, 0}, i, false, true, false);
    frames(1);
    EXPECT_NEAR(drawnAlpha("1"), 1, 1e-6f);
    // The fade has to be over before the slot is taken again: only then does the label hold a
    // run-down alpha that the next show must restore.
    frames(60);  // every number has faded out
    ASSERT_FALSE(battle->ARRAY_DAMAGE_LABEL[0]->gameObject().activeSelf());
    battle->HP_Label_Controller(Vec3{0, 0, 0}, 51, false, true, false);
    frames(1);
    EXPECT_NEAR(drawnAlpha("51"), 1, 1e-6f) << "the slot taken again shows at full opacity";
}

TEST_F(BattleMainPoolsTest, HitEffectsAreHandedOutInTurnOnTheirTargets) {
    engine::GameObject* monster = scene().CreateGameObject("Monster");
    // Away from the origin, so an effect that ignored its target would be noticed: y should become
    // -1 + 0.6 = -0.4.
    monster->transform().setPosition({4, -1, 0});
    battle->Hit_Effect_Contoroller(&monster->transform(), ObjectBody::DIRECTION::LEFT);
    SC_SpriteRenderer_Animation* first = battle->ARRAY_HIT_EFFECT[0].get();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_TRUE(first->isPlaying);
    // The template's offset (0, 0.6) above the target; its x would mirror by facing.
    EXPECT_EQ(first->transform().position().x, 4);
    EXPECT_NEAR(first->transform().position().y, -0.4f, 1e-6f);
    // 49 more after the first make 50, so the counter is back at 0 and slot 0 comes next.
    for (int i = 1; i < 50; ++i)
        battle->Hit_Effect_Contoroller(&monster->transform(), ObjectBody::DIRECTION::RIGHT);
    EXPECT_EQ(battle->hitEffectCount, 0);
    // Long enough for the animation to end. Slot 0 must be hidden first, or the check after the
    // next call would prove nothing.
    frames(30);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "a hit effect hides when its frames are done";
    // A null target is allowed: the effect is activated without being moved.
    battle->Hit_Effect_Contoroller(nullptr, ObjectBody::DIRECTION::RIGHT);
    EXPECT_TRUE(first->gameObject().activeSelf()) << "slot 0 again, shown where it is";
}

TEST(BattleMainPoolsWithoutTemplates, ShowsDoNothingButTheSlotsStillTurn) {
    // There is no fixture here, so the test starts from a new scene itself and resets it again at
    // the end, leaving no BattleMain for later tests.
    engine::Scene::reset();
    engine::GameObject* host = engine::Scene::current().CreateGameObject("BattleMain");
    auto* battle = host->AddComponent<BattleMain>();
    // One more than the pool's size: the counter must wrap with nothing to show, and 51 - 50
    // leaves it at 1.
    for (int i = 0; i < 51; ++i) {
        battle->HP_Label_Controller(Vec3{0, 0, 0}, 10, false, true, false);
        battle->Hit_Effect_Contoroller(nullptr, ObjectBody::DIRECTION::LEFT);
    }
    EXPECT_FALSE(battle->ARRAY_DAMAGE_LABEL[0]);
    EXPECT_EQ(battle->hpLabelCount, 1);
    EXPECT_EQ(battle->hitEffectCount, 1);
    engine::Scene::reset();
}

}  // namespace
