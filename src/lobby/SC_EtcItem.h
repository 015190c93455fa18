#pragma once
// One counted good (scroll, key, piece, kit, currency) with its count: a goods
// cell of the character screen and of the reward screens. Unlike an equipment
// cell, its highlight follows each fill's isEffect.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ItemSystem {
class ItemBase;
}
namespace engine {
class GameObject;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class SC_EtcItem : public engine::Component {
  public:
    engine::Ref<engine::UISprite> Sprite_EtcItem_Icon;
    engine::Ref<engine::UILabel> Label_EtcItem_Count;
    std::shared_ptr<ItemSystem::ItemBase> itemEtc;  // a copy of the good's catalogue entry
    int32_t itemCount = 0;
    engine::Ref<engine::GameObject> Obj_Effect_Cash;    // the highlight's particle effect
    engine::Ref<engine::GameObject> Obj_Panel_EtcItem;  // gets a panel for the highlight
    engine::Ref<engine::UIPanel> Panel_EtcItem;         // that panel
    std::string sb;                                     // scratch text

    static constexpr int32_t SCROLL_PICTURE_SIZE = 100;  // the seven upgrade scrolls
    static constexpr int32_t PICTURE_SIZE = 50;          // every other good

    // Shows a copy of the catalogue entry (none: no picture) with the count;
    // isEffect shows or hides the highlight.
    void Init(const std::shared_ptr<ItemSystem::ItemBase>& _itemEtc, int32_t _itemCount, bool isEffect);
    // The cell's button: the goods info popup for this good and count.
    void ShowPopUpEtcItemInfo();
};
