#pragma once

#include <array>
#include <cstdint>

#include "core/SupplyReward.h"
#include "engine/Component.h"

// The lobby's idle supply popup: what the supply talent has piled up since the
// supply timer started, and the claim. So far: the preview the reward cells show,
// the plain claim button and what the server client's claim calls. The preview is
// the claim's own computation (SupplyReward) at the current time, so it shows
// exactly what a claim with times 1 gives.
class PopupSupplyTimerReward : public engine::Component {
  public:
    bool isPressGet = false;  // a claim is pending; the claim buttons do nothing meanwhile
    int32_t supplyHour = 0;   // whole hours accrued, up to 72; a claim needs at least 1
    int32_t initCount = 0;    // how often the preview was rebuilt

    // What the reward cells show, until the cells exist: the coin cell's amount and
    // each scroll kind's count (by SupplyReward::SCROLL_KINDS index; 0 hides its cell).
    // rewardCellsShown is false once PressReward has destroyed the cells.
    bool rewardCellsShown = false;
    int32_t coinCellAmount = 0;
    std::array<int32_t, SupplyReward::SCROLL_KINDS.size()> scrollCellAmounts{};

    // Rebuilds the preview from the current supply timer and releases the claim
    // buttons (isPressGet false).
    void Init();
    // The coin preview, and the scroll preview into the scroll cells (bGet has no
    // effect). Neither stores the supply streams' counters.
    int32_t GetCoin();
    void GetScroll(bool bGet);

    // Destroys the reward cells (they are gone while a claim runs).
    void PressReward();
    // Hides the popup.
    void Exit();

    // The plain claim: with at least one whole hour accrued and no claim pending it
    // sets isPressGet and asks the server client for a claim with times 1. While the
    // server clock reads disconnected it shows NETWORK_ERROR_RETRY for 3 s instead.
    void Press_Reward_Get();

  private:
    void UpdateSupplyHour();
};
