#pragma once
// The template fields of the fighter bases, for the concrete classes that are
// made from data. A class registers itself with its base's fields first:
//
//   static const auto kMonsterData = CharacterFields<Monster>("Monster")
//       .field("skillTimer", &Monster::skillTimer);
//
// The values the code computes (the stat record, the running skill) are not
// template fields.
#include "characters/Character.h"
#include "characters/Hero.h"
#include "characters/ObjectBody.h"
#include "enemies/ActionEffect.h"
#include "engine/data/ComponentClass.h"

template <class C>
engine::data::ComponentClass<C> ObjectBodyFields(const char* name) {
    return engine::data::ComponentClass<C>(name).field("direction", &ObjectBody::direction);
}

template <class C>
engine::data::ComponentClass<C> CharacterFields(const char* name) {
    return ObjectBodyFields<C>(name)
        .field("knockback", &Character::knockback)
        .field("isLive", &Character::isLive)
        .field("isAlly", &Character::isAlly)
        .field("resurrection", &Character::resurrection)
        .field("invincibleStatus", &Character::invincibleStatus);
}

// The hero's tuning and the parts its template supplies: the sword-wave
// bullet and the dust and explosion effects (the slash effects come from the
// weapon's templates at set-up).
template <class C>
engine::data::ComponentClass<C> HeroFields(const char* name) {
    return CharacterFields<C>(name)
        .field("attackMoveSpeed", &Hero::attackMoveSpeed)
        .field("attackGravityRate", &Hero::attackGravityRate)
        .field("magic_wave_Bullet", &Hero::magic_wave_Bullet)
        .field("additional_upper_dust_Effect", &Hero::additional_upper_dust_Effect)
        .field("ground_hit_explosion_Effect", &Hero::ground_hit_explosion_Effect)
        .field("dash_dust_Effect", &Hero::dash_dust_Effect);
}
