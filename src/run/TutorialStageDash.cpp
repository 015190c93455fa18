/*
 * Words the two dash labels from the TD texts in Awake, picking the first by the player's movement
 * layout, then has Start launch the coroutine that hides the hint's object. The component data
 * binds both labels by name.
 */
#include "run/TutorialStageDash.h"

#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "run/TutorialHint.h"

namespace {

const auto kDashData = engine::data::ComponentClass<TutorialStageDash>("TutorialStageDash")
                           .required("Label_Tutorial_Dash_Explanation_01",
                                     &TutorialStageDash::Label_Tutorial_Dash_Explanation_01)
                           .required("Label_Tutorial_Dash_Explanation_02",
                                     &TutorialStageDash::Label_Tutorial_Dash_Explanation_02);

}  // namespace

void TutorialStageDash::Awake() {
    const int32_t layout = DB_PlayerGameData::Ins().getUserMoveButtonType();
    const TD& td = TD::Ins();
    if (Label_Tutorial_Dash_Explanation_01) {
        // Layout 1 gets STEP_02_01 and layout 2 gets STEP_02_02; layout 3 matches neither branch,
        // so the label's text is left alone.
        if (tutorial_hint::TapsToDash(layout))
            Label_Tutorial_Dash_Explanation_01->text = td.TUTORIAL_STAGE_STEP_02_01;
        else if (layout == DRAG_LAYOUT)
            Label_Tutorial_Dash_Explanation_01->text = td.TUTORIAL_STAGE_STEP_02_02;
    }
    if (Label_Tutorial_Dash_Explanation_02)
        Label_Tutorial_Dash_Explanation_02->text = td.TUTORIAL_STAGE_STEP_03;
}

void TutorialStageDash::Start() {
    StartCoroutine(tutorial_hint::HideAfterShown(gameObject()));
}
