// The reward grant: the one place where reward records become player property.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "engine/RandomSource.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "shop/UIManagerMainShop.h"

namespace {

using Profile = DB_PlayerGameData;
using Equipment = std::vector<std::shared_ptr<SC_EquipmentItem>>;
constexpr int32_t SCROLL_KINDS = 7;

// The plus setter of every goods code that is simply added.
void (Profile::*PlusOf(int32_t code))(int32_t) {
    switch (code) {
        case DB_Item::ITEM_TYPE_COIN:
            return &Profile::plusCoin;
        case DB_Item::ITEM_TYPE_GEM_PIECE:
            return &Profile::plusGemPiece;
        case DB_Item::ITEM_TYPE_RESURRECTION_KIT:
            return &Profile::plusResurectionKit;
        case DB_Item::ITEM_TYPE_SCROLL_WEAPON:
            return &Profile::plusUser_Scroll_Weapon;
        case DB_Item::ITEM_TYPE_SCROLL_ARMOR:
            return &Profile::plusUser_Scroll_Armor;
        case DB_Item::ITEM_TYPE_SCROLL_RING:
            return &Profile::plusUser_Scroll_Ring;
        case DB_Item::ITEM_TYPE_SCROLL_HELMET:
            return &Profile::plusUser_Scroll_Helmet;
        case DB_Item::ITEM_TYPE_SCROLL_BRACELET:
            return &Profile::plusUser_Scroll_Bracelet;
        case DB_Item::ITEM_TYPE_SCROLL_NECKLACE:
            return &Profile::plusUser_Scroll_Necklace;
        case DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON:
            return &Profile::plusUser_Scroll_Sub_Weapon;
        case DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE:
            return &Profile::plusUserRandomScrollPiece;
        case DB_Item::ITEM_TYPE_ACTIONPOINT:
            return &Profile::plusActionPoint;
        case DB_Item::ITEM_TYPE_SILVER_KEY:
            return &Profile::plusSilverKey;
        case DB_Item::ITEM_TYPE_SILVER_KEY_PIECE:
            return &Profile::plusSilverKeyPiece;
        case DB_Item::ITEM_TYPE_GOLD_KEY:
            return &Profile::plusGoldKey;
        default:
            return nullptr;
    }
}

bool IsEquipmentKind(int32_t value) {
    return value >= static_cast<int32_t>(DB_Item::ITEM_TYPE_EQUIPMENT::WEAPON) &&
           value <= static_cast<int32_t>(DB_Item::ITEM_TYPE_EQUIPMENT::SUB_WEAPON);
}

bool IsBasicRunItem(int32_t code) {
    return DB_Item::IsEquipmentCode(code) && DB_Item::EquipmentCodeGrade(code) == 0 &&
           DB_Item::EquipmentCodeIndex(code) >= 1 && DB_Item::EquipmentCodeSlot(code) >= 1;
}

// A random index or a random kind: resolved by the gacha draws, which read the
// grade digit as the 0-based grade it names.
bool IsRandomEquipmentCode(int32_t code) {
    return DB_Item::IsEquipmentCode(code) &&
           (DB_Item::EquipmentCodeIndex(code) == 0 || DB_Item::EquipmentCodeSlot(code) == 0);
}

void ReportNothingGranted(const AcheiveItem& entry, const char* why) {
    engine::DiagnosticLog::error("[ DB_Item ] -> Acheive_Completed - code " +
                                 std::to_string(entry.acheiveItemSubType) + " amount " +
                                 std::to_string(entry.value) + " grants nothing: " + why);
}

void Keep(Equipment& acquired, std::shared_ptr<SC_EquipmentItem> item) {
    if (item) acquired.push_back(std::move(item));
}

// What one grant may still draw once per unit.
struct DrawBudget {
    int32_t scrolls = DB_Item::MAX_SCROLL_DRAWS_PER_GRANT;
    int32_t items = DB_Item::MAX_ITEM_DRAWS_PER_GRANT;
};

// The units of an entry that are drawn: its amount, or what the grant has left of
// the bound, the rest being reported.
int32_t UnitsToDraw(const AcheiveItem& entry, int32_t& left, int32_t bound) {
    const int32_t units = std::min(entry.value, left);
    left -= units;
    if (units < entry.value) {
        engine::DiagnosticLog::error("[ DB_Item ] -> Acheive_Completed - code " +
                                     std::to_string(entry.acheiveItemSubType) + " amount " +
                                     std::to_string(entry.value) + ": " + std::to_string(units) + " drawn, " +
                                     std::to_string(entry.value - units) + " over the bound of " +
                                     std::to_string(bound) + " per grant not drawn");
    }
    return units;
}

void PlusScroll(Profile& profile, int32_t slotIndex, int32_t amount) {
    // A slot outside the seven has no scroll to add to.
    if (auto plus = PlusOf(DB_Item::ITEM_TYPE_SCROLL_WEAPON + slotIndex)) (profile.*plus)(amount);
}

// Grants one goods entry of the grant list (by position: rules append to the list).
void GrantGoods(std::vector<AcheiveItem>& grant, size_t position, Equipment& acquired, DrawBudget& budget) {
    const AcheiveItem entry = grant[position];
    const int32_t code = entry.acheiveItemSubType;
    const int32_t amount = entry.value;
    // A reward never takes: a negative amount would run the plus setters backwards.
    if (amount < 0) {
        ReportNothingGranted(entry, "negative amount");
        return;
    }
    Profile& profile = Profile::Ins();

    if (auto plus = PlusOf(code)) {
        (profile.*plus)(amount);
        return;
    }
    switch (code) {
        case DB_Item::ITEM_TYPE_GEM: {
            profile.plusGem(amount);
            // A locked shop opens its boxes once the player can pay the cheapest one.
            UIManagerMain* lobby = UIManagerMain::Ins();
            if (lobby && lobby->isShopLock && profile.getGem() >= QVConfig::ITEM_GACHA_NORMAL_PRICE)
                if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) shop->Init();
            return;
        }
        case DB_Item::ITEM_TYPE_TARGET_RANDOM_SCROLL: {
            const int32_t k = engine::GeneralRandom().nextInt(0, SCROLL_KINDS);
            grant[position].acheiveItemSubType =
                DB_Item::ITEM_TYPE_SCROLL_WEAPON + k;  // the popup shows the scroll
            PlusScroll(profile, k, amount);
            return;
        }
        case DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL: {
            std::array<int32_t, SCROLL_KINDS> counts{};
            const int32_t units = UnitsToDraw(entry, budget.scrolls, DB_Item::MAX_SCROLL_DRAWS_PER_GRANT);
            for (int32_t unit = 0; unit < units; ++unit)
                ++counts[engine::GeneralRandom().nextInt(0, SCROLL_KINDS)];
            for (int32_t k = 0; k < SCROLL_KINDS; ++k)
                if (counts[k] >= 1)
                    grant.emplace_back(DB_Item::ITEM_TYPE_OLD_ACHIVEMENT,
                                       DB_Item::ITEM_TYPE_SCROLL_WEAPON + k, counts[k]);
            return;
        }
        case DB_Item::ITEM_TYPE_ALL_SCROLL:
            for (int32_t k = 0; k < SCROLL_KINDS; ++k) PlusScroll(profile, k, amount);
            return;
        case DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM:
        case DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM: {
            const int32_t units = UnitsToDraw(entry, budget.items, DB_Item::MAX_ITEM_DRAWS_PER_GRANT);
            for (int32_t unit = 0; unit < units; ++unit) Keep(acquired, OS_Support::GetGachaItem(code, true));
            return;
        }
        default:
            break;
    }

