/*
 * Keeps the one reachable shop screen and switches its tabs. Awake stores the screen in gShop, Ins
 * hands it out while it is alive, and OnDestroy clears it. The scene's labels, panels and button
 * handlers are bound by name in the table below. Tab buttons and the lobby shortcuts all end in
 * SelectShop, which resets every tab before lighting one, so panels and tab colours change
 * together.
 */
#include "shop/UIManagerMainShop.h"

#include <cstdint>

#include "core/SCGlobal.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/SC_ShopPakageSetting.h"

namespace {

using M = UIManagerMainShop;
// Ties the names used by the scene data to members and handlers. A name here has to stay equal to
// the one in the scene, so renaming a C++ member must leave its string alone. Obj_Taps and
// shopPakageSetting are bound with field rather than required; the latter may be none, so code
// that uses it must test it.
const auto kUIManagerMainShopData =
    engine::data::ComponentClass<M>("UIManagerMainShop")
        .required("shopTaps", &M::shopTaps)
        .required("shopPanels", &M::shopPanels)
        .required("Label_Tap_MainShop_Pakage", &M::Label_Tap_MainShop_Pakage)
        .required("Label_Tap_MainShop_Box_", &M::Label_Tap_MainShop_Box_)
        .required("Label_Tap_MainShop_Diamond", &M::Label_Tap_MainShop_Diamond)
        .required("Label_Tap_MainShop_Gold", &M::Label_Tap_MainShop_Gold)
        .required("Label_Tap_MainShop_ItemPiece", &M::Label_Tap_MainShop_ItemPiece)
        .required("Label_Main_Shop_Treasure_Box_Basic_Info", &M::Label_Main_Shop_Treasure_Box_Basic_Info)
        .required("Label_Main_Shop_Treasure_Box_Basic_Name", &M::Label_Main_Shop_Treasure_Box_Basic_Name)
        .required("Label_Main_Shop_Treasure_Box_Basic_Open", &M::Label_Main_Shop_Treasure_Box_Basic_Open)
        .required("Label_Main_Shop_Treasure_Box_Basic_Free", &M::Label_Main_Shop_Treasure_Box_Basic_Free)
        .required("Label_Main_Shop_Treasure_Box_Basic_Key", &M::Label_Main_Shop_Treasure_Box_Basic_Key)
        .required("Label_Main_Shop_Treasure_Box_Basic_Price", &M::Label_Main_Shop_Treasure_Box_Basic_Price)
        .required("Label_Main_Shop_Treasure_Box_Primium_Info", &M::Label_Main_Shop_Treasure_Box_Primium_Info)
        .required("Label_Main_Shop_Treasure_Box_Primium_Name", &M::Label_Main_Shop_Treasure_Box_Primium_Name)
        .required("Label_Main_Shop_Treasure_Box_Primium_Epic_Count",
                  &M::Label_Main_Shop_Treasure_Box_Primium_Epic_Count)
        .required("Label_Main_Shop_Treasure_Box_Primium_Open", &M::Label_Main_Shop_Treasure_Box_Primium_Open)
        .required("Label_Main_Shop_Treasure_Box_Primium_Free", &M::Label_Main_Shop_Treasure_Box_Primium_Free)
        .required("Label_Main_Shop_Treasure_Box_Primium_Key", &M::Label_Main_Shop_Treasure_Box_Primium_Key)
        .required("Label_Main_Shop_Treasure_Box_Primium_Price",
                  &M::Label_Main_Shop_Treasure_Box_Primium_Price)
        .required("Label_Main_Shop_Treasure_Box_Primium10_Info",
                  &M::Label_Main_Shop_Treasure_Box_Primium10_Info)
        .required("Label_Main_Shop_Treasure_Box_Primium10_Name",
                  &M::Label_Main_Shop_Treasure_Box_Primium10_Name)
        .required("Label_Main_Shop_Treasure_Box_Primium10_Open",
                  &M::Label_Main_Shop_Treasure_Box_Primium10_Open)
        .required("Label_Main_Shop_Treasure_Box_Primium10_Price",
                  &M::Label_Main_Shop_Treasure_Box_Primium10_Price)
        .required("Label_Main_Shop_Pile_Of_Gems_Count", &M::Label_Main_Shop_Pile_Of_Gems_Count)
        .required("Label_Main_Shop_Pile_Of_Gems_Name", &M::Label_Main_Shop_Pile_Of_Gems_Name)
        .required("Label_Main_Shop_Pile_Of_Gems_Price", &M::Label_Main_Shop_Pile_Of_Gems_Price)
        .required("Label_Main_Shop_Heap_Of_Gems_Count", &M::Label_Main_Shop_Heap_Of_Gems_Count)
        .required("Label_Main_Shop_Heap_Of_Gems_Name", &M::Label_Main_Shop_Heap_Of_Gems_Name)
        .required("Label_Main_Shop_Heap_Of_Gems_Price", &M::Label_Main_Shop_Heap_Of_Gems_Price)
        .required("Label_Main_Shop_Bucket_Of_Gems_Count", &M::Label_Main_Shop_Bucket_Of_Gems_Count)
        .required("Label_Main_Shop_Bucket_Of_Gems_Name", &M::Label_Main_Shop_Bucket_Of_Gems_Name)
        .required("Label_Main_Shop_Bucket_Of_Gems_Price", &M::Label_Main_Shop_Bucket_Of_Gems_Price)
        .required("Label_Main_Shop_Barrel_Of_Gems_Count", &M::Label_Main_Shop_Barrel_Of_Gems_Count)
        .required("Label_Main_Shop_Barrel_Of_Gems_Name", &M::Label_Main_Shop_Barrel_Of_Gems_Name)
        .required("Label_Main_Shop_Barrel_Of_Gems_Price", &M::Label_Main_Shop_Barrel_Of_Gems_Price)
        .required("Label_Main_Shop_Chest_Of_Gems_Count", &M::Label_Main_Shop_Chest_Of_Gems_Count)
        .required("Label_Main_Shop_Chest_Of_Gems_Name", &M::Label_Main_Shop_Chest_Of_Gems_Name)
        .required("Label_Main_Shop_Chest_Of_Gems_Price", &M::Label_Main_Shop_Chest_Of_Gems_Price)
        .required("Label_Main_Shop_Cart_Of_Gems_Count", &M::Label_Main_Shop_Cart_Of_Gems_Count)
        .required("Label_Main_Shop_Cart_Of_Gems_Name", &M::Label_Main_Shop_Cart_Of_Gems_Name)
        .required("Label_Main_Shop_Cart_Of_Gems_Price", &M::Label_Main_Shop_Cart_Of_Gems_Price)
        .required("Label_Main_Shop_Exchange_Gem_Count", &M::Label_Main_Shop_Exchange_Gem_Count)
        .required("Label_Main_Shop_Exchange_Gem_Name", &M::Label_Main_Shop_Exchange_Gem_Name)
        .required("Label_Main_Shop_Exchange_Gem_Piece", &M::Label_Main_Shop_Exchange_Gem_Piece)
        .required("Label_Main_Shop_Exchange_RandomScroll_Count",
                  &M::Label_Main_Shop_Exchange_RandomScroll_Count)
        .required("Label_Main_Shop_Exchange_RandomScroll_Name",
                  &M::Label_Main_Shop_Exchange_RandomScroll_Name)
        .required("Label_Main_Shop_Exchange_RandomScroll_Piece",
                  &M::Label_Main_Shop_Exchange_RandomScroll_Piece)
        .required("Label_Main_Shop_Exchange_SilverKey_Count", &M::Label_Main_Shop_Exchange_SilverKey_Count)
        .required("Label_Main_Shop_Exchange_SilverKey_Name", &M::Label_Main_Shop_Exchange_SilverKey_Name)
        .required("Label_Main_Shop_Exchange_SilverKey_Piece", &M::Label_Main_Shop_Exchange_SilverKey_Piece)
        .required("Label_Main_Shop_Pile_Of_Gold_Count", &M::Label_Main_Shop_Pile_Of_Gold_Count)
        .required("Label_Main_Shop_Pile_Of_Gold_Name", &M::Label_Main_Shop_Pile_Of_Gold_Name)
        .required("Label_Main_Shop_Pile_Of_Gold_Price", &M::Label_Main_Shop_Pile_Of_Gold_Price)
        .required("Label_Main_Shop_Heap_Of_Gold_Count", &M::Label_Main_Shop_Heap_Of_Gold_Count)
        .required("Label_Main_Shop_Heap_Of_Gold_Name", &M::Label_Main_Shop_Heap_Of_Gold_Name)
        .required("Label_Main_Shop_Heap_Of_Gold_Price", &M::Label_Main_Shop_Heap_Of_Gold_Price)
        .required("Label_Main_Shop_Chest_Of_Gold_Count", &M::Label_Main_Shop_Chest_Of_Gold_Count)
        .required("Label_Main_Shop_Chest_Of_Gold_Name", &M::Label_Main_Shop_Chest_Of_Gold_Name)
        .required("Label_Main_Shop_Chest_Of_Gold_Price", &M::Label_Main_Shop_Chest_Of_Gold_Price)
        .required("popUpMainShopGacha", &M::popUpMainShopGacha)
        .field("Obj_Taps", &M::Obj_Taps)
        .field("shopPakageSetting", &M::shopPakageSetting)
        .handler("SelectShop", &M::SelectShop)
        .handler("OpenGachaBox_Normal", &M::OpenGachaBox_Normal)
        .handler("OpenGachaBox_Normal_Paid", &M::OpenGachaBox_Normal_Paid)
        .handler("OpenGachaBox_Premium", &M::OpenGachaBox_Premium)
        .handler("OpenGachaBox_Primium10", &M::OpenGachaBox_Primium10)
        .handler("ShowRewardAds", &M::ShowRewardAds)
        .handler("OpenGachaBox", &M::OpenGachaBox)
        // The gacha popup's re-open button: OpenGachaBox with the shop's own
        // gachaType at the press, which a handler's fixed argument cannot give.
        .handler("OpenGachaBox_gachaType", [](M& shop) { shop.OpenGachaBox(shop.gachaType); })
        .handler("Buy_Event_Item", &M::Buy_Event_Item)
        .handler("Buy_Gem", &M::Buy_Gem)
        .handler("EXCHANGE_PIECE", &M::EXCHANGE_PIECE)
        .handler("Buy_Gold", &M::Buy_Gold);

using engine::kWhite;
using engine::kGray;

// The screen that woke last. Read it through Ins, which also checks that the object has not been
// destroyed.
engine::Ref<UIManagerMainShop> gShop;

// Colours every sprite on or under the tab, so its icon and background change together. The old
// colours are overwritten, not blended: white is the selected look and gray the unselected one.
void Tint(const engine::Ref<engine::GameObject>& tab, engine::Color color) {
    // An empty slot in the tab list is skipped, so the tabs after it are still tinted.
    if (!tab) return;
    for (engine::UISprite* sprite : tab->GetComponentsInChildren<engine::UISprite>(true))
        sprite->color = color;
}

}  // namespace

