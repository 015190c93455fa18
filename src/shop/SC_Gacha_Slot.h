#pragma once
// One of the ten result cells of a ten-box opening: the item's picture, the
// small icon of its kind, its grade and name on two lines, and a highlight
// for epic and better items. A cell shown again while it holds an item draws
// it anew.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_EquipmentItem;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class SC_Gacha_Slot : public engine::Component {
  public:
    engine::Ref<engine::UISprite> Sprite_Frame;      // the cell's frame, left as laid out
    engine::Ref<engine::UISprite> Sprite_Type_Icon;  // the item kind's small icon
    engine::Ref<engine::UISprite> Sprite_Icon;       // the item's picture
    engine::Ref<engine::UILabel> Label_Name;         // grade, then name
    engine::Ref<engine::GameObject> Obj_EpicEffect;  // shown for epic and better
    bool isEpicGet = false;                          // the item is epic or better

    // The picture's longer side: a sub-weapon's picture is smaller.
    static constexpr int32_t PICTURE_SIZE = 84;
    static constexpr int32_t PICTURE_SIZE_SUB_WEAPON = 64;

    const std::shared_ptr<SC_EquipmentItem>& getEquipmentItem() const { return equipmentItem; }
    void setEquipmentItem(std::shared_ptr<SC_EquipmentItem> value) { equipmentItem = std::move(value); }

    // Empty unless an item was given before the cell first showed.
    void Awake() override;
    void OnEnable() override;

    // Shows the item; no item empties the cell.
    void Init(std::shared_ptr<SC_EquipmentItem> item);
    // The empty cell: the empty picture, no name, no highlight, no item.
    void Reset();

  private:
    std::shared_ptr<SC_EquipmentItem> equipmentItem;
};
