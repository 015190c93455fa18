#pragma once
// The template fields of the monster bases, for the concrete monster classes
// made from data. A concrete class registers itself with its movement kind's
// fields first, then its own:
//
//   static const auto kInfantryData = JumpingMonsterFields<Monster_Infantry>("Monster_Infantry")
//       .field("attackSkill", &Monster_Infantry::attackSkill);
//
// The brains register themselves (Desperado_AI_Brain, Reversion_AI_Brain).
#include "characters/CharacterData.h"
#include "enemies/Jumping_Monster.h"
#include "enemies/Monster.h"
#include "enemies/Walking_Monster.h"

template <class C>
engine::data::ComponentClass<C> MonsterFields(const char* name) {
    return CharacterFields<C>(name)
        .field("monsterType", &Monster::monsterType)
        .field("gradeType", &Monster::gradeType)
        .field("isLeader", &Monster::isLeader)
        .field("skillTimer", &Monster::skillTimer)
        .field("idle_Animation", &Monster::idle_Animation)
        .field("dead_Animation", &Monster::dead_Animation);
}

template <class C>
engine::data::ComponentClass<C> WalkingMonsterFields(const char* name) {
    return MonsterFields<C>(name).field("walk_Animation", &Walking_Monster::walk_Animation);
}

template <class C>
engine::data::ComponentClass<C> JumpingMonsterFields(const char* name) {
    return WalkingMonsterFields<C>(name)
        .field("jump_Animation", &Jumping_Monster::jump_Animation)
        .field("jumpSkill", &Jumping_Monster::jumpSkill);
}
