/*
 * Runs one showing of a prize wheel, from fly-in to payout and fly-off. Show starts two
 * coroutines, one filling the slots and one moving the wheel in, and ROULETTE_STATUS then gates
 * the steps: READY accepts a spin, START lets FixedUpdate turn the pointer, STARTED hands over to
 * the payout and END shuts the showing. The slot is drawn before the pointer moves, so the spin
 * only acts out a settled result. The payout has to come before Exit, because Exit writes the
 * checkpoint, and the blessing choice waits until the wheel has flown off.
 */
#include "run/PopUpPlayingRouletteRobot.h"

#include <cmath>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "characters/SC_Hero.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "enemies/SkeinAction.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"
#include "run/PopUp_PlayingSkill.h"

namespace {

using Popup = PopUpPlayingRouletteRobot;
using SOUND_ID = QVManagerSound::SOUND_ID;

// RoulletAds is bound with field where the other references use required; InitRoulette only loops
// over it, so an empty list is simply skipped.
const auto kRouletteRobotData = engine::data::ComponentClass<Popup>("PopUpPlayingRouletteRobot")
                                    .required("Label_Roullet_Title", &Popup::Label_Roullet_Title)
                                    .required("Label_Roullet_Start", &Popup::Label_Roullet_Start)
                                    .required("Grid_Button", &Popup::Grid_Button)
                                    .required("Grid_Ok_Button", &Popup::Grid_Ok_Button)
                                    .required("Obj_Cancle", &Popup::Obj_Cancle)
                                    .required("Roulette", &Popup::Roulette)
                                    .required("RouletteRobotHead", &Popup::RouletteRobotHead)
                                    .required("Sprite_RoulettRewardIcon", &Popup::Sprite_RoulettRewardIcon)
                                    .required("Label_RoulettRewardValue", &Popup::Label_RoulettRewardValue)
                                    .required("Obj_StartButton", &Popup::Obj_StartButton)
                                    .required("Obj_Ads", &Popup::Obj_Ads)
                                    .required("RoulletNormal", &Popup::RoulletNormal)
                                    .field("RoulletAds", &Popup::RoulletAds)
                                    .required("Obj_Ad_Button_Free", &Popup::Obj_Ad_Button_Free)
                                    .required("Label_Ad_Free_Shortcut", &Popup::Label_Ad_Free_Shortcut)
                                    .required("skeinWing", &Popup::skeinWing)
                                    .required("skeinWingIdle", &Popup::skeinWingIdle)
                                    .required("skeinWingFly", &Popup::skeinWingFly)
                                    .handler("RouletteStart", &Popup::RouletteStart)
                                    .handler("Exit", &Popup::Exit);

const auto kRouletteCheckData = engine::data::ComponentClass<RouletteCheck>("RouletteCheck");

constexpr float OFF_SCREEN_Y = 2000;
constexpr float HOVER_LOW_Y = 30, HOVER_HIGH_Y = 65;
// Each turn is 0.98 of the one before, so a spin starting at power p covers p / (1 - 0.98) = 50p
// degrees in all. The angles in rewardItemAngle rest on that factor of 50; another damping would
// move the landings.
constexpr float SPIN_DAMPING = 0.98f;
// Below this power the turns left out would add less than 0.01 * 50 = 0.5 degrees, so the pointer
// stops at most that far short of its target.
constexpr float SPIN_REST_POWER = 0.01f;
constexpr int32_t TICK_COUNT = 16;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

void Relay(const engine::Ref<engine::UIGrid>& grid) {
    if (engine::UIGrid* g = grid.get()) g->Reposition();
}

// With a speed of 0 no speed is passed on and the two-argument SetAnimation decides it; the idle
// clip is started that way.
void PlayWings(const std::vector<engine::Ref<SkeinAction>>& wings, const std::string& clip, float speed) {
    for (const auto& wing : wings)
        if (SkeinAction* w = wing.get()) {
            if (speed > 0)
                w->SetAnimation(clip, true, speed);
            else
                w->SetAnimation(clip, true);
        }
}

void ResetPointer(const engine::Ref<engine::GameObject>& head) {
    if (engine::GameObject* h = head.get()) h->transform().setLocalRotation(0);
}

// The blessing that falls due while a level-up choice is open waits on the
// battle controller (it outlives the closed roulette and a new run stops it).
engine::Task OpenBlessingOnceFree(engine::Ref<PopUp_PlayingSkill> choice) {
    // The parameter lives in the coroutine frame like this lambda, so capturing it by reference
    // holds across the wait. An empty choice counts as not open, which ends the wait and leads to
    // the co_return below.
    const auto open = [&choice] { return choice && choice->gameObject().activeInHierarchy(); };
    co_await engine::WaitWhile(open);
    BattleMain* battle = BattleMain::Ins();
    if (!choice || !battle) co_return;
    // heroLevel is read after the wait, so a level gained while the other choice was open counts.
    choice->Show(PopUp_PlayingSkill::PlayingSkillType::BLESSING,
                 battle->scHero ? battle->scHero->heroLevel : 1);
}

}  // namespace

