#pragma once

#include "engine/Component.h"

// Present in the scene; its hooks do nothing.
class DEV_RenderQueue_Change : public engine::Component {};
