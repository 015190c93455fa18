#pragma once
// The lobby's first-purchase reward popup: a gift of upgrade scrolls for a
// player who bought anything with money. So far it shows its title and
// explanation and closes; the gift and its claim are to come.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PopupFirstBuyReward : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_First_Buy_Reward;            // title
    engine::Ref<engine::UILabel> Label_First_Buy_RewardInfomation;  // explanation

    // The texts, whenever the popup shows.
    void OnEnable() override;
    // The close button.
    void Exit();
};
