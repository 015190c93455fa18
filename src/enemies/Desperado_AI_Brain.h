#pragma once
// The brain that chases its target anywhere and stands still without one. It
// keeps a dead target (which also keeps it from taking a neighbour's), until
// a live fighter in front and in sight is nearer than the dead one.
#include "enemies/AI_Brain.h"

class Desperado_AI_Brain : public AI_Brain {
  public:
    engine::Task RunAIWorking() override;
};
