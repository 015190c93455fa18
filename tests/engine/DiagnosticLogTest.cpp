#include "engine/DiagnosticLog.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using engine::DiagnosticLog;

TEST(DiagnosticLog, LinesAppearOnlyWhileTheirSwitchIsOn) {
    testing_support::LogCapture log;
    DiagnosticLog::step("LOG_ADS", "QVADs", "InitPlayService()", "END");
    DiagnosticLog::write("LOG_DB", "listEquipment.Count : 1");
    EXPECT_TRUE(log.lines.empty()) << "every switch starts off";

    DiagnosticLog::setSwitch("LOG_ADS", true);
    DiagnosticLog::step("LOG_ADS", "QVADs", "InitPlayService()", "END");
    DiagnosticLog::write("LOG_DB", "listEquipment.Count : 1");
    DiagnosticLog::setSwitch("LOG_ADS", false);
    DiagnosticLog::step("LOG_ADS", "QVADs", "InitPlayService()", "again");

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[ QVADs ] -> InitPlayService() - END");
}

TEST(DiagnosticLog, ErrorsAreWrittenWithEverySwitchOff) {
    testing_support::LogCapture log;
    DiagnosticLog::error("assets/items.json: /items/3/grade: not an integer");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "assets/items.json: /items/3/grade: not an integer");
}
