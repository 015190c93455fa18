/*
 * Fires volleys on a timer. Start launches one coroutine that alternates between the trap's
 * animation, its waits and Fire, and Fire turns each list entry into an object under the trap.
 */
#include "enemies/SC_Trap_Fire.h"

#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_TrapData.h"
#include "enemies/SC_Trap_Fire_Object.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

using T = SC_Trap::TRAP_TYPE;

const auto kTrapFireData = engine::data::RecordType<Trap_Fire>("Trap_Fire")
                               .field("_fireObject", &Trap_Fire::_fireObject)
                               .field("_fireAngle", &Trap_Fire::_fireAngle);
const auto kFireData = TrapFields<SC_Trap_Fire>("SC_Trap_Fire")
                           .field("fireTrapList", &SC_Trap_Fire::fireTrapList)
                           .field("fireDelay", &SC_Trap_Fire::fireDelay)
                           .field("firePreDelay", &SC_Trap_Fire::firePreDelay)
                           .field("fireAfterDelay", &SC_Trap_Fire::fireAfterDelay);

bool Fires(T type) {
    return type == T::TRAP_THORN_FIREING_01 || type == T::TRAP_THORN_FIREING_02 ||
           type == T::TRAP_THORN_FIREING_03;
}

}  // namespace

void SC_Trap_Fire::Start() {
    TakeChapterStat();
    StartCoroutine(TrapAction());
}

engine::Task SC_Trap_Fire::TrapAction() {
    // The type is tested once, before the loop; a change made later neither starts nor stops the
    // firing.
    if (!Fires(trapType)) co_return;
    while (true) {
        if (SC_SpriteRenderer_Animation* a = getTrapSpriteAnimation()) a->Play();
        // The three waits add up to one cycle: with firePreDelay 0.5, fireDelay 1 and
        // fireAfterDelay 2, volleys leave at 0.5 s, 4 s and 7.5 s.
        co_await engine::WaitForSeconds(firePreDelay);
        Fire();
        co_await engine::WaitForSeconds(fireDelay);
        co_await engine::WaitForSeconds(fireAfterDelay);
    }
}

void SC_Trap_Fire::Fire() {
    for (const Trap_Fire& entry : fireTrapList) {
        engine::GameObject* made = entry._fireObject.Instantiate(scene(), &gameObject());
        // An entry that yields no object is skipped and the rest of the volley still fires.
        if (!made) continue;
        if (SC_Trap_Fire_Object* shot = made->GetComponent<SC_Trap_Fire_Object>()) {
            shot->angle = entry._fireAngle;
            shot->trapStat = trapStat;
        }
        // Outside the component check, so an object without an SC_Trap_Fire_Object is placed at
        // the trap too.
        made->transform().setPosition(getThisTrs()->position());
    }
}
