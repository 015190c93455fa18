#pragma once

#include "engine/Component.h"

// Hides its object at once and again on its first frame, so a layout may
// keep the object visible for editing.
class UI_ActiveOffStart : public engine::Component {
  public:
    void Awake() override;
    void Start() override;
};
