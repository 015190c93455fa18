/*
 * Replaces the bomb hint's text in Awake when the movement layout taps to dash, then starts the
 * coroutine that hides the hint's object.
 */
#include "run/TutorialStageReflectionBomb.h"

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "run/TutorialHint.h"

namespace {

using Hint = TutorialStageReflectionBomb;

const auto kBombData = engine::data::ComponentClass<Hint>("TutorialStageReflectionBomb")
                           .required("Label_Tutorial_ReflectionBomb_Explanation_01",
                                     &Hint::Label_Tutorial_ReflectionBomb_Explanation_01);

}  // namespace

void TutorialStageReflectionBomb::Awake() {
    // Layout 0 with a label set takes the TD text; layout 2 fails the first test, so the label is
    // not touched.
    if (tutorial_hint::TapsToDash(DB_PlayerGameData::Ins().getUserMoveButtonType()) &&
        Label_Tutorial_ReflectionBomb_Explanation_01)
        Label_Tutorial_ReflectionBomb_Explanation_01->text = TD::Ins().TUTORIAL_REFLECTION_BOMB_0;
}

void TutorialStageReflectionBomb::Start() {
    StartCoroutine(tutorial_hint::HideAfterShown(gameObject()));
}
