#pragma once
// One cell of the shop's package page: a package's name, its price (free
// through an ad, or cash), one reward cell per good, and a one-line list of
// the contents framed by backgrounds and wings that follow its printed width.
// Its buy button starts the store purchase or the rewarded ad; the goods come
// with the store's grant or the ad's reward, which rebuild the page.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "shop/PakageDeals.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class SC_Pakage : public engine::Component {
  public:
    static constexpr std::string_view URL_EVENT_ITEM = "Prefabs/Shop/EventItem";
    static constexpr int32_t WING_GAP = 25;  // between the contents line's end and its wing
    // Indices of Obj_Pakage_Price.
    static constexpr size_t PRICE_FREE = 0, PRICE_CASH = 1, PRICE_GEM = 2;

    engine::Ref<engine::GameObject> Obj_TitleWing;  // shown on chapter-limited cells
    engine::Ref<engine::UISprite> Sprite_Pakage_BG;
    engine::Ref<engine::UISprite> Sprite_Pakage_FG;
    engine::Ref<engine::UILabel> Label_Pakage_Name;
    std::vector<engine::Ref<engine::GameObject>> Obj_Pakage_Price;  // free, cash, gem
    engine::Ref<engine::GameObject> Obj_Ad_Free_Mark;               // the free pack's ad mark
    engine::Ref<engine::GameObject> Obj_Sale;                       // hidden on the free pack
    engine::Ref<engine::UILabel> Label_Sale;
    engine::Ref<engine::UILabel> Label_Free;
    engine::Ref<engine::UILabel> Label_CashPrice;
    engine::Ref<engine::UILabel> Label_GemPrice;
    engine::Ref<engine::UILabel> Label_ItemList;  // the contents, one line
    PakageDeals targetPakage;                     // the cell's own copy
    engine::Ref<engine::UISprite> Sprite_ItemList_Left_Bg;
    engine::Ref<engine::UISprite> Sprite_ItemList_Right_Bg;
    engine::Ref<engine::GameObject> trsItemListLeftWing;
    engine::Ref<engine::GameObject> trsItemListRightWing;
    engine::Ref<engine::UIGrid> pakgeItemGrid;

    // Fills the cell from a copy of the offer.
    void Init(const PakageDeals& _targetPakage);
    // The buy button: nothing while the server clock is disconnected, else the
    // purchase path of the package's kind.
    void BuyPakage();
    // Starts the store purchase of the next chapter-limited package, then rebuilds the page.
    void BuyChapterLimitedPakage();
    // A cash tier starts its daily product, the free tier the rewarded ad; then
    // the page is rebuilt.
    void BuyDailyPakage();

  private:
    void RebuildPage();
};
