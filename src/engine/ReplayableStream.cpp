/*
 * Moves a seeded generator to a requested position by stepping forward, reseeding first when the
 * target lies behind or the seed differs.
 */
#include "engine/ReplayableStream.h"

#include <algorithm>

namespace engine {

void ReplayableStream::seek(std::int32_t seed, std::int64_t position) {
    position = std::max<std::int64_t>(position, 0);
    // From position 5, a seek to 8 on the same seed takes three steps; a seek to 3 reseeds and
    // takes three from 0.
    if (!generator_ || seed != seed_ || position < position_) {
        generator_.emplace(seed);
        seed_ = seed;
        position_ = 0;
    }
    for (; position_ < position; ++position_) {
        generator_->nextInt(0, 0);  // one step, the value unused
        ++skippedSteps_;
    }
}

SeededRandom& ReplayableStream::generator() {
    if (!generator_) seek(seed_, 0);
    return *generator_;
}

std::int32_t ReplayableStream::nextInt(std::int32_t min, std::int32_t max) {
    const std::int32_t value = generator().nextInt(min, max);
    ++position_;
    return value;
}

float ReplayableStream::nextFloat(float min, float max) {
    const float value = generator().nextFloat(min, max);
    ++position_;
    return value;
}

}  // namespace engine
