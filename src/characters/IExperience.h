#pragma once
// Something with accumulated experience that the run's checkpoint can read and write.

class IExperience {
  public:
    virtual ~IExperience() = default;
    virtual float Experience() const = 0;
    virtual void Experience(float value) = 0;
};
