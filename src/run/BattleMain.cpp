#include "run/BattleMain.h"

#include "core/DB_PlayerGameData.h"

BattleMain* BattleMain::Ins() {
    static engine::Ref<BattleMain> cached;
    if (!cached) cached = DB_PlayerGameData::Ins().BM;
    return cached.get();
}

void BattleMain::HP_Label_Controller(float x, float y, float z, int32_t value, bool isCritical, bool isDamage,
                                     bool isInstantKill) {
    hpLabelRequests.push_back({{x, y, z}, value, isCritical, isDamage, isInstantKill});
}
