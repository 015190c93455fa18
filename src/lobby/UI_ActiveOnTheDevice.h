#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// Marks an object of the layout for the device; it only holds the reference.
class UI_ActiveOnTheDevice : public engine::Component {
  public:
    engine::Ref<engine::GameObject> obj;
};
