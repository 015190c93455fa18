// What each store product grants, as one table tested in order: the first row
// whose product id equals the delivered one (case-sensitive) grants.

#include <array>
#include <stdexcept>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/MyIAPManager.h"
#include "platform/PopUpADFree.h"
#include "platform/QVManagerSound.h"
#include "shop/PopupBattlePass.h"
#include "shop/SC_ShopPakageSetting.h"
#include "shop/UIManagerMainShop.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;
constexpr float GOODS_SOUND_START_DELAY = 0.1f;

// Goods granted as a purchase: no touch to close, the acquired-items popup shown.
void GrantGoods(const std::vector<AcheiveItem>& goods) {
    DB_Item::Acheive_Completed(goods, false, true, true);
}

AcheiveItem Goods(int32_t itemCode, int32_t amount) {
    return AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, itemCode, amount);
}

// A burst of one sound per good of a fixed size (not the configured amount).
void GoodsSound(Sound id, int32_t count) {
    QVManagerSound::Ins().PlaySound_RandomMuliple(id, count, GOODS_SOUND_START_DELAY);
}

// The package rows' sound, and the shop's package list rebuilt, as it is each
// time it shows, so a package bought leaves it at once.
void PackageBought() {
    QVManagerSound::Ins().PlaySound(Sound::SOUND_CONGRATULATION);
    if (UIManagerMainShop* shop = UIManagerMainShop::Ins())
        if (SC_ShopPakageSetting* list = shop->shopPakageSetting.get()) list->Rebuild();
}

// Gem pack k (1 to 6): its purchase counter and its gems.
void GrantGemPack(int32_t k) {
    static constexpr std::array<int32_t, 6> GEMS = {
        QVConfig::CHAPTER_SHOP_BUY_GEM_0, QVConfig::CHAPTER_SHOP_BUY_GEM_1, QVConfig::CHAPTER_SHOP_BUY_GEM_2,
        QVConfig::CHAPTER_SHOP_BUY_GEM_3, QVConfig::CHAPTER_SHOP_BUY_GEM_4, QVConfig::CHAPTER_SHOP_BUY_GEM_5};
    static constexpr std::array<int32_t, 6> SOUNDS = {80, 500, 1200, 2500, 6500, 14000};
    const auto pack = static_cast<size_t>(k - 1);
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    std::vector<int32_t> counts = profile.getBuyDiamondCount();
    if (pack < counts.size()) ++counts[pack];
    profile.setBuyDiamondCount(counts);
    GrantGoods({Goods(DB_Item::ITEM_TYPE_GEM, GEMS[pack])});
    GoodsSound(Sound::SOUND_GET_DIAMOND, SOUNDS[pack]);
}

// The newbie package counts as no purchase for the first-purchase reward.
void GrantNewbiePackage(int32_t) {
    GrantGoods({Goods(DB_Item::ITEM_TYPE_GEM, QVConfig::CHAPTER_LIMITED_EVENT_PAKAGE_GEM),
                Goods(DB_Item::ITEM_TYPE_COIN, QVConfig::CHAPTER_LIMITED_EVENT_PAKAGE_GOLD),
                Goods(DB_Item::ITEM_TYPE_ACTIONPOINT, QVConfig::CHAPTER_LIMITED_EVENT_PAKAGE_ACTIONPOINT)});
    GoodsSound(Sound::SOUND_GET_DIAMOND, 100);
    GoodsSound(Sound::SOUND_GET_GOLD, 5000);
}

// Chapter-limited package n (1 to 10): the stored number becomes n, even when
// a higher one was bought before; the goods are the catalogue's list n - 1
// (the ninth holds both last bundles, the tenth none).
void GrantChapterLimitedPackage(int32_t n) {
    DB_PlayerGameData::Ins().setEventPackageBuyCount(n);
    GrantGoods(DB_Item::GET_ITEM_CHAPTER_LIMITED_PAKAGE_LIST()[static_cast<size_t>(n - 1)]);
    PackageBought();
}

