// The shop's labels: the tab titles and the texts of every box, gem, gold and
// exchange offer.
#include <array>
#include <cstdint>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/UILabel.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/ShopOffers.h"
#include "shop/UIManagerMainShop.h"

namespace {

using M = UIManagerMainShop;
using Q = QVConfig;

// A null label is skipped, so a label that is not assigned does not stop Init or Piece_LC from
// writing the others.
void Set(const M::Label& label, const std::string& text) {
    if (label) label->text = text;
}

// Used for box costs in keys and gems: 1 becomes "x1".
std::string Times(int64_t amount) {
    return "x" + std::to_string(amount);
}

// The labels and the title of each gem pack, in the order of the packs.
struct GemPackLabels {
    // Pointers to members need no shop object, so the table can be constexpr; Init applies them to
    // its own instance.
    M::Label M::*count;
    M::Label M::*name;
    M::Label M::*price;
    // Points at the TD field, not at its text, so Init reads whatever language TD holds at that
    // time.
    std::string TD::*title;
};
// Init pairs entry i with shop_offers::GEM_PACKS[i], so both arrays must keep the same order and
// this one must not be the longer.
constexpr std::array<GemPackLabels, 6> kGemPacks = {{
    {&M::Label_Main_Shop_Pile_Of_Gems_Count, &M::Label_Main_Shop_Pile_Of_Gems_Name,
     &M::Label_Main_Shop_Pile_Of_Gems_Price, &TD::MENU_SHOP_PILE_OF_GEMS},
    {&M::Label_Main_Shop_Heap_Of_Gems_Count, &M::Label_Main_Shop_Heap_Of_Gems_Name,
     &M::Label_Main_Shop_Heap_Of_Gems_Price, &TD::MENU_SHOP_HEAP_OF_GEMS},
    {&M::Label_Main_Shop_Bucket_Of_Gems_Count, &M::Label_Main_Shop_Bucket_Of_Gems_Name,
     &M::Label_Main_Shop_Bucket_Of_Gems_Price, &TD::MENU_SHOP_BUCKET_OF_GEMS},
    {&M::Label_Main_Shop_Barrel_Of_Gems_Count, &M::Label_Main_Shop_Barrel_Of_Gems_Name,
     &M::Label_Main_Shop_Barrel_Of_Gems_Price, &TD::MENU_SHOP_BARREL_OF_GEMS},
    {&M::Label_Main_Shop_Chest_Of_Gems_Count, &M::Label_Main_Shop_Chest_Of_Gems_Name,
     &M::Label_Main_Shop_Chest_Of_Gems_Price, &TD::MENU_SHOP_CHEST_OF_GEMS},
    {&M::Label_Main_Shop_Cart_Of_Gems_Count, &M::Label_Main_Shop_Cart_Of_Gems_Name,
     &M::Label_Main_Shop_Cart_Of_Gems_Price, &TD::MENU_SHOP_CART_OF_GEMS},
}};

// The labels of each gold pack and its names without and with a supply talent.
struct GoldPackLabels {
    M::Label M::*count;
    M::Label M::*name;
    M::Label M::*price;
    // Init picks coinName at supply level 0 and supplyName at any other level.
    std::string TD::*coinName;
    std::string TD::*supplyName;
};
// The order must match shop_offers::GOLD_PACKS. Buy_Gold counts the same packs from 1, so entry 0
// here labels the pack bought with selector 1.
constexpr std::array<GoldPackLabels, 3> kGoldPacks = {{
    {&M::Label_Main_Shop_Pile_Of_Gold_Count, &M::Label_Main_Shop_Pile_Of_Gold_Name,
     &M::Label_Main_Shop_Pile_Of_Gold_Price, &TD::MENU_SHOP_PILE_OF_COINS,
     &TD::USER_TALENT_SUPPLY_EIGHT_HOUR_REWARD},
    {&M::Label_Main_Shop_Heap_Of_Gold_Count, &M::Label_Main_Shop_Heap_Of_Gold_Name,
     &M::Label_Main_Shop_Heap_Of_Gold_Price, &TD::MENU_SHOP_HEAP_OF_COINS,
     &TD::USER_TALENT_SUPPLY_ONE_DAY_REWARD},
    {&M::Label_Main_Shop_Chest_Of_Gold_Count, &M::Label_Main_Shop_Chest_Of_Gold_Name,
     &M::Label_Main_Shop_Chest_Of_Gold_Price, &TD::MENU_SHOP_CHEST_OF_COINS,
     &TD::USER_TALENT_SUPPLY_THREE_DAY_REWARD},
}};

}  // namespace

