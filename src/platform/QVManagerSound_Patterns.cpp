/*
 * Turns one request into a series of plays of the same sound by handing PlaySound a delay for
 * each. The burst and random-count tasks wait once in game time, then queue all their plays in one
 * step with random delays. The loops wait before each play and queue it with no delay, and the
 * coin ticks queue evenly spaced plays at once, without a task.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/DiagnosticLog.h"
#include "engine/RandomSource.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"

// The timed patterns: burst, random count, the two loops and coin ticks. Their
// own waits are game time, so a pause holds them; each play they start waits
// its delay in real time.

namespace {

// The burst's size by the amount it celebrates.
struct BurstBand {
    int32_t upToAddCount;  // this band holds ADD_COUNT up to here
    int32_t plays;
    float spread;  // seconds of real time the plays are spread over
};
constexpr BurstBand BURST_BANDS[] = {
    {100, 3, 0.2f},  // 0 and below included
    {500, 6, 0.3f},      {1000, 10, 0.4f},
    {3000, 20, 0.5f},    {5000, 30, 0.6f},
    {10000, 40, 0.7f},   {30000, 50, 0.8f},
    {50000, 60, 1.0f},   {100000, 80, 1.5f},
    {500000, 100, 2.0f}, {std::numeric_limits<int32_t>::max(), 120, 2.5f},
};

// Takes the first band whose limit is not below the count, so the rows must stay in ascending
// order: 700 passes 100 and 500 and stops at 1000, giving 10 plays over 0.4 s. The last limit is
// the largest int32_t, so a row is always found and the dereference is valid.
const BurstBand& BurstBandOf(int32_t addCount) {
    return *std::find_if(std::begin(BURST_BANDS), std::end(BURST_BANDS),
                         [addCount](const BurstBand& b) { return addCount <= b.upToAddCount; });
}

constexpr int32_t COIN_TICKS_MAX = 100;
constexpr float COIN_TICK_SECONDS = 0.05f;

}  // namespace

void QVManagerSound::PlaySound_RandomMuliple(SOUND_ID id, int32_t ADD_COUNT, float START_DELAY) {
    StartCoroutine(PlaySound_RandomMuliple_IE(id, ADD_COUNT, START_DELAY));
}

engine::Task QVManagerSound::PlaySound_RandomMuliple_IE(SOUND_ID id, int32_t ADD_COUNT, float START_DELAY) {
    co_await engine::WaitForSeconds(START_DELAY);
    const BurstBand& band = BurstBandOf(ADD_COUNT);
    if (OS_Support::LOG)
        engine::DiagnosticLog::error(
            "[ QVManagerSound ] burst " + std::string(SoundIdName(id)) +
            " ADD_COUNT : " + std::to_string(ADD_COUNT) + " START_DELAY : " + std::to_string(START_DELAY) +
            " -> plays : " + std::to_string(band.plays) + " spread : " + std::to_string(band.spread));
    for (int32_t i = 0; i < band.plays; ++i)
        PlaySound(id, engine::GeneralRandom().nextFloat(0, band.spread), 1);
}

engine::Task QVManagerSound::PlaySoundCount(SOUND_ID id, float START_DELAY, int32_t RANDOM_PLAY_COUNT,
                                            float PLAY_TIME_LENGTH) {
    co_await engine::WaitForSeconds(START_DELAY);
    for (int32_t i = 0; i < RANDOM_PLAY_COUNT; ++i)
        PlaySound(id, engine::GeneralRandom().nextFloat(0, PLAY_TIME_LENGTH), audio_volume);
}

// The type of the fourth argument picks the overload: 3.0f is a duration in seconds, 3 is a count.
void QVManagerSound::PlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, float DURATION, float VOLUME) {
    StartCoroutine(DoPlaySoundLoop(id, PRE_DELAY, DELAY, DURATION, VOLUME));
}

void QVManagerSound::PlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, int32_t COUNT, float VOLUME) {
    StartCoroutine(DoPlaySoundLoop(id, PRE_DELAY, DELAY, COUNT, VOLUME));
}

engine::Task QVManagerSound::DoPlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, float DURATION,
                                             float VOLUME) {
    // The elapsed sum would never reach DURATION.
    if (!(DELAY > 0)) co_return;
    co_await engine::WaitForSeconds(PRE_DELAY);
    // Sums the nominal delays, not measured time. With DELAY 0.5 and DURATION 2 the sound plays at
    // 0.5, 1.0 and 1.5; the wait that reaches 2.0 ends the loop without a sound.
    float elapsed = 0;
    while (true) {
        co_await engine::WaitForSeconds(DELAY);
        elapsed += DELAY;
        if (elapsed >= DURATION) break;
        PlaySound(id, 0, VOLUME);
    }
}

engine::Task QVManagerSound::DoPlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, int32_t COUNT,
                                             float VOLUME) {
    co_await engine::WaitForSeconds(PRE_DELAY);
    // The wait that reaches COUNT ends the loop without a sound: 4 gives three plays, 1 or less
    // gives none. The count ends the loop whatever DELAY is.
    int32_t count = 0;
    while (true) {
        co_await engine::WaitForSeconds(DELAY);
        if (++count >= COUNT) break;
        PlaySound(id, 0, VOLUME);
    }
}

void QVManagerSound::PlaySound_CoinGettingSound(SOUND_ID SOUND, int32_t COUNT) {
    // A COUNT of 250 gives 100 ticks, the last delayed by 99 * 0.05 = 4.95 s; zero or less gives
    // none.
    const int32_t ticks = std::min(COUNT, COIN_TICKS_MAX);
    for (int32_t i = 0; i < ticks; ++i) Ins().PlaySound(SOUND, static_cast<float>(i) * COIN_TICK_SECONDS, 1);
}
