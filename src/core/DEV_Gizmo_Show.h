#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

// A development aid: a sphere marker a scene editor draws at the object. The
// game itself draws nothing for it.
class DEV_Gizmo_Show : public engine::Component {
  public:
    engine::Color _color{1.0f, 0.92f, 0.016f, 1.0f};
    float _radius = 0.1f;
};
