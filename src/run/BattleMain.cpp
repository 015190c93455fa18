#include "run/BattleMain.h"

#include "core/DB_PlayerGameData.h"

BattleMain* BattleMain::Ins() {
    static engine::Ref<BattleMain> cached;
    if (!cached) cached = DB_PlayerGameData::Ins().BM;
    return cached.get();
}

void BattleMain::ShowBossHpLabel(const Stat& /*targetStat*/, bool /*isDamage*/) {
    ++bossHpLabelRefreshes;
}

void BattleMain::GameOver() {
    ++gameOverRequests;
}
