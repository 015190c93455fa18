/*
 * Fills one package cell and runs its buy button. Init copies the offer, picks the pictures and
 * the price object from the package's kind and price type, then walks the rewards once to make the
 * reward cells and the contents line together, and at the end fits the backgrounds and wings to
 * that line. BuyPakage chooses the purchase path from the stored copy, so Init has to come first.
 * Both purchase paths finish by asking the shop to rebuild the page, which replaces this cell.
 */
#include "shop/SC_Pakage.h"

#include <string>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/OS_Support.h"
#include "platform/QVADs.h"
#include "server/QVServerAction.h"
#include "shop/SC_ShopEventItem.h"
#include "shop/SC_ShopPakageSetting.h"
#include "shop/ShopOffers.h"
#include "shop/UIManagerMainShop.h"

namespace {

using P = SC_Pakage;
using Type = PakageDeals::SHOP_PAKAGE_TYPE;
using PriceType = PakageDeals::SHOP_PAKAGE_PRICE_TYPE;

const auto kPakageData = engine::data::ComponentClass<P>("SC_Pakage")
                             .required("Obj_TitleWing", &P::Obj_TitleWing)
                             .required("Sprite_Pakage_BG", &P::Sprite_Pakage_BG)
                             .required("Sprite_Pakage_FG", &P::Sprite_Pakage_FG)
                             .required("Label_Pakage_Name", &P::Label_Pakage_Name)
                             .field("Obj_Pakage_Price", &P::Obj_Pakage_Price)
                             .required("Obj_Ad_Free_Mark", &P::Obj_Ad_Free_Mark)
                             .required("Obj_Sale", &P::Obj_Sale)
                             .required("Label_Sale", &P::Label_Sale)
                             .required("Label_Free", &P::Label_Free)
                             .required("Label_CashPrice", &P::Label_CashPrice)
                             .required("Label_GemPrice", &P::Label_GemPrice)
                             .required("Label_ItemList", &P::Label_ItemList)
                             .required("Sprite_ItemList_Left_Bg", &P::Sprite_ItemList_Left_Bg)
                             .required("Sprite_ItemList_Right_Bg", &P::Sprite_ItemList_Right_Bg)
                             .required("trsItemListLeftWing", &P::trsItemListLeftWing)
                             .required("trsItemListRightWing", &P::trsItemListRightWing)
                             .required("pakgeItemGrid", &P::pakgeItemGrid)
                             .handler("BuyPakage", &P::BuyPakage);

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Write(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

// Goods and other counted items are named in the contents line; equipment only counted.
bool NamedInContents(int32_t category) {
    return category == DB_Item::ITEM_TYPE_ETC || category == DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;
}

}  // namespace

// Reward cells are only added to the grid here, never removed, so a second call on the same cell
// would show the rewards twice.
void SC_Pakage::Init(const PakageDeals& _targetPakage) {
    targetPakage = _targetPakage.Clone();
    const std::string price = TD::GetPriceString(targetPakage.pakagePriceTire);

    // All price objects are hidden first, so the price switch below leaves at most one of them
    // visible; a gold price shows none.
    for (const engine::Ref<engine::GameObject>& object : Obj_Pakage_Price) SetActive(object, false);
    SetActive(Obj_TitleWing, false);

    // Chapter-limited cells change both pictures and show the title wing, daily cells change only
    // the foreground, and other kinds keep the pictures they were laid out with.
    switch (targetPakage.shopPakageType) {
        case Type::CHAPTER_LIMITED_PAKAGE_LIST:
            if (Sprite_Pakage_BG) {
                Sprite_Pakage_BG->spriteName = "main_ui_button_bg_01";
                Sprite_Pakage_BG->type = engine::UISprite::Type::Sliced;
            }
            if (Sprite_Pakage_FG) Sprite_Pakage_FG->spriteName = "item_ui_legend_bg_02";
            SetActive(Obj_TitleWing, true);
            break;
        case Type::DAILY_PAKAGE_LIST:
            if (Sprite_Pakage_FG) Sprite_Pakage_FG->spriteName = "main_ui_compose_bg_03";
            break;
        default:
            break;
    }

    // The list of price objects is filled from outside this code and may hold fewer than three
    // entries, so an index past its end is skipped.
    const auto showPrice = [this](size_t index) {
        if (index < Obj_Pakage_Price.size()) SetActive(Obj_Pakage_Price[index], true);
    };
    switch (targetPakage.shopPakagePriceType) {
        case PriceType::GEM:
            showPrice(PRICE_GEM);
            break;
        case PriceType::CASH:
            showPrice(PRICE_CASH);
            break;
        case PriceType::FREE:
            SetActive(Obj_Ad_Free_Mark, true);
            showPrice(PRICE_FREE);
            SetActive(Obj_Sale, false);
            break;
        case PriceType::GOLD:
            break;
    }

    Write(Label_Pakage_Name, targetPakage.pakageName);
    Write(Label_Sale, TD::Ins().SALE);
    Write(Label_Free, price);
    Write(Label_CashPrice, price);
    Write(Label_GemPrice, price);

    const TD& td = TD::Ins();
    std::string contents;
    const std::vector<AcheiveItem>& rewards = targetPakage.pakageList;
    for (size_t i = 0; i < rewards.size(); ++i) {
        const AcheiveItem& reward = rewards[i];
        const bool last = i + 1 == rewards.size();
        // Without a grid no cell is made, but the loop still goes on, so the contents line is
        // complete either way.
        engine::GameObject* cell =
            pakgeItemGrid ? scene().Instantiate(URL_EVENT_ITEM, &pakgeItemGrid->gameObject()) : nullptr;
        if (SC_ShopEventItem* item = cell ? cell->GetComponent<SC_ShopEventItem>() : nullptr)
            item->Init(reward.acheiveItemType, reward.acheiveItemSubType, reward.value, last);
        // For two goods named A and B with values 100 and 5 the line reads "Ax100, Bx5"; an
        // equipment reward with value 1 adds just "x1".
        if (NamedInContents(reward.acheiveItemType))
            contents += td.FIND_ITEM_ETC_NAME(reward.acheiveItemType, reward.acheiveItemSubType);
        contents += "x" + std::to_string(reward.value);
        if (!last) contents += ", ";
    }

    Write(Label_ItemList, contents);
    const int32_t half = Label_ItemList ? static_cast<int32_t>(Label_ItemList->printedSize().x) / 2 : 0;
    if (Sprite_ItemList_Left_Bg) Sprite_ItemList_Left_Bg->setWidth(half);
    if (Sprite_ItemList_Right_Bg) Sprite_ItemList_Right_Bg->setWidth(half);
    const auto wing = static_cast<float>(half + WING_GAP);
    if (trsItemListLeftWing) trsItemListLeftWing->transform().setLocalPosition({-wing, 0, 0});
    if (trsItemListRightWing) trsItemListRightWing->transform().setLocalPosition({wing, 0, 0});
    if (pakgeItemGrid) pakgeItemGrid->Reposition();
}

void SC_Pakage::BuyPakage() {
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) return;
    switch (targetPakage.shopPakageType) {
        case Type::CHAPTER_LIMITED_PAKAGE_LIST:
            BuyChapterLimitedPakage();
            break;
        case Type::DAILY_PAKAGE_LIST:
            BuyDailyPakage();
            break;
        default:
            break;
    }
}

