// The fusion panel's selection view: the candidate list built on activation and
// torn down on deactivation, and the three material slots.
#include "lobby/PopUpMainCharacterEquipmentMix.h"

#include <algorithm>
#include <string>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"

namespace {

using Mix = PopUpMainCharacterEquipmentMix;

// The required links are still tested for null before use in the code below, so a panel with an
// unlinked part skips that part.
const auto kEquipmentMixData =
    engine::data::ComponentClass<Mix>("PopUpMainCharacterEquipmentMix")
        .field("EquipmentMixObjs", &Mix::EquipmentMixObjs)
        .required("EqupmentMixBotUnderUI", &Mix::EqupmentMixBotUnderUI)
        .required("materialEquipments", &Mix::materialEquipments)
        .required("Grid_EquipmentMixInventory", &Mix::Grid_EquipmentMixInventory)
        .required("Obj_EquipmentItemButton", &Mix::Obj_EquipmentItemButton)
        .field("Label_Item_Mix", &Mix::Label_Item_Mix)
        .field("Label_Button_Item_Mix", &Mix::Label_Button_Item_Mix)
        .required("targetEquipmentsResultObject", &Mix::targetEquipmentsResultObject)
        .field("targetEquipments", &Mix::targetEquipments)
        .field("targetEquipmentsResult", &Mix::targetEquipmentsResult)
        .field("Label_EquipmentItemMix_Success", &Mix::Label_EquipmentItemMix_Success)
        .field("Label_EquipmentItem_Name", &Mix::Label_EquipmentItem_Name)
        .field("Label_EquipmentItem_Grade", &Mix::Label_EquipmentItem_Grade)
        .field("Label_MaxLevel", &Mix::Label_MaxLevel)
        .field("Label_BeforeMaxLevel", &Mix::Label_BeforeMaxLevel)
        .field("Label_NowMaxLevel", &Mix::Label_NowMaxLevel)
        .field("Label_Option", &Mix::Label_Option)
        .field("Label_BeforeOption", &Mix::Label_BeforeOption)
        .field("Label_NowOption", &Mix::Label_NowOption)
        .field("Label_Tap_Exit", &Mix::Label_Tap_Exit)
        .handler("EquipmentItemMix", &Mix::EquipmentItemMix)
        .handler("EquipmentItemMixExit", &Mix::EquipmentItemMixExit);

// Row 0 of the count table: a piece's row is its kind minus this value.
constexpr int32_t FIRST_KIND = static_cast<int32_t>(DB_Item::ITEM_TYPE_EQUIPMENT::WEAPON);
// Has to agree with MATERIAL_COUNT: a lower value would mark groups that cannot fill all three
// slots, a higher one would leave out groups that can.
constexpr int32_t FUSION_COPIES = 3;

// An empty material slot: the frame the candidate template starts with, no
// grade foreground, no kind icon.
constexpr std::string_view EMPTY_SLOT_ATLAS = "EquipmentMix";
constexpr std::string_view EMPTY_SLOT_FRAME = "mix_slot_empty";

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Write(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Level, worn state and identifier are left out on purpose: pieces at level 3 and level 20 fuse
// together, and a worn one goes with an unworn one.
bool SameKind(const SC_EquipmentItem& a, const SC_EquipmentItem& b) {
    return a.iItemType == b.iItemType && a.iItemGrade == b.iItemGrade && a.iItemCode == b.iItemCode;
}

// How many numbers CandidateName sets aside for one grade of a kind, so that codes of neighbouring
// grades do not overlap.
int32_t PerGrade(int32_t kind) {
    return kind == FIRST_KIND ? DB_Item::ITEM_EQUIPMENT_WEAPON_TYPE_COUNT : 4;
}

// The count table's cell of a piece; null outside the table.
int32_t* CountOf(Mix::CountTable& counts, const SC_EquipmentItem& item) {
    const int32_t row = item.iItemType - FIRST_KIND;
    const int32_t column =
        UIManagerMainCharacter::CatalogueColumn(item.iItemType, item.iItemGrade, item.iItemCode);
    // The indexes come from item data and the caller writes through the pointer, so both are
    // checked against the table first. Build gives a piece outside the table no candidate cell.
    if (row < 0 || row >= static_cast<int32_t>(Mix::COUNT_ROWS) || column < 0 ||
        column >= static_cast<int32_t>(Mix::COUNT_COLUMNS))
        return nullptr;
    return &counts[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void ClearSlot(SC_Equipment& cell) {
    cell.Reset();
    if (cell.Sprite_Frame) {
        cell.Sprite_Frame->atlas = std::string(EMPTY_SLOT_ATLAS);
        cell.Sprite_Frame->spriteName = std::string(EMPTY_SLOT_FRAME);
    }
    if (cell.Sprite_Frame_FG) {
        cell.Sprite_Frame_FG->atlas.clear();
        cell.Sprite_Frame_FG->spriteName.clear();
    }
    // A fill names only the kind icon's sprite, within the atlas it keeps.
    if (cell.Sprite_Type_Icon) cell.Sprite_Type_Icon->spriteName.clear();
}

}  // namespace

UIManagerMainCharacter* PopUpMainCharacterEquipmentMix::uiMainCharacter() {
    // An empty link is looked up again on each call, so a null answer is not kept and the tab is
    // found once it exists.
    if (!_uiMainCharacter) _uiMainCharacter = UIManagerMainCharacter::Ins();
    return _uiMainCharacter.get();
}

DB_PlayerGameData& PopUpMainCharacterEquipmentMix::dbPlayGameData() {
    if (!_dbPlayGameData) _dbPlayGameData = &DB_PlayerGameData::Ins();
    return *_dbPlayGameData;
}

TD& PopUpMainCharacterEquipmentMix::td() {
    if (!_td) _td = &TD::Ins();
    return *_td;
}

// The reference is to the slot's own pointer, so clearing or refilling the slot changes what it
// shows; copy it to keep the record. The static empty pointer gives missing slots something to
// refer to.
const std::shared_ptr<SC_EquipmentItem>& PopUpMainCharacterEquipmentMix::material(size_t i) const {
    static const std::shared_ptr<SC_EquipmentItem> none;
    const SC_Equipment* slot = i < materialEquipments.size() ? materialEquipments[i].get() : nullptr;
    return slot ? slot->equipmentItem : none;
}

bool PopUpMainCharacterEquipmentMix::isResultShown() const {
    return targetEquipmentsResultObject && targetEquipmentsResultObject->activeSelf();
}

// The grid compares text, so the numbers count downwards and keep six digits. Kind 100001, grade
// 2, code 1 gives 100006 and 999999 - 8 - 1, so "100006999990"; grade 3, code 0 gives
// "100006999987" and comes earlier. With the fusable "0" in front, a name sorts before every name
// that starts with 1.
std::string PopUpMainCharacterEquipmentMix::CandidateName(int32_t kind, int32_t grade, int32_t code,
                                                          bool fusable) {
    std::string name = std::to_string(kind + 5) + std::to_string(999999 - grade * PerGrade(kind) - code);
    return fusable ? "0" + name : name;
}

void PopUpMainCharacterEquipmentMix::SetLobbyBars(bool shown) {
    if (UIManagerMain* lobby = UIManagerMain::Ins()) {
        SetActive(lobby->Panel_Top_UI, shown);
        SetActive(lobby->Panel_Bot_UI, shown);
    }
}

// ---- Build and tear-down ---------------------------------------------------------------

void PopUpMainCharacterEquipmentMix::Awake() {
    EquipmentReset();
}

void PopUpMainCharacterEquipmentMix::OnEnable() {
    Build();
}

void PopUpMainCharacterEquipmentMix::OnDisable() {
    // The finishing task stops with the panel: a fusion that has not reached its
    // inventory step is not applied.
    TearDown();
}

// Works in two passes over the pieces: the first makes a cell for each and counts its group, the
// second marks the groups that turned out large enough. It expects an empty listEquipmentMix,
// which TearDown leaves behind.
void PopUpMainCharacterEquipmentMix::Build() {
    SetActive(EqupmentMixBotUnderUI, true);
    for (const auto& part : EquipmentMixObjs) SetActive(part, true);
    SetActive(targetEquipmentsResultObject, false);
    SetActive(Obj_EquipmentItemButton, false);
    // Build runs again after each result, and old counts would make small groups look fusable.
    sameItemCount = {};
    if (!Grid_EquipmentMixInventory) return;

    for (const DB_PlayerGameData::EquipmentEntry& entry : dbPlayGameData().listEquipment) {
        if (!entry.item) continue;
        const SC_EquipmentItem& owned = *entry.item;
        // Grades are stored from 0. A piece of the top grade has no next grade to become, so it is
        // not offered.
        if (owned.iItemGrade + 1 > DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX) continue;
        int32_t* count = CountOf(sameItemCount, owned);
        if (!count) continue;
        engine::GameObject* object =
            scene().Instantiate(URL_EQUIPMENT_MIX_SLOT, &Grid_EquipmentMixInventory->gameObject());
        SC_Equipment* cell = object ? object->GetComponent<SC_Equipment>() : nullptr;
        // A prefab that yields no cell ends the build, as the next piece would fail the same way.
        // Cells made so far are in listEquipmentMix, so TearDown still destroys them.
        if (!cell) {
            if (object) scene().Destroy(object);
            engine::DiagnosticLog::error(
                engine::DiagnosticLog::line("PopUpMainCharacterEquipmentMix", "Build",
                                            "no candidate cell from " + std::string(URL_EQUIPMENT_MIX_SLOT)));
            return;
        }
        ++*count;
        // Named as not fusable for now, because the group's size is unknown until all pieces are
        // counted.
        object->setName(CandidateName(owned.iItemType, owned.iItemGrade, owned.iItemCode, false));
        // The constructor takes grade and code from 1 while the record holds them from 0: stored
        // grade 2, code 1 is passed as 3 and 2. The identifier is carried over because selection
        // and the inventory step recognise a piece by it.
        cell->Init(
            std::make_shared<SC_EquipmentItem>(owned.iItemEquiped, owned.iItemType, owned.iItemGrade + 1,
                                               owned.iItemCode + 1, owned.iItemLevel, owned.getIdentifier()),
            false);
        listEquipmentMix.emplace_back(cell);
    }

    // Needs the finished counts: in a group of three, the first piece was counted as 1 when its
    // cell was made.
    for (const auto& ref : listEquipmentMix) {
        SC_Equipment* cell = ref.get();
        if (!cell || !cell->equipmentItem) continue;
        const int32_t* count = CountOf(sameItemCount, *cell->equipmentItem);
        if (!count || *count < FUSION_COPIES) continue;
        SetActive(cell->Obj_Mark, true);
        // Gives the same name as CandidateName with fusable set, which moves the whole group to
        // the front.
        cell->gameObject().setName("0" + cell->gameObject().name());
    }
    // Only now are the names final; laying out earlier would place the cells by their unmarked
    // names.
    Grid_EquipmentMixInventory->Reposition();
    PopUpMainCharacterEquipmentMix_LC();
}

// Brings the lobby bars back too, since a fusion hides them and the panel may be closed at any
// moment of it. The list is cleared so that the next Build starts without links to destroyed
// cells.
void PopUpMainCharacterEquipmentMix::TearDown() {
    SetLobbyBars(true);
    EquipmentReset();
    for (const auto& cell : listEquipmentMix)
        if (cell) scene().Destroy(&cell->gameObject());
    listEquipmentMix.clear();
}

// Rebuilds from the inventory as it is now, so after a fusion the spent pieces are gone and the
// new one is listed if it is below the top grade.
void PopUpMainCharacterEquipmentMix::EquipmentItemMixExit() {
    TearDown();
    Build();
}

// Touches the slots only; the candidates' checks and locks stay until MarkCandidates runs or the
// cells are destroyed.
void PopUpMainCharacterEquipmentMix::EquipmentReset() {
    for (const auto& slot : materialEquipments)
        if (slot) ClearSlot(*slot);
}

void PopUpMainCharacterEquipmentMix::PopUpMainCharacterEquipmentMix_LC() {
    Write(Label_Item_Mix, td().MENU_EQUIPMENTITEM_MIX);
    Write(Label_Button_Item_Mix, td().MENU_MIX);
}

// ---- Selecting ---------------------------------------------------------------------------

void PopUpMainCharacterEquipmentMix::SelectEquipemntItem(SC_Equipment* _scEquipment) {
    // A copy: deselecting clears the very cell that was pressed.
    const std::shared_ptr<SC_EquipmentItem> pressed = _scEquipment ? _scEquipment->equipmentItem : nullptr;
    if (!pressed) return;
    // The first material decides the group, so a press on another kind, grade or code is ignored.
    // With slot 0 empty, any piece is accepted.
    if (const auto& first = material(0); first && !SameKind(*first, *pressed)) return;
    SetActive(Obj_EquipmentItemButton, false);

    const size_t slots = std::min(materialEquipments.size(), MATERIAL_COUNT);
    // Slots fill without gaps, so a piece already chosen is met before the first empty slot: the
    // walk either removes it or places it. With three others chosen, a further piece changes
    // nothing.
    for (size_t i = 0; i < slots; ++i) {
        SC_Equipment* slot = materialEquipments[i].get();
        if (!slot) continue;
        if (!slot->equipmentItem) {
            slot->Init(pressed, false);
            break;
        }
        // Pieces of one group look alike, so only the identifier tells whether this very one is
        // chosen.
        if (slot->equipmentItem->getIdentifier() != pressed->getIdentifier()) continue;
        // Deselecting the first material drops the whole selection, which also frees the choice of
        // group.
        if (i == 0) {
            EquipmentReset();
        } else {
            ClearSlot(*slot);
            // Closes the gap by moving the next material down: with A, B, C chosen, pressing B
            // leaves A, C and an empty slot. One step is enough for three slots; pressing C finds
            // no next one.
            SC_Equipment* next = i + 1 < slots ? materialEquipments[i + 1].get() : nullptr;
            if (next && next->equipmentItem) {
                slot->Init(next->equipmentItem, false);
                ClearSlot(*next);
            }
        }
        break;
    }

    // A filled last slot means all three are filled, because they fill in order.
    SetActive(Obj_EquipmentItemButton, material(MATERIAL_COUNT - 1) != nullptr);
    MarkCandidates();
}

// Works the marks out afresh from the slots, so it can follow any change: chosen pieces get the
// check, pieces outside the chosen group the lock. With no material chosen, both are off
// everywhere.
void PopUpMainCharacterEquipmentMix::MarkCandidates() {
    for (const auto& ref : listEquipmentMix) {
        SC_Equipment* cell = ref.get();
        if (!cell) continue;
        SetActive(cell->Obj_Check, false);
        SetActive(cell->Obj_Lock, false);
        if (!cell->equipmentItem) continue;
        for (size_t i = 0; i < MATERIAL_COUNT; ++i) {
            const auto& chosen = material(i);
            if (!chosen) continue;
            if (chosen->getIdentifier() == cell->equipmentItem->getIdentifier())
                SetActive(cell->Obj_Check, true);
            if (!SameKind(*chosen, *cell->equipmentItem)) SetActive(cell->Obj_Lock, true);
        }
    }
}
