/*
 * Carries the hero's run numbers and mirrors them on the battle screen. Experience enters through
 * Set_Exp, which may raise the level and then redraws the bar. A death goes from Dead to
 * ReviveCheck, which leads to Revive, to the popup or to the end of the run. The battle and its
 * widgets are looked up on each use and may be null, so the numbers change even when nothing can
 * be drawn.
 */
#include "characters/SC_Hero.h"

#include <string>

#include "characters/CharacterData.h"
#include "core/DB_PlayerGameData.h"
#include "engine/TextFormat.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "run/BattleMain.h"
#include "run/PopUpResurrection.h"
#include "run/UIManagerPlay.h"

static const auto kHeroData = HeroFields<SC_Hero>("SC_Hero");

namespace {

using Status = SC_Hero::CHARACTER_RESURRECTION_STATUS;

// What the revival's own set-up passes; the fighter's set-up ignores it.
constexpr int32_t REVIVE_CELL = 22222;

void ShowExperience(BattleMain& battle, float value, const std::string& text) {
    if (engine::UIProgressBar* bar = battle.progressBarHeroEXP.get()) bar->setValue(value);
    if (engine::UILabel* label = battle.Label_HeroEXP.get()) label->text = text;
}

}  // namespace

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
    // Drawn after the experience is cleared, so it shows 0%.
    ShowEXPLabel();
    if (BattleMain* battle = BattleMain::Ins()) battle->ShowHpLable(false);
    Idle();
    resurrectionPopup = Status::AVAILABLE_RESURRECTION;
    resurrectionSkill = Status::NON_RESURRECTION;
}

void SC_Hero::Show_HP_Label(int32_t value, bool critical, bool isDamage, bool isInstantKill) {
    Hero::Show_HP_Label(value, critical, isDamage, isInstantKill);
    if (BattleMain* battle = BattleMain::Ins()) battle->ShowHpLable(isDamage);
}

void SC_Hero::Set_Exp(float addExp) {
    // The bonus is a fraction: with finalStat.addExp at 0.2, a gain of 10 counts as 12.
    const float gain = addExp * (1.0f + finalStat.addExp);
    heroExperience = heroExperience + gain;
    if (IsLevelUp()) {
        Level(heroLevel + 1);
        ++skillPoint;
    }
    ShowEXPLabel();
}

bool SC_Hero::IsLevelUp() const {
    return BattleMain::InGameNextLevelExp(heroLevel) <= heroExperience;
}

void SC_Hero::ShowEXPLabel() {
    BattleMain* battle = BattleMain::Ins();
    if (!battle) return;
    if (heroExperience <= 0) {
        ShowExperience(*battle, 0, "0%");
        return;
    }
    // The bar starts at the threshold passed last. At level 3 with 24.5 experience the start is
    // 20, v is 0.45 and the label reads 45.00%.
    const float levelStart = BattleMain::InGameNextLevelExp(heroLevel - 1);
    const float v = (heroExperience - levelStart) / 10.0f;
    const float percent = v * 100.0f;
    ShowExperience(*battle, v, engine::Format("{0:F2}%", percent));
}

void SC_Hero::Dead() {
    Hero::Dead();
    ReviveCheck();
}

void SC_Hero::ReviveCheck() {
    // The skill goes first, so a skill revival leaves the popup available for a later death.
    if (resurrectionSkill == Status::AVAILABLE_RESURRECTION) {
        Revive(PopUpResurrection::RESURRECTION_TYPE_SKILL);
        return;
    }
    if (resurrectionPopup == Status::AVAILABLE_RESURRECTION) {
        UIManagerPlay* play = UIManagerPlay::Ins();
        if (PopUpResurrection* popup = play ? play->popUpResurrection.get() : nullptr) {
            // Showing the popup spends nothing; its state changes in Revive, once a gem, kit or
            // free revival is passed in.
            popup->Show();
            return;
        }
        // Without the popup on the screen there is nothing to offer: the run ends.
    }
    if (BattleMain* battle = BattleMain::Ins()) battle->GameOver();
}

void SC_Hero::Revive(int32_t resurrectionType) {
    switch (resurrectionType) {
        case PopUpResurrection::RESURRECTION_TYPE_GEM:
        case PopUpResurrection::RESURRECTION_TYPE_KIT:
        case PopUpResurrection::RESURRECTION_TYPE_FREE:
            resurrectionPopup = Status::USING_RESURRECTION;
            break;
        case PopUpResurrection::RESURRECTION_TYPE_SKILL:
            resurrectionSkill = Status::USING_RESURRECTION;
            break;
        default:
            break;
    }
    Idle();
    // Calls the base version, since SC_Hero::Init would also reset the level, experience and skill
    // points and make the popup revival available again.
    Hero::Init(REVIVE_CELL);
    // The state was marked above, so the saved checkpoint already holds the revival as used.
    DB_PlayerGameData::Ins().SavePlayingData(false);
    if (BattleMain* battle = BattleMain::Ins()) battle->ShowHpLable(false);
    ShowEXPLabel();
    Hero::Revive(resurrectionType);
}
