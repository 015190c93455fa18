#include "catalogue/DB_Talent.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"

int32_t QVConfig::ChapterShopBuyGold(int64_t offerSeconds, int32_t supplyLevel) {
    // The supply talent reaches level 10 while its table ends at 9: the last entry serves.
    const int32_t seconds = static_cast<int32_t>(offerSeconds);
    const int32_t goldPerMinute = DB_Talent::SupplyRewardMinuteGold(supplyLevel);
    return SaturatingInt32(static_cast<int64_t>(seconds) * goldPerMinute) / 60;
}
