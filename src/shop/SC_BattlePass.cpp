/*
 * Shows one level of the battle pass on its free and paid track and carries out the claim of
 * either. Init picks the marks from the profile's purchase, level and claimed levels, and
 * CreateReward keeps a copy of each reward and builds its cell. BattlePassGet grants from those
 * copies, so it needs an Init before it. Progress is one claimed level per track, raised by one
 * with a claim, so Init offers the button only on the row right after the last claimed one.
 */
#include "shop/SC_BattlePass.h"

#include <algorithm>
#include <memory>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/input/TouchArea.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_Equipment.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVManagerSound.h"
#include "server/QVServerAction.h"
#include "shop/PopupBattlePass.h"

namespace {

using Row = SC_BattlePass;
using D = DB_Item;

const auto kSC_BattlePassData =
    engine::data::ComponentClass<Row>("SC_BattlePass")
        .required("Obj_Free_Lock", &Row::Obj_Free_Lock)
        .required("Obj_Free_Get", &Row::Obj_Free_Get)
        .required("Obj_Free_Check", &Row::Obj_Free_Check)
        .required("Obj_BattlePass_Lock", &Row::Obj_BattlePass_Lock)
        .required("Obj_BattlePass_Get", &Row::Obj_BattlePass_Get)
        .required("Obj_BattlePass_Check", &Row::Obj_BattlePass_Check)
        .required("Label_Free_Get", &Row::Label_Free_Get)
        .required("Label_BattlePass_Get", &Row::Label_BattlePass_Get)
        .required("Label_BattlePass_Target_Level", &Row::Label_BattlePass_Target_Level)
        .required("Trs_Free", &Row::Trs_Free)
        .required("Trs_BattlePass", &Row::Trs_BattlePass)
        .handler("BattlePassGet", &Row::BattlePassGet);

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The lobby's battle-pass popup, whose rows these are.
PopupBattlePass* LobbyPopup() {
    // Null while there is no character screen or it has no popup, so callers check before use.
    UIManagerMainCharacter* character = UIManagerMainCharacter::Ins();
    return character ? character->popupBattlePass.get() : nullptr;
}

// The first two children of the paid track's claim mark: its button and caption,
// which the mark shows only once the pass is bought.
void ShowClaimButton(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (!mark) return;
    const auto& children = mark->children();
    // The limit keeps a mark with fewer than two children within bounds. Children after the second
    // keep their state.
    for (size_t i = 0; i < std::min<size_t>(2, children.size()); ++i) children[i]->SetActive(on);
}

constexpr bool IsRandomEquipmentCode(int32_t code) {
    // Accepts the offsets 0 to 7, 100 to 107, 200 to 207 and 300 to 307. Offset 8 fails on the
    // remainder, 400 on the range, and a code below the base on the sign.
    const int32_t offset = code - D::EQUIPMENT_CODE_BASE;
    return offset >= 0 && offset < 400 && offset % 100 <= 7;
}

}  // namespace

bool SC_BattlePass::IsGoodsCell(int32_t itemCode) {
    // CreateReward asks this before it tests the equipment range. The random equipment codes lie
    // inside that range too and would otherwise be built as a particular piece of equipment.
    switch (itemCode) {
        case D::ITEM_TYPE_COIN:
        case D::ITEM_TYPE_GEM:
        case D::ITEM_TYPE_GEM_PIECE:
        case D::ITEM_TYPE_RESURRECTION_KIT:
        case D::ITEM_TYPE_RANDOM_SCROLL_PIECE:
        case D::ITEM_TYPE_ACTIONPOINT:
        case D::ITEM_TYPE_SILVER_KEY:
        case D::ITEM_TYPE_GOLD_KEY:
        case D::ITEM_TYPE_SILVER_KEY_PIECE:
        case D::ITEM_TYPE_ALL_RANDOM_SCROLL:
            return true;
        default:
            return (itemCode >= D::ITEM_TYPE_SCROLL_WEAPON && itemCode <= D::ITEM_TYPE_SCROLL_SUB_WEAPON) ||
                   IsRandomEquipmentCode(itemCode);
    }
}

bool SC_BattlePass::IsHighlightedGoods(int32_t itemCode) {
    return itemCode == D::ITEM_TYPE_GEM || itemCode == D::ITEM_TYPE_GOLD_KEY ||
           (itemCode >= D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE &&
            itemCode <= D::ITEM_TYPE_RANDOM_EPIC_SUB_WEAPON_CODE);
}

