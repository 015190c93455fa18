#pragma once

#include <cstdint>

// One slot of a roulette wheel: an item code (coin 0, gem 1, ...) or a skill-slot
// kind, and the amount.
class Roulette {
  public:
    int32_t rewardType = 0;
    float rewardValue = 0;

    Roulette(int32_t _rewardType, float _rewardValue) : rewardType(_rewardType), rewardValue(_rewardValue) {}
};
