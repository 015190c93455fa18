// The rate-the-game panel: a first question, a follow-up on the answer, and the
// answer kept in the profile so the panel is not offered again.
#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainLabels.h"
#include "server/QVServerAction.h"

namespace {

// The answer given: the panel is offered only while the status is 9 or less.
constexpr int32_t RATE_ANSWERED = 10;
constexpr int32_t RATE_LIKED = 1;
constexpr int32_t RATE_LAST_OPEN = 9;

}  // namespace

void UIManagerMain::ShowGameRatePanel() {
    // Each showing asks its first question again; the button then captioned "yes"
    // must not act on an answer from an earlier showing.
    beforeRateIndex = -1;
    LC();
    iMainMenu_Type = MAIN_MENU_TYPE_RATE;
    ShowPanel(MAIN_MENU_TYPE_RATE);
}

void UIManagerMain::Press_Game_Rate(int32_t pressIndex) {
    if (pressIndex != gameRate_No && pressIndex != gameRate_Yes_Its_Fun) return;
    const TD& td = TD::Ins();
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const bool yes = pressIndex == gameRate_Yes_Its_Fun;
    switch (beforeRateIndex) {
        case -1:
            // The follow-up question comes up as a fresh panel.
            if (Panel_Main_Rate) {
                Panel_Main_Rate->SetActive(false);
                Panel_Main_Rate->SetActive(true);
            }
            lobby_labels::Write({Label_Main_Rate_Contents},
                                yes ? td.KORVANE_GAME_RATE_CONTENTS_1 : td.KORVANE_GAME_RATE_CONTENTS_2);
            lobby_labels::Write({Label_Main_Rate_No}, td.KORVANE_GAME_RATE_NO);
            lobby_labels::Write({Label_Main_Rate_Yes},
                                yes ? td.KORVANE_GAME_RATE_YES : td.KORVANE_GAME_RATE_YES_OPINION);
            break;
        case gameRate_No:
            profile.SetPrefInt(QVConfig::USER_GAME_RATE_STATUS, RATE_ANSWERED);
            if (yes) QVServerAction::Ins().GoTo_SendMail();
            PressTabButton_Main();
            break;
        case gameRate_Yes_Its_Fun:
            if (yes) {
                profile.SetPrefInt(QVConfig::USER_GAME_RATE_STATUS, RATE_ANSWERED);
                QVServerAction::Ins().Goto_Market_Page();
            } else if (profile.GetPrefInt(QVConfig::USER_GAME_RATE_STATUS, 0) <= RATE_LAST_OPEN) {
                profile.SetPrefInt(QVConfig::USER_GAME_RATE_STATUS, RATE_LIKED);
            }
            PressTabButton_Main();
            break;
        default:
            break;
    }
    beforeRateIndex = pressIndex;
}
