/*
 * Takes over the pet fields of another definition when that one is also a pet.
 */
#include "catalogue/ItemPet.h"

namespace ItemSystem {

void ItemPet::UpdateUniqueProperties(const ItemBase& itemToChangeTo) {
    const auto* s = dynamic_cast<const ItemPet*>(&itemToChangeTo);
    // Leaves the record untouched when the source is of another class or is this same object.
    if (!s || s == this) return;
    petBaseDamage = s->petBaseDamage;
    damageMultiplier = s->damageMultiplier;
    petAttackType = s->petAttackType;
    petAttackSpeed = s->petAttackSpeed;
    petAttackRanged = s->petAttackRanged;
    petAttackObjectSpeed = s->petAttackObjectSpeed;
    petPenetrationType = s->petPenetrationType;
    petCriticalPer = s->petCriticalPer;
    petDamagePer = s->petDamagePer;
}

}  // namespace ItemSystem
