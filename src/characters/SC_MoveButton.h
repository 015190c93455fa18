#pragma once
// A battle button that runs the hero left or right while held. A press only
// marks the button; at the end of the frame one of the move buttons (the last
// to start) turns the marks into running or stopping and clears them all, so
// a held button must be pressed again every frame, and left and right held
// together stop the hero. Works with the press mode GET_KEY_PRESS.
#include <vector>

#include "characters/ObjectBody.h"
#include "engine/Object.h"
#include "run/SC_Button.h"

namespace engine {
class Transform;
}  // namespace engine

class SC_MoveButton : public SC_Button {
  public:
    engine::Transform* getThisTransform();

    ObjectBody::DIRECTION direction = ObjectBody::DIRECTION::LEFT;
    bool pressed = false;

    // Every move button that has started, in start order. A button that is
    // destroyed leaves the list, so the last live one decides.
    static std::vector<engine::Ref<SC_MoveButton>> siblings;

    void Start() override;
    void LateUpdate() override;
    void Click() override;

  private:
    bool hasTransform = false;
    engine::Transform* _transform = nullptr;  // its own: lives as long as it
};
