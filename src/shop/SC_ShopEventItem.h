#pragma once
// One reward cell of the event package and of the package cells: the good's
// icon, its amount, a plus sign to the next cell, and a highlight for the
// valuable goods (gold keys, random epic equipment, gems).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace ItemSystem {
class ItemBase;
}
namespace engine {
class GameObject;
class Renderer;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class SC_ShopEventItem : public engine::Component {
  public:
    static constexpr int ICON_SIZE = 75;  // the icon's longer side

    std::shared_ptr<ItemSystem::ItemBase> itemEtc;  // catalogue entry of the reward
    int32_t ITEM_TYPE = 0;                          // reward category
    int32_t ITEM_SUB_TYPE = 0;                      // item code
    int32_t VALUE = 0;                              // amount
    engine::Ref<engine::UISprite> Sprite_EventItemIcon;
    engine::Ref<engine::UILabel> Label_EventItemValue;
    engine::Ref<engine::GameObject> Object_PlusIcon;
    std::string sb;                                             // scratch text
    engine::Ref<engine::UIPanel> effectIcon;                    // the highlight's panel around the icon
    std::vector<engine::Ref<engine::Renderer>> particleEffect;  // the highlight's particles
    int32_t parentPanelOrder = 0;  // sorting order of the shop panel the cell sits in

    // Shows the reward: category (an equipment kind, ITEM_TYPE_ETC or goods), item
    // code and amount; isEnd hides the plus sign.
    void Init(int32_t _ITEM_TYPE, int32_t _ITEM_SUB_TYPE, int32_t _VALUE, bool isEnd);
    // The cell's button; it shows nothing.
    void ShowPopUpEtcItemInfo() {}
};
