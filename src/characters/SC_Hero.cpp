#include "characters/SC_Hero.h"

#include <string>

#include "characters/CharacterData.h"
#include "engine/ui/UILabel.h"
#include "run/BattleMain.h"

static const auto kHeroData = CharacterFields<SC_Hero>("SC_Hero");

void SC_Hero::Level(int32_t value) {
    BattleMain* battle = BattleMain::Ins();
    if (engine::UILabel* label = battle ? battle->Label_Hero_Level.get() : nullptr)
        label->text = std::to_string(value);
    heroLevel = value;
}

void SC_Hero::Init(int32_t Cell) {
    Level(1);
    heroExperience = 0;
    skillPoint = 0;
    Hero::Init(Cell);
    ShowEXPLabel();
    if (BattleMain* battle = BattleMain::Ins()) battle->ShowHpLable(false);
    Idle();
    resurrectionPopup = CHARACTER_RESURRECTION_STATUS::AVAILABLE_RESURRECTION;
    resurrectionSkill = CHARACTER_RESURRECTION_STATUS::NON_RESURRECTION;
}
