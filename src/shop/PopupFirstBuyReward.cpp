/*
 * Fills the title and the explanation from the text table whenever the popup is enabled, and hides
 * the popup on Exit.
 */
#include "shop/PopupFirstBuyReward.h"

#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"

namespace {
const auto kPopupFirstBuyRewardData =
    engine::data::ComponentClass<PopupFirstBuyReward>("PopupFirstBuyReward")
        .field("Label_First_Buy_Reward", &PopupFirstBuyReward::Label_First_Buy_Reward)
        .field("Label_First_Buy_RewardInfomation", &PopupFirstBuyReward::Label_First_Buy_RewardInfomation)
        .handler("Exit", &PopupFirstBuyReward::Exit);
}

void PopupFirstBuyReward::OnEnable() {
    const TD& td = TD::Ins();
    // Each label is checked on its own, so a layout that lacks one still gets the text of the
    // other.
    if (Label_First_Buy_Reward) Label_First_Buy_Reward->text = td.FIRST_BUY_REWATD_TITLE;
    if (Label_First_Buy_RewardInfomation)
        Label_First_Buy_RewardInfomation->text = td.FIRST_BUY_REWATD_TITLE_INFOMATION;
}

void PopupFirstBuyReward::Exit() {
    gameObject().SetActive(false);
}
