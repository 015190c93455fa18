/*
 * Plays a list of skeleton sequences in a loop, one at a time, checking in each late update
 * whether the next may start.
 */
#include "lobby/SC_UIChapterAnimation.h"

#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"

namespace {

const auto kChapterAnimationData =
    engine::data::ComponentClass<SC_UIChapterAnimation>("SC_UIChapterAnimation")
        .required("SkeinAction", &SC_UIChapterAnimation::SkeinAction)
        .field("chapterAnimation", &SC_UIChapterAnimation::chapterAnimation)
        .field("playIndex", &SC_UIChapterAnimation::playIndex);

}  // namespace

void SC_UIChapterAnimation::LateUpdate() {
    ::SkeinAction* action = SkeinAction.get();
    if (!action || action->hasTrackEntry || chapterAnimation.empty()) return;
    if (scene().tasks().isRunning(playing_)) return;
    // An index from the layout data may lie outside the list; it falls back to 0.
    if (playIndex < 0 || playIndex >= static_cast<int32_t>(chapterAnimation.size())) playIndex = 0;
    playing_ = StartCoroutine(chapterAnimation[static_cast<size_t>(playIndex)].SkeinPlaing(action));
    ++playIndex;
    // Three sequences play as 0, 1, 2, 0.
    if (playIndex >= static_cast<int32_t>(chapterAnimation.size())) playIndex = 0;
}

void SC_UIChapterAnimation::OnDisable() {
    StopAllCoroutines();
    // A leftover entry could keep LateUpdate from starting a sequence once the planet is shown
    // again.
    if (::SkeinAction* action = SkeinAction.get()) action->setTrackEntry(nullptr);
}
