/*
 * Builds lists of six-slot prize wheels and picks one wheel by chapter index. One builder scales
 * its coins by a wheel's place in the list; the other two read the account level or selected
 * chapter from the profile while building, so a list made earlier does not follow later changes.
 * The picker returns a reference into the list it is given, so the caller must keep that list
 * alive while using the wheel.
 */
#include "catalogue/DB_Roulette.h"

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "run/BattleMain.h"

std::vector<DB_Roulette::Wheel> DB_Roulette::StartingRoulette() {
    std::vector<Wheel> wheels;
    float small = 0, middle = 0, large = 0;
    // Ten passes by the loop's own bounds, not by WHEEL_COUNT, so a change to the count must be
    // made here too. Wheel 3 holds 300 three times, 450 twice and 600 once.
    for (int32_t a = 0; a < 1000; a += 100) {
        wheels.push_back(
            Wheel{Roulette(DB_Item::ITEM_TYPE_COIN, small), Roulette(DB_Item::ITEM_TYPE_COIN, small),
                  Roulette(DB_Item::ITEM_TYPE_COIN, small), Roulette(DB_Item::ITEM_TYPE_COIN, middle),
                  Roulette(DB_Item::ITEM_TYPE_COIN, middle), Roulette(DB_Item::ITEM_TYPE_COIN, large)});
        small += 100.0f;
        middle += 150.0f;
        large += 200.0f;
    }
    return wheels;
}

std::vector<DB_Roulette::Wheel> DB_Roulette::RandomRoulette() {
    std::vector<Wheel> wheels;
    for (int32_t w = 0; w < WHEEL_COUNT; ++w) {
        // At account level 10 the coin slots hold 85, 45 and 45.
        const float first = 40.0f + static_cast<float>(DB_PlayerGameData::Ins().getUserLevel()) * 4.5f;
        const float second = 20.0f + static_cast<float>(DB_PlayerGameData::Ins().getUserLevel()) * 2.5f;
        const float third = 20.0f + static_cast<float>(DB_PlayerGameData::Ins().getUserLevel()) * 2.5f;
        wheels.push_back(
            Wheel{Roulette(DB_Item::ITEM_TYPE_COIN, first), Roulette(DB_Item::ITEM_TYPE_COIN, second),
                  Roulette(DB_Item::ITEM_TYPE_COIN, third), Roulette(ROULETTE_REWARD_NORMAL_SKILL, 1.0f),
                  Roulette(ROULETTE_REWARD_ANGEL_SKILL_LEFT, 1.0f),
                  Roulette(ROULETTE_REWARD_ANGEL_SKILL_RIGHT, 1.0f)});
    }
    return wheels;
}

std::vector<DB_Roulette::Wheel> DB_Roulette::AdvertisingRoulette() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    auto chapterTimes = [&profile](float amount) {
        // The selected chapter counts from 0, hence the + 1: index 0 gives 100, 150 and 250 coins,
        // index 3 gives 400, 600 and 1000.
        return static_cast<float>(profile.getSelectedChapter() + 1) * amount;
    };
    std::vector<Wheel> wheels;
    for (int32_t w = 0; w < WHEEL_COUNT; ++w) {
        wheels.push_back(Wheel{
            Roulette(DB_Item::ITEM_TYPE_COIN, chapterTimes(100.0f)), Roulette(DB_Item::ITEM_TYPE_GEM, 10.0f),
            Roulette(DB_Item::ITEM_TYPE_COIN, chapterTimes(150.0f)), Roulette(DB_Item::ITEM_TYPE_GEM, 10.0f),
            Roulette(DB_Item::ITEM_TYPE_COIN, chapterTimes(250.0f)),
            Roulette(DB_Item::ITEM_TYPE_GEM, 20.0f)});
    }
    return wheels;
}

const DB_Roulette::Wheel& DB_Roulette::WheelOfChapter(const std::vector<Wheel>& wheels,
                                                      int32_t chapterIndex) {
    // Must come before the cast below, which would turn -1 into a huge size and pick the last
    // wheel.
    if (chapterIndex < 0) return wheels.front();
    if (static_cast<size_t>(chapterIndex) >= wheels.size()) return wheels.back();
    return wheels[static_cast<size_t>(chapterIndex)];
}

BattleMain* DB_Roulette::BM() {
    // The flag, not the pointer, records that the lookup was done.
    if (!isThisBM) {
        _BM = BattleMain::Ins();
        isThisBM = true;
    }
    return _BM.get();
}
