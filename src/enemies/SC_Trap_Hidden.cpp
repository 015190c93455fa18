/*
 * Resets the trap on activation and then polls its animation each frame, since TrapActive starts
 * the animation but leaves trapStatus alone.
 */
#include "enemies/SC_Trap_Hidden.h"

#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_TrapData.h"

namespace {

using S = SC_Trap_Hidden::TRAP_HIDDEN_STATUS;

const engine::data::EnumType<S> kStatusNames("SC_Trap_Hidden.TRAP_HIDDEN_STATUS",
                                             {{"IDLE", S::IDLE}, {"ATTACK", S::ATTACK}});
const auto kHiddenData = TrapFields<SC_Trap_Hidden>("SC_Trap_Hidden");

}  // namespace

void SC_Trap_Hidden::OnEnable() {
    TakeChapterStat();
    trapStatus = S::IDLE;
    if (SC_SpriteRenderer_Animation* a = getTrapSpriteAnimation()) a->TrapReset();
    StartCoroutine(TrapAction());
}

engine::Task SC_Trap_Hidden::TrapAction() {
    while (true) {
        SC_SpriteRenderer_Animation* a = getTrapSpriteAnimation();
        // Nothing here leads back from ATTACK to IDLE, even when the animation stops; only
        // OnEnable does that.
        if (trapStatus == S::IDLE && a && a->isPlaying) trapStatus = S::ATTACK;
        co_await engine::NextFrame();
    }
}