// Needs rouletteReward and selectChapter, which InitRoulette fills; call it only after that.
const DB_Roulette::Wheel& PopUpPlayingRouletteRobot::Wheel() const {
    return DB_Roulette::WheelOfChapter(rouletteReward, selectChapter);
}

bool PopUpPlayingRouletteRobot::Show(DB_Roulette::ROULETTE_TYPE _rouletteType) {
    if (gameObject().activeInHierarchy()) return false;
    gameObject().SetActive(true);
    ++shownCount;
    SetActive(Obj_Ad_Button_Free, false);
    SetActive(Obj_Cancle, false);
    SetActive(Obj_Ads, false);
    SetActive(Obj_StartButton, false);

    const TD& td = TD::Ins();
    SetText(Label_Roullet_Title, td.GAME_ROULETTE_TITLE);
    SetText(Label_Roullet_Start, td.GAME_ROULETTE_START);
    SetText(Label_Ad_Free_Shortcut, td.AD_FREE_ITEM_SHORTCUT);

    rouletteType = _rouletteType;
    PlayWings(skeinWing, skeinWingIdle, 0);
    StartCoroutine(InitRoulette());
    StartCoroutine(ShowStart());
    return true;
}

engine::Task PopUpPlayingRouletteRobot::InitRoulette() {
    for (const auto& o : RoulletNormal) SetActive(o, false);
    for (const auto& o : RoulletAds) SetActive(o, false);
    // Only the starting wheel is ever asked for; its table stands for every kind.
    rouletteReward = DB_Roulette::StartingRoulette();
    for (const auto& o : RoulletNormal) SetActive(o, true);

    // The chapter is kept for the whole showing: RewardCompensation looks the wheel up again
    // through the same two members, so the slot paid is the slot displayed here.
    selectChapter = DB_PlayerGameData::Ins().getSelectedChapter();
    const DB_Roulette::Wheel& wheel = Wheel();
    for (size_t i = 0; i < wheel.size(); ++i) {
        const ::Roulette& slot = wheel[i];
        const auto amount = static_cast<int32_t>(slot.rewardValue);
        engine::UISprite* icon =
            i < Sprite_RoulettRewardIcon.size() ? Sprite_RoulettRewardIcon[i].get() : nullptr;
        // Only coin and gem slots take their picture from the catalogue; for another type, or
        // without an entry, the sprite keeps the picture it had.
        if (icon &&
            (slot.rewardType == DB_Item::ITEM_TYPE_COIN || slot.rewardType == DB_Item::ITEM_TYPE_GEM)) {
            if (const auto entry = DB_Item::getItemEtc(slot.rewardType)) {
                icon->atlas = entry->itemAtlas;
                icon->spriteName = entry->itemIcon;
            }
        }
        if (i < Label_RoulettRewardValue.size())
            if (engine::UILabel* label = Label_RoulettRewardValue[i].get()) {
                // A single item shows no number: an amount of 1 hides the label, 20 shows "x20".
                label->gameObject().SetActive(amount > 1);
                if (amount > 1) {
                    sb = "x" + std::to_string(amount);
                    label->text = sb;
                }
            }
        if (icon) {
            // The order matters: MakePixelPerfect sets the sprite's native size, so the fixed
            // height has to come after it, and the width then follows from the height.
            icon->MakePixelPerfect();
            icon->setKeepAspectRatio(engine::AspectRatioSource::BasedOnHeight);
            icon->setHeight(static_cast<int>(ICON_HEIGHT));
        }
    }
    Relay(Grid_Button);
    Relay(Grid_Ok_Button);
    co_return;
}

