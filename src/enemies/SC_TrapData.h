#pragma once
// The template fields of the trap base, for the trap kinds made from data:
//
//   static const auto kDropData = TrapFields<SC_Trap_Drop>("SC_Trap_Drop").field("dropDelay", ...);
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_Trap.h"
#include "engine/data/ComponentClass.h"

template <class C>
engine::data::ComponentClass<C> TrapFields(const char* name) {
    return engine::data::ComponentClass<C>(name)
        .field("trapType", &SC_Trap::trapType)
        .field("trapSpriteAnimation", &SC_Trap::trapSpriteAnimation);
}
