/*
 * Switches on the objects the layout lists in arObject when Start runs; a reference that resolves
 * to nothing is skipped.
 */
#include "lobby/UI_ActiveOnStart.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_ActiveOnStartData = engine::data::ComponentClass<UI_ActiveOnStart>("UI_ActiveOnStart")
                                       .field("arObject", &UI_ActiveOnStart::arObject);
}

void UI_ActiveOnStart::Start() {
    for (const auto& object : arObject)
        if (engine::GameObject* o = object.get()) o->SetActive(true);
}
