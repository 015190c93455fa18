/*
 * Writes to the diagnostic log and reads the lines back, through a capture helper or through a
 * sink of the test's own. Ordinary lines depend on a named switch, while errors do not. Switches
 * and sink are shared by the process, so they are put back after use.
 */
#include "engine/DiagnosticLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    // Of the five calls one gets through: the other switch stays off, and "again" comes after its
    // own was turned off.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "[ QVADs ] -> InitPlayService() - END");
}

TEST(DiagnosticLog, ErrorsAreWrittenWithEverySwitchOff) {
    testing_support::LogCapture log;
    DiagnosticLog::error("assets/items.json: /items/3/grade: not an integer");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "assets/items.json: /items/3/grade: not an integer");
}

TEST(DiagnosticLog, ASinkThatLogsNeitherDeadlocksNorCallsItself) {
    std::vector<std::string> lines;
    // The sink writes to the log from inside a log call, which would call it again without end if
    // the line were passed on.
    DiagnosticLog::setSink([&lines](std::string_view line) {
        lines.emplace_back(line);
        if (DiagnosticLog::isOn("LOG_DB")) lines.emplace_back("LOG_DB is on");  // switches stay readable
        DiagnosticLog::error("echo of " + std::string(line));
    });
    DiagnosticLog::setSwitch("LOG_DB", true);
    testing::internal::CaptureStderr();
    DiagnosticLog::error("first");
    const std::string stderrText = testing::internal::GetCapturedStderr();
    // The sink refers to the local vector, so it must be removed before the vector goes away.
    DiagnosticLog::setSink(nullptr);
    DiagnosticLog::clearSwitches();

    EXPECT_EQ(lines, (std::vector<std::string>{"first", "LOG_DB is on"}));
    EXPECT_NE(stderrText.find("a log sink wrote to the log; not passed to the sink: echo of first"),
              std::string::npos)
        << "the refused line is not lost";
}
