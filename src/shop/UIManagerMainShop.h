#pragma once
// The lobby's shop screen: five tabs (packages, treasure boxes, gems, gold,
// item pieces), their labels, and everything a shop button starts. A box
// opening is priced here (free on a timer, with a key, or with gems, one box or
// ten premium boxes) and handed to the gacha popup, which draws and pays; gem
// packs and the event package only start a store purchase, whose confirmed
// grant brings the goods; gold packs are bought with gems after a
// confirmation; pieces are exchanged for whole items at once.
//
// The screen lives on its own object beside the lobby screen for the whole
// application, so the lobby, the grants and the ad reward reach it before its
// panel was ever shown; the panel's activation selects the package tab.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class PopUpMainShopGacha;
class SCGlobal;
class SC_ShopPakageSetting;

class UIManagerMainShop : public engine::Component {
  public:
    engine::Ref<SCGlobal> _G;
    SCGlobal& G();  // SCGlobal::Ins, looked up on first use and kept

    // ---- Tabs ----------------------------------------------------------------------
    static constexpr int32_t PANEL_TYPE_EVENT_PAKAGE = 0;
    static constexpr int32_t PANEL_TYPE_GACHA = 1;
    static constexpr int32_t PANEL_TYPE_GEM = 2;
    static constexpr int32_t PANEL_TYPE_COIN = 3;
    static constexpr int32_t PANEL_TYPE_PIECE = 4;
    int32_t selectShopTapIndex = PANEL_TYPE_EVENT_PAKAGE;
    std::vector<engine::Ref<engine::GameObject>> shopTaps;    // the five tab buttons, by tab index
    std::vector<engine::Ref<engine::GameObject>> shopPanels;  // the five tab panels, by tab index

    // ---- Button selectors ----------------------------------------------------------
    static constexpr int32_t BUY_GEM_PILE = 1;
    static constexpr int32_t BUY_GEM_HEAP = 2;
    static constexpr int32_t BUY_GEM_BUCKET = 3;
    static constexpr int32_t BUY_GEM_BARREL = 4;
    static constexpr int32_t BUY_GEM_CHEST = 5;
    static constexpr int32_t BUY_GEM_CART = 6;
    static constexpr int32_t EXCHANGE_GEM_PIECE = 1;
    static constexpr int32_t EXCHANGE_RANDOM_SCROLL_PIECE = 2;
    static constexpr int32_t EXCHANGE_SILVER_KEY_PIECE = 3;
    static constexpr int32_t BUY_GOLD_PILE = 1;
    static constexpr int32_t BUY_GOLD_HEAP = 2;
    static constexpr int32_t BUY_GOLD_CHEST = 3;

    // ---- Labels (Init and Piece_LC write them) ---------------------------------------
    using Label = engine::Ref<engine::UILabel>;
    Label Label_Tap_MainShop_Pakage, Label_Tap_MainShop_Box_, Label_Tap_MainShop_Diamond,
        Label_Tap_MainShop_Gold, Label_Tap_MainShop_ItemPiece;
    Label Label_Main_Shop_Treasure_Box_Basic_Info, Label_Main_Shop_Treasure_Box_Basic_Name,
        Label_Main_Shop_Treasure_Box_Basic_Open, Label_Main_Shop_Treasure_Box_Basic_Free,
        Label_Main_Shop_Treasure_Box_Basic_Key, Label_Main_Shop_Treasure_Box_Basic_Price;
    Label Label_Main_Shop_Treasure_Box_Primium_Info, Label_Main_Shop_Treasure_Box_Primium_Name,
        Label_Main_Shop_Treasure_Box_Primium_Epic_Count, Label_Main_Shop_Treasure_Box_Primium_Open,
        Label_Main_Shop_Treasure_Box_Primium_Free, Label_Main_Shop_Treasure_Box_Primium_Key,
        Label_Main_Shop_Treasure_Box_Primium_Price;
    Label Label_Main_Shop_Treasure_Box_Primium10_Info, Label_Main_Shop_Treasure_Box_Primium10_Name,
        Label_Main_Shop_Treasure_Box_Primium10_Open, Label_Main_Shop_Treasure_Box_Primium10_Price;
    Label Label_Main_Shop_Pile_Of_Gems_Count, Label_Main_Shop_Pile_Of_Gems_Name,
        Label_Main_Shop_Pile_Of_Gems_Price;
    Label Label_Main_Shop_Heap_Of_Gems_Count, Label_Main_Shop_Heap_Of_Gems_Name,
        Label_Main_Shop_Heap_Of_Gems_Price;
    Label Label_Main_Shop_Bucket_Of_Gems_Count, Label_Main_Shop_Bucket_Of_Gems_Name,
        Label_Main_Shop_Bucket_Of_Gems_Price;
    Label Label_Main_Shop_Barrel_Of_Gems_Count, Label_Main_Shop_Barrel_Of_Gems_Name,
        Label_Main_Shop_Barrel_Of_Gems_Price;
    Label Label_Main_Shop_Chest_Of_Gems_Count, Label_Main_Shop_Chest_Of_Gems_Name,
        Label_Main_Shop_Chest_Of_Gems_Price;
    Label Label_Main_Shop_Cart_Of_Gems_Count, Label_Main_Shop_Cart_Of_Gems_Name,
        Label_Main_Shop_Cart_Of_Gems_Price;
    Label Label_Main_Shop_Exchange_Gem_Count, Label_Main_Shop_Exchange_Gem_Name,
        Label_Main_Shop_Exchange_Gem_Piece;
    Label Label_Main_Shop_Exchange_RandomScroll_Count, Label_Main_Shop_Exchange_RandomScroll_Name,
        Label_Main_Shop_Exchange_RandomScroll_Piece;
    Label Label_Main_Shop_Exchange_SilverKey_Count, Label_Main_Shop_Exchange_SilverKey_Name,
        Label_Main_Shop_Exchange_SilverKey_Piece;
    Label Label_Main_Shop_Pile_Of_Gold_Count, Label_Main_Shop_Pile_Of_Gold_Name,
        Label_Main_Shop_Pile_Of_Gold_Price;
    Label Label_Main_Shop_Heap_Of_Gold_Count, Label_Main_Shop_Heap_Of_Gold_Name,
        Label_Main_Shop_Heap_Of_Gold_Price;
    Label Label_Main_Shop_Chest_Of_Gold_Count, Label_Main_Shop_Chest_Of_Gold_Name,
        Label_Main_Shop_Chest_Of_Gold_Price;

