#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

// Shows every object of its list on its first frame.
class UI_ActiveOnStart : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> arObject;

    void Start() override;
};
