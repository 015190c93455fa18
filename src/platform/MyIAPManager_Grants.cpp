// What each store product grants, as one table tested in order: the first row
// whose product id equals the delivered one (case-sensitive) grants.

#include <array>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "platform/MyIAPManager.h"
#include "platform/QVManagerSound.h"

namespace {

constexpr float GOODS_SOUND_START_DELAY = 0.1f;

// Goods granted as a purchase: no touch to close, the acquired-items popup shown.
void GrantGoods(const std::vector<AcheiveItem>& goods) {
    DB_Item::Acheive_Completed(goods, false, true, true);
}

AcheiveItem Goods(int32_t itemCode, int32_t amount) {
    return AcheiveItem(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT, itemCode, amount);
}

// Gem pack k (1 to 6): its purchase counter, its gems, and a sound per gem of
// its fixed size (not the configured amount).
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
    QVManagerSound::Ins().PlaySound_RandomMuliple(QVManagerSound::SOUND_ID::SOUND_GET_DIAMOND, SOUNDS[pack],
                                                  GOODS_SOUND_START_DELAY);
}

struct GrantRow {
    const char* productId;
    void (*grant)(int32_t number);
    int32_t number;  // the pack's or the package's number, handed to grant
};

// The newbie package, the chapter-limited packages ("package_limited_01" to
// "_10"), the two daily packages, the battle pass and the ad-free status join
// this table with the screens that sell them; until then they grant nothing.
constexpr GrantRow kGrantRows[] = {
    {"diamond_1", GrantGemPack, 1}, {"diamond_2", GrantGemPack, 2}, {"diamond_3", GrantGemPack, 3},
    {"diamond_4", GrantGemPack, 4}, {"diamond_5", GrantGemPack, 5}, {"diamond_6", GrantGemPack, 6},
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
