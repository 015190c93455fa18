/*
 * Counts fDelay down in Update and has the scene destroy the object once it reaches zero. The
 * layout can have the countdown running from the start through isDestroyStart and fDelay, and the
 * button handlers start one of fixed length.
 */
#include "lobby/UI_Destroy.h"

#include "core/GControl.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_DestroyData = engine::data::ComponentClass<UI_Destroy>("UI_Destroy")
                                 .field("isDestroyStart", &UI_Destroy::isDestroyStart)
                                 .field("fDelay", &UI_Destroy::fDelay)
                                 .handler("DestroyDelay_Sec_1", &UI_Destroy::DestroyDelay_Sec_1)
                                 .handler("DestroyDelay_Sec_2", &UI_Destroy::DestroyDelay_Sec_2)
                                 .handler("DestroyDelay_Sec_3", &UI_Destroy::DestroyDelay_Sec_3)
                                 .handler("DestroyDelay_Sec_4", &UI_Destroy::DestroyDelay_Sec_4)
                                 .handler("DestroyDelay_Sec_5", &UI_Destroy::DestroyDelay_Sec_5)
                                 .handler("DestroyImmediate", &UI_Destroy::DestroyImmediate);
}

void UI_Destroy::DestroyDelay(float WAIT, bool RESTART) {
    // With 2 s left, DestroyDelay(5, false) changes nothing, while DestroyDelay(5, true) sets the
    // countdown back to 5 s.
    if (!RESTART && isDestroyStart) return;
    isDestroyStart = true;
    fDelay = WAIT;
}

void UI_Destroy::DestroyImmediate() {
    // Called from a button or this object's own frame: the scene removes it at
    // the end of the frame, never under the caller.
    scene().Destroy(&gameObject());
}

void UI_Destroy::Update() {
    if (!isDestroyStart) return;
    fDelay -= GControl::deltaTime_UI();
    // A wait of zero or less also ends here, at the next Update, and not inside DestroyDelay.
    if (fDelay <= 0) DestroyImmediate();
}
