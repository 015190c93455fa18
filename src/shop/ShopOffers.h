#pragma once
// The shop's gem and gold packs, by selector - 1: what the labels show and what
// a buy press asks for.
#include <array>
#include <cstdint>

#include "core/QVConfig.h"
#include "core/SCGlobal.h"

namespace shop_offers {

// A gem pack: the gems the store's grant gives and the store tier of its price.
struct GemPack {
    int32_t gems;
    int32_t priceTier;
};
inline constexpr std::array<GemPack, 6> GEM_PACKS = {{
    {QVConfig::CHAPTER_SHOP_BUY_GEM_0, 1},
    {QVConfig::CHAPTER_SHOP_BUY_GEM_1, 5},
    {QVConfig::CHAPTER_SHOP_BUY_GEM_2, 10},
    {QVConfig::CHAPTER_SHOP_BUY_GEM_3, 20},
    {QVConfig::CHAPTER_SHOP_BUY_GEM_4, 50},
    {QVConfig::CHAPTER_SHOP_BUY_GEM_5, 60},
}};

// A gold pack: the supply time its coins are worth and its price in gems.
struct GoldPack {
    int64_t supplySeconds;
    int32_t gemPrice;
    // The coins at the supply talent's level, computed on every read.
    int32_t Coins(int32_t supplyLevel) const {
        return QVConfig::ChapterShopBuyGold(supplySeconds, supplyLevel);
    }
};
inline constexpr std::array<GoldPack, 3> GOLD_PACKS = {{
    {SCGlobal::EIGHT_HOUR_SECOND, QVConfig::CHAPTER_SHOP_BUY_GOLD_PRICE_0},
    {SCGlobal::ONE_DAY_SECOND, QVConfig::CHAPTER_SHOP_BUY_GOLD_PRICE_1},
    {SCGlobal::THREE_DAY_SECOND, QVConfig::CHAPTER_SHOP_BUY_GOLD_PRICE_2},
}};

}  // namespace shop_offers
