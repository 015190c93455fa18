#pragma once

#include "engine/Component.h"

// Present in the scene; it does nothing.
class HistoryManager : public engine::Component {};