// Copies the current texts, settings and profile values into the labels. TD must already hold the
// chosen language, and a later change of language or supply level shows only after the labels are
// written again.
void UIManagerMainShop::Init() {
    if (popUpMainShopGacha) popUpMainShopGacha->gameObject().SetActive(false);
    const TD& td = TD::Ins();
    // The profile supplies the epic counter and the supply level. With 0 or 10 premium boxes
    // opened the counter reads 10, with 9 opened it reads 1.
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();

    Set(Label_Tap_MainShop_Pakage, td.MAINSHOP_PAKAGE);
    Set(Label_Tap_MainShop_Box_, td.MAINSHOP_BOX);
    Set(Label_Tap_MainShop_Diamond, td.MAINSHOP_DIAMOND);
    Set(Label_Tap_MainShop_Gold, td.MAINSHOP_GOLD);
    Set(Label_Tap_MainShop_ItemPiece, td.MAINSHOP_PIECE);

    Set(Label_Main_Shop_Treasure_Box_Basic_Info, td.MENU_SHOP_TREASURE_BOX_BASIC_INFO);
    Set(Label_Main_Shop_Treasure_Box_Basic_Name, td.MENU_SHOP_TREASURE_BOX_BASIC_NAME);
    Set(Label_Main_Shop_Treasure_Box_Basic_Open, td.MENU_SHOP_TREASURE_BOX_ONE_OPEN);
    Set(Label_Main_Shop_Treasure_Box_Basic_Free, td.FREE);
    // One key pays for one box: OpenPaidBox takes the key kind as soon as the player owns at least
    // 1.
    Set(Label_Main_Shop_Treasure_Box_Basic_Key, Times(1));
    Set(Label_Main_Shop_Treasure_Box_Basic_Price, Times(Q::ITEM_GACHA_NORMAL_PRICE));

    // The same text serves both premium offers, with the number of boxes filled in: 1 here, 10 for
    // the tenfold box.
    Set(Label_Main_Shop_Treasure_Box_Primium_Info, engine::Format(td.MENU_SHOP_TREASURE_BOX_PRIMIUM_INFO, 1));
    Set(Label_Main_Shop_Treasure_Box_Primium_Name, td.MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME);
    // Every tenth premium box is epic: the label counts the boxes up to the next one.
    Set(Label_Main_Shop_Treasure_Box_Primium_Epic_Count,
        engine::Format(td.GACHA_EPIC_GET_COUNT, 10 - profile.GACHA_PREMIUM_OPEN_COUNT() % 10));
    Set(Label_Main_Shop_Treasure_Box_Primium_Open, td.MENU_SHOP_TREASURE_BOX_ONE_OPEN);
    Set(Label_Main_Shop_Treasure_Box_Primium_Free, td.FREE);
    Set(Label_Main_Shop_Treasure_Box_Primium_Key, Times(1));
    Set(Label_Main_Shop_Treasure_Box_Primium_Price, Times(Q::ITEM_GACHA_PRIMIUM_PRICE));

    // The tenfold box has no free or key label, because OpenGachaBox_Primium10 goes straight to
    // the gem kind.
    Set(Label_Main_Shop_Treasure_Box_Primium10_Info,
        engine::Format(td.MENU_SHOP_TREASURE_BOX_PRIMIUM_INFO, 10));
    Set(Label_Main_Shop_Treasure_Box_Primium10_Name, td.MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME + " x10");
    Set(Label_Main_Shop_Treasure_Box_Primium10_Open, td.GACHA_EPIC_GET);
    Set(Label_Main_Shop_Treasure_Box_Primium10_Price, Times(Q::ITEM_GACHA_PRIMIUM_PRICE_10));

    for (size_t i = 0; i < kGemPacks.size(); ++i) {
        const GemPackLabels& labels = kGemPacks[i];
        // The dot binds tighter than ->*, so this picks the member pointer from the row first and
        // then applies it to this shop.
        Set(this->*labels.count, std::to_string(shop_offers::GEM_PACKS[i].gems));
        Set(this->*labels.name, td.*labels.title);
        // Gem packs are paid through the store, so the price text comes from a price tier and not
        // from a number of gems.
        Set(this->*labels.price, TD::GetPriceString(shop_offers::GEM_PACKS[i].priceTier));
    }

    // Read once, so the amounts and the names below agree on the level.
    const int32_t supplyLevel = profile.getUserTalentSupply();
    for (size_t i = 0; i < kGoldPacks.size(); ++i) {
        const GoldPackLabels& labels = kGoldPacks[i];
        // Buy_Gold computes the coins with the same Coins function, but reads the supply level
        // again at the purchase.
        Set(this->*labels.count, std::to_string(shop_offers::GOLD_PACKS[i].Coins(supplyLevel)));
        // The parentheses are needed: without them td.* would bind to the comparison's left side
        // instead of the chosen name.
        Set(this->*labels.name, td.*(supplyLevel == 0 ? labels.coinName : labels.supplyName));
    }
    // Piece_LC touches only the exchange labels, so it can run alone after the piece counts
    // change.
    Piece_LC();
    for (size_t i = 0; i < kGoldPacks.size(); ++i)
        Set(this->*kGoldPacks[i].price, std::to_string(shop_offers::GOLD_PACKS[i].gemPrice));
}

