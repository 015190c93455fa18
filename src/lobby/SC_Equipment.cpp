#include "lobby/SC_Equipment.h"

#include <string>
#include <string_view>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ItemCell.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

// The UI atlas, which holds DB_Item::ITEM_ICON_NULL, the picture of an empty cell.
constexpr std::string_view EMPTY_PICTURE_ATLAS = DB_Item::GRADE_COLOR_ATLAS;

const auto kEquipmentData = engine::data::ComponentClass<SC_Equipment>("SC_Equipment")
                                .field("Sprite_Frame", &SC_Equipment::Sprite_Frame)
                                .field("Sprite_Frame_FG", &SC_Equipment::Sprite_Frame_FG)
                                .required("Sprite_Type_Icon", &SC_Equipment::Sprite_Type_Icon)
                                .field("Sprite_Icon", &SC_Equipment::Sprite_Icon)
                                .field("Label_Upgrade", &SC_Equipment::Label_Upgrade)
                                .required("Obj_Lock", &SC_Equipment::Obj_Lock)
                                .required("Obj_Check", &SC_Equipment::Obj_Check)
                                .required("Obj_Mark", &SC_Equipment::Obj_Mark)
                                .field("Obj_Effect_Cash", &SC_Equipment::Obj_Effect_Cash)
                                .field("Obj_Panel_EtcItem", &SC_Equipment::Obj_Panel_EtcItem)
                                .handler("ShowPopUpItemInfo", &SC_Equipment::ShowPopUpItemInfo)
                                .handler("PressMixEquipmentItem", &SC_Equipment::PressMixEquipmentItem);

// The sprites a cell names by the item's kind.
struct KindSprites {
    Kind kind;
    std::string_view icon;        // the small kind icon (DB_Item)
    std::string_view emptyFrame;  // the frame of an empty slot (QVConfig)
};
constexpr KindSprites kKindSprites[] = {
    {Kind::WEAPON, DB_Item::ITEM_ICON_WEAPON, QVConfig::EQUIPMENT_WEAPON_BASE_FREAME},
    {Kind::ARMOR, DB_Item::ITEM_ICON_ARMOR, QVConfig::EQUIPMENT_ARMOR_BASE_FREAME},
    {Kind::RING, DB_Item::ITEM_ICON_RING, QVConfig::EQUIPMENT_RING_BASE_FREAME},
    {Kind::HELMET, DB_Item::ITEM_ICON_HELMET, QVConfig::EQUIPMENT_HELMET_BASE_FREAME},
    {Kind::BRACELET, DB_Item::ITEM_ICON_BRACELET, QVConfig::EQUIPMENT_BRACELET_BASE_FREAME},
    {Kind::NECKLACE, DB_Item::ITEM_ICON_NECKLACE, QVConfig::EQUIPMENT_NECKLACE_BASE_FREAME},
    {Kind::SUB_WEAPON, DB_Item::ITEM_ICON_SUB_WEAPON, QVConfig::EQUIPMENT_SUBWEAPON_BASE_FREAME},
};

const KindSprites* SpritesOf(int32_t kind) {
    for (const KindSprites& k : kKindSprites)
        if (static_cast<int32_t>(k.kind) == kind) return &k;
    return nullptr;
}

}  // namespace

DB_PlayerGameData& SC_Equipment::profile() {
    if (!initDBPlayerData || !dbPlayerGameData) {
        dbPlayerGameData = &DB_PlayerGameData::Ins();
        initDBPlayerData = true;
    }
    return *dbPlayerGameData;
}

void SC_Equipment::Awake() {
    if (!equipmentItem) Reset();
}

void SC_Equipment::OnEnable() {
    if (equipmentItem) Init(equipmentItem, false);
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins()) screen->IsEquipmentItemUpgrade();
}