// Moves the wheel in and pops up the Start button. The wheel begins its drop after 0.5 s and lands
// at 0.8 s, but the status turns READY after 0.2 s, so a spin can start before the wheel has
// arrived.
engine::Task PopUpPlayingRouletteRobot::ShowStart() {
    if (engine::GameObject* wheel = Roulette.get()) {
        engine::Transform& t = wheel->transform();
        engine::Vec3 p = t.localPosition();
        p.y = OFF_SCREEN_Y;
        t.setLocalPosition(p);
        // The tween may outlast the popup, so its callback holds a Ref and checks it instead of
        // using a bare this.
        engine::Ref<Popup> self(this);
        targetMove = &engine::tween::moveLocalY(t, HOVER_LOW_Y, 0.3f)
                          .setDelay(0.5f)
                          .setEase(engine::Ease::OutBack)
                          .onComplete([self] {
                              if (Popup* popup = self.get()) popup->Hover();
                          });
    }
    if (engine::GameObject* start = Obj_StartButton.get()) {
        engine::Transform& t = start->transform();
        // Scaled to nothing before it is activated, so the button does not flash at full size
        // during the tween's delay.
        t.setLocalScale({0, 0, 1});
        engine::tween::scaleLocal(t, 1.0f, 0.5f).setDelay(0.5f).setEase(engine::Ease::InOutElastic);
        start->SetActive(true);
        Relay(Grid_Button);
    }
    co_await engine::WaitForSeconds(0.2f);
    ROULETTE_STATUS = ROULETTE_READY;
    ResetPointer(RouletteRobotHead);
}

// Swings the wheel between the heights 30 and 65 without end (-1 loops), so the move lasts until
// RouletteStart or Exit kills it.
void PopUpPlayingRouletteRobot::Hover() {
    if (engine::GameObject* wheel = Roulette.get())
        targetMove = &engine::tween::moveLocalY(wheel->transform(), HOVER_HIGH_Y, 1.0f)
                          .setLoops(-1, engine::LoopType::Yoyo);
    QVManagerSound::Ins().PlaySound_Volume(SOUND_ID::SOUND_ENEMY_BULLET_FUN_03, 1.2f);
}

// Every press gives the punch and kills the wheel's current move, but only READY starts a spin; a
// second press during the spin cannot draw again.
void PopUpPlayingRouletteRobot::RouletteStart() {
    engine::tween::punchPosition(transform(), {10, 10, 0}, 0.5f, 10, 1);
    if (engine::Tween* move = targetMove.get()) move->kill(true);
    if (ROULETTE_STATUS == ROULETTE_READY) RouletteStartGo();
}

void PopUpPlayingRouletteRobot::RouletteStartGo() {
    QVManagerSound::Ins().PlaySound_Volume(SOUND_ID::SOUND_ELEVATOR_2, 1.2f);
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The slot first, then the jitter: a replay of the stream lands the same way.
    rewardselectedItemIdex = profile.RandomSeedPlay(0, DB_Roulette::SLOT_COUNT);
    // The landing angle is counted from zero, so the pointer must start there whatever an earlier
    // spin left.
    ResetPointer(RouletteRobotHead);
    fakeAngle = profile.RandomSeedPlay(-0.59f, 0.59f);
    // The whole spin is 50 times this. Slot 2 with a jitter of 0.2 gives 60 + 360 + 0.2 = 420.2,
    // or 21010 degrees: 58 full turns and 130 degrees, 10 past the centre of slot 2 at 120. The
    // jitter adds at most 0.59 * 50 = 29.5 degrees, just inside the half slot of 30.
    roulettePower = rewardItemAngle[static_cast<size_t>(rewardselectedItemIdex)] + 360 + fakeAngle;
    ROULETTE_STATUS = ROULETTE_START;
    SetActive(Obj_StartButton, false);
    SetActive(Obj_Cancle, false);
    SetActive(Obj_Ad_Button_Free, false);
    StopCoroutine(corRouletteProcess);
    corRouletteProcess = StartCoroutine(RouletteProcess());
}

// Plays 16 ticks on its own clock, not tied to the pointer's angle. The gaps grow from 0.1775 s at
// n = 15 to 0.2 s at n = 0, about 3 s together.
engine::Task PopUpPlayingRouletteRobot::RouletteProcess() {
    for (int32_t n = TICK_COUNT - 1; n >= 0; --n) {
        co_await engine::WaitForSeconds(0.2f - 0.0015f * static_cast<float>(n));
        QVManagerSound::Ins().PlaySound(SOUND_ID::SOUND_ROULETTE_MOVE);
    }
}

