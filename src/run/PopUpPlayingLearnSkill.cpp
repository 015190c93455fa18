/*
 * Runs a queue of learned skills through one sliding banner: Init adds to skillCheckList and
 * starts Show only when none is running, and Show works from the front of that list until it is
 * empty.
 */
#include "run/PopUpPlayingLearnSkill.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"

namespace {

using Notice = PopUpPlayingLearnSkill;

const auto kLearnSkillData =
    engine::data::ComponentClass<Notice>("PopUpPlayingLearnSkill")
        .required("targetTrs", &Notice::targetTrs)
        .required("Label_Learn_Skill_Name", &Notice::Label_Learn_Skill_Name)
        .required("Label_Learn_Skill_Infomation", &Notice::Label_Learn_Skill_Infomation);

}  // namespace

void PopUpPlayingLearnSkill::Init(std::shared_ptr<SkillSystem::SkillBase> _skillCheck, bool _isActive,
                                  float _delay) {
    gameObject().SetActive(_isActive);
    // Pushed after SetActive, because switching the object off runs OnDisable, which clears the
    // list and would take the new skill with it.
    skillCheckList.push_back(std::move(_skillCheck));
    isActive = _isActive;
    if (_isActive && !scene().tasks().isRunning(showing_)) showing_ = StartCoroutine(Show(_delay));
}

engine::Task PopUpPlayingLearnSkill::Show(float _delay) {
    isActive = true;
    while (!skillCheckList.empty()) {
        if (engine::GameObject* banner = targetTrs.get()) {
            banner->transform().setLocalPosition(POSITION_LEFT);
            engine::tween::moveLocal(banner->transform(), POSITION_SHOWN, SLIDE_SECONDS)
                .setEase(engine::Ease::InOutCubic);
        }
        // The wait starts together with the slide in, so a _delay of 2 gives 0.5 seconds of
        // sliding and 1.5 at rest, and the skill takes 2.5 seconds with the slide out. A skill
        // queued meanwhile gets this same _delay, not the one passed with it.
        co_await engine::WaitForSeconds(_delay);
        if (engine::GameObject* banner = targetTrs.get())
            engine::tween::moveLocal(banner->transform(), POSITION_RIGHT, SLIDE_SECONDS)
                .setEase(engine::Ease::InOutCubic);
        co_await engine::WaitForSeconds(SLIDE_SECONDS);
        skillCheckList.erase(skillCheckList.begin());
    }
    isActive = false;
    gameObject().SetActive(false);
}

void PopUpPlayingLearnSkill::OnDisable() {
    skillCheckList.clear();
    isActive = false;
    if (engine::GameObject* banner = targetTrs.get()) {
        // A slide still running would carry the banner back on screen.
        scene().system<engine::TweenSystem>().killTweensOf(*banner);
        banner->transform().setLocalPosition(POSITION_LEFT);
    }
    gameObject().SetActive(false);
}
