/*
 * Keeps one process-wide random source in a slot filled on first use, beside a source seeded by
 * the system that forwards to its generator and a scripted one that hands out queued values first
 * in, first out.
 */
#include "engine/RandomSource.h"

#include <random>

namespace engine {
namespace {

std::int32_t osSeed() {
    std::random_device device;
    return static_cast<std::int32_t>(device());
}

std::unique_ptr<RandomSource>& generalSlot() {
    // A function-local static is built on the first call, so the slot is ready even for a draw
    // made during static initialization.
    static std::unique_ptr<RandomSource> slot;
    return slot;
}

}  // namespace

SystemRandomSource::SystemRandomSource() : generator_(osSeed()) {}

std::int32_t SystemRandomSource::nextInt(std::int32_t min, std::int32_t max) {
    return generator_.nextInt(min, max);
}

float SystemRandomSource::nextFloat(float min, float max) {
    return generator_.nextFloat(min, max);
}

std::int32_t ScriptedRandomSource::nextInt(std::int32_t min, std::int32_t) {
    if (ints_.empty()) {
        ++exhausted_;
        return min;
    }
    const std::int32_t value = ints_.front();
    ints_.pop_front();
    return value;
}

float ScriptedRandomSource::nextFloat(float min, float) {
    if (floats_.empty()) {
        ++exhausted_;
        return min;
    }
    const float value = floats_.front();
    floats_.pop_front();
    return value;
}

RandomSource& GeneralRandom() {
    std::unique_ptr<RandomSource>& slot = generalSlot();
    if (!slot) slot = std::make_unique<SystemRandomSource>();
    return *slot;
}

void SetGeneralRandom(std::unique_ptr<RandomSource> source) {
    // The assignment destroys the old source, so a reference kept from GeneralRandom() must not
    // outlive it.
    generalSlot() = std::move(source);
}

}  // namespace engine
