#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The seeded generator behind every replayable stream. Saved accounts and runs
// depend on its exact sequence, so the algorithm below never changes.
//
// Algorithm (xoshiro256** 1.0, seeded through splitmix64):
// - Seeding: x = the seed's 32 bits read as unsigned, zero-extended to 64 bits.
//   splitmix64 is run four times to fill the state s[0..3] in order:
//     x += 0x9E3779B97F4A7C15; z = x;
//     z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
//     z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
//     s[i] = z ^ (z >> 31)
// - Step (one 64-bit output r):
//     r = rotl(s[1] * 5, 7) * 9; t = s[1] << 17;
//     s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3];
//     s[2] ^= t; s[3] = rotl(s[3], 45)
// - Every draw takes exactly one step, whatever its range, so a stream's
//   position is its number of draws.
// - nextInt(min, max): span = max - min (as a 64-bit number); the result is
//   min + ((r * span) >> 64) with a 128-bit product, in [min, max). When
//   min >= max the result is min (the step is still taken).
// - nextFloat(min, max): u = (r >> 40) / 16777215.0f, 24 random bits spread
//   evenly over [0, 1] with both ends reachable; the result is
//   min + (max - min) * u in 32-bit float arithmetic, step by step, then kept
//   within [min, max] (or [max, min] when min > max). min and max are finite.
//
// The object is its state: copying it copies the stream position.
class SeededRandom {
  public:
    explicit SeededRandom(std::int32_t seed);

    std::int32_t nextInt(std::int32_t min, std::int32_t max);
    float nextFloat(float min, float max);

    bool operator==(const SeededRandom&) const = default;

  private:
    std::uint64_t step();

    std::array<std::uint64_t, 4> state_;
};

}  // namespace engine
