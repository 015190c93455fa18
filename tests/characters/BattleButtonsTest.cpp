// Given a small battle-button layout on a UI root (two move buttons held while
// pressed, skill buttons pressed as a touch begins) over the run's hero, when
// touches go through the engine's input queue, then held move buttons run the
// hero each frame and a release or both held stop it, each skill button keeps
// its own cooldown with its bar and seconds label, the dash's cooldown shrinks
// with the hero's reduction, and the attack buttons step with the combo.
#include <gtest/gtest.h>

#include <string>

#include "characters/ButtonController.h"
#include "characters/HeroFixture.h"
#include "characters/SC_Hero.h"
#include "characters/SC_MoveButton.h"
#include "characters/SC_SkillButton.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "run/BattleMain.h"
#include "support/SoundRecord.h"

namespace {

using namespace hero_test;
using SOUND = QVManagerSound::SOUND_ID;
using PRESS = SC_Button::BUTTON_TYPE;

// Centres lie at least 150 units apart and the boxes are 100 wide, so a tap reaches one place
// only. ATTACK_AT is shared by the three attack buttons and UPPER_AT by the upper and the ground
// hit, so which of them gets the tap depends on which is shown.
constexpr engine::Vec2 LEFT_AT{-500, -250}, RIGHT_AT{-350, -250};
constexpr engine::Vec2 ATTACK_AT{500, -250}, UPPER_AT{350, -250}, WAVE_AT{500, -50}, DASH_AT{350, -50};

// A button that only counts its clicks.
class CountingButton : public SC_Button {
  public:
    int clicks = 0;
    void Click() override { ++clicks; }
};

class BattleButtonsTest : public HeroTest {
  protected:
    void SetUp() override {
        HeroTest::SetUp();
        hero = MakeHero<SC_Hero>(WEAPON_TYPE::ARMING_SWORD);
        battleMain->scHero = hero;
        speed = hero->finalStat.moveSpeed;
        // With a speed of 0, running left, running right and standing still would all look the
        // same and the velocity checks would prove nothing.
        ASSERT_GT(speed, 0);

        engine::GameObject* root = scene().CreateGameObject("UI Root");
        root->setLayer(UNIT::LAYER_UI);
        root->AddComponent<engine::UIRoot>();
        panel = scene().CreateGameObject("BattleButtons", root);
        Move("Button_MoveLeft", LEFT_AT, DIRECTION::LEFT);
        Move("Button_MoveRight", RIGHT_AT, DIRECTION::RIGHT);
        attack1 = SkillButton("Button_Attack_01", ATTACK_AT, BASE_ATTACK_01, 0);
        attack2 = SkillButton("Button_Attack_02", ATTACK_AT, BASE_ATTACK_02, 0);
        attack3 = SkillButton("Button_Attack_03", ATTACK_AT, BASE_ATTACK_03, 0);
        upper = SkillButton("Button_Upper", UPPER_AT, UPPER, 0);
        groundHit = SkillButton("Button_GroundHit", UPPER_AT, GROUND_HIT, 1);
        wave = SkillButton("Button_SwordWave", WAVE_AT, SWORD_WAVE, 2);
        dash = SkillButton("Button_Dash", DASH_AT, DASH, 4);
        controller = panel->AddComponent<ButtonController>();
        // Filled before the first frame below, so the controller starts with the complete set of
        // buttons.
        controller->skillButtons = {attack1, attack2, attack3, upper, groundHit, wave, dash};
        frames(1);
        // Sounds made during the setup are dropped, so the first one a test hears comes from its
        // own press.
        engine::useNullAudio().clearRecord();
    }
    void TearDown() override {
        // The list is static and outlives the scene; left alone, it would carry this test's move
        // buttons into the next test.
        SC_MoveButton::siblings.clear();
        HeroTest::TearDown();
    }

    // Touches meet the button through its box, which reaches 50 units to each side of the given
    // place.
    engine::GameObject* Button(const std::string& name, engine::Vec2 at) {
        engine::GameObject* o = scene().CreateGameObject(name, panel);
        o->setLayer(UNIT::LAYER_UI);
        o->transform().setLocalPosition({at.x, at.y, 0});
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = {100, 100};
        box->isTrigger = true;
        return o;
    }
    void Move(const std::string& name, engine::Vec2 at, DIRECTION direction) {
        auto* b = Button(name, at)->AddComponent<SC_MoveButton>();
        b->buttonType = PRESS::GET_KEY_PRESS;
        b->direction = direction;
    }
    // The cooldown is the button's own, in seconds, and separate from what the hero itself allows.
    // A duration of 0 makes a button that never has to wait.
    SC_SkillButton* SkillButton(const std::string& name, engine::Vec2 at, Skill id, float cooldown) {
        engine::GameObject* o = Button(name, at);
        auto* b = o->AddComponent<SC_SkillButton>();
        b->buttonType = PRESS::GET_KEY_DOWN;
        b->activeSkillSkills = id;
        b->coolDownDuration = cooldown;
        b->progressBarSkillColltime =
            scene().CreateGameObject("progressBarSkillColltime", o)->AddComponent<engine::UIProgressBar>();
        b->Label_CoolDown = scene().CreateGameObject("Label_CoolDown", o)->AddComponent<engine::UILabel>();
        return b;
    }