    if (IsEquipmentKind(code)) {
        // The amount packs the 1-based grade in its tens and the 1-based item in its units.
        const int32_t grade = amount / 10;
        const int32_t item = amount % 10;
        const int32_t slot = code - 99999;
        if (grade < 1 || grade > DB_Item::ITEM_TYPE_EQUIPMENT_GRADE_MAX + 1 || item < 1 ||
            item > DB_Item::EquipmentCountOfSlot(slot)) {
            ReportNothingGranted(entry, "no such item of the kind");
            return;
        }
        Keep(acquired, OS_Support::GetEquipmentItem(code, grade, item, true));
        return;
    }
    if (code < DB_Item::EQUIPMENT_CODE_BASE || code >= DB_Item::EQUIPMENT_CODE_BASE + 1000) return;  // no row
    if (!DB_Item::IsEquipmentCode(code)) {
        ReportNothingGranted(entry, "its digits name no item");
        return;
    }
    if (IsBasicRunItem(code) || IsRandomEquipmentCode(code)) {
        const int32_t units = UnitsToDraw(entry, budget.items, DB_Item::MAX_ITEM_DRAWS_PER_GRANT);
        for (int32_t unit = 0; unit < units; ++unit) Keep(acquired, OS_Support::GetGachaItem(code, true));
        return;
    }
    // A specific item made directly takes its grade digit as the 1-based grade.
    const int32_t slot = DB_Item::EquipmentCodeSlot(code);
    Keep(acquired, profile.AddEquipmentItemFromGetting(
                       0, static_cast<int32_t>(DB_Item::EquipmentKindOfSlot(slot)),
                       DB_Item::EquipmentCodeGrade(code), DB_Item::EquipmentCodeIndex(code), 1, true));
}

}  // namespace

void DB_Item::Acheive_Completed(const std::vector<AcheiveItem>& _acheiveItemList, bool isTouch,
                                bool popUpActive, bool isCashItem) {
    Equipment acquired;
    std::vector<AcheiveItem> grant;
    grant.reserve(_acheiveItemList.size());
    for (const AcheiveItem& item : _acheiveItemList) grant.push_back(item.Clone());

    // The length is read afresh at every step: the all-random scroll appends entries.
    DrawBudget budget;
    for (size_t position = 0; position < grant.size(); ++position) {
        const int32_t kind = grant[position].acheiveItemType;
        if (IsEquipmentKind(kind) || kind == ITEM_TYPE_ETC) continue;
        if (kind != ITEM_TYPE_OLD_ACHIVEMENT) {
            if (OS_Support::LOG_DB) engine::DiagnosticLog::error("Purchase_Completed Non Item");
            continue;
        }
        GrantGoods(grant, position, acquired, budget);
    }

    if (UIManagerMainShop* shop = UIManagerMainShop::Ins()) shop->Piece_LC();
    if (!popUpActive) return;
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins())
        if (PopUpAcheiveItem* popup = character->popUpAcheiveItemList.get())
            popup->ShowPopUp(grant, acquired, true, isTouch, isCashItem);
}
