#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "chapters/Chapter.h"
#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "lobby/UI_Controller.h"
#include "run/BattleMain.h"

// The run checkpoint as the battle writes and reads it.

namespace {

using Q = QVConfig;

// The checkpoint's keys by the type they are stored as, for the copy kept aside.
constexpr std::string_view INT_KEYS[] = {
    Q::USER_GAME_IS_PLAYING_STAGE,        Q::USER_GAME_IS_PLAYING_LEVEL,
    Q::USER_GAME_IS_PLAYING_HP,           Q::USER_GAME_IS_PLAYING_SHIELD_POINT,
    Q::USER_GAME_IS_PLAYING_RESURRECTION, Q::USER_GAME_IS_PLAYING_SKILL_RESURRECTION,
    Q::LEVEL_UP_AVAIALBLE_SKILL_CNT,
};
constexpr std::string_view TEXT_KEYS[] = {Q::USER_GAME_IS_PLAYING_ACHIVEITEM,
                                          Q::USER_GAME_IS_PLAYING_LEARN_SKILL};

std::string Backup(std::string_view key) {
    return std::string(key) + std::string(DB_PlayerGameData::CHECKPOINT_BACKUP_SUFFIX);
}

}  // namespace

float BattleMain::getHeroShieldPoint() {
    if (heroShieldPoint_ == -1) {
        heroShieldPoint_ =
            static_cast<float>(DB_PlayerGameData::Ins().GetPrefInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT, 0));
    }
    return heroShieldPoint_;
}

void BattleMain::setHeroShieldPoint(float value) {
    getHeroShieldPoint();
    const int32_t points = std::isfinite(value) ? TruncatedInt32(value) : 0;
    DB_PlayerGameData::Ins().SetPrefInt(Q::USER_GAME_IS_PLAYING_SHIELD_POINT, points);
    heroShieldPoint_ = value;
}

void BattleMain::GameDataTempSave() {
    DB_PlayerGameData::Ins().SavePlayingData(false);
}

void BattleMain::GameDataTempLoad() {
    DB_PlayerGameData::Ins().LoadPlayingData(3, false);
}

void BattleMain::OnApplicationFocus(bool hasFocus) {
    if (!DB_PlayerGameData::isLoaded) return;
    if (!hasFocus) {
        GameDataTempSave();
        return;
    }
    if (UI_Controller* ui = UI_Controller::Ins()) ui->ShowProgressBar(0.5f);
    GameDataTempLoad();
}

void BattleMain::WriteFreshCheckpoint() {
    // A result left open when the app ended keeps the last run's checkpoint in
    // the store, and keys that are merely absent read as 0 (no HP, level 0): so
    // the new run's own values are written, whole, as one save, before the
    // run flag offers a continue. The stage is written last: the save above
    // never lowers a stored one.
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    DB_PlayerGameData::SaveScope scope;
    setHeroShieldPoint(0);
    GameDataTempSave();
    profile.SetPrefInt(Q::USER_GAME_IS_PLAYING_STAGE, 0);
}

bool BattleMain::IsStoredStageValid(int32_t stage) {
    const int32_t totalStage = DB_Chapter::Ins().SelectedChapter().totlaStageCnt;
    if (stage >= 0 && stage < totalStage) return true;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    {
        DB_PlayerGameData::SaveScope scope;
        for (std::string_view key : INT_KEYS) profile.SetPrefInt(Backup(key), profile.GetPrefInt(key, 0));
        for (std::string_view key : TEXT_KEYS)
            profile.SetPrefString(Backup(key), profile.GetPrefString(key, ""));
        profile.SetPrefFloat(Backup(Q::USER_GAME_IS_PLAYING_EXP),
                             profile.GetPrefFloat(Q::USER_GAME_IS_PLAYING_EXP, 0));
    }
    engine::DiagnosticLog::error(engine::DiagnosticLog::line(
        "BattleMain", "BattleStart",
        "stored stage " + std::to_string(stage) + " lies outside rooms 0 to " +
            std::to_string(totalStage - 1) +
            ": the checkpoint is kept under its backup keys and the run starts fresh at 0"));
    return false;
}
