#include "enemies/SkeinAnimationSetting.h"

#include "enemies/SkeinAction.h"
#include "engine/anim/SkeletonData.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kPlaySkeinAnimationData = engine::data::RecordType<PlaySkeinAnimation>("PlaySkeinAnimation")
                                         .field("playAnimation", &PlaySkeinAnimation::playAnimation)
                                         .field("delay", &PlaySkeinAnimation::delay)
                                         .field("aniPlaySec", &PlaySkeinAnimation::aniPlaySec)
                                         .field("playSound", &PlaySkeinAnimation::playSound);
const auto kSkeinAnimationSettingData =
    engine::data::RecordType<SkeinAnimationSetting>("SkeinAnimationSetting")
        .field("playSkeinAni", &SkeinAnimationSetting::playSkeinAni)
        .field("loop", &SkeinAnimationSetting::loop);

bool Completes(SkeinAction& action, const PlaySkeinAnimation& step) {
    const engine::SkeletonData* data = action.skeletonData();
    return step.aniPlaySec > 0 && data && data->findClip(step.playAnimation);
}

engine::Task Play(std::vector<PlaySkeinAnimation> steps, int loop, SkeinAction* action) {
    for (int i = 0; i < loop; ++i) {
        for (const PlaySkeinAnimation& step : steps) {
            co_await engine::WaitForSeconds(step.delay);
            action->SetAnimation(step.playAnimation, false, step.aniPlaySec);
            if (step.playSound != QVManagerSound::SOUND_ID::NONE)
                QVManagerSound::Ins().PlaySound(step.playSound);
            // A clip the skeleton lacks, or one frozen by a pass length of 0, never
            // completes: waiting on it would hold the sequence, and its owner, for good.
            if (!Completes(*action, step)) continue;
            while (!action->IsComplete()) co_await engine::NextFrame();
        }
    }
    action->setTrackEntry(nullptr);
}

}  // namespace

engine::Task SkeinAnimationSetting::SkeinPlaing(SkeinAction* action) const {
    return Play(playSkeinAni, loop, action);
}
