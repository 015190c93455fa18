#pragma once
// The dark merchant of a run: a few random offers, each bought once, drawn
// from the run's play stream. Nothing in the game opens it yet; its opener
// calls ShowMerchantBuyItem during a run and the player closes it with Exit.
// While it shows, so does the lobby's top bar with the player's currencies:
// during a run the lobby's screen is off, so the bar is lent to the popup
// (drawn just above it) and given back when the popup goes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class PopupPlayingBlackMerchant : public engine::Component {
  public:
    static constexpr float SHOW_DELAY_SECONDS = 0.2f;   // game seconds
    static constexpr int32_t EQUIPMENT_KIND_COUNT = 6;  // weapon … necklace, never the sub weapon
    static constexpr int32_t STACK_KIND = 6;

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::UILabel> Label_Dark_Merchant_Title, Label_Dark_Merchant_Title_Shadow;
    engine::Ref<engine::UILabel> Label_DarkMerchant_Talk;
    engine::Ref<engine::UILabel> Label_Shop;
    engine::data::TemplateRef Prefab_BlackMerchant_Item;  // the offer cell
    std::vector<engine::Ref<engine::GameObject>> Obj_MerchantBuyItemList;
    engine::Ref<engine::UIGrid> Grid_BuyList;
    int32_t saleNumber = 2;
    std::string sb;

    // Throws the previous offers away, draws saleNumber new ones (each its kind,
    // then an equipment's grade and code or a stack's good) and shows the popup
    // with the top bar; the cells show 0.2 game seconds later.
    void ShowMerchantBuyItem();
    engine::Task ShowPurchaseItem();
    // The close button: the popup and the top bar go.
    void Exit();

    void OnDisable() override;

  private:
    void AddOffer();
    void LendTopBar();
    void ReturnTopBar();

    // The top bar while lent: where it came from and its own drawing depth.
    engine::Ref<engine::GameObject> lentBar_, barHome_;
    size_t barIndex_ = 0;
    int barDepth_ = 0;
};
