// The battle-pass summary box of the Dungeon panel.
#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/TextFormat.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMainChapter.h"
#include "server/QVServerAction.h"

namespace {

// A label that is absent is skipped, so callers need no test of their own.
void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.get()) l->text = text;
}

}  // namespace

// Ends in one of two looks: gray with only the season text replaced, or white with all texts and
// the bar refreshed. Without the box nothing is touched.
void UIManagerMainChapter::BattlePassInit() {
    engine::GameObject* box = Obj_BattlePass.get();
    if (!box) return;
    box->SetActive(true);
    if (engine::GameObject* effect = Obj_BattlePass_Get_Effect.get()) effect->SetActive(false);
    const std::vector<engine::UISprite*> sprites = box->GetComponentsInChildren<engine::UISprite>(true);
    const std::vector<engine::UILabel*> labels = box->GetComponentsInChildren<engine::UILabel>(true);
    // Overwrites the colour of every collected sprite and label, so a colour set on one of them
    // individually does not survive a refresh.
    auto tint = [&](engine::Color c) {
        for (engine::UISprite* s : sprites) s->color = c;
        for (engine::UILabel* l : labels) l->color = c;
    };
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    TD& td = TD::Ins();
    // The clock is read only once the server time is connected. getBattlePassTimeRemaining is
    // compared with the current time, so it acts as an end time and not a duration: with an end of
    // 1000, second 999 is in season and 1000 is not.
    const bool inSeason = QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED &&
                          SCGlobal::getTimeNowSec() < profile.getBattlePassTimeRemaining();
    // The level, price and progress widgets keep their earlier contents here and are only grayed.
    if (!inSeason) {
        SetText(Label_BattlePass_Season, td.BATTLE_PASS_PAID);
        tint({0.5f, 0.5f, 0.5f, 1});
        return;
    }
    const DB_Item::BattlePassTrack* rewards = DB_Item::GET_ITEM_BATTLE_PASS_FREE_LIST();
    if (!rewards) return;  // the box keeps what it showed
    const int32_t level = profile.getBattlePassLevel();
    // These starting values are the ones shown at MAX; the branch for ordinary levels replaces
    // both.
    float progress = 1;
    std::string percent = "100%";
    // Strictly less: with 30 rewards, level 30 still shows its number and 31 shows MAX. The cast
    // keeps the comparison signed.
    if (static_cast<int64_t>(rewards->size()) < level) {
        SetText(Label_BattlePass_Level, "[b]MAX");
    } else {
        SetText(Label_BattlePass_Level, "[b]" + std::to_string(level));
        progress = profile.getBattlePassLevelProgress();
        // The bar takes the fraction and the label the percentage: a progress of 0.25 sets the bar
        // to 0.25 and formats 25.
        const float hundredths = progress * 100.0f;
        percent = engine::Fixed(hundredths, 1) + "%";
    }
    if (engine::UIProgressBar* bar = Slider_BattlePass_Exp.get()) bar->setValue(progress);
    SetText(Label_BattlePass_Exp_Percent, percent);
    SetText(Label_BattlePass_Season, "[b]" + engine::Format(td.SEASON, profile.getBattlePassSeasonNo()));
    SetText(Label_BattlePass_Buy_Button, td.BATTLE_PASS_BUY_BUTTON);
    SetText(Label_BattlePass_Buy, td.BATTLE_PASS_BUY);
    SetText(Label_BattlePass_Buy_Infomation, td.BATTLE_PASS_INFOMATION);
    SetText(Label_BattlePass_Price_Discount, TD::GetPriceString(QVConfig::BATTLE_PASS_DISCOUNT_PRICE));
    SetText(Label_BattlePass_Price, TD::GetPriceString(QVConfig::BATTLE_PASS_BASE_PRICE));
    // White undoes the gray left by an earlier call outside the season.
    tint({1, 1, 1, 1});
}
