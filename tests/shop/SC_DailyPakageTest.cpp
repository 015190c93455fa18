// Given the package tab's daily panel, it counts down to the next server day,
// rebuilds itself when that day starts (every 0.4 s while the server's day is
// not yet the new one), and offers ad-free only while it is not owned.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "PakageFixture.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/ui/UIGrid.h"
#include "platform/SC_AD_Free.h"

namespace {

using namespace shop_testing;

class SC_DailyPakageTest : public PakageTest {
  protected:
    std::string countdown() const { return ui.labelText(kDaily + "/Label_Time_Remaning"); }
    int adFreeOffers() const {
        int n = 0;
        for (engine::GameObject* cell : ui.get<engine::UIGrid>(kDaily + "/dailyPakageGrid").GetChildList())
            n += cell->GetComponent<SC_AD_Free>() ? 1 : 0;
        return n;
    }
};

TEST_F(SC_DailyPakageTest, TheCountdownRunsToTheNextServerDayAndThePanelRebuildsWhenItStarts) {
    const TD& td = TD::Ins();
    const int64_t nextDay = (QVServerAction::GetIUnternetServerDays() + 1) * SCGlobal::ONE_DAY_SECOND;
    openPakages();
    EXPECT_EQ(ui.labelText(kDaily + "/Label_DailyPakage"), td.DAILY_PAKAGE);
    EXPECT_EQ(countdown(), td.TIME_REMAINING + SCGlobal::Timer(nextDay, 1));
    ui.seconds(2);
    EXPECT_EQ(countdown(), td.TIME_REMAINING + SCGlobal::Timer(nextDay, 1)) << "kept current";
    EXPECT_EQ(adFreeOffers(), 1);

    // The day ends on the device's clock before the server's clock has turned:
    // the text loses its time and the panel is rebuilt every 0.4 s.
    profile().setAdFree(1);
    ui.wallClock().setUtc(static_cast<double>(nextDay) + 1);
    ui.seconds(1);  // the text of the passed day, then its 0.4 s wait
    EXPECT_EQ(countdown(), td.TIME_REMAINING);
    EXPECT_EQ(adFreeOffers(), 0) << "rebuilt, and ad-free is owned now";

    // The server's clock turns: the countdown runs to the day after.
    setServerTime(nextDay + 1);
    ui.seconds(1);
    EXPECT_EQ(countdown(), td.TIME_REMAINING + SCGlobal::Timer(nextDay + SCGlobal::ONE_DAY_SECOND, 1));
    ui.seconds(1);
    EXPECT_EQ(countdown(), td.TIME_REMAINING + SCGlobal::Timer(nextDay + SCGlobal::ONE_DAY_SECOND, 1));
}

}  // namespace
