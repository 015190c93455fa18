/*
 * Replaces the armour's three stat records with clones of the source's, so that a copy does not
 * share them with its definition.
 */
#include "catalogue/ItemArmor.h"

namespace ItemSystem {

void ItemArmor::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemArmor*>(&itemToChangeTo);
    if (!s || s == this) return;
    armorBaseStat = s->armorBaseStat.Clone();
    armorGradeStat = s->armorGradeStat.Clone();
    armorMulStat = s->armorMulStat.Clone();
}

}  // namespace ItemSystem
