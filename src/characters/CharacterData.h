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
#include "characters/ObjectBody.h"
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
