#include "enemies/Monster.h"

#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"

void Monster::Dead() {
    Character::Dead();
    BattleMain* battle = BattleMain::Ins();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    if (!chain) return;
    if (StageController* room = chain->GetStage(chain->nowStage)) room->SubEnemyCount(this);
}
