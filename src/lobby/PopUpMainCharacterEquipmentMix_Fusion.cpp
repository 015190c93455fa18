// The fusion panel's fusion: the button, the result view and its texts, and the
// finishing task with the inventory step.
#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpMainCharacterEquipmentMix.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVManagerSound.h"
#include "server/QVServerAction.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Write(const engine::Ref<engine::UILabel>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// Rings have a left and a right state besides the plain one, so all three count as worn.
// StartFusion uses this to pass the place on to the new piece.
bool IsWorn(int32_t state) {
    return state == DB_Item::EQUIPED || state == DB_Item::EQUIPED_LEFT || state == DB_Item::EQUIPED_RIGHT;
}

}  // namespace

void PopUpMainCharacterEquipmentMix::EquipmentItemMix() {
    // Asked before anything is hidden, so a refusal leaves the selection as it was.
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(td().NETWORK_ERROR_RETRY, 3);
        return;
    }
    SetLobbyBars(false);
    // A result on screen has hidden the bottom area, and with it the button.
    if (!EqupmentMixBotUnderUI || !EqupmentMixBotUnderUI->activeSelf()) return;
    // Hidden before the fusion starts, so that a second press stops at the test above and cannot
    // start another one.
    EqupmentMixBotUnderUI->SetActive(false);
    if (!material(MATERIAL_COUNT - 1)) return;
    for (const auto& part : EquipmentMixObjs) SetActive(part, false);
    SetActive(targetEquipmentsResultObject, true);
    if (!StartFusion()) ShowFusionError();
}

// Reads the slots, works out the new piece and fills the result view, but leaves the inventory
// alone; that changes only in ApplyFusion, at the end of the task started here.
bool PopUpMainCharacterEquipmentMix::StartFusion() {
    std::vector<std::shared_ptr<SC_EquipmentItem>> materials;
    for (size_t i = 0; i < MATERIAL_COUNT; ++i) {
        if (!material(i)) return false;
        // Shares the records, so they outlive the slots being emptied.
        materials.push_back(material(i));
    }
    const SC_EquipmentItem& first = *materials.front();
    const int32_t grade = first.iItemGrade;
    // Keeps both cap lookups below in range: a piece of grade 2 reads caps[2] for the old cap and
    // caps[3] for the new one.
    if (grade < 0 || grade + 1 > DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX) return false;

    int32_t state = first.iItemEquiped;
    int32_t level = first.iItemLevel;
    // The new piece takes the highest level of the three, so 4, 9 and 1 give 9. It takes the state
    // of a worn material; if two are worn, as with a left and a right ring, the later slot
    // decides.
    for (size_t i = 0; i < materials.size(); ++i) {
        if (i < targetEquipments.size() && targetEquipments[i])
            targetEquipments[i]->Init(materials[i], false);
        level = std::max(level, materials[i]->iItemLevel);
        if (IsWorn(materials[i]->iItemEquiped)) state = materials[i]->iItemEquiped;
    }
    if (targetEquipments.size() > MATERIAL_COUNT && targetEquipments[MATERIAL_COUNT])
        targetEquipments[MATERIAL_COUNT]->Init(materials.front(), false);

    // Grade and code 1-based here: the next grade of the first material's piece.
    auto fused =
        std::make_shared<SC_EquipmentItem>(state, first.iItemType, grade + 2, first.iItemCode + 1, level);
    if (!fused->GetItemType()) return false;  // the catalogue has no such piece

    const auto& caps = DB_Item::GRADE_MAX_LEVEL;
    Write(Label_EquipmentItemMix_Success, td().MENU_MIX_SUCCESS);
    Write(Label_EquipmentItem_Name, fused->GetItemName());
    Write(Label_EquipmentItem_Grade, fused->GetItemGrade());
    Write(Label_MaxLevel, td().MAXIUM_LEVEL);
    Write(Label_BeforeMaxLevel, std::to_string(caps[static_cast<size_t>(grade)]));
    sb = std::string(RISE_COLOUR) + std::to_string(caps[static_cast<size_t>(grade) + 1]);
    Write(Label_NowMaxLevel, sb);
    Write(Label_Option, fused->GetMainOptionType());
    Write(Label_BeforeOption, materials.front()->GetMainOptionValue());
    sb = std::string(RISE_COLOUR) + fused->GetMainOptionValue();
    Write(Label_NowOption, sb);
    Write(Label_Tap_Exit, td().TAP_EXIT);
    for (const auto& cell : targetEquipmentsResult)
        if (cell) cell->Init(fused, false);

    // The handle is kept so that the error dialog's OK can stop the task.
    finishing_ = StartCoroutine(FinishFusion(std::move(materials), std::move(fused)));
    return true;
}

