/*
 * Switches its own object off in Awake and again in Start, in case something showed it in between.
 */
#include "lobby/UI_ActiveOffStart.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_ActiveOffStartData = engine::data::ComponentClass<UI_ActiveOffStart>("UI_ActiveOffStart");
}

void UI_ActiveOffStart::Awake() {
    gameObject().SetActive(false);
}

void UI_ActiveOffStart::Start() {
    gameObject().SetActive(false);
}
