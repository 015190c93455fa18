#pragma once
// A component templates may carry beside a monster; it does nothing.
#include "engine/Component.h"

class Defending_Monster : public engine::Component {};
