/*
 * Runs the hold as a small state machine shared by a per-frame task and a tween callback.
 * TrapActive starts the animation and names the hero; TrapAction sees it playing and calls
 * BeginHold, whose shake calls FlyOff when it completes. FlyOff sets `finished`, and the task then
 * waits and puts the object out.
 */
#include "enemies/SC_Trap_LegHold.h"

#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_TrapData.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "platform/QVManagerSound.h"

namespace {

using S = SC_Trap_LegHold::TRAP_LEGHOLD_STATUS;
using SOUND = QVManagerSound::SOUND_ID;

const engine::data::EnumType<S> kStatusNames("SC_Trap_LegHold.TRAP_LEGHOLD_STATUS",
                                             {{"IDLE", S::IDLE}, {"ATTACK", S::ATTACK}, {"END", S::END}});
const auto kLegHoldData =
    TrapFields<SC_Trap_LegHold>("SC_Trap_LegHold").field("retentionTime", &SC_Trap_LegHold::retentionTime);

// The shake of the hold, and the spin as the trap flies off.
constexpr float HOLD_SECONDS = 1;
constexpr int HOLD_VIBRATO = 50;
constexpr float HOLD_RANDOMNESS = 90;
constexpr float SPIN_DEGREES = 180;
constexpr float SPIN_SECONDS = 1;
constexpr engine::Vec2 FLY_OFF_VELOCITY{0, 1};
// From flying off until the object goes out.
constexpr float GONE_AFTER_SECONDS = 2;

}  // namespace

void SC_Trap_LegHold::OnEnable() {
    TakeChapterStat();
    trapStatus = S::IDLE;
    // Must be cleared before the task starts: left true from an earlier flight, it would put the
    // trap out after 2 s without a touch.
    finished = false;
    if (SC_SpriteRenderer_Animation* a = getTrapSpriteAnimation()) a->TrapReset();
    StartCoroutine(TrapAction());
}

engine::Task SC_Trap_LegHold::TrapAction() {
    while (true) {
        if (finished) {
            co_await engine::WaitForSeconds(GONE_AFTER_SECONDS);
            gameObject().SetActive(false);
            co_return;
        }
        // Repeated every frame, so the hero follows the trap through its shake and cannot walk
        // away.
        if (trapStatus == S::ATTACK) {
            if (engine::GameObject* held = targetTrs.get())
                held->transform().setPosition(getThisTrs()->position());
        }
        SC_SpriteRenderer_Animation* a = getTrapSpriteAnimation();
        // The IDLE test lets the hold begin only once, though the animation may go on playing for
        // many frames.
        if (trapStatus == S::IDLE && a && a->isPlaying) BeginHold();
        co_await engine::NextFrame();
    }
}

void SC_Trap_LegHold::BeginHold() {
    trapStatus = S::ATTACK;
    if (engine::BoxCollider2D* box = getBoxCollider2d()) box->setEnabled(false);
    QVManagerSound::Ins().PlaySound(SOUND::SOUND_ELEVATOR_5);
    // retentionTime is passed as the strength of the shake, not its length: the hold lasts
    // HOLD_SECONDS whatever its value.
    engine::tween::shakePosition(*getThisTrs(), HOLD_SECONDS, retentionTime, HOLD_VIBRATO, HOLD_RANDOMNESS,
                                 true)
        .onComplete([this] { FlyOff(); });
}

void SC_Trap_LegHold::FlyOff() {
    engine::tween::punchRotation(*getThisTrs(), SPIN_DEGREES, SPIN_SECONDS, HOLD_VIBRATO, 1);
    // A body left from an earlier flight is reused: an object holds one.
    engine::Rigidbody2D* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody2D>();
    body->setVelocity(FLY_OFF_VELOCITY);
    QVManagerSound::Ins().PlaySound(SOUND::SOUND_ELEVATOR_5);
    // Leaving ATTACK is what frees the hero: from here on the task no longer moves it along with
    // the trap.
    trapStatus = S::END;
    finished = true;
}
