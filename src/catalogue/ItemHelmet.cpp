/*
 * Clones the source's three stat records into this helmet, leaving it unchanged when the source is
 * of another kind.
 */
#include "catalogue/ItemHelmet.h"

namespace ItemSystem {

void ItemHelmet::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemHelmet*>(&itemToChangeTo);
    if (!s || s == this) return;
    helmatBaseStat = s->helmatBaseStat.Clone();
    helmatGradeStat = s->helmatGradeStat.Clone();
    helmatMulStat = s->helmatMulStat.Clone();
}

}  // namespace ItemSystem
