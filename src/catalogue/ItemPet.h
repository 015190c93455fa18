/*
 * Declares the pet record: plain numbers and two enums, copied into an existing pet through the
 * ItemBase override or whole through ItemPetClone.
 */
#pragma once
// A pet definition. Pets have no item type and no list: nothing loads one.
#include <cstdint>
#include <memory>

#include "catalogue/ItemBase.h"

namespace ItemSystem {

enum class AttackType : int32_t { Straight = 0, Radial = 1, Curved = 2, Impack = 3 };
// Each stored number is one less than the digit in the block names: block_3 is 2.
enum class PenetrationType : int32_t {
    Impossible = 0,
    block_2 = 1,
    block_3 = 2,
    block_4 = 3,
    block_5 = 4,
    ALL_Enemy = 5,
};

// Sets no itemType, so a new pet keeps the one ItemBase starts with.
class ItemPet : public ItemBase {
  public:
    float petBaseDamage = 0;
    float damageMultiplier = 0;
    AttackType petAttackType = AttackType::Straight;
    float petAttackSpeed = 0;
    float petAttackRanged = 0;
    float petAttackObjectSpeed = 0;
    PenetrationType petPenetrationType = PenetrationType::Impossible;
    float petCriticalPer = 0;
    float petDamagePer = 0;

    void UpdateUniqueProperties(const ItemBase& itemToChangeTo) override;
    std::shared_ptr<ItemPet> ItemPetClone() const { return CloneAs(*this); }
};

}  // namespace ItemSystem
