/*
 * Copies the three stat records from another sub weapon by cloning them; a source of another class
 * changes nothing.
 */
#include "catalogue/ItemSubWeapon.h"

namespace ItemSystem {

void ItemSubWeapon::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemSubWeapon*>(&itemToChangeTo);
    if (!s || s == this) return;
    subWeaponBaseStat = s->subWeaponBaseStat.Clone();
    subWeaponGradeStat = s->subWeaponGradeStat.Clone();
    subWeaponMulStat = s->subWeaponMulStat.Clone();
}

}  // namespace ItemSystem
