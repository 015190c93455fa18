#include <cmath>
#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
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
    const float whole = std::isfinite(value) ? std::trunc(value) : 0.0f;
    const int32_t points = whole >= 2147483647.0f    ? INT32_MAX
                           : whole <= -2147483648.0f ? INT32_MIN
                                                     : static_cast<int32_t>(whole);
    DB_PlayerGameData::Ins().SetPrefInt(QVConfig::USER_GAME_IS_PLAYING_SHIELD_POINT, points);
}

void BattleMain::ShowHpLable(bool /*isDamage*/) {
    ++hpLabelRefreshes;
}

void BattleMain::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus && DB_PlayerGameData::isLoaded) DB_PlayerGameData::Ins().SavePlayingData(false);
}