void SC_Pakage::BuyChapterLimitedPakage() {
    // The purchase goes by the profile's count at the moment of the press, not by the offer stored
    // in targetPakage.
    shop_offers::StartChapterLimitedPurchase(DB_PlayerGameData::Ins().getEventPackageBuyCount());
    RebuildPage();
}

void SC_Pakage::BuyDailyPakage() {
    const int32_t tier = targetPakage.pakagePriceTire;
    // Tier 0 marks the free pack and leads to the ad. A tier that is neither 0 nor one of the two
    // daily prices starts no purchase, and the page is rebuilt all the same.
    if (tier != 0) {
        if (tier == QVConfig::ITEM_DAILY_PACKAGE_PRICE_1)
            OS_Support::Ins().PurchasedIAP_Package_Daily_01();
        else if (tier == QVConfig::ITEM_DAILY_PACKAGE_PRICE_2)
            OS_Support::Ins().PurchasedIAP_Package_Daily_02();
    } else {
        // On the ad manager, which outlives the page: the rebuild below destroys
        // this cell, and a task of the cell would end with it, leaving the
        // spinner up and the failure unsaid.
        QVADs& ads = QVADs::Ins();
        ads.StartCoroutine(ads.Show_RewardedAd(QVADs::RewardedAd_Reward::DailyPakageSupply));
    }
    RebuildPage();
}

// Called as the last step of a purchase path, because the rebuild destroys the cell that is
// running it; no member should be used after this call. Nothing happens while the shop or its
// package page does not exist.
void SC_Pakage::RebuildPage() {
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins())
        if (SC_ShopPakageSetting* page = shop->shopPakageSetting.get()) page->Rebuild();
}
