/*
 * Fills the daily-offer grid and keeps the remaining-time text running. Init clears the old cells,
 * adds the ad-free offer if it is still unowned, starts Countdown and lays the grid out. Countdown
 * calls Init once the timer text comes back empty and then ends, so each countdown hands over to
 * the next.
 */
#include "shop/SC_DailyPakage.h"

#include <memory>
#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/UIManagerMainCharacter.h"
#include "server/QVServerAction.h"

namespace {
using D = SC_DailyPakage;
const auto kDailyPakageData = engine::data::ComponentClass<D>("SC_DailyPakage")
                                  .required("Label_DailyPakage", &D::Label_DailyPakage)
                                  .required("Label_Time_Remaning", &D::Label_Time_Remaning)
                                  .required("dailyPakageGrid", &D::dailyPakageGrid);
}  // namespace

void SC_DailyPakage::Awake() {
    scGlobal = &SCGlobal::Ins();
}

void SC_DailyPakage::Init() {
    if (engine::UIGrid* grid = dailyPakageGrid.get()) {
        for (const std::unique_ptr<engine::GameObject>& cell : grid->gameObject().children()) {
            cell->SetActive(false);  // out of the layout below before it is gone
            scene().Destroy(cell.get());
        }
        if (DB_PlayerGameData::Ins().getAdFree() == QVConfig::AD_FREE_DONT_PURCHASED)
            scene().Instantiate(URL_AD_FREE, &grid->gameObject());
    }
    if (Label_DailyPakage) Label_DailyPakage->text = TD::Ins().DAILY_PAKAGE;
    StartCoroutine(Countdown());
    if (engine::UIGrid* grid = dailyPakageGrid.get()) grid->Reposition();
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->InitLeftButton();
}

engine::Task SC_DailyPakage::Countdown() {
    // The end of the current server day in seconds: on server day 100 the target is 101 *
    // ONE_DAY_SECOND. It is worked out once per countdown, so a new day needs a new coroutine.
    const int64_t nextDaySec = (QVServerAction::GetIUnternetServerDays() + 1) * SCGlobal::ONE_DAY_SECOND;
    for (;;) {
        std::string text = TD::Ins().TIME_REMAINING;
        const std::string left = SCGlobal::Timer(nextDaySec, 1);
        // Noted before the wait, so the label shows the bare caption for one step before the panel
        // is rebuilt.
        const bool dayOver = left.empty();
        text += left;
        if (Label_Time_Remaning) Label_Time_Remaning->text = text;
        co_await engine::WaitForSeconds(COUNTDOWN_STEP);
        if (dayOver) {
            Init();
            co_return;
        }
    }
}