std::shared_ptr<SC_EquipmentItem> SC_BattlePass::EquipmentOfCode(int32_t itemCode) {
    // The code's digits carry the parts: the last is the slot, the tens digit the index, and the
    // hundreds digit of the offset from the base the grade. A code ending in 35 gives slot 5 and
    // index 3; an offset of 235 gives grade 2, while an offset of 35 gives 0, raised to 1 below.
    const int32_t slot = itemCode % 10;
    const int32_t grade = ((itemCode - D::EQUIPMENT_CODE_BASE) % 1000) / 100;
    const int32_t index = ((itemCode - 19900) % 100) / 10;
    // The owned-equipment record counts grades from 1; the basic run items' grade
    // digit 0 shows as the lowest grade.
    return std::make_shared<SC_EquipmentItem>(
        D::UNEQUIPED, static_cast<int32_t>(D::EquipmentKindOfSlot(slot)), std::max(grade, 1), index, 1);
}

void SC_BattlePass::Init(int32_t _targetLevel, const std::optional<AcheiveItem>& _freeAcheiveItemList,
                         const std::optional<AcheiveItem>& _paidAcheiveItemList) {
    targetLevel = _targetLevel;
    if (Label_BattlePass_Target_Level)
        Label_BattlePass_Target_Level->text = "[b]" + std::to_string(targetLevel);
    const TD& td = TD::Ins();
    if (Label_Free_Get) Label_Free_Get->text = td.RECEIVE;
    if (Label_BattlePass_Get) Label_BattlePass_Get->text = td.RECEIVE;
    // All six marks start hidden, because the branches below mostly switch marks on. Without this
    // a second Init would leave the old state showing beside the new one.
    for (const auto* mark : {&Obj_Free_Lock, &Obj_Free_Get, &Obj_Free_Check, &Obj_BattlePass_Lock,
                             &Obj_BattlePass_Get, &Obj_BattlePass_Check})
        SetActive(*mark, false);

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    if (profile.getBattlePassBuy() == QVConfig::BATTLE_PASS_DONT_PURCHASED) {
        // A pass not yet bought shows the claim mark without its button and caption, together with
        // the lock. BattlePassGet answers a paid claim in this state with the purchase popup.
        SetActive(Obj_BattlePass_Get, true);
        ShowClaimButton(Obj_BattlePass_Get, false);
        SetActive(Obj_BattlePass_Lock, true);
    } else {
        ShowClaimButton(Obj_BattlePass_Get, true);
    }

    // With pass level 5 and level 3 claimed last, row 3 shows the check, row 4 the claim button,
    // row 5 neither of them and row 6 the lock.
    if (profile.getBattlePassLevel() < targetLevel) {
        SetActive(Obj_Free_Lock, true);
        SetActive(Obj_BattlePass_Lock, true);
    } else {
        const int32_t freeClaimed = profile.getBattlePassFreeGetRewardedLevel();
        if (targetLevel == freeClaimed + 1)
            SetActive(Obj_Free_Get, true);
        else if (freeClaimed >= targetLevel)
            SetActive(Obj_Free_Check, true);
        // The paid track keeps its own claimed level, so the two tracks can stand at different
        // rows.
        const int32_t paidClaimed = profile.getBattlePassPaidGetRewardedLevel();
        if (targetLevel == paidClaimed + 1)
            SetActive(Obj_BattlePass_Get, true);
        else if (paidClaimed >= targetLevel)
            SetActive(Obj_BattlePass_Check, true);
    }

    CreateReward(_freeAcheiveItemList, true);
    CreateReward(_paidAcheiveItemList, false);
}

engine::GameObject* SC_BattlePass::MakeCell(std::string_view templatePath, bool isFree) {
    engine::GameObject* parent = (isFree ? Trs_Free : Trs_BattlePass).get();
    // Null when the track has no parent or the template gives no object; CreateReward then leaves
    // its reference empty and a later Init tries again.
    if (!parent) return nullptr;
    engine::GameObject* cell = scene().Instantiate(templatePath, parent);
    if (!cell) return nullptr;
    // A reward shown here is not a cell to open.
    for (engine::TouchArea* area : cell->GetComponentsInChildren<engine::TouchArea>(true))
        area->setEnabled(false);
    return cell;
}