    engine::Ref<PopUpMainShopGacha> popUpMainShopGacha;
    // Hidden whenever a box opening starts; nothing shows them again.
    std::vector<engine::Ref<engine::GameObject>> Obj_Taps;
    engine::Ref<SC_ShopPakageSetting> shopPakageSetting;  // the package list; none until it is built
    std::string sb;                                       // scratch text

    // The box kind (a DB_Item box code) of the current or next opening; -1 before the first.
    int32_t gachaType = -1;
    // What the current opening costs; handed to the gacha popup.
    AcheiveItem targetConsumeItem;

    // The shop screen once its object exists, null before and after.
    static UIManagerMainShop* Ins();

    void Awake() override;
    void OnDestroy() override;

    // Shows the tab of the index: the five panels off and their tabs gray, then
    // that panel on and its tab white.
    void SelectShop(int32_t _selectShopTapIndex);
    // Hides the gacha popup and writes every label.
    void Init();
    // The three exchanges' yield, name and "owned/needed" labels.
    void Piece_LC();
    // The lobby's shortcuts: the gem, gold and box tabs.
    void Main_Dia_Press();
    void Main_Coin_Press();
    void Main_Gacha10_Press();

    // ---- Boxes (UIManagerMainShop_Boxes.cpp) ------------------------------------------
    // The normal box: free when due (then a clock refresh that may offer the ad),
    // else with a silver key when one is owned, else with gems.
    void OpenGachaBox_Normal();
    // The normal box with a key or gems, never free.
    void OpenGachaBox_Normal_Paid();
    // The premium box: a due free box only after a clock refresh, else a gold key
    // when one is owned, else gems.
    void OpenGachaBox_Premium();
    void OpenGachaBox_Primium10();
    // The completions of the clock refreshes: they read the clock and the timer anew.
    void ShowRewardAds();
    void PrimiumFreeGacha();
    // Prices an opening of the kind by the box-kind table and starts it: at once
    // when the kind needs no confirmation and the currency and the clock allow,
    // else after the purchase confirmation. Nothing is paid here. A free timer
    // restarts only once its opening is accepted. An unknown kind shows "Error
    // Gacha Order" and changes nothing.
    void OpenGachaBox(int32_t _gachaType);
    // Shows the gacha panel and hands it gachaType and targetConsumeItem.
    void ShopStargeGemGacha();

    // ---- Offers (UIManagerMainShop_Offers.cpp) ---------------------------------------
    // Starts the store purchase of gem pack 1 to 6; the goods come with the store's grant.
    void Buy_Gem(int32_t BUY_ITEM_TYPE);
    // Gold pack 1 to 3: the purchase confirmation, whose OK takes the gems and grants the coins.
    void Buy_Gold(int32_t BUY_ITEM_TYPE);
    // Exchange 1 to 3: takes the pieces and grants the item, when enough are owned.
    void EXCHANGE_PIECE(int32_t EXCHANGE_ITEM_TYPE);
    // Starts the store purchase of the next chapter-limited package, none after the ninth.
    void Buy_Event_Item();

  private:
    // Opens a paid box: the key kind when a key is owned, else the gem kind.
    void OpenPaidBox(int32_t keyKind, int32_t gemKind, int32_t keysOwned);
};
