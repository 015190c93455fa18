/*
 * Once the base routine has finished, a live owner looks for a target each round, then engages it,
 * chases it or stops.
 */
#include "enemies/Desperado_AI_Brain.h"

#include "enemies/Monster.h"

engine::Task Desperado_AI_Brain::RunAIWorking() {
    co_await AI_Brain::RunAIWorking();
    while (true) {
        Monster* o = owner.get();
        if (o && o->isLive) {
            LookForTarget();
            if (HasLiveTarget()) {
                Character* t = target.get();
                if (Engages(*t)) {
                    co_await UntilOwnerFree();
                } else {
                    o->Trace(t->getThisTransform()->position().xy());
                }
            } else {
                o->MoveStop();
            }
        }
        // Reached on every path, so a missing or dead owner also yields instead of spinning.
        co_await engine::NextFrame();
    }
}