void PopUpPlayingRouletteRobot::FixedUpdate() {
    if (ROULETTE_STATUS != ROULETTE_START) return;
    engine::GameObject* head = RouletteRobotHead.get();
    const auto turn = [head](float degrees) {
        if (!head) return;
        engine::Transform& t = head->transform();
        // Kept within one turn, so the float keeps its precision over the ~25000°.
        t.setLocalRotation(std::fmod(t.localRotation() + degrees, 360.0f));
    };
    // Two turns per physics step, each followed by its damping. The first turn must use the
    // undamped power: damping before it would make the sum 49 times the power instead of 50 and
    // shift the landing.
    turn(roulettePower);
    roulettePower *= SPIN_DAMPING;
    turn(roulettePower);
    roulettePower *= SPIN_DAMPING;
    if (roulettePower < SPIN_REST_POWER) {
        // Leaving START here stops further turns and ensures that the payout is started once per
        // spin.
        ROULETTE_STATUS = ROULETTE_STARTED;
        StartCoroutine(RewardCompensation());
    }
}

// Pays the drawn slot and closes. The drop is added before Exit, so the checkpoint Exit saves
// already holds it; a slot that is neither coin nor gem pays nothing.
engine::Task PopUpPlayingRouletteRobot::RewardCompensation() {
    QVManagerSound::Ins().PlaySound(SOUND_ID::SOUND_ROULETTE_EXIT);
    co_await engine::WaitForSeconds(0.2f);
    const ::Roulette& slot = Wheel()[static_cast<size_t>(rewardselectedItemIdex)];
    if (slot.rewardType == DB_Item::ITEM_TYPE_COIN || slot.rewardType == DB_Item::ITEM_TYPE_GEM)
        if (BattleMain* battle = BattleMain::Ins())
            battle->InGameGetDropItem(AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, slot.rewardType,
                                                  static_cast<int32_t>(slot.rewardValue)));
    Exit();
}

// Setting END first makes repeated calls return at once, and it also halts a running spin, since
// FixedUpdate turns the pointer only in START.
void PopUpPlayingRouletteRobot::Exit() {
    if (ROULETTE_STATUS == ROULETTE_END) return;
    ROULETTE_STATUS = ROULETTE_END;
    DB_PlayerGameData::Ins().SavePlayingData(true);
    StopCoroutine(corRouletteProcess);
    PlayWings(skeinWing, skeinWingFly, 0.2f);
    engine::Ref<Popup> self(this);
    const auto flownOff = [self] {
        if (Popup* popup = self.get()) popup->FlownOff();
    };
    if (engine::GameObject* wheel = Roulette.get()) {
        // The endless hover works on the same height, so it has to go before the fly-off move
        // starts.
        if (engine::Tween* move = targetMove.get()) move->kill();
        targetMove = &engine::tween::moveLocalY(wheel->transform(), OFF_SCREEN_Y, 0.3f)
                          .setDelay(0.5f)
                          .setEase(engine::Ease::InBack)
                          .onComplete(flownOff);
    } else {
        flownOff();
    }
}

// Runs when the wheel is off the screen, or directly from Exit when there is no wheel. The waiting
// coroutine is started on the battle because this popup deactivates itself at the end.
void PopUpPlayingRouletteRobot::FlownOff() {
    BattleMain* battle = BattleMain::Ins();
    if (rouletteType == DB_Roulette::ROULETTE_TYPE::STARTING &&
        DB_PlayerGameData::Ins().getUserTalentBlessing() > 0 && battle && battle->popupPlayingSkill) {
        PopUp_PlayingSkill* choice = battle->popupPlayingSkill.get();
        // A level-up choice still open would refuse the blessing: it opens once that closes.
        if (choice->gameObject().activeInHierarchy())
            battle->StartCoroutine(OpenBlessingOnceFree(battle->popupPlayingSkill));
        else
            choice->Show(PopUp_PlayingSkill::PlayingSkillType::BLESSING,
                         battle->scHero ? battle->scHero->heroLevel : 1);
    }
    gameObject().SetActive(false);
}

void PopUpPlayingRouletteRobot::OnEnable() {
    ResetPointer(RouletteRobotHead);
}

// Filters by name, so colliders other than the pegs stay silent. The sound is the same one
// RouletteProcess plays on its timer.
void RouletteCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().name() == PEG_NAME) QVManagerSound::Ins().PlaySound(SOUND_ID::SOUND_ROULETTE_MOVE);
}
