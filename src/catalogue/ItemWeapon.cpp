/*
 * Copies the weapon kind and clones the three stat records from another weapon; a source of
 * another class changes nothing.
 */
#include "catalogue/ItemWeapon.h"

namespace ItemSystem {

void ItemWeapon::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemWeapon*>(&itemToChangeTo);
    if (!s || s == this) return;
    weaponType = s->weaponType;
    weaponBaseStat = s->weaponBaseStat.Clone();
    weaponGradeStat = s->weaponGradeStat.Clone();
    weaponMulStat = s->weaponMulStat.Clone();
}

}  // namespace ItemSystem
