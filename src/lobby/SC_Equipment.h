#pragma once
// One equipment cell: an inventory cell under the character screen's grid, one
// of its eight slot cells, a fusion candidate or a reward cell. It draws one
// owned item (picture, grade frames, kind icon, level) or, empty, the kind's
// empty-slot frame and the null picture. A cell does not own its item: the
// inventory cell and the slot cell of a worn item show the same record of the
// profile's inventory.
//
// A cell made for a new item with the highlight keeps it through later fills
// until its info popup has been opened once: the drawing panel it adds to
// Obj_Panel_EtcItem is that memory.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_EquipmentItem;
class DB_PlayerGameData;
namespace engine {
class GameObject;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine

class SC_Equipment : public engine::Component {
  public:
    bool initDBPlayerData = false;
    engine::Ref<DB_PlayerGameData> dbPlayerGameData;  // the profile, fetched on first use
    engine::Ref<engine::UISprite> Sprite_Frame;      // grade background; the kind's empty frame after release
    engine::Ref<engine::UISprite> Sprite_Frame_FG;   // grade foreground
    engine::Ref<engine::UISprite> Sprite_Type_Icon;  // the item kind's small icon
    engine::Ref<engine::UISprite> Sprite_Icon;       // the item's picture
    engine::Ref<engine::UILabel> Label_Upgrade;      // "Lv " and the level
    engine::Ref<engine::GameObject> Obj_Lock;        // markers of the fusion popup, not switched here
    engine::Ref<engine::GameObject> Obj_Check;
    engine::Ref<engine::GameObject> Obj_Mark;
    engine::Ref<engine::GameObject> Obj_Effect_Cash;    // the highlight's particle effect
    engine::Ref<engine::GameObject> Obj_Panel_EtcItem;  // gets a panel while the highlight is due
    engine::Ref<engine::UIPanel> Panel_EtcItem;         // that panel
    std::shared_ptr<SC_EquipmentItem> equipmentItem;    // none: an empty cell

    static constexpr int32_t PICTURE_SIZE = 65;  // the picture's longer side

    const std::shared_ptr<SC_EquipmentItem>& getEquipmentItem() const { return equipmentItem; }
    void setEquipmentItem(std::shared_ptr<SC_EquipmentItem> value) { equipmentItem = std::move(value); }

    // Empty unless a record was given before the cell first showed.
    void Awake() override;
    // Refills from the record (a level or state changed elsewhere shows) and lets
    // the character screen refresh its upgrade marks.
    void OnEnable() override;

    // Shows the item; isEffect starts the highlight (Obj_Effect_Cash), which stays
    // while it is still due from an earlier fill.
    void Init(std::shared_ptr<SC_EquipmentItem> item, bool isEffect);
    // Writes the state into the item, then shows it without the highlight.
    void Equip(std::shared_ptr<SC_EquipmentItem> item, int32_t state);
    // Nothing for an empty cell. Otherwise the record becomes unequipped and stays
    // in the inventory, the cell shows the kind's empty frame and becomes empty;
    // a weapon or armor clears the profile's worn values of its kind.
    void UnEquip();
    // Refills after a level-up and has the character screen rewrite its item texts.
    void Upgrade();
    // The null picture, an empty level text, no record.
    void Reset();
    // The cell's button: the equipment info popup for this cell, which ends a
    // pending highlight.
    void ShowPopUpItemInfo();
    // The cell's button inside the fusion list.
    void PressMixEquipmentItem();

  private:
    DB_PlayerGameData& profile();
};
