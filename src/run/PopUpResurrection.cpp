#include "run/PopUpResurrection.h"

#include "characters/SC_Hero.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "run/BattleMain.h"

static const auto kResurrectionData = engine::data::ComponentClass<PopUpResurrection>("PopUpResurrection");

void PopUpResurrection::Show() {
    gameObject().SetActive(true);
    ++shownCount;
}

void PopUpResurrection::Resurrection(int32_t resurrectionType) {
    if (resurrectionType == RESURRECTION_TYPE_FREE) DB_PlayerGameData::Ins().subResurrectionFreeCount(1);
    BattleMain* battle = BattleMain::Ins();
    if (SC_Hero* hero = battle ? battle->scHero.get() : nullptr) hero->Revive(resurrectionType);
    gameObject().SetActive(false);
}

void PopUpResurrection::Exit() {
    if (BattleMain* battle = BattleMain::Ins()) battle->GameOver();
    gameObject().SetActive(false);
}