// Both parameters are taken by value because the task runs on after StartFusion has returned;
// references to its locals would dangle at the first wait.
engine::Task PopUpMainCharacterEquipmentMix::FinishFusion(
    std::vector<std::shared_ptr<SC_EquipmentItem>> materials, std::shared_ptr<SC_EquipmentItem> fused) {
    // Each wait starts where the last one ended: the start sound comes at 0.2 s, the completion
    // sound at 2.5 s and the inventory step at 4.6 s.
    co_await engine::WaitForSeconds(START_SOUND_DELAY);
    QVManagerSound::Ins().PlaySound(Sound::SOUND_EQUIPMENT_FUSION_START);
    co_await engine::WaitForSeconds(COMPLETE_SOUND_DELAY);
    QVManagerSound::Ins().PlaySound(Sound::SOUND_EQUIPMENT_FUSION_COMPLETE);
    co_await engine::WaitForSeconds(APPLY_DELAY);
    // The take-off, the removal and the new piece land together, after the last
    // wait: a panel hidden before then has changed nothing.
    co_await engine::WaitForSeconds(TAKE_OFF_DELAY);
    if (!ApplyFusion(materials, *fused)) {
        ShowFusionError();
        co_return;
    }
    if (UIManagerMainCharacter* screen = uiMainCharacter()) screen->ViewInventoryEquipmentItemEuqip();

    // The result stays until a touch is seen, looked for every 0.01 s. The inventory is already
    // changed by now, so closing the panel here loses nothing.
    for (;;) {
        co_await engine::WaitForSeconds(EXIT_POLL);
        if (UIManagerMainCharacter* screen = uiMainCharacter()) screen->InitLeftButton();
        if (scene().system<engine::InputSystem>().touchCount() > 0) break;
    }
    SetActive(EqupmentMixBotUnderUI, true);
    EquipmentItemMixExit();
}

// The materials are copies, so the first step looks up the inventory's own records for them; an
// empty answer ends the fusion with nothing changed.
bool PopUpMainCharacterEquipmentMix::ApplyFusion(
    const std::vector<std::shared_ptr<SC_EquipmentItem>>& materials, const SC_EquipmentItem& fused) {
    DB_PlayerGameData& profile = dbPlayGameData();
    // Nothing is taken off before all three are known to be owned still.
    const auto owned = profile.HeldEquipmentItems(materials);
    if (!owned) return false;

    // Has to live until the return, so that the take-offs, the removal and the new piece fall into
    // one save.
    const DB_PlayerGameData::SaveScope oneSave;
    // Takes off the owned records, not the copies: changing a copy would leave the inventory's
    // piece worn. This comes before the new piece is added, which may need the freed place.
    if (UIManagerMainCharacter* screen = uiMainCharacter())
        for (const auto& item : *owned)
            if (item->iItemEquiped != DB_Item::UNEQUIPED) screen->EquipmentItemUnEquip(item);
    // The new piece is added only once the removal has succeeded, so it is never given without its
    // price.
    if (!profile.SubEquipmentItem(materials)) return false;
    profile.AddEquipmentItemFromGetting(fused);
    return true;
}

void PopUpMainCharacterEquipmentMix::ShowFusionError() {
    // The dialog can outlast the panel, so it holds a link that is checked when OK is pressed. A
    // hidden panel has already torn itself down and builds anew when shown.
    DB_PlayerGameData::ShowEquipmentErrorDialog([self = engine::Ref<PopUpMainCharacterEquipmentMix>(this)] {
        PopUpMainCharacterEquipmentMix* mix = self.get();
        if (!mix || !mix->gameObject().activeInHierarchy()) return;
        // Stopped first, so that no earlier fusion goes on behind the fresh selection view.
        mix->StopCoroutine(mix->finishing_);
        mix->EquipmentItemMixExit();
    });
}
