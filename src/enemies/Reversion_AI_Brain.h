#pragma once
// The brain that keeps to a territory: homeScale wide, centred on home.x. It
// chases a target in sight up to the territory's edges, where it stops facing
// it; having lost the target it searches for waitingTime, walking on to the
// edge it faces; without a target it idles by its style:
//   FIXED     rests at home facing the way it started;
//   CARDINAL  patrols from edge to edge (a territory under one unit wide rests);
//   MUTABLE   every waitingTime of a clip draws a move from the general random
//             source: ahead, back, or standing (a territory under one unit rests).
// With the default homeScale of 0 it never leaves home: it turns toward a
// target in sight and attacks it within reach.
#include <cstdint>

#include "enemies/AI_Brain.h"

class Reversion_AI_Brain : public AI_Brain {
  public:
    enum class REVERSION_STYLE : int32_t { CARDINAL = 0, FIXED = 1, MUTABLE = 2 };

    float homeScale = 0;    // width of the territory
    float waitingTime = 2;  // seconds a lost target is searched for; MUTABLE: a move's clip time
    REVERSION_STYLE reversionStyle = REVERSION_STYLE::FIXED;

    // The base's, then homeScale and waitingTime not negative.
    void OnValidate() override;
    engine::Task RunAIWorking() override;

    // Faces `side` (when it does not already) and stops.
    void Rest(ObjectBody::DIRECTION side);
    // The owner stands within the territory, edges included.
    bool Is_My_Territory();

  private:
    // Home when outside; whether the owner is inside now.
    bool KeepToTerritory();
    void Chase(Character& chased);
    void IdleByStyle();
    void SearchStep();
    float LeftEdge() const { return home.x - homeScale / 2; }
    float RightEdge() const { return home.x + homeScale / 2; }

    ObjectBody::DIRECTION restDirection = ObjectBody::DIRECTION::LEFT;
};