void SC_Equipment::Init(std::shared_ptr<SC_EquipmentItem> item, bool isEffect) {
    equipmentItem = std::move(item);
    if (!equipmentItem) return;
    const SC_EquipmentItem& record = *equipmentItem;
    record.SetUISprite(Sprite_Icon.get());

    if (Obj_Effect_Cash) {
        const bool pending = item_cell::PendingPanel(Obj_Panel_EtcItem.get()) != nullptr;
        if (pending || isEffect)
            item_cell::Raise(Obj_Effect_Cash.get(), Obj_Panel_EtcItem.get(), Panel_EtcItem,
                             item_cell::NearestPanel(gameObject()), nullptr);
    }

    if (const KindSprites* sprites = SpritesOf(record.iItemType); sprites && Sprite_Type_Icon)
        Sprite_Type_Icon->spriteName = std::string(sprites->icon);
    if (record.iItemType == static_cast<int32_t>(Kind::WEAPON) && record.iItemEquiped != DB_Item::UNEQUIPED) {
        profile().Equip_Item_Weapon_Type = record.iItemCode + 1;
        profile().Equip_Item_Weapon_Grade = record.iItemGrade;
    }

    item_cell::SetGradeFrames(record.iItemGrade, Sprite_Frame.get(), Sprite_Frame_FG.get());

    if (Sprite_Icon) item_cell::FitLongerSide(*Sprite_Icon, PICTURE_SIZE);
    if (Label_Upgrade) Label_Upgrade->text = "Lv " + std::to_string(record.iItemLevel);
}

void SC_Equipment::Equip(std::shared_ptr<SC_EquipmentItem> item, int32_t state) {
    if (item) item->iItemEquiped = state;
    Init(std::move(item), false);
}

void SC_Equipment::UnEquip() {
    if (!equipmentItem) return;
    SC_EquipmentItem& record = *equipmentItem;
    record.iItemEquiped = DB_Item::UNEQUIPED;
    if (const KindSprites* sprites = SpritesOf(record.iItemType); sprites && Sprite_Frame)
        Sprite_Frame->spriteName = std::string(sprites->emptyFrame);
    if (record.iItemType == static_cast<int32_t>(Kind::WEAPON)) {
        profile().Equip_Item_Weapon_Type = 0;
        profile().Equip_Item_Weapon_Grade = 0;
    } else if (record.iItemType == static_cast<int32_t>(Kind::ARMOR)) {
        profile().Equip_Item_Armor_Type = 0;
    }
    if (Sprite_Frame_FG) {
        Sprite_Frame_FG->atlas.clear();
        Sprite_Frame_FG->spriteName.clear();
    }
    Reset();
}

void SC_Equipment::Upgrade() {
    Init(equipmentItem, false);
    if (UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins())
        screen->UIManagerMainCharacterItem_LC();
}

void SC_Equipment::Reset() {
    if (Sprite_Icon) {
        // The UI atlas that holds the empty picture, so the empty box is drawn
        // rather than the stand-in of a sprite no atlas has.
        Sprite_Icon->atlas = std::string(EMPTY_PICTURE_ATLAS);
        Sprite_Icon->spriteName = std::string(DB_Item::ITEM_ICON_NULL);
    }
    if (Label_Upgrade) Label_Upgrade->text.clear();
    equipmentItem.reset();
}

void SC_Equipment::ShowPopUpItemInfo() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    PopUpMainCharacterEquipmentInfo* info = screen ? screen->popUpMainCharacterEquipmentInfo.get() : nullptr;
    if (!info) return;
    info->ShowPopUp(this);
    if (engine::UIPanel* pending = item_cell::PendingPanel(Obj_Panel_EtcItem.get())) {
        scene().Destroy(pending);
        Panel_EtcItem.reset();
        if (Obj_Effect_Cash) Obj_Effect_Cash->SetActive(false);
    }
}

void SC_Equipment::PressMixEquipmentItem() {
    UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
    if (PopUpMainCharacterEquipmentMix* mix = screen ? screen->popupEquipmentMix.get() : nullptr)
        mix->SelectEquipemntItem(this);
}
