#pragma once
// The lobby's first-purchase reward popup: seventy upgrade scrolls, ten of each
// kind, once per profile, for a player who bought anything with money (the
// battle pass and the ad-free status do not count). Its button claims the gift,
// or sends a player without such a purchase to the shop.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UIGrid;
class UILabel;
}  // namespace engine
class SC_EtcItem;

class PopupFirstBuyReward : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_First_Buy_Reward;            // title
    engine::Ref<engine::UILabel> Label_First_Buy_RewardInfomation;  // explanation
    engine::Ref<engine::UILabel> Label_First_Buy_Reward_Button;     // "Get" or "Recharge"
    engine::Ref<engine::UIGrid> firstBuyReward_Grid;
    std::vector<engine::Ref<SC_EtcItem>> etcItem;  // one cell per reward, built once

    // The texts, whenever the popup shows.
    void OnEnable() override;
    // The cells, on the first frame.
    void Start() override { Init(); }
    // Builds the reward cells, once in the popup's life.
    void Init();
    // Claims the gift after a cash purchase, else opens the shop and closes.
    void Press_Button();
    // Grants the gift when it was never claimed; in every case refreshes the
    // left column and closes.
    void GetFirstReward();
    // The close button.
    void Exit();
};
