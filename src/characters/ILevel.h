#pragma once
// Something with a level that the run's checkpoint can read and write.
#include <cstdint>

class ILevel {
  public:
    virtual ~ILevel() = default;
    virtual int32_t Level() const = 0;
    virtual void Level(int32_t value) = 0;
};
