#pragma once
// The supply scrolls by the plain definition of the two streams, written apart
// from the game's code so that a test can check it: seed a fresh generator, throw
// away the draws already used, then one draw in [0, 1000) per minute; each draw
// below the threshold takes the next draw in [0, 7) of the scroll stream as its
// kind. A used count goes back to 0 once it passes 9999, while the draws of one
// claim follow on in the sequence.
#include <array>
#include <cstdint>

#include "engine/SeededRandom.h"

namespace testing_support {

// One granted record as the tests compare it: the item code and its amount.
struct SupplyRecord {
    int32_t code;
    int32_t amount;
    bool operator==(const SupplyRecord&) const = default;
};

struct SupplyDraws {
    std::array<int32_t, 7> scrolls{};
    int32_t supplyCount = 0;  // the used counts after the draws
    int32_t scrollCount = 0;
};

inline SupplyDraws ExpectedSupplyDraws(int32_t supplySeed, int32_t supplyUsed, int32_t scrollSeed,
                                       int32_t scrollUsed, int64_t minutes, int32_t threshold) {
    engine::SeededRandom supply(supplySeed);
    engine::SeededRandom scroll(scrollSeed);
    for (int32_t i = 0; i < supplyUsed; ++i) supply.nextInt(0, 1000);
    for (int32_t i = 0; i < scrollUsed; ++i) scroll.nextInt(0, 7);
    const auto used = [](int32_t& count) { count = count >= 9999 ? 0 : count + 1; };
    SupplyDraws out;
    out.supplyCount = supplyUsed;
    out.scrollCount = scrollUsed;
    for (int64_t m = 0; m < minutes; ++m) {
        used(out.supplyCount);
        if (supply.nextInt(0, 1000) >= threshold) continue;
        used(out.scrollCount);
        ++out.scrolls[static_cast<size_t>(scroll.nextInt(0, 7))];
    }
    return out;
}

}  // namespace testing_support
