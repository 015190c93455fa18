/*
 * Copies the ring fields from another ring, cloning the stat records; a source of another class
 * changes nothing.
 */
#include "catalogue/ItemRing.h"

namespace ItemSystem {

void ItemRing::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemRing*>(&itemToChangeTo);
    if (!s || s == this) return;
    attackTargetType = s->attackTargetType;
    ringBaseStat = s->ringBaseStat.Clone();
    ringGradeStat = s->ringGradeStat.Clone();
    ringMulStat = s->ringMulStat.Clone();
}

}  // namespace ItemSystem
