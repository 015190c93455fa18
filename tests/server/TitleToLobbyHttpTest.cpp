// Given the game's scene on a data folder of its own and the local game server
// over real HTTP, when a new device and then the same, known device start the
// game as the application does, then each passes the title, signs in, passes
// the start check, loads the profile and shows the Dungeon panel; the title
// and the Dungeon tab draw as pictures, not blank screens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "core/DB_PlayerGameData.h"
#include "engine/DataDirectory.h"
#include "engine/ui/Fonts.h"
#include "harness/UIHarness.h"
#include "lobby/GameBoot.h"
#include "lobby/UIManagerTitle.h"
#include "local/LocalGameServer.h"
#include "platform/OS_Support.h"
#include "server/QVServerAction.h"
#include "server/QVServerSettings.h"
#include "support/PngImage.h"
#include "support/TempDirectory.h"

namespace {

const std::string kDungeon = "UI Root/Panel_MainScreen/UIManager (Main Chapter)/Panel_Main_Planet";

class TitleToLobbyHttpTest : public testing::Test {
  protected:
    void SetUp() override {
        localserver::LocalServerConfig config;
        config.checkSecret = "title-test-secret";
        server = std::make_unique<localserver::LocalGameServer>(config);
        ASSERT_TRUE(server->start()) << server->error();
        QVServerSettings s;
        s.baseUrl = server->baseUrl();
        s.checkSecret = config.checkSecret;
        s.requestTimeoutSeconds = 5.0;
        QVServerSettings::Set(s);
        engine::SetDataDirectoryOverride(folder.path());
    }
    void TearDown() override {
        engine::SetDataDirectoryOverride({});
        QVServerSettings::Set({});
        server.reset();
    }

    // Frames until the condition holds, with a short real pause between them so
    // the server's answers arrive; bounded by real time, since headless frames
    // run far faster than any server answers.
    static bool FramesUntil(ui_harness::UIHarness& ui, const std::function<bool()>& done,
                            double realSeconds = 30) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            ui.frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    static void ExpectAPicture(ui_harness::UIHarness& ui, const std::string& name) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/" + name;
        std::remove(file.c_str());
        ui.screenshot(file);
        testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << file;
        EXPECT_GT(img.brightShare(0, 0, 1280, 720, 60), 0.02) << file << " is blank";
    }

    // One start of the application on the data folder, up to the Dungeon panel.
    // Returns the user id it signed in with, or "" when it never got there.
    std::string Launch(bool touch, const char* screenshotPrefix) {
        std::string uid;
        {
            ui_harness::HarnessOptions o;
            o.titleScreen = true;
            ui_harness::UIHarness ui(o);
            OS_Support::ResetProcessState();  // a new process: nobody signed in yet
            EXPECT_TRUE(OpenGameStores());
            BootGame(ui.scene());
            ui.frames(2);
            EXPECT_TRUE(ui.active("UI Root/Title"));
            if (screenshotPrefix) ExpectAPicture(ui, std::string(screenshotPrefix) + "_title.png");
            if (touch) ui.tap("UI Root/Title/Button_Touch_To_Start");
            const bool reached = FramesUntil(ui, [&] {
                return DB_PlayerGameData::isLoaded && UIManagerTitle::Ins() == nullptr &&
                       ui.active(kDungeon) && QVServerAction::Ins().IS_START_CHECKER_SUCCESS;
            });
            EXPECT_TRUE(reached);
            if (reached) {
                uid = OS_Support::UID;
                EXPECT_NE(ui.plainText(kDungeon + "/Label_Chapter_No"), "");
                if (screenshotPrefix) ExpectAPicture(ui, std::string(screenshotPrefix) + "_dungeon.png");
            }
        }
        ShutdownGame();
        return uid;
    }

    testing_support::TempDirectory folder;
    std::unique_ptr<localserver::LocalGameServer> server;
};

TEST_F(TitleToLobbyHttpTest, ANewDeviceAndThenAKnownOneReachTheDungeonPanel) {
    const bool fonts = engine::fonts().available();
    // The first launch of a device starts by itself.
    const std::string first = Launch(false, fonts ? "title_flow_first" : nullptr);
    ASSERT_NE(first, "");
    // Later launches wait 30 s for a touch; the player touches.
    const std::string second = Launch(true, fonts ? "title_flow_second" : nullptr);
    EXPECT_EQ(second, first) << "the known device keeps its account";
    int starts = 0;
    for (const auto& r : server->received()) starts += r.action == "game_start_checker";
    EXPECT_EQ(starts, 2);
}

}  // namespace
