/*
 * Fills in what a battle button was not given: the battle controller when it is first asked for,
 * and the sprites and touch box when the component starts.
 */
#include "run/SC_Button.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UISprite.h"
#include "run/BattleMain.h"

static const engine::data::EnumType<SC_Button::BUTTON_TYPE> kButtonTypeNames(
    "SC_Button.BUTTON_TYPE", {{"GET_KEY_PRESS", SC_Button::BUTTON_TYPE::GET_KEY_PRESS},
                              {"GET_KEY_DOWN", SC_Button::BUTTON_TYPE::GET_KEY_DOWN},
                              {"GET_KEY_UP", SC_Button::BUTTON_TYPE::GET_KEY_UP}});

BattleMain* SC_Button::getBattleMain() {
    // The flag, not the pointer, records the lookup, so BattleMain::Ins() is asked once per
    // button, whatever it returned.
    if (!hasBattleMain) {
        _battleMain = BattleMain::Ins();
        hasBattleMain = true;
    }
    return _battleMain.get();
}

void SC_Button::Start() {
    if (!iconSpriteBG) iconSpriteBG = gameObject().GetComponentInChildren<engine::UISprite>();
    if (!iconSpriteFG) iconSpriteFG = gameObject().GetComponentInChildren<engine::UISprite>();
    if (!boxCollider2D) boxCollider2D = gameObject().GetComponent<engine::BoxCollider2D>();
}
