#pragma once
// One piece of equipment the player owns: in the inventory, equipped, just
// drawn, offered by the dark merchant or shown as a reward. It holds the item's
// identity, its own copy of the matching catalogue entry (stats, icon) and the
// item's identifier, which lives in that copy. It also writes every text the
// equipment screens show for it.
//
// Grade and code are 0-based here and 1-based in both constructors, as in the
// inventory text. Exactly one of the seven copies is set: the one of the kind;
// a kind outside the seven sets none, so its texts are empty and its
// identifier reads 0.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/ItemArmor.h"
#include "catalogue/ItemBracelet.h"
#include "catalogue/ItemHelmet.h"
#include "catalogue/ItemNecklace.h"
#include "catalogue/ItemRing.h"
#include "catalogue/ItemSubWeapon.h"
#include "catalogue/ItemWeapon.h"
#include "engine/Object.h"

class TD;
namespace engine {
class UISprite;
}

class SC_EquipmentItem {
  public:
    bool isTD = false;
    engine::Ref<TD> _td;
    int32_t iItemEquiped = 0;  // DB_Item::UNEQUIPED, EQUIPED, EQUIPED_LEFT, EQUIPED_RIGHT
    int32_t iItemType = 0;     // DB_Item::ITEM_TYPE_EQUIPMENT, 100000 weapon .. 100006 sub weapon
    int32_t iItemCode = 0;     // 0-based index within the kind
    int32_t iItemGrade = 0;    // 0-based grade 0..5
    int32_t iItemLevel = 0;    // upgrade level
    std::shared_ptr<ItemSystem::ItemWeapon> _equipmentWeapon;
    std::shared_ptr<ItemSystem::ItemArmor> _equipmentArmor;
    std::shared_ptr<ItemSystem::ItemRing> _equipmentRing;
    std::shared_ptr<ItemSystem::ItemHelmet> _equipmentHelmet;
    std::shared_ptr<ItemSystem::ItemBracelet> _equipmentBracelet;
    std::shared_ptr<ItemSystem::ItemNecklace> _equipmentNecklace;
    std::shared_ptr<ItemSystem::ItemSubWeapon> _equipmentSubWeapon;

    // ITEM_GRADE and ITEM_CODE 1-based. The level is lowered to the grade's
    // highest level (never raised). The first form draws a new identifier from
    // the profile (DB_PlayerGameData::IdentifierCreate), the second keeps the one given.
    SC_EquipmentItem(int32_t EQUIPED, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE,
                     int32_t ITEM_LEVEL);
    SC_EquipmentItem(int32_t EQUIPED, int32_t ITEM_TYPE, int32_t ITEM_GRADE, int32_t ITEM_CODE,
                     int32_t ITEM_LEVEL, int32_t ITEM_IDENTIFIER);

    // Copies would share the catalogue copy: Clone makes an item of its own.
    SC_EquipmentItem(const SC_EquipmentItem&) = delete;
    SC_EquipmentItem& operator=(const SC_EquipmentItem&) = delete;

    // The same identity with a fresh catalogue copy and a new identifier.
    std::shared_ptr<SC_EquipmentItem> Clone() const;

    // Fills the kind's copy from the first catalogue entry whose itemID is
    // code + grade x 6 + 1 (weapons) or code + grade x 4 + 1 (the other kinds);
    // without a match the copy stays as it was.
    void EqupmentSetting();

    int32_t getIdentifier() const;
    void setIdentifier(int32_t value);

    const std::shared_ptr<ItemSystem::ItemWeapon>& getEquipmentWeapon() const { return _equipmentWeapon; }
    void setEquipmentWeapon(std::shared_ptr<ItemSystem::ItemWeapon> value) {
        _equipmentWeapon = std::move(value);
    }
    const std::shared_ptr<ItemSystem::ItemArmor>& getEquipmentArmor() const { return _equipmentArmor; }
    void setEquipmentArmor(std::shared_ptr<ItemSystem::ItemArmor> value) {
        _equipmentArmor = std::move(value);
    }
    const std::shared_ptr<ItemSystem::ItemRing>& getEquipmentRing() const { return _equipmentRing; }
    void setEquipmentRing(std::shared_ptr<ItemSystem::ItemRing> value) { _equipmentRing = std::move(value); }
    const std::shared_ptr<ItemSystem::ItemHelmet>& getEquipmentHelmet() const { return _equipmentHelmet; }
    void setEquipmentHelmet(std::shared_ptr<ItemSystem::ItemHelmet> value) {
        _equipmentHelmet = std::move(value);
    }
    const std::shared_ptr<ItemSystem::ItemBracelet>& getEquipmentBracelet() const {
        return _equipmentBracelet;
    }
    void setEquipmentBracelet(std::shared_ptr<ItemSystem::ItemBracelet> value) {
        _equipmentBracelet = std::move(value);
    }
    const std::shared_ptr<ItemSystem::ItemNecklace>& getEquipmentNecklace() const {
        return _equipmentNecklace;
    }
    void setEquipmentNecklace(std::shared_ptr<ItemSystem::ItemNecklace> value) {
        _equipmentNecklace = std::move(value);
    }
    const std::shared_ptr<ItemSystem::ItemSubWeapon>& getEquipmentSubWeapon() const {
        return _equipmentSubWeapon;
    }
    void setEquipmentSubWeapon(std::shared_ptr<ItemSystem::ItemSubWeapon> value) {
        _equipmentSubWeapon = std::move(value);
    }

    // ---- Texts (UI markup: "[rrggbb]" colours, "[ffffff]\n" between lines) --------
    // Grade colour + the kind's name of the code + "[ffffff]".
    std::string GetItemName();
    // Sets the sprite's atlas and sprite name to the item's icon, when both exist.
    void SetUISprite(engine::UISprite* sprite) const;
    // A further copy of the kind's catalogue copy; null for no kind or no copy.
    std::shared_ptr<ItemSystem::ItemBase> GetItemType() const;
    std::string GetItemGrade();
    std::string GetItemInfomation();
    // TD::ATTACK for weapon, ring, bracelet and sub weapon; TD::MAX_HP for the others.
    std::string GetMainOptionType();
    // " +" and the main stat value after the upgrade curve.
    std::string GetMainOptionValue();
    // "[00ff00]+5" / "[ff0000]-3" / "0"; the colour only when isColor. No closing code.
    static std::string Sign(int32_t value, bool isColor);
    static std::string Sign(float value, bool isColor);
    // The main stat lines.
    std::string GetOptionInfomation();
    // The kind's special option lines in the grade colour.
    std::string GetSpecialOptionInfomation();

  private:
    TD& td();
    std::string GetAtlas() const;
    std::string GetSpriteName() const;
    // The main stat after the upgrade curve; 0 without a copy.
    int32_t MainStatValue() const;
    const ItemSystem::ItemBase* Copy() const;
};
