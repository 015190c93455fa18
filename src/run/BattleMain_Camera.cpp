// The camera shake and the hit-stop of combat.
#include "core/GControl.h"
#include "engine/render/CameraRig.h"
#include "run/BattleMain.h"

namespace {

// Stills the noise when the shake ends, and when the run's end stops it
// before its time: a run never starts with the camera still shaking.
class StillOnExit {
  public:
    explicit StillOnExit(engine::CameraNoise* noise) : noise_(noise) {}
    StillOnExit(const StillOnExit&) = delete;
    StillOnExit& operator=(const StillOnExit&) = delete;
    ~StillOnExit() {
        if (engine::CameraNoise* noise = noise_.get()) noise->amplitudeGain = 0;
    }

  private:
    engine::Ref<engine::CameraNoise> noise_;
};

}  // namespace

void BattleMain::ShakeCamera(float intensity, float time) {
    StartCoroutine(ShakeCameraTask(intensity, time));
}

engine::Task BattleMain::ShakeCameraTask(float intensity, float time) {
    engine::CameraNoise* noise = cameraNoise.get();
    if (!noise) co_return;
    const StillOnExit still(noise);
    noise->amplitudeGain = intensity;
    co_await engine::WaitForSeconds(time);
}

void BattleMain::BattlePause(BATTLE_PAUSE_TYPE battlePauseType, float battlePauseTimer) {
    StartCoroutine(BattlePauseTask(battlePauseType, battlePauseTimer));
}

engine::Task BattleMain::BattlePauseTask(BATTLE_PAUSE_TYPE battlePauseType, float battlePauseTimer) {
    if (battlePauseType != BATTLE_PAUSE_TYPE::ATTACK) {
        co_await engine::NextFrame();
        co_return;
    }
    ShakeCamera(HIT_STOP_SHAKE_INTENSITY, HIT_STOP_SHAKE_SECONDS);
    co_await engine::WaitForSecondsRealtime(HIT_STOP_DELAY_SECONDS);
    GControl::HIT_TimeScale();
    co_await engine::WaitForSecondsRealtime(battlePauseTimer);
    GControl::TimeScalePlay();
}
