#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "engine/SeededRandom.h"

namespace engine {

// The general random source: every unseeded draw of the game (item
// identifiers, a new run's seed, hit rolls outside the streams). Game code
// reaches it only through GeneralRandom() so that a test can script it.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // In [min, max); min when min >= max.
    virtual std::int32_t nextInt(std::int32_t min, std::int32_t max) = 0;
    // In [min, max].
    virtual float nextFloat(float min, float max) = 0;
};

// Seeded once from the operating system when made, then a SeededRandom.
class SystemRandomSource final : public RandomSource {
  public:
    SystemRandomSource();
    std::int32_t nextInt(std::int32_t min, std::int32_t max) override;
    float nextFloat(float min, float max) override;

  private:
    SeededRandom generator_;
};

// A SeededRandom on a chosen seed, so that a run or a test can be replayed.
class SeededRandomSource final : public RandomSource {
  public:
    explicit SeededRandomSource(std::int32_t seed) : generator_(seed) {}
    std::int32_t nextInt(std::int32_t min, std::int32_t max) override { return generator_.nextInt(min, max); }
    float nextFloat(float min, float max) override { return generator_.nextFloat(min, max); }

  private:
    SeededRandom generator_;
};

// For tests: returns the queued values in order, exactly as queued (the test
// chooses values inside the ranges its code asks for). A draw with nothing
// queued returns min and is counted in exhaustedDraws().
class ScriptedRandomSource final : public RandomSource {
  public:
    void pushInt(std::int32_t value) { ints_.push_back(value); }
    void pushFloat(float value) { floats_.push_back(value); }
    std::size_t queuedInts() const { return ints_.size(); }
    std::size_t queuedFloats() const { return floats_.size(); }
    int exhaustedDraws() const { return exhausted_; }

    std::int32_t nextInt(std::int32_t min, std::int32_t max) override;
    float nextFloat(float min, float max) override;

  private:
    std::deque<std::int32_t> ints_;
    std::deque<float> floats_;
    int exhausted_ = 0;
};

// The process-wide general source; a SystemRandomSource until replaced.
RandomSource& GeneralRandom();
// Replaces the general source; nullptr puts a fresh SystemRandomSource back.
void SetGeneralRandom(std::unique_ptr<RandomSource> source);

}  // namespace engine
