#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "characters/Hero.h"
#include "core/DB_Equipment_Json.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/DiagnosticLog.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"

// Which weapon the hero fights with. The run's equipment snapshot is profile
// text that a cloud restore may replace, so it is read as untrusted: whatever
// does not name a weapon of the catalogue leaves the weapon as it was, with one
// log line, and the text itself is never touched here (the final stats keep an
// unreadable one aside).

namespace {

using Kind = DB_Item::ITEM_TYPE_EQUIPMENT;

void Report(const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("Hero", "LoadWeaponType", details));
}

bool IsWeapon(WEAPON_TYPE w) {
    const auto i = static_cast<int32_t>(w);
    return i >= 0 && i < Hero::WEAPON_COUNT;
}

// The weapon kind of an owned item; nullopt for one without a weapon record.
std::optional<WEAPON_TYPE> WeaponOf(const SC_EquipmentItem* item) {
    if (!item || !item->getEquipmentWeapon() || !IsWeapon(item->getEquipmentWeapon()->weaponType))
        return std::nullopt;
    return item->getEquipmentWeapon()->weaponType;
}

bool InRange(const DB_Equipment_Json& weapon) {
    return weapon.T == static_cast<int32_t>(Kind::WEAPON) && weapon.G >= 0 &&
           weapon.G < static_cast<int32_t>(DB_Item::GRADE_MAX_LEVEL.size()) && weapon.C >= 0 &&
           weapon.C < DB_Item::ITEM_EQUIPMENT_WEAPON_TYPE_COUNT;
}

}  // namespace

void Hero::LoadWeaponType() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const std::string text = profile.GetPrefString(QVConfig::USER_GAME_IS_PLAYING_EQUIPMENT_ITEM,
                                                   QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA);
    if (text == QVConfig::DB_PLAY_GAME_EQUIPEMNT_DATA) {
        UIManagerMainCharacter* screen = UIManagerMainCharacter::Ins();
        const SC_Equipment* cell = screen ? screen->Equip_Weapon.get() : nullptr;
        _weaponType = WeaponOf(cell ? cell->equipmentItem.get() : nullptr).value_or(WEAPON_TYPE::NUCKLE);
        return;
    }

    std::string error;
    const std::optional<std::vector<DB_Equipment_Json>> records = DB_Equipment_Json::ParseList(text, &error);
    if (!records) {
        Report("snapshot unreadable, weapon kept: " + error);
        return;
    }
    if (records->empty()) {
        Report("snapshot lists no weapon entry, weapon kept");
        return;
    }
    const DB_Equipment_Json& weapon = records->front();
    if (weapon.E == -1) return;  // an empty weapon slot
    if (!InRange(weapon)) {
        Report("snapshot weapon entry out of range, weapon kept");
        return;
    }
    const std::shared_ptr<SC_EquipmentItem> item = profile.MakeInventoryItem(weapon, false, false);
    const std::optional<WEAPON_TYPE> kind = WeaponOf(item.get());
    if (!kind) {
        Report("snapshot weapon entry names no weapon of the catalogue, weapon kept");
        return;
    }
    _weaponType = *kind;
}
