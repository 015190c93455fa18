// Given the character tab in the game's scene, when the player opens the skin
// view and goes back, then the hero figure slides to its skin place and back
// with an overshoot, each view's parts come in from their side while the other
// view's leave, touches are blocked until the incoming parts arrive and one
// view is left showing; and the figure idles with the clip of its weapon kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Ease.h"
#include "harness/UIHarness.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_TouchBlock.h"
#include "support/CharacterTabFixture.h"

namespace {

using testing_support::kBottomBar;
using testing_support::kCharacterPanel;
using testing_support::kHeroFigure;
using testing_support::kSkinBar;
using testing_support::kStatsPart;
using ui_harness::HarnessError;
using State = UIManagerMainCharacter::Panel_Character_State;

class SkinViewTest : public testing_support::CharacterTabTest {
  protected:
    float heroX() const { return ui.localPosition(kHeroFigure).x; }
    // The figure's x at every frame until the slide has ended (and a few after).
    std::vector<float> slide() {
        std::vector<float> xs;
        for (int i = 0; i < 24; ++i) {
            ui.frames(1);
            xs.push_back(heroX());
        }
        return xs;
    }
    bool viewActive(const char* view) const { return ui.activeSelf(kCharacterPanel + "/" + view); }
};

TEST_F(SkinViewTest, TheSkinViewSlidesInAndBackWithOneViewLeftAndTouchesBlockedMeanwhile) {
    UIManagerMainCharacter& t = tab();
    ASSERT_TRUE(viewActive("Obj_Character"));
    ASSERT_FALSE(viewActive("Obj_Skin"));
    EXPECT_EQ(heroX(), 0);

    ui.tap(kStatsPart + "/Button_Skin");
    EXPECT_EQ(t.panelState, State::PANEL_CHARACTER_SKIN);
    EXPECT_EQ(t.beforePanelState, State::NON);
    EXPECT_FALSE(ui.activeSelf(kBottomBar));
    EXPECT_TRUE(ui.activeSelf(kSkinBar));
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
    EXPECT_TRUE(viewActive("Obj_Character")) << "both views show while they slide";
    EXPECT_TRUE(viewActive("Obj_Skin"));
    EXPECT_THROW(ui.tap(kSkinBar + "/Button_SkinBack"), HarnessError) << "the block takes every touch";

    // In-out sine from 0 to -155: halfway about halfway, never past the end.
    std::vector<float> xs = slide();
    EXPECT_NEAR(xs[8], -155 * engine::evaluateEase(engine::Ease::InOutSine, 10.0f / 18), 6);
    EXPECT_TRUE(std::is_sorted(xs.rbegin(), xs.rend())) << "a steady move left";
    EXPECT_EQ(xs.back(), -155);
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking);
    EXPECT_FALSE(viewActive("Obj_Character"));
    EXPECT_TRUE(viewActive("Obj_Skin"));
    // The outgoing parts stand at their targets, the incoming ones in place.
    for (size_t i = 0; i < t.Trs_Character_UI.size(); ++i)
        EXPECT_EQ(t.Trs_Character_UI[i]->transform().localPosition(), t.targetMovePos[i]) << i;
    for (const auto& part : t.Trs_Skin_UI) EXPECT_EQ(part->transform().localPosition(), engine::Vec3{});

    ui.tap(kSkinBar + "/Button_SkinBack");
    EXPECT_EQ(t.panelState, State::PANEL_CHARACTER_EQUIPMENT);
    EXPECT_EQ(t.beforePanelState, State::PANEL_CHARACTER_SKIN);
    EXPECT_TRUE(ui.activeSelf(kBottomBar));
    EXPECT_FALSE(ui.activeSelf(kSkinBar));
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
    // Out-back from -155 to 0: past 0 before it settles.
    xs = slide();
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 1) << "an overshoot";
    EXPECT_EQ(xs.back(), 0);
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking);
    EXPECT_TRUE(viewActive("Obj_Character"));
    EXPECT_FALSE(viewActive("Obj_Skin"));
    for (const auto& part : t.Trs_Character_UI) EXPECT_EQ(part->transform().localPosition(), engine::Vec3{});
    for (size_t i = 0; i < t.Trs_Skin_UI.size(); ++i)
        EXPECT_EQ(t.Trs_Skin_UI[i]->transform().localPosition(), t.targetMovePos[i]) << i;
}

TEST_F(SkinViewTest, BackFromNoViewDoesNotMoveTheFigureAndLeavingThroughTheShopCloses) {
    // The lobby's character tab shows the equipment view at once; the first back
    // from a state of none leaves the figure where it is.
    tab().beforePanelState = State::NON;
    tab().panelState = State::PANEL_CHARACTER_EQUIPMENT;
    tab().UICharacterState();
    slide();
    EXPECT_EQ(heroX(), 0);
    EXPECT_TRUE(viewActive("Obj_Character"));
    EXPECT_FALSE(viewActive("Obj_Skin"));
    EXPECT_FALSE(UI_TouchBlock::isTouchBlocking);

    // A skin view left behind the shop is closed once the shop was the panel shown.
    tab().UIManagerSkin();
    slide();
    lobby().isShopLock = false;
    lobby().PressTabButton_Shop();
    lobby().PressTabButton_Character();
    slide();
    EXPECT_EQ(tab().panelState, State::PANEL_CHARACTER_EQUIPMENT);
    EXPECT_TRUE(viewActive("Obj_Character"));
    EXPECT_FALSE(viewActive("Obj_Skin"));
    EXPECT_EQ(heroX(), 0);
}

TEST_F(SkinViewTest, TheFigureIdlesWithItsWeaponKindsClipAndWithoutAWeaponAsWithGauntlets) {
    // The catalogue's weapon codes 0 to 5 are the six weapon kinds in order.
    const char* clips[] = {"rapier_idle", "gauntlet_idle",    "onehandsword_idle",
                           "mace_idle",   "giant_sword_idle", "spear_idle"};
    auto& figure = ui.get<engine::SkeletonAnimation>(kHeroFigure);
    auto playing = [&] {
        auto entry = figure.state().current(0);
        return entry ? entry->animationName() : std::string("<none>");
    };
    for (int32_t code = 0; code < 6; ++code) {
        SCOPED_TRACE(clips[code]);
        const auto weapon = Own(WEAPON, 0, code, 1, DB_Item::EQUIPED);
        ASSERT_EQ(static_cast<int>(weapon->_equipmentWeapon->weaponType), code);
        tab().SetInventoryIdleAnimation();
        EXPECT_EQ(playing(), clips[code]);
        EXPECT_TRUE(figure.state().current(0)->loop);
        EXPECT_EQ(figure.state().current(0)->timeScale, 1);
    }
    // Opening the tab sets it too; with the weapon released it is the gauntlets' clip.
    tab().Equip_Weapon->UnEquip();
    lobby().PressTabButton_Main();
    lobby().PressTabButton_Character();
    EXPECT_EQ(playing(), "gauntlet_idle");
    EXPECT_EQ(UIManagerMainCharacter::IdleAnimationOf(9), "gauntlet_idle") << "a kind the weapons lack";
}

}  // namespace