// Writes, for each of the three exchanges, the amount granted, the piece's name and the player's
// progress.
void UIManagerMainShop::Piece_LC() {
    const TD& td = TD::Ins();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The owned count is not capped at the need: 25 pieces where 10 are needed show as "25/10".
    const auto progress = [](int32_t owned, int32_t needed) {
        return std::to_string(owned) + "/" + std::to_string(needed);
    };
    Set(Label_Main_Shop_Exchange_Gem_Count, std::to_string(Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_GET_GEM));
    Set(Label_Main_Shop_Exchange_Gem_Name, td.GEM_PIECE);
    // The need is the same setting that EXCHANGE_PIECE reads when it takes the pieces.
    Set(Label_Main_Shop_Exchange_Gem_Piece,
        progress(profile.getGemPiece(), Q::CHAPTER_SHOP_EXCHANGE_GEM_PIECE_COUNT));
    Set(Label_Main_Shop_Exchange_RandomScroll_Count,
        std::to_string(Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_GET_RANDOM_SCROMM));
    Set(Label_Main_Shop_Exchange_RandomScroll_Name, td.ITEM_RANDOM_SCROLL_PIECE);
    Set(Label_Main_Shop_Exchange_RandomScroll_Piece,
        progress(profile.getUserRandomScrollPiece(), Q::CHAPTER_SHOP_EXCHANGE_RANDOM_SCROLL_PIECE_COUNT));
    Set(Label_Main_Shop_Exchange_SilverKey_Count,
        std::to_string(Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_GET_SILVER_KEY));
    Set(Label_Main_Shop_Exchange_SilverKey_Name, td.SILVER_KEY_PIECE);
    Set(Label_Main_Shop_Exchange_SilverKey_Piece,
        progress(profile.getSilverKeyPiece(), Q::CHAPTER_SHOP_EXCHANGE_SILVER_KEY_PIECE_COUNT));
}
