#pragma once

#include "engine/Component.h"

// Keeps the device screen on for the application's life. The game runs in one
// scene for its whole life, so the object survives by being in it.
class QVSystem : public engine::Component {
  public:
    void Awake() override;
};
