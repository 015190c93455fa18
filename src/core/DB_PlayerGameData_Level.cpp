/*
 * Keeps the account level and experience total in step, and tells the lobby screens when either
 * changes. Experience gains pass through a saturating sum into the USER_EXP setter, which stores
 * the total and then raises the level while the total covers the next threshold. The total is
 * cumulative and a level-up takes nothing from it, so progress inside a level is found by
 * subtracting the thresholds below. Both values are cached in members, with -1 as the not-loaded
 * mark.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"

// Account level and experience, and the profile's interpolation helpers.

int32_t DB_PlayerGameData::getUserLevel() {
    // StoredLevel lifts anything below 1, so a loaded level can never be mistaken for the -1 mark.
    if (user_level == -1)
        user_level = StoredLevel(GetPrefInt(QVConfig::USER_LEVEL, QVConfig::USER_FIRST_ACCOUNT_LEVEL));
    return user_level;
}

int32_t DB_PlayerGameData::StoredLevel(int32_t stored) {
    if (stored >= 1) return stored;
    engine::DiagnosticLog::error(
        engine::DiagnosticLog::line("DB_PlayerGameData", "USER_LEVEL",
                                    "stored level " + std::to_string(stored) + " is below 1; read as 1"));
    return 1;
}

void DB_PlayerGameData::setUserLevel(int32_t level) {
    SetPrefLong(QVConfig::USER_LEVEL, level);
    // The cache changes before the screens are told, so a getUserLevel call made during their
    // refresh sees the new level.
    user_level = level;
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        lobby->UserDataInit(UIManagerMain::MAIN_USER_LEVEL, level);
        lobby->UserDataInit(UIManagerMain::MAIN_USER_EXP);
    }
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->Init_Talent();
}

void DB_PlayerGameData::USER_LEVEL_UP(int32_t value) {
    setUserLevel(SaturatingSum(getUserLevel(), value));
    LoadTalent();
}

int64_t DB_PlayerGameData::USER_EXP() {
    // Read back in full: a total past the 32-bit range must survive a restart.
    return LoadOnce(user_exp, int64_t{-1}, QVConfig::USER_EXP, int64_t{QVConfig::USER_FIRST_ACCOUNT_EXP});
}

void DB_PlayerGameData::USER_EXP(int64_t value) {
    WriteThrough(user_exp, QVConfig::USER_EXP, value);
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->UserDataInit(UIManagerMain::MAIN_USER_EXP);
    USER_LEVEL_UP_CHECK();
}

void DB_PlayerGameData::plusUser_Exp(int64_t value) {
    // A damaged stored gain must not wrap the total round to a negative one.
    USER_EXP(SaturatingSum64(USER_EXP(), value));
}

// One large gain can raise several levels, and meeting a threshold exactly counts: at level 1 a
// total of 100 gives level 2. The loop ends because the threshold grows to infinity at the latest.
void DB_PlayerGameData::USER_LEVEL_UP_CHECK() {
    const auto total = static_cast<double>(USER_EXP());
    for (int32_t n = getUserLevel(); Need_USER_LEVEL_UP_TOTAL_EXP(n) <= total; ++n) {
        setUserLevel(getUserLevel() + 1);
    }
}

// Works by repeated squaring, so the depth grows with the logarithm of n. For n = 5: target *
// Pow(target^2, 2), then Pow(target^4, 1), which gives target * target^4.
double DB_PlayerGameData::Pow(double target, double n) {
    // Whole n >= 0 only; anything else ends at once rather than recursing forever.
    if (!(n >= 1)) return 1;
    if (std::fmod(n, 2) == 0) return Pow(target * target, n * 0.5);
    return target * Pow(target * target, (n - 1) * 0.5);
}

double DB_PlayerGameData::Need_USER_LEVEL_UP_EXP(int32_t nowLevel) {
    if (nowLevel < 1) return 0;
    return Pow(USER_LEVEL_CURVE_RATE, static_cast<double>(nowLevel) - 1) * 100;
}

double DB_PlayerGameData::Need_USER_LEVEL_UP_TOTAL_EXP(int32_t nowLevel) {
    double total = 0;
    for (int32_t level = 1; level <= nowLevel; ++level) {
        total += Need_USER_LEVEL_UP_EXP(level);
        // Past about level 3900 the sum is infinite: a corrupt stored level must not
        // cost billions of steps to find that out.
        if (std::isinf(total)) break;
    }
    return total;
}

// The result is a fraction, not a figure out of 100: at level 1 with a total of 50 it is (50 - 0)
// / 100 = 0.5.
float DB_PlayerGameData::USER_NOW_EXP_PERCENT() {
    const int32_t level = getUserLevel();
    const double progress = static_cast<double>(USER_EXP()) - Need_USER_LEVEL_UP_TOTAL_EXP(level - 1);
    return static_cast<float>(progress / Need_USER_LEVEL_UP_EXP(level));
}

// Derives the level from the total alone and changes nothing. A total of 99 leaves -1 after the
// first step and gives 1; a total of 100 leaves 0, passes the check again and gives 2.
int32_t DB_PlayerGameData::USER_LEVEL_CHECK() {
    int32_t level = 0;
    int64_t rest = USER_EXP();
    for (int32_t i = 0; i < QVConfig::USER_FIRST_ACCOUNT_LEVEL_MAX; ++i) {
        if (rest < 0) continue;
        rest -= static_cast<int64_t>(Pow(USER_LEVEL_CURVE_RATE, i) * 100);
        ++level;
    }
    return level;
}

float DB_PlayerGameData::Lerp(float nowValue, float finalValue, float timer) {
    const float t = std::min(timer, 1.0f);
    return (1 - t) * nowValue + t * finalValue;
}

// The cast drops the fraction: from 0 to 10 at timer 0.25 the result is 2, not 2.5.
int64_t DB_PlayerGameData::Lerp(int64_t nowValue, int64_t finalValue, float timer) {
    const double t = std::min(timer, 1.0f);
    return static_cast<int64_t>(t * static_cast<double>(finalValue) +
                                (1 - t) * static_cast<double>(nowValue));
}

double DB_PlayerGameData::Lerp(double nowValue, int64_t finalValue, float timer) {
    const float t = std::min(timer, 1.0f);
    return static_cast<double>(t * static_cast<float>(finalValue)) + static_cast<double>(1 - t) * nowValue;
}
