#pragma once
// The foot soldier's template fields, for it and for the classes built on it.
#include "enemies/MonsterData.h"
#include "enemies/Monster_Infantry.h"

template <class C>
engine::data::ComponentClass<C> InfantryFields(const char* name) {
    return JumpingMonsterFields<C>(name)
        .field("base_attack_Animation", &Monster_Infantry::base_attack_Animation)
        .field("beshot_Animation", &Monster_Infantry::beshot_Animation)
        .field("airborne_Animation", &Monster_Infantry::airborne_Animation)
        .field("falling_Animation", &Monster_Infantry::falling_Animation)
        .field("attackSkill", &Monster_Infantry::attackSkill)
        .field("swing", &Monster_Infantry::swing)
        .field("missile", &Monster_Infantry::missile);
}
