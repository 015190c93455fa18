/*
 * Clones the source's three stat records into this necklace; the base fields are copied
 * separately, by UpdateGenericProperties.
 */
#include "catalogue/ItemNecklace.h"

namespace ItemSystem {

void ItemNecklace::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemNecklace*>(&itemToChangeTo);
    if (!s || s == this) return;
    necklaceBaseStat = s->necklaceBaseStat.Clone();
    necklaceGradeStat = s->necklaceGradeStat.Clone();
    necklaceMulStat = s->necklaceMulStat.Clone();
}

}  // namespace ItemSystem
