#pragma once

#include "engine/Component.h"

// Turns its object every frame by speed × unscaled frame time, in degrees
// (the spinners' circles). The scene is flat: only the turn about z shows;
// the x and y turns are computed and have no picture.
class UI_Rotate : public engine::Component {
  public:
    float rotateX = 0, addXSpd = 0;
    float rotateY = 0, addYSpd = 0;
    float rotateZ = 0, addZSpd = 0;

    void Update() override;
};
