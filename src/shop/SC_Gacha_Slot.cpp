/*
 * Draws one result cell from an equipment item and shares ownership of that item, so the cell can
 * be drawn again whenever it is enabled. Init is the one path to a filled cell and passes a null
 * item on to Reset, which Awake also uses while the cell has no item. An item stored through
 * setEquipmentItem draws nothing by itself; it appears at the next OnEnable.
 */
#include "shop/SC_Gacha_Slot.h"

#include <string>
#include <string_view>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "shop/RefActive.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

const auto kGachaSlotData = engine::data::ComponentClass<SC_Gacha_Slot>("SC_Gacha_Slot")
                                .field("Sprite_Frame", &SC_Gacha_Slot::Sprite_Frame)
                                .required("Sprite_Type_Icon", &SC_Gacha_Slot::Sprite_Type_Icon)
                                .field("Sprite_Icon", &SC_Gacha_Slot::Sprite_Icon)
                                .required("Label_Name", &SC_Gacha_Slot::Label_Name)
                                .required("Obj_EpicEffect", &SC_Gacha_Slot::Obj_EpicEffect)
                                .field("isEpicGet", &SC_Gacha_Slot::isEpicGet);

// Grade indexes above this are epic and better.
constexpr int32_t LAST_PLAIN_GRADE = 2;

// The catalogue's small icon of an equipment kind; empty for any other kind.
std::string_view KindIcon(int32_t kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::WEAPON:
            return DB_Item::ITEM_ICON_WEAPON;
        case Kind::ARMOR:
            return DB_Item::ITEM_ICON_ARMOR;
        case Kind::RING:
            return DB_Item::ITEM_ICON_RING;
        case Kind::HELMET:
            return DB_Item::ITEM_ICON_HELMET;
        case Kind::BRACELET:
            return DB_Item::ITEM_ICON_BRACELET;
        case Kind::NECKLACE:
            return DB_Item::ITEM_ICON_NECKLACE;
        case Kind::SUB_WEAPON:
            return DB_Item::ITEM_ICON_SUB_WEAPON;
    }
    // Reached when the number matches none of the kinds, which the cast from a plain int allows.
    return {};
}

}  // namespace

using shop_parts::SetActive;

void SC_Gacha_Slot::Awake() {
    if (!equipmentItem) Reset();
}

void SC_Gacha_Slot::OnEnable() {
    // Init takes its parameter by value, so this call holds a second reference; the reset at the
    // start of Init drops only the member's share and the item survives.
    if (equipmentItem) Init(equipmentItem);
}

void SC_Gacha_Slot::Init(std::shared_ptr<SC_EquipmentItem> item) {
    equipmentItem.reset();
    SetActive(Obj_EpicEffect, false);
    if (!item) {
        Reset();
        return;
    }
    equipmentItem = std::move(item);
    SC_EquipmentItem& record = *equipmentItem;
    record.SetUISprite(Sprite_Icon.get());

    if (const std::string_view icon = KindIcon(record.iItemType); !icon.empty() && Sprite_Type_Icon)
        Sprite_Type_Icon->spriteName = std::string(icon);

    if (Sprite_Icon)
        item_cell::FitLongerSide(*Sprite_Icon, record.iItemType == static_cast<int32_t>(Kind::SUB_WEAPON)
                                                   ? PICTURE_SIZE_SUB_WEAPON
                                                   : PICTURE_SIZE);

    if (Label_Name) Label_Name->text = record.GetItemGrade() + "\n" + record.GetItemName();
    // Grade indexes up to 2 leave the highlight off; 3 is the first that turns it on.
    isEpicGet = record.iItemGrade > LAST_PLAIN_GRADE;
    SetActive(Obj_EpicEffect, isEpicGet);
}

void SC_Gacha_Slot::Reset() {
    if (Sprite_Icon) {
        // The UI atlas that holds the empty picture, so the empty box is drawn
        // rather than the stand-in of a sprite no atlas has.
        Sprite_Icon->atlas = std::string(DB_Item::GRADE_COLOR_ATLAS);
        Sprite_Icon->spriteName = std::string(DB_Item::ITEM_ICON_NULL);
    }
    if (Label_Name) Label_Name->text.clear();
    SetActive(Obj_EpicEffect, false);
    isEpicGet = false;
    // With the item gone, a later OnEnable skips Init and leaves the cell as emptied here.
    equipmentItem.reset();
}
