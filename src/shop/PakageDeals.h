#pragma once
// One offer of the shop's package page: its kind, how it is paid, its rewards
// (owned copies), its name and its price tier.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/AcheiveItem.h"

class PakageDeals {
  public:
    // Only daily and chapter-limited offers are ever built.
    enum class SHOP_PAKAGE_TYPE : int32_t {
        DAILY_PAKAGE_LIST = 0,
        WEEKLY_PAKAGE_LIST = 1,
        MONTH_PAKAGE_LIST = 2,
        YEAR_PAKAGE_LIST = 3,
        CHAPTER_LIMITED_PAKAGE_LIST = 4,
        EVENT_PAKAGE_LIST = 5,
    };
    // Only free and cash offers are ever built; a cell can also show a gem price.
    enum class SHOP_PAKAGE_PRICE_TYPE : int32_t { FREE = 0, GOLD = 1, CASH = 2, GEM = 3 };

    SHOP_PAKAGE_TYPE shopPakageType = SHOP_PAKAGE_TYPE::DAILY_PAKAGE_LIST;
    SHOP_PAKAGE_PRICE_TYPE shopPakagePriceType = SHOP_PAKAGE_PRICE_TYPE::FREE;
    std::vector<AcheiveItem> pakageList;
    std::string pakageName;
    int32_t pakagePriceTire = 0;  // TD::GetPriceString's tier; 0 is free

    PakageDeals() = default;
    // Each reward is cloned, so a change to the catalogue's list never reaches the offer.
    PakageDeals(SHOP_PAKAGE_TYPE type, SHOP_PAKAGE_PRICE_TYPE priceType,
                const std::vector<AcheiveItem>& rewards, std::string name, int32_t priceTier)
        : shopPakageType(type),
          shopPakagePriceType(priceType),
          pakageName(std::move(name)),
          pakagePriceTire(priceTier) {
        pakageList.reserve(rewards.size());
        for (const AcheiveItem& reward : rewards) pakageList.push_back(reward.Clone());
    }
    PakageDeals Clone() const {
        return PakageDeals(shopPakageType, shopPakagePriceType, pakageList, pakageName, pakagePriceTire);
    }
};
