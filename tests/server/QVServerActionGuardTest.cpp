/*
 * Drives the gate in front of server requests through refusal, admission, release and timeout, on
 * a fixture that steps frames and records toasts, popups, opened links and quits. IsConnection
 * returns true for a refused request; false admits it and raises isServerConnect, which stays up
 * until the request ends and a short grace has passed. The validation gate, the links, the URL
 * escaping and the retry toast are checked beside it.
 */
#include <gtest/gtest.h>

#include "ServerClientFixture.h"

namespace {

using server_testing::ServerClientTest;

class GuardTest : public ServerClientTest {};

// The busy flag makes no difference and brings no toast, so the sign-in check must come before the
// busy check.
TEST_F(GuardTest, RefusesSilentlyWhileNotSignedInWhateverTheBusyState) {
    QVServerAction& sa = QVServerAction::Ins();
    for (bool busy : {false, true}) {
        sa.isServerConnect = busy;
        EXPECT_TRUE(sa.IsConnection());
        EXPECT_TRUE(sa.isConnection("game_cloud_load"));
        EXPECT_TRUE(sa.IsConnection(false, true));
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(GuardTest, AdmittedRequestIsClearedAFrameAfterItsEndPlusGrace) {
    QVServerAction& sa = QVServerAction::Ins();
    EXPECT_FALSE(sa.IsConnection(true, true));
    EXPECT_TRUE(sa.isServerConnect);
    EXPECT_TRUE(sa.IsConnection(true, true));  // busy: refused with the toast
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "Processing the previous command. Please try again later.");

    frames(10);
    sa.EndServerConnection();
    EXPECT_TRUE(sa.isServerConnect);
    frames(17);  // 0.283 s: within the 0.3 s grace
    EXPECT_TRUE(sa.isServerConnect);
    // Now 19 frames, or about 0.317 s, have passed since the end, which is beyond the grace.
    frames(2);
    EXPECT_FALSE(sa.isServerConnect);
    EXPECT_TRUE(popups.empty());
}

TEST_F(GuardTest, WatchdogEndsARequestInItsThirtyFirstSecond) {
    QVServerAction& sa = QVServerAction::Ins();
    ASSERT_FALSE(sa.IsConnection(true, false));
    int frame = 0;
    // The limit of 2400 frames, 40 s, makes a watchdog that never fires fail the next check
    // instead of hanging the test.
    while (popups.empty() && frame < 60 * 40) {
        frames(1);
        ++frame;
    }
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(
        popups[0],
        "Error Warning|Disconnected due to server timeout.\n(You may already be connected to the server. "
        "Try logging in again.)");
    // The 31st whole second completes a frame after 31 s of 1/60 s frames (float sums run a little short).
    EXPECT_NEAR(frame, 31 * 60, 2);
    // The watchdog ends the request itself, without EndServerConnection being called here; the
    // usual grace then clears the busy flag.
    EXPECT_TRUE(sa.isServerConnectEnd);
    frames(19);
    EXPECT_FALSE(sa.isServerConnect);
}

TEST_F(GuardTest, ValidationGatePopsUpThreeTimesThenRefusesSilently) {
    QVServerAction& sa = QVServerAction::Ins();
    EXPECT_TRUE(sa.IsCheckServerValidationFailed(false));  // counters: silent from the first
    EXPECT_TRUE(popups.empty());
    // The earlier silent call does not use up a popup: three of these five calls still show one.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(sa.IsCheckServerValidationFailed(true));
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[0].substr(0, 7), "Server|");
    EXPECT_NE(popups[0].find("server validation failed"), std::string::npos);

    sa.STATE_TRY_TO_ACCESS_SERVER = true;
    // Refused without a popup, since the three are spent; both flags are needed to pass.
    EXPECT_TRUE(sa.IsCheckServerValidationFailed(true));  // started but not succeeded
    sa.IS_START_CHECKER_SUCCESS = true;
    EXPECT_FALSE(sa.IsCheckServerValidationFailed(true));
    EXPECT_EQ(popups.size(), 3u);
}

// Off the iPhone (here) the store link is the Android market page.
TEST_F(GuardTest, LinksOpenTheirAddresses) {
    TD::supportMailAddress = "help@example.org";
    QVServerAction& sa = QVServerAction::Ins();

    sa.GoTo_SendMail();
    sa.Goto_CAFE_Page();
    sa.Goto_Market_Page();
    EXPECT_EQ(quits, 0);
    sa.GotoDownloadPage();
    EXPECT_EQ(quits, 1);
    // Only quits: the second market link in the list below comes from GotoDownloadPage.
    sa.FinishGame();
    EXPECT_EQ(quits, 2);
    // The address is static, so it is put back for later tests.
    TD::supportMailAddress = "support@vellmoor.example";
    const std::string market = OS_Support::Settings().androidMarketUrl;
    EXPECT_EQ(opened,
              (std::vector<std::string>{
                  "mailto:help@example.org?subject=I%20have%20an%20opinion&body=Please%20fill%20in%20the%20"
                  "content%20here.%0A%0A%0A%0A",
                  OS_Support::URL_CAFE(), market, market}));
}

TEST_F(GuardTest, EscapeUrlKeepsPlusEncodedAndTurnsSpacesIntoPercent20) {
    // A literal plus must become %2B, because form encoding uses a bare plus for a space.
    EXPECT_EQ(QVServerAction::EscapeURL("a+b c"), "a%2Bb%20c");
    EXPECT_EQ(QVServerAction::EscapeURL("한 &="), "%ED%95%9C%20%26%3D");
}

TEST_F(GuardTest, RetryToastJoinsFiveParts) {
    QVServerAction::Ins().ShowToast_Comm(2, 5);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "Failed to reach the server. Times retried:2 (MAX:5 times)");
}

}  // namespace
