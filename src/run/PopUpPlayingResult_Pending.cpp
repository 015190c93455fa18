// The pending result: the experience and loot of a result that is showing,
// kept in the profile until its grant, so that neither an application ended
// while it shows nor one ended half-way through the grant loses or doubles it.
#include <optional>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "core/AcheiveItem_Json.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "run/PopUpPlayingResult.h"

namespace {

using P = DB_PlayerGameData;
using Popup = PopUpPlayingResult;

void Report(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("PopUpPlayingResult", action, details));
}

// The stored loot, or nothing when the text is not a list: the text is then
// kept under its backup family and reported, never overwritten.
std::optional<std::vector<AcheiveItem>> ReadStoredLoot(std::string_view action) {
    P& profile = P::Ins();
    const std::string text = profile.GetPrefString(Popup::KEY_RESULT_LIST, "");
    std::vector<AcheiveItem> loot;
    if (text.empty()) return loot;
    std::string error;
    const auto list = AcheiveItem_Json::ListFromJson(text, &error);
    if (!list) {
        const std::string kept = profile.BackUpPrefString(
            std::string(Popup::KEY_RESULT_LIST) + std::string(P::CHECKPOINT_BACKUP_SUFFIX), text);
        Report(action, "the stored loot does not read (" + error + "); kept under \"" + kept + "\"");
        return std::nullopt;
    }
    for (const AcheiveItem_Json& item : *list) loot.emplace_back(item);
    return loot;
}

}  // namespace

bool PopUpPlayingResult::IsShowingResult() const {
    return acheiveItemList && !isClosing_ && gameObject().activeInHierarchy();
}

void PopUpPlayingResult::StorePendingResult() {
    if (!acheiveItemList) return;
    std::vector<AcheiveItem_Json> loot;
    loot.reserve(acheiveItemList->size());
    for (const AcheiveItem& item : *acheiveItemList) loot.push_back(item.ToJson());
    P& profile = P::Ins();
    P::SaveScope scope;
    profile.SetPrefLong(KEY_RESULT_PLUS_EXP, resultPlusExp);
    profile.SetPrefString(KEY_RESULT_LIST, AcheiveItem_Json::ListToJson(loot));
}

void PopUpPlayingResult::GrantResult(int64_t exp, const std::vector<AcheiveItem>& loot) {
    P& profile = P::Ins();
    profile.plusUserGameAutoSaveCount(1);
    profile.plusUser_Exp(exp);
    DB_Item::Acheive_Completed(loot, false, true, false);
    profile.DeletePref(KEY_RESULT_PLUS_EXP);
    profile.DeletePref(KEY_RESULT_LIST);
}

bool PopUpPlayingResult::GrantPendingResult() {
    P& profile = P::Ins();
    engine::PreferencesStore& store = P::ProfileStore();
    if (!store.hasKey(P::AccountKey(KEY_RESULT_PLUS_EXP)) && !store.hasKey(P::AccountKey(KEY_RESULT_LIST)))
        return false;
    int64_t exp = profile.GetPrefLong(KEY_RESULT_PLUS_EXP, 0);
    if (exp < 0) {
        Report("GrantPendingResult",
               "stored experience " + std::to_string(exp) + " is negative; none granted");
        exp = 0;
    }
    // A loot text that does not read grants the experience alone; its copy stays.
    const std::vector<AcheiveItem> loot =
        ReadStoredLoot("GrantPendingResult").value_or(std::vector<AcheiveItem>{});
    P::SaveScope scope;
    profile.ClearPlayingData(false);
    GrantResult(exp, loot);
    return true;
}

void PopUpPlayingResult::OnApplicationFocus(bool hasFocus) {
    if (!P::isLoaded || !IsShowingResult()) return;
    if (!hasFocus) {
        StorePendingResult();
        return;
    }
    resultPlusExp = P::Ins().GetPrefLong(KEY_RESULT_PLUS_EXP, 0);
    // The list stays the battle's own, so a pickup landing later still joins it;
    // a stored copy that does not read leaves the list in memory as it is.
    if (auto loot = ReadStoredLoot("OnApplicationFocus")) *acheiveItemList = std::move(*loot);
}
