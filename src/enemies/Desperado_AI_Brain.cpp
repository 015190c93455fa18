#include "enemies/Desperado_AI_Brain.h"

#include "enemies/Monster.h"

engine::Task Desperado_AI_Brain::RunAIWorking() {
    co_await AI_Brain::RunAIWorking();
    while (true) {
        Monster* o = owner.get();
        if (o && o->isLive) {
            SearchCloseTarget();
            ReceiveTargetInfo();
            if (HasLiveTarget()) {
                Character* t = target.get();
                if (ReachDistance(*t) <= attackRange / 2 && o->CanUseSkill(t, nullptr)) {
                    co_await engine::WaitUntil([this] {
                        Monster* m = owner.get();
                        return !m || m->state == SkillSystem::ActiveSkillSkills::None;
                    });
                } else {
                    o->Trace(t->getThisTransform()->position().xy());
                }
            } else {
                o->MoveStop();
            }
        }
        co_await engine::NextFrame();
    }
}
