#include "shop/PopupFirstBuyReward.h"

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {
using P = PopupFirstBuyReward;
const auto kPopupFirstBuyRewardData =
    engine::data::ComponentClass<P>("PopupFirstBuyReward")
        .field("Label_First_Buy_Reward", &P::Label_First_Buy_Reward)
        .field("Label_First_Buy_RewardInfomation", &P::Label_First_Buy_RewardInfomation)
        .required("Label_First_Buy_Reward_Button", &P::Label_First_Buy_Reward_Button)
        .required("firstBuyReward_Grid", &P::firstBuyReward_Grid)
        .handler("Press_Button", &P::Press_Button)
        .handler("Exit", &P::Exit);

constexpr int CLOUD_SAVE_CALLER = 5;
}  // namespace

void PopupFirstBuyReward::OnEnable() {
    const TD& td = TD::Ins();
    if (Label_First_Buy_Reward) Label_First_Buy_Reward->text = td.FIRST_BUY_REWATD_TITLE;
    if (Label_First_Buy_RewardInfomation)
        Label_First_Buy_RewardInfomation->text = td.FIRST_BUY_REWATD_TITLE_INFOMATION;
    if (Label_First_Buy_Reward_Button)
        Label_First_Buy_Reward_Button->text =
            DB_PlayerGameData::Ins().isFirstCashItemBuy() ? td.GET : td.CHARGE;
}

void PopupFirstBuyReward::Init() {
    engine::UIGrid* grid = firstBuyReward_Grid.get();
    if (!grid || !etcItem.empty()) return;
    for (const AcheiveItem& reward : DB_Item::GET_ITEM_FIRST_BUY_REWARD()) {
        engine::GameObject* cell = scene().Instantiate(QVConfig::URL_ETC_ITEM_SLOT, &grid->gameObject());
        SC_EtcItem* item = cell ? cell->GetComponent<SC_EtcItem>() : nullptr;
        if (!item) continue;
        item->Init(DB_Item::getItemEtc(reward.acheiveItemSubType), reward.value, false);
        etcItem.emplace_back(item);
    }
    grid->transform().setLocalPosition({0, 75, 0});
    grid->Reposition();
}

void PopupFirstBuyReward::Press_Button() {
    if (DB_PlayerGameData::Ins().isFirstCashItemBuy()) {
        GetFirstReward();
        return;
    }
    if (UIManagerMain* main = UIManagerMain::Ins()) main->PressTabButton_Shop();
    Exit();
}

void PopupFirstBuyReward::GetFirstReward() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getFirstBuyRewardStatus() == QVConfig::PAKAGE_DONT_PURCHASED) {
        {
            // The claimed status goes first and in the same save as the scrolls, so
            // no restart can find the gift granted and still claimable.
            DB_PlayerGameData::SaveScope together;
            profile.setFirstBuyRewardStatus(QVConfig::PAKAGE_PURCHASED);
            DB_Item::Acheive_Completed(DB_Item::GET_ITEM_FIRST_BUY_REWARD(), false, true, false);
        }
        QVServerAction::Ins().game_cloud_save_doing(true, CLOUD_SAVE_CALLER);
    }
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
    Exit();
}

void PopupFirstBuyReward::Exit() {
    gameObject().SetActive(false);
}
