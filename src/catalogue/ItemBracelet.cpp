/*
 * Gives the bracelet its own clones of the source's three stat records; a failed cast or the
 * bracelet itself as source changes nothing.
 */
#include "catalogue/ItemBracelet.h"

namespace ItemSystem {

void ItemBracelet::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemBracelet*>(&itemToChangeTo);
    if (!s || s == this) return;
    braceletBaseStat = s->braceletBaseStat.Clone();
    braceletGradeStat = s->braceletGradeStat.Clone();
    braceletMulStat = s->braceletMulStat.Clone();
}

}  // namespace ItemSystem
