// Sound requests in combat: 200 requests of cached clips in one frame, on the
// null audio device (the cost of the player itself: settings, cache look-up,
// the playback task, the one-shot on the next pool source). Frames run between
// the timed bursts, so the pool carries the voices of the last second as in a
// fight. A burst must cost at most 2 % of a 16.7 ms frame (334 µs) at the
// median of 15 runs; the run fails above that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "BenchSupport.h"
#include "core/DB_PlayerGameData.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/audio/NullAudioDevice.h"
#include "platform/OS_Support.h"
#include "platform/QVManagerSound.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;

constexpr int kRequestsPerFrame = 200;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr double kLimitSeconds = 0.02 * 0.0167;

// The kinds of sound a fight asks for most: hits, bullets, deaths, pickups.
constexpr Sound kFightSounds[] = {
    Sound::BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01,
    Sound::BATTLE_WEAPON_RAPIER_HIT_EFFECT_SOUND_01,
    Sound::SOUND_ENEMY_BULLET_01,
    Sound::SOUND_ENEMY_FIRING_40,
    Sound::SOUND_DIE_FROG_01,
    Sound::SOUND_GET_GOLD,
    Sound::SOUND_HERO_BE_SHOT,
    Sound::BATTLE_HERO_RUN,
};

void TwoHundredRequestsInOneFrame(benchmark::State& state) {
    engine::MemoryPreferencesStore store;
    engine::MemoryPreferencesStore plain;
    OS_Support::UID = "BENCH";
    DB_PlayerGameData::UseStores(&store, &plain);
    engine::Scene::reset();
    engine::setAudioDevice(nullptr);
    engine::NullAudioDevice& device = engine::useNullAudio();
    engine::Scene& scene = engine::Scene::current();
    QVManagerSound& sound = QVManagerSound::Ins();
    for (Sound id : kFightSounds) sound.PlaySound(id);  // every clip cached before the timing

    for (auto _ : state) {
        for (int i = 0; i < kRequestsPerFrame; ++i)
            sound.PlaySound(kFightSounds[i % std::size(kFightSounds)]);
        state.PauseTiming();
        device.clearRecord();
        scene.Step(static_cast<float>(kFrameSeconds));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRequestsPerFrame);
    engine::Scene::reset();
    DB_PlayerGameData::UseStores(nullptr, nullptr);
}
BENCHMARK(TwoHundredRequestsInOneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    const std::optional<double> median = reporter.median("TwoHundredRequestsInOneFrame");
    if (!median) return 0;
    const bool ok = *median <= kLimitSeconds;
    std::printf(
        "sound requests: 200 in one frame, median %.1f us = %.2f %% of a 16.7 ms frame (limit 2 %%)%s\n",
        *median * 1e6, *median / 0.0167 * 100, ok ? "" : " FAILED");
    return ok ? 0 : 1;
}
