#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

// The scene's message dialog. SCGlobal publishes the scene's dialog here when it
// starts; callers reach it through Ins.
class SC_PopupMessage : public engine::Component {
  public:
    inline static engine::Ref<SC_PopupMessage> Ins;
};
