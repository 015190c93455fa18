#pragma once
// The daily-offer panel beside the package page: its title, the time left
// until the next server day, and the ad-free offer ("Prefabs/UI/AD_FREE")
// while the ad-free status is not owned. When the day is over it rebuilds
// itself, which restarts the countdown; until the server day is known, every
// 0.4 s.
#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class UIGrid;
class UILabel;
}  // namespace engine
class SCGlobal;

class SC_DailyPakage : public engine::Component {
  public:
    static constexpr std::string_view URL_AD_FREE = "Prefabs/UI/AD_FREE";
    static constexpr float COUNTDOWN_STEP = 0.4f;  // scaled seconds between two texts

    engine::Ref<SCGlobal> scGlobal;
    engine::Ref<engine::UILabel> Label_DailyPakage;
    engine::Ref<engine::UILabel> Label_Time_Remaning;
    engine::Ref<engine::UIGrid> dailyPakageGrid;

    void Awake() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { StopAllCoroutines(); }
    // Rebuilds the panel and starts a countdown. Called on activation, when no
    // countdown runs, and by the countdown that has just ended.
    void Init();

  private:
    engine::Task Countdown();
};
