/*
 * Adds a small turn about z to the object's local rotation on each Update, scaled by the UI frame
 * time so the speed does not depend on the frame rate.
 */
#include "lobby/UI_Rotate.h"

#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_RotateData = engine::data::ComponentClass<UI_Rotate>("UI_Rotate")
                                .field("rotateX", &UI_Rotate::rotateX)
                                .field("addXSpd", &UI_Rotate::addXSpd)
                                .field("rotateY", &UI_Rotate::rotateY)
                                .field("addYSpd", &UI_Rotate::addYSpd)
                                .field("rotateZ", &UI_Rotate::rotateZ)
                                .field("addZSpd", &UI_Rotate::addZSpd);
}

void UI_Rotate::Update() {
    const float dt = GControl::deltaTime_UI();
    // The turns are overwritten here, so values loaded for them from data have no effect; the
    // speeds decide. A z speed of 90 with a frame of 0.02 gives 1.8 degrees.
    rotateX = addXSpd * dt;
    rotateY = addYSpd * dt;
    rotateZ = addZSpd * dt;
    transform().setLocalRotation(transform().localRotation() + rotateZ);
}
