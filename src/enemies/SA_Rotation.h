#pragma once

#include "engine/Component.h"

// Turns its object by the speeds (degrees per second of game time) about its
// own axes. The world is flat, so only the turn about z shows; the x and y
// speeds are kept for the templates that set them.
class SA_Rotation : public engine::Component {
  public:
    float speed_x = 0;
    float speed_y = 0;
    float speed_z = 0;

    void Update() override;
};
