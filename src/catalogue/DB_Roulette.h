#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "run/Roulette.h"

class BattleMain;

// The wheels of the run's roulette robot: six slots each, one wheel per chapter
// index 0..9, for the robot's three kinds.
class DB_Roulette : public engine::Component {
  public:
    // Slot kinds beside the item codes (coin 0, gem 1). 2 is also the resurrection
    // kit's item code; no wheel holds a kit.
    static constexpr int32_t ROULETTE_REWARD_NORMAL_SKILL = 2;
    static constexpr int32_t ROULETTE_REWARD_ANGEL_SKILL_LEFT = 3;
    static constexpr int32_t ROULETTE_REWARD_ANGEL_SKILL_RIGHT = 4;

    enum class ROULETTE_TYPE : int32_t { STARTING = 0, RANDOM = 1, ADVENTISING = 2 };

    static constexpr int32_t SLOT_COUNT = 6;
    static constexpr int32_t WHEEL_COUNT = 10;
    using Wheel = std::array<Roulette, SLOT_COUNT>;

    // Each returns WHEEL_COUNT new wheels; the caller owns them.
    // Coins growing with the chapter: 100·w, 150·w and 200·w for wheel w.
    static std::vector<Wheel> StartingRoulette();
    // Coins growing with the account level, then the three skill slots; all wheels equal.
    static std::vector<Wheel> RandomRoulette();
    // Coins growing with the selected chapter and gems; all wheels equal.
    static std::vector<Wheel> AdvertisingRoulette();

    // The wheel of a chapter index. Chapters past the list take its last wheel, so a
    // chapter added later still gets a wheel; a negative index takes the first.
    // `wheels` is a list the builders made (never empty).
    static const Wheel& WheelOfChapter(const std::vector<Wheel>& wheels, int32_t chapterIndex);

    bool isThisBM = false;
    // The scene's battle controller, looked up once.
    BattleMain* BM();

  private:
    engine::Ref<BattleMain> _BM;
};