// Paid daily package k (1 growth, 2 advance): its counter, today's state, and
// daily list k (list 0 is the free pack of the rewarded video).
void GrantDailyPackage(int32_t k) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const auto index = static_cast<size_t>(k - 1);
    std::vector<int32_t> counts = profile.getBuyDailyPakagePurchaseCount();
    if (index < counts.size()) ++counts[index];
    profile.setBuyDailyPakagePurchaseCount(counts);
    // Read first: a new day's first read renews today's packages, so the renewal
    // comes before the state bought rather than after it.
    if (k == 1) {
        profile.getDailyPakageGrowth();
        profile.setDailyPakageGrowth(QVConfig::PAKAGE_PURCHASED);
    } else {
        profile.getDailyPakageAdvance();
        profile.setDailyPakageAdvance(QVConfig::PAKAGE_PURCHASED);
    }
    GrantGoods(DB_Item::GET_ITEM_DAILY_PAKAGE_LIST()[static_cast<size_t>(k)]);
    PackageBought();
}

// The pass's paid track: no goods; its popup stops offering it and shows its rows anew.
void GrantBattlePass(int32_t) {
    DB_PlayerGameData::Ins().setBattlePassBuy(QVConfig::BATTLE_PASS_PURCHASED);
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    if (PopupBattlePass* pass = character ? character->popupBattlePass.get() : nullptr) {
        if (pass->Obj_PopupBattlePassBuy) pass->Obj_PopupBattlePassBuy->SetActive(false);
        if (pass->Obj_BattlePassBuy) pass->Obj_BattlePassBuy->SetActive(false);
        pass->BattlePassReset();
    }
    QVManagerSound::Ins().PlaySound(Sound::SOUND_CONGRATULATION);
}

// The ad-free popup grants the status and its bonus. Without it nothing could
// be granted, so the purchase fails and stays with the store for a later start.
void GrantAdFree(int32_t) {
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    PopUpADFree* popup = character ? character->popupADFree.get() : nullptr;
    if (!popup) throw std::runtime_error("perfect_ad_free: the lobby has no ad-free popup to grant it");
    popup->AD_Free_Purchased();
}

struct GrantRow {
    const char* productId;
    void (*grant)(int32_t number);
    int32_t number;  // the pack's or the package's number, handed to grant
};

constexpr GrantRow kGrantRows[] = {
    {"diamond_1", GrantGemPack, 1},
    {"diamond_2", GrantGemPack, 2},
    {"diamond_3", GrantGemPack, 3},
    {"diamond_4", GrantGemPack, 4},
    {"diamond_5", GrantGemPack, 5},
    {"diamond_6", GrantGemPack, 6},
    {"package_newbie_1", GrantNewbiePackage, 0},
    {"package_limited_01", GrantChapterLimitedPackage, 1},
    {"package_limited_02", GrantChapterLimitedPackage, 2},
    {"package_limited_03", GrantChapterLimitedPackage, 3},
    {"package_limited_04", GrantChapterLimitedPackage, 4},
    {"package_limited_05", GrantChapterLimitedPackage, 5},
    {"package_limited_06", GrantChapterLimitedPackage, 6},
    {"package_limited_07", GrantChapterLimitedPackage, 7},
    {"package_limited_08", GrantChapterLimitedPackage, 8},
    {"package_limited_09", GrantChapterLimitedPackage, 9},
    {"package_limited_10", GrantChapterLimitedPackage, 10},
    {"package_daily_01", GrantDailyPackage, 1},
    {"package_daily_02", GrantDailyPackage, 2},
    {"battle_pass", GrantBattlePass, 0},
    {"perfect_ad_free", GrantAdFree, 0},
};

}  // namespace

bool MyIAPManager::GrantProduct(const std::string& SKU) {
    for (const GrantRow& row : kGrantRows) {
        if (SKU != row.productId) continue;
        row.grant(row.number);
        return true;
    }
    return false;
}
