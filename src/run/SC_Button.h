#pragma once
// The base of the on-screen battle buttons (the move and skill buttons): what
// the button dispatcher needs to decide when a button was pressed. A button
// fires while held (GET_KEY_PRESS), when a press begins (GET_KEY_DOWN) or
// when it ends (GET_KEY_UP), by a touch over its box or, on a desktop, by one
// of its keys; the dispatcher then calls Click.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/data/ComponentClass.h"

class BattleMain;
namespace engine {
class BoxCollider2D;
class UISprite;
}  // namespace engine

class SC_Button : public engine::Component {
  public:
    enum class BUTTON_TYPE : int32_t { GET_KEY_PRESS = 0, GET_KEY_DOWN = 1, GET_KEY_UP = 2 };

    // The battle controller, taken on first use.
    BattleMain* getBattleMain();

    BUTTON_TYPE buttonType = BUTTON_TYPE::GET_KEY_PRESS;
    std::vector<int32_t> keyCodes;  // keyboard keys that trigger the button as well as a touch
    engine::Ref<engine::UISprite> iconSpriteBG;
    engine::Ref<engine::UISprite> iconSpriteFG;
    engine::Ref<engine::BoxCollider2D> boxCollider2D;  // the touch area

    // Before the first frame: an icon sprite left empty becomes the first
    // active sprite on the button or below it (so both name the same one when
    // both were empty), an empty box the button's own.
    void Start() override;
    void LateUpdate() override {}
    virtual void Click() = 0;

  private:
    engine::Ref<BattleMain> _battleMain;
    bool hasBattleMain = false;
};

// The template fields of the base, for the concrete buttons made from data:
//
//   static const auto kMoveButtonData = SC_ButtonFields<SC_MoveButton>("SC_MoveButton");
template <class C>
engine::data::ComponentClass<C> SC_ButtonFields(const char* name) {
    return engine::data::ComponentClass<C>(name)
        .field("buttonType", &SC_Button::buttonType)
        .field("keyCodes", &SC_Button::keyCodes)
        .field("iconSpriteBG", &SC_Button::iconSpriteBG)
        .field("iconSpriteFG", &SC_Button::iconSpriteFG)
        .field("boxCollider2D", &SC_Button::boxCollider2D);
}