void SC_BattlePass::CreateReward(const std::optional<AcheiveItem>& acheiveItem, bool isFree) {
    std::vector<AcheiveItem>& list = isFree ? freeAcheiveItemList : paidAcheiveItemList;
    // Emptied even when no reward is given, so a claim cannot grant what an earlier Init left
    // behind.
    list.clear();
    if (!acheiveItem) return;
    // The row keeps its own clone, which BattlePassGet grants later.
    list.push_back(acheiveItem->Clone());
    const int32_t code = acheiveItem->acheiveItemSubType;
    if (IsGoodsCell(code)) {
        engine::Ref<SC_EtcItem>& goods = isFree ? rewardFreeItem : rewardPaidItem;
        // A goods cell that exists is kept as it is, so a repeated Init does not put a second one
        // under the same parent. An equipment cell is kept as well, but filled again.
        if (goods) return;
        engine::GameObject* cell = MakeCell(QVConfig::URL_ETC_ITEM_SLOT, isFree);
        goods = cell ? cell->GetComponent<SC_EtcItem>() : nullptr;
        // The highlight is for the paid track alone; the same goods on the free track go without
        // it.
        if (goods) goods->Init(D::getItemEtc(code), acheiveItem->value, !isFree && IsHighlightedGoods(code));
    } else if (code >= D::EQUIPMENT_CODE_BASE && code < D::EQUIPMENT_CODE_BASE + 1000) {
        engine::Ref<SC_Equipment>& equipment = isFree ? rewardFreeEquipemnt : rewardPaidEquipemnt;
        if (!equipment) {
            engine::GameObject* cell = MakeCell(QVConfig::URL_INVENTORY_ITEM_SLOT, isFree);
            equipment = cell ? cell->GetComponent<SC_Equipment>() : nullptr;
        }
        // The flag turns true at offset 400, so grade digits 0 to 3 give false and 4 to 9 give
        // true.
        if (equipment) equipment->Init(EquipmentOfCode(code), (code - D::EQUIPMENT_CODE_BASE) % 1000 >= 400);
    }
}

void SC_BattlePass::RefreshChapterPanel() {
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
}

void SC_BattlePass::BattlePassGet(int32_t getStatus) {
    // Both gates come before any flag, mark or level is touched, so a press refused here can
    // simply be repeated.
    if (QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_DISCONNECTED) {
        SC_ErrorMessage::Ins().Show(TD::Ins().NETWORK_ERROR_RETRY, MESSAGE_SECONDS);
        return;
    }
    if (QVServerAction::Ins().IsCheckServerValidationFailed(true)) return;

    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    // The claimed level and its goods become durable together.
    DB_PlayerGameData::SaveScope oneSave;
    std::vector<AcheiveItem> reward;
    if (getStatus == freeBattlePass) {
        // A second press on the track ends here, before it could raise the level or grant the
        // goods again.
        if (isPressFree) return;
        isPressFree = true;
        const int32_t claimed = profile.getBattlePassFreeGetRewardedLevel();
        // The level is already claimed, so nothing is granted and only the chapter panel is
        // brought up to date.
        if (claimed >= targetLevel) {
            RefreshChapterPanel();
            return;
        }
        SetActive(Obj_Free_Get, false);
        SetActive(Obj_Free_Check, true);
        // For the row that offers the button, claimed + 1 equals targetLevel, since Init shows it
        // under just that condition.
        profile.setBattlePassFreeGetRewardedLevel(claimed + 1);
        // Copied before BattlePassReset is called: an Init of this row empties the member list,
        // and the goods are granted only afterwards.
        reward = freeAcheiveItemList;
    } else if (getStatus == paidBattlePass) {
        if (isPressPaid) return;
        // Tested before isPressPaid is set, so a press that merely opens the purchase popup does
        // not use up the row's paid claim.
        if (profile.getBattlePassBuy() == QVConfig::BATTLE_PASS_DONT_PURCHASED) {
            if (PopupBattlePass* popup = LobbyPopup()) popup->PressBallePassPopup();
            return;
        }
        isPressPaid = true;
        const int32_t claimed = profile.getBattlePassPaidGetRewardedLevel();
        if (claimed >= targetLevel) {
            RefreshChapterPanel();
            return;
        }
        SetActive(Obj_BattlePass_Get, false);
        SetActive(Obj_BattlePass_Check, true);
        profile.setBattlePassPaidGetRewardedLevel(claimed + 1);
        reward = paidAcheiveItemList;
    } else {
        // A status that names neither track changes no level and grants nothing.
        RefreshChapterPanel();
        return;
    }
    if (PopupBattlePass* popup = LobbyPopup()) popup->BattlePassReset();
    // Still within the life of oneSave, which ends when the function returns, so the raised level
    // and the goods fall into the same save.
    DB_Item::Acheive_Completed(reward, false, true, false);
    QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_CONGRATULATION);
    RefreshChapterPanel();
}