UIManagerMainShop* UIManagerMainShop::Ins() {
    UIManagerMainShop* shop = gShop.get();
    // The stored reference can still point at a screen already marked destroyed; callers get null
    // for that as well as for no screen at all, so one null test covers both.
    return shop && !shop->isDestroyed() ? shop : nullptr;
}

// A later screen simply replaces an earlier one here. Until this has run, Ins returns null and the
// lobby shortcuts do nothing.
void UIManagerMainShop::Awake() {
    gShop = this;
}

void UIManagerMainShop::OnDestroy() {
    // Only the registered screen clears the reference. If screen B wakes before screen A is
    // destroyed, A's OnDestroy finds B stored and leaves it, so Ins keeps returning B.
    if (gShop.get() == this) gShop = nullptr;
}

SCGlobal& UIManagerMainShop::G() {
    // Looked up once; later calls return the kept object. Use G() rather than _G, which is null
    // until the first call.
    if (!_G) _G = &SCGlobal::Ins();
    return *_G;
}

void UIManagerMainShop::SelectShop(int32_t _selectShopTapIndex) {
    // Stored before any range check, so after a call with -1 or 9 it holds that value; test it
    // before using it as an index.
    selectShopTapIndex = _selectShopTapIndex;
    // Every panel goes off first, the chosen one included, so selecting the open tab again
    // switches its panel off and on rather than leaving it untouched.
    for (const engine::Ref<engine::GameObject>& panel : shopPanels)
        if (panel) panel->SetActive(false);
    // All tabs turn gray here, whichever was selected before, so the previous index is not needed.
    for (const engine::Ref<engine::GameObject>& tab : shopTaps) Tint(tab, kGray);
    const auto at = static_cast<size_t>(_selectShopTapIndex);
    // A negative index ends here with all panels off and all tabs gray. The cast above would turn
    // -1 into a huge size_t; it is not used in that case.
    if (_selectShopTapIndex < 0) return;
    // Panels and tabs are checked against their own list sizes, so the lists may differ in length:
    // with five panels and four tabs, index 4 shows its panel and tints nothing. An index past
    // both lists leaves everything off and gray.
    if (at < shopPanels.size() && shopPanels[at]) shopPanels[at]->SetActive(true);
    if (at < shopTaps.size()) Tint(shopTaps[at], kWhite);
}

// Goes through Ins rather than this object, so it acts on the registered screen and does nothing
// when there is none. It only selects the tab, index 2; no purchase starts.
void UIManagerMainShop::Main_Dia_Press() {
    if (UIManagerMainShop* shop = Ins()) shop->SelectShop(PANEL_TYPE_GEM);
}

// The same path for the gold tab, index 3. The constants must keep matching the order of
// shopPanels and shopTaps, or a shortcut opens another tab.
void UIManagerMainShop::Main_Coin_Press() {
    if (UIManagerMainShop* shop = Ins()) shop->SelectShop(PANEL_TYPE_COIN);
}

// Opens the box tab, index 1, which is shared by all the box kinds; the ten-box opening itself
// waits for its own button.
void UIManagerMainShop::Main_Gacha10_Press() {
    if (UIManagerMainShop* shop = Ins()) shop->SelectShop(PANEL_TYPE_GACHA);
}