    engine::InputSystem& input() { return scene().system<engine::InputSystem>(); }
    // Only queues the touch; nothing happens until frames() runs. Places are given in UI units and
    // turned into the screen positions that the queue takes.
    void Touch(engine::Vec2 ui, engine::TouchPhase phase, int finger = 0, int delay = 0) {
        input().pushTouch({finger, phase, input().uiToScreen(ui)}, delay);
    }
    // Uses finger 1 by default, so a tap does not disturb a touch held with finger 0.
    void Tap(engine::Vec2 ui, int finger = 1) { input().tapUI(ui, finger); }
    float RunVelocity() { return Body(hero)->velocity().x; }
    // Reads the button's own active flag, not the state of its parents.
    static bool Shown(const SC_SkillButton* b) { return b->gameObject().activeSelf(); }

    SC_Hero* hero = nullptr;
    float speed = 0;
    engine::GameObject* panel = nullptr;
    ButtonController* controller = nullptr;
    SC_SkillButton *attack1 = nullptr, *attack2 = nullptr, *attack3 = nullptr, *upper = nullptr,
                   *groundHit = nullptr, *wave = nullptr, *dash = nullptr;
};

TEST_F(BattleButtonsTest, AHeldMoveButtonRunsTheHeroFromTheNextFrameUntilReleased) {
    Touch(LEFT_AT, engine::TouchPhase::Began);
    frames(1);
    EXPECT_EQ(RunVelocity(), 0) << "a beginning touch does not press a held button";
    for (int i = 0; i < 3; ++i) {
        frames(1);  // the finger stays down: stationary
        // Left is negative x. The velocity is checked in three frames running because a held
        // button must act in each of them, not just once.
        EXPECT_FLOAT_EQ(RunVelocity(), -speed);
    }
    Touch(LEFT_AT, engine::TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(RunVelocity(), 0) << "stopped in the release's own frame";

    // Left and right held together stop the hero; a second finger's tap
    // presses its button in the same frame.
    Touch(RIGHT_AT, engine::TouchPhase::Began, 0);
    // Two frames are needed: the first only begins the touch, the second is the first one in which
    // it counts as held.
    frames(2);
    EXPECT_FLOAT_EQ(RunVelocity(), speed);
    // Three fingers are in play: 0 still holds right, 2 begins on left and 1 taps the attack. In
    // the next frame the left touch has only begun, so both directions count as held one frame
    // after that.
    Touch(LEFT_AT, engine::TouchPhase::Began, 2);
    Tap(ATTACK_AT, 1);
    frames(1);
    EXPECT_EQ(hero->state, BASE_ATTACK_01);
    frames(1);
    EXPECT_EQ(RunVelocity(), 0);
}

TEST_F(BattleButtonsTest, ASkillButtonCountsItsCooldownDownFrameByFrameAndSpendsRefusedPresses) {
    // The timer counts up, not down: it is ready when it equals the duration and is set to 0 when
    // spent. The bar shows timer / duration, and the label shows the time left or nothing when
    // ready.
    EXPECT_EQ(wave->coolDownTimer, 2) << "ready from the start";
    EXPECT_EQ(wave->Label_CoolDown->text, "");
    EXPECT_FLOAT_EQ(wave->progressBarSkillColltime->value, 1);

    Tap(WAVE_AT);
    frames(1);
    EXPECT_EQ(hero->state, SWORD_WAVE);
    EXPECT_TRUE(testing_support::SoundsHeard().size() >= 1);
    EXPECT_EQ(
        testing_support::SoundsHeard().front(),
        testing_support::SoundPath(static_cast<SOUND>(169 + static_cast<int>(WEAPON_TYPE::ARMING_SWORD))));
    EXPECT_FLOAT_EQ(wave->coolDownTimer, 1.0f / 60) << "spent to 0, then this frame's time";
    // The time left is 2 - 1/60, about 1.98, which shows as 2.0 with one decimal.
    EXPECT_EQ(wave->Label_CoolDown->text, "[b]2.0s");
    EXPECT_NEAR(wave->progressBarSkillColltime->value, 1.0f / 120, 1e-6);
    frames(59);
    // That makes 60 frames in all since the press, or one second: 1.0 is left of 2 and the bar
    // stands at half.
    EXPECT_EQ(wave->Label_CoolDown->text, "[b]1.0s");
    EXPECT_NEAR(wave->progressBarSkillColltime->value, 0.5f, 1e-4);

    const float before = wave->coolDownTimer;
    Tap(WAVE_AT);
    frames(1);
    // Had the press been taken, the timer would have gone back to 0 and now stand at 1/60, below
    // the earlier value.
    EXPECT_GT(wave->coolDownTimer, before) << "a press before the end does nothing";
    // Brings the count since the first press to 122 frames, two more than the 120 of the cooldown,
    // which leaves room for rounding in the summed frame times.
    frames(61);
    EXPECT_EQ(wave->Label_CoolDown->text, "") << "ready again";
    EXPECT_FLOAT_EQ(wave->progressBarSkillColltime->value, 1);

    // The hero refuses (its own sword-wave cooldown): the button's is spent all the same.
    ASSERT_EQ(hero->state, Skill::None);
    hero->bulletTimer = 10;
    Tap(WAVE_AT);
    frames(1);
    EXPECT_EQ(hero->state, Skill::None);
    // The timer was full at 2, so a value this small shows that the refused press spent it.
    EXPECT_LT(wave->coolDownTimer, 0.1f);
    EXPECT_EQ(wave->Label_CoolDown->text, "[b]2.0s");
}

TEST_F(BattleButtonsTest, TheDashCooldownShrinksWithTheHerosReductionDownToAlwaysReady) {
    // The cooldown is 4 * (1 - reduction) and stops at 0: a reduction of 0.25 gives 3, and 1.5
    // would give -2 but gives 0.
    const struct { float reduce, cooldown; } cases[] = {{0, 4}, {0.25f, 3}, {1, 0}, {1.5f, 0}};
    for (const auto& c : cases) {
        hero->finalStat.addRollingCooltimeReduce = c.reduce;
        // The button takes over the hero's reduction while a frame runs, not when the value is
        // set.
        frames(1);
        EXPECT_FLOAT_EQ(dash->actioveSillCoolDown, c.cooldown) << c.reduce;
    }
    // With nothing to wait, every press is taken and the display is left alone.
    dash->Label_CoolDown->text = "untouched";
    // The last case left the reduction at 1.5, so the dash still has no cooldown. Click is called
    // directly, so no frame passes between the two readings and a change could only come from the
    // press.
    for (int i = 0; i < 2; ++i) {
        const float timer = dash->coolDownTimer;
        dash->Click();
        EXPECT_EQ(dash->coolDownTimer, timer);
        frames(1);
    }
    EXPECT_EQ(dash->Label_CoolDown->text, "untouched");
    EXPECT_FLOAT_EQ(wave->actioveSillCoolDown, 2) << "only the dash is shortened";
}

TEST_F(BattleButtonsTest, TheAttackButtonStepsWithTheComboAndTheGroundHitShowsOnlyDuringTheUpper) {
    EXPECT_TRUE(Shown(attack1));
    EXPECT_FALSE(Shown(attack2));
    EXPECT_FALSE(Shown(attack3));
    EXPECT_FALSE(Shown(groundHit));
    EXPECT_TRUE(Shown(upper));

    hero->finalStat.attackSpeed = 0;  // the combo's next step is allowed at once
    Tap(ATTACK_AT);
    frames(1);
    ASSERT_EQ(hero->state, BASE_ATTACK_01);
    // Gives the buttons another frame to follow the hero's new state before they are checked.
    frames(1);
    EXPECT_FALSE(Shown(attack1));
    EXPECT_TRUE(Shown(attack2)) << "the one visible attack button is the second step";
    // The attack buttons lie on the same spot, so a hidden one must not keep a box that would
    // catch the touch meant for the one shown.
    EXPECT_FALSE(attack1->boxCollider2D->enabled());
    Tap(ATTACK_AT);
    frames(2);
    EXPECT_EQ(hero->state, BASE_ATTACK_02);
    EXPECT_TRUE(Shown(attack3));
    EXPECT_FALSE(Shown(attack2));

    // When the attack runs out with no further press, the combo starts again at its first step.
    // The limit of 120 frames makes a hero stuck in a state fail the test and not hang it.
    ASSERT_TRUE(framesUntil([this] { return hero->state == Skill::None; }, 120));
    frames(1);
    EXPECT_TRUE(Shown(attack1));
    EXPECT_FALSE(Shown(attack3));

    // The hidden ground-hit button counts its cooldown all the same.
    groundHit->coolDownTimer = 0;
    frames(30);
    // 30 frames of 1/60 second make 0.5.
    EXPECT_NEAR(groundHit->coolDownTimer, 0.5f, 1e-4);

    // Sets the button to ready by hand, or the half-filled cooldown would refuse the second tap
    // below.
    groundHit->coolDownTimer = groundHit->coolDownDuration;
    Tap(UPPER_AT);
    frames(1);
    ASSERT_EQ(hero->state, UPPER);
    EXPECT_TRUE(Shown(groundHit));
    EXPECT_FALSE(Shown(upper));
    // The ground hit is tried in the air while the upper is still running, so the test waits for
    // the hero to leave the ground and then makes sure that the state has not ended meanwhile.
    ASSERT_TRUE(framesUntil([this] { return !hero->ground; }, 30));
    ASSERT_EQ(hero->state, UPPER);
    // Drops the sound of the upper, so that the first one recorded afterwards belongs to the
    // ground hit.
    engine::useNullAudio().clearRecord();
    Tap(UPPER_AT);
    frames(1);
    EXPECT_EQ(hero->state, GROUND_HIT);
    ASSERT_FALSE(testing_support::SoundsHeard().empty());
    EXPECT_EQ(
        testing_support::SoundsHeard().front(),
        testing_support::SoundPath(static_cast<SOUND>(175 + static_cast<int>(WEAPON_TYPE::ARMING_SWORD))))
        << "the weapon's own ground-attack sound";
}

// In the desktop window the keys written on the buttons press them by the
// button's type; headless, and so in tests and bots, keys press nothing.
TEST_F(BattleButtonsTest, OnTheDesktopAButtonsKeysPressItByItsTypeAndHeadlessNone) {
    // Placed away from the other buttons and driven by its key alone; it fills in the release
    // type, which the normal layout does not use.
    engine::GameObject* o = Button("Button_KeyUp", {0, 300});
    auto* onRelease = o->AddComponent<CountingButton>();
    onRelease->buttonType = PRESS::GET_KEY_UP;
    onRelease->keyCodes = {'q'};
    for (SC_Button* b : panel->GetComponentsInChildren<SC_Button>(true))
        if (auto* move = dynamic_cast<SC_MoveButton*>(b))
            move->keyCodes = {move->direction == DIRECTION::RIGHT ? 'd' : 'a'};
    attack1->keyCodes = attack2->keyCodes = attack3->keyCodes = {'j'};
    controller->Start();  // the dispatcher takes the new button

    // Headless has to come first: the click count is not reset between the passes, so it is still
    // 0 there and reaches 1 only in the desktop pass.
    for (const bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "headless");
        input().desktop = desktop;
        const float speedShown = desktop ? speed : 0;
        input().pushKey('d');
        frames(1);
        EXPECT_FLOAT_EQ(RunVelocity(), speedShown) << "a held button acts from the press on";
        frames(2);
        EXPECT_FLOAT_EQ(RunVelocity(), speedShown) << "and while the key is held";
        input().pushKeyUp('d');
        frames(1);
        EXPECT_EQ(RunVelocity(), 0) << "the release stops it";

        input().pushKey('q');
        // Three frames cover both the press and the holding, neither of which may click a release
        // button.
        frames(3);
        EXPECT_EQ(onRelease->clicks, 0) << "a release button waits for the release";
        input().pushKeyUp('q');
        frames(1);
        EXPECT_EQ(onRelease->clicks, desktop ? 1 : 0);
        // One more frame without input shows that the release is not counted again.
        frames(1);
        EXPECT_EQ(onRelease->clicks, desktop ? 1 : 0) << "once";
    }

    // The three attack buttons share J: one press is one step of the combo.
    hero->finalStat.attackSpeed = 0;
    // The loop ended with its desktop pass, so the flag is still true and the key reaches the
    // buttons.
    input().pushKey('j');
    frames(2);
    // J is still down when the second attack button, which has the same key, appears. The hero
    // must stay at the first step, because a key held over is not a new press for that button.
    EXPECT_EQ(hero->state, BASE_ATTACK_01);
    EXPECT_TRUE(Shown(attack2));
    input().pushKeyUp('j');
    // The delay of 1 sets this press apart from the release queued just before it, so the two do
    // not fall together and it counts as a new press.
    input().pushKey('j', 1);
    frames(3);
    EXPECT_EQ(hero->state, BASE_ATTACK_02);
    input().desktop = false;
}

}  // namespace
