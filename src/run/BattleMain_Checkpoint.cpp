#include <cmath>
#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "run/BattleMain.h"

float BattleMain::getHeroShieldPoint() {
    if (heroShieldPoint_ == -1) {
        heroShieldPoint_ = static_cast<float>(
            DB_PlayerGameData::Ins().GetPrefInt(QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT, 0));
    }
    return heroShieldPoint_;
}

void BattleMain::setHeroShieldPoint(float value) {
    heroShieldPoint_ = value;
    const int32_t points = std::isfinite(value) ? TruncatedInt32(value) : 0;
    DB_PlayerGameData::Ins().SetPrefInt(QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT, points);
}

void BattleMain::ShowHpLable(bool /*isDamage*/) {
    ++hpLabelRefreshes;
}

void BattleMain::GameDataTempSave() {
    DB_PlayerGameData::Ins().SavePlayingData(false);
}

void BattleMain::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && DB_PlayerGameData::isLoaded) GameDataTempSave();
}
