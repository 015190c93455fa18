#pragma once

#include <cstdint>
#include <optional>

#include "engine/SeededRandom.h"

namespace engine {

// One position in the fixed sequence of a SeededRandom seed, kept in memory.
//
// A replayable stream is defined as "seed the generator, throw away the draws
// already used, take the next one". Every SeededRandom draw is one step
// whatever its range, so the value at a position does not depend on the ranges
// of the draws before it. That lets the stream keep its generator between
// draws: moving on to the next position costs one step, and only a new seed or
// a move backwards replays from the seed. The values are exactly those of the
// reseed-and-replay definition.
class ReplayableStream {
  public:
    // Puts the stream at `position` (draws already used, 0 or more; a negative
    // position counts as 0) of `seed`'s sequence.
    void seek(std::int32_t seed, std::int64_t position);

    // The draw at the current position; the position then moves on by one.
    std::int32_t nextInt(std::int32_t min, std::int32_t max);
    float nextFloat(float min, float max);

    std::int64_t position() const { return position_; }
    // Generator steps spent on seeking since construction (replays and skips).
    std::int64_t skippedSteps() const { return skippedSteps_; }

  private:
    SeededRandom& generator();

    std::optional<SeededRandom> generator_;
    std::int32_t seed_ = 0;
    std::int64_t position_ = 0;
    std::int64_t skippedSteps_ = 0;
};

}  // namespace engine
