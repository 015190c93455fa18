/*
 * Runs a list of clip steps on one SkeinAction as a coroutine. Each playable step waits its delay,
 * starts its clip and sound, and then polls the action once a frame until the clip is complete.
 */
#include "enemies/SkeinAnimationSetting.h"

#include <string>

#include "enemies/SkeinAction.h"
#include "engine/DiagnosticLog.h"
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

// Why a step cannot play, or empty when it can. A clip the skeleton lacks
// leaves the previous step's entry in place, so its completion would be read
// for this one; a pass length of 0 freezes the clip, which then never completes.
std::string WhyUnplayable(SkeinAction& action, const PlaySkeinAnimation& step) {
    const engine::SkeletonData* data = action.skeletonData();
    if (!data || !data->findClip(step.playAnimation)) return "the skeleton has no such clip";
    // The negated comparison also rejects a NaN length, which a plain "<= 0" test would let
    // through.
    if (!(step.aniPlaySec > 0)) return "its pass length is not above 0";
    return {};
}

// The action is held as a bare pointer, so it must stay alive until the task ends.
engine::Task Play(std::vector<PlaySkeinAnimation> steps, int loop, SkeinAction* action) {
    for (int i = 0; i < loop; ++i) {
        for (const PlaySkeinAnimation& step : steps) {
            // Checked on every pass and before the delay, so a skipped step takes no time. With
            // loop 2 and one unknown clip among three steps, four clips play and two error lines
            // appear.
            if (const std::string why = WhyUnplayable(*action, step); !why.empty()) {
                engine::DiagnosticLog::error(engine::DiagnosticLog::line(
                    "SkeinAnimationSetting", "SkeinPlaing",
                    "skipped the step of clip \"" + step.playAnimation + "\": " + why));
                continue;
            }
            co_await engine::WaitForSeconds(step.delay);
            // Repeats come from the outer loop, so each clip is started as a single pass.
            action->SetAnimation(step.playAnimation, false, step.aniPlaySec);
            if (step.playSound != QVManagerSound::SOUND_ID::NONE)
                QVManagerSound::Ins().PlaySound(step.playSound);
            while (!action->IsComplete()) co_await engine::NextFrame();
        }
    }
    // This also runs when loop is 0 or less, so an entry the action held before is cleared even
    // though nothing played.
    action->setTrackEntry(nullptr);
}

}  // namespace

engine::Task SkeinAnimationSetting::SkeinPlaing(SkeinAction* action) const {
    return Play(playSkeinAni, loop, action);
}
