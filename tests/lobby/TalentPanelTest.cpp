// The talent panel on the game's scene: the price of the next talent or the
// notice in its place, the cells, the buy button's purchase (paid before it is
// learned), the info view of a tapped talent and the supply button's mark.
// The server-checked talents and the supply popup's claims are walked against
// the local server in tests/apps/TalentAndSupplyWalkTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/DB_Talent.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/render/Atlas.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/SC_Talent_Slot.h"
#include "lobby/UI_TouchBlock.h"
#include "server/QVServerAction.h"
#include "support/TalentPanelFixture.h"

namespace {

using namespace testing_support;

constexpr int64_t kHour = 3600;

class TalentPanelScreenTest : public TalentPanelTest {
  protected:
    SC_Talent_Slot& cell(int i) const { return ui.get<SC_Talent_Slot>(TalentCell(i)); }
    // Which of the buy button and the two notices show.
    std::vector<bool> shown() const {
        return {ui.activeSelf(kTalentBuy), ui.activeSelf(kTalentLevelNotice),
                ui.activeSelf(kTalentDoneNotice)};
    }
    int lit() const {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += ui.activeSelf(TalentCell(i) + "/Obj_Select") ? 1 : 0;
        return n;
    }
    // Presses the buy button and plays the learning show to its end.
    void buy() {
        ui.tap(kTalentBuy);
        ASSERT_TRUE(ui.framesUntil([&] { return !tab().isTalentUpgrade; })) << "the button stayed locked";
    }
};

TEST_F(TalentPanelScreenTest, ThePriceOrTheNoticeInItsPlaceFollowsTheTotalAndTheAccountLevel) {
    const TD& td = TD::Ins();
    struct Case {
        const char* name;
        int32_t total, level, coins;
        std::vector<bool> shown;  // buy button, level notice, all-learned notice
        std::string price;        // "" where no price shows
        bool mark;
    };
    const Case cases[] = {
        {"the first talent, affordable", 0, 1, 1000, {true, false, false}, "200", true},
        {"the first talent, short of coins", 0, 1, 199, {true, false, false}, "200", false},
        {"the tenth talent needs no account level", 9, 1, 5000, {true, false, false}, "2000", true},
        {"the eleventh waits for account level 11", 10, 10, 1'000'000, {false, true, false}, "", false},
        {"the sixteenth at account level 16", 15, 16, 4400, {true, false, false}, "4400", true},
        {"every talent learned", 91, 100, 1'000'000, {false, false, true}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account(c.total, c.level, c.coins);
        EXPECT_EQ(shown(), c.shown);
        if (!c.price.empty()) {
            EXPECT_EQ(ui.labelText(kTalentBuy + "/Label_Main_Talent_Upgrade_Button_Price/Text"), c.price);
            EXPECT_EQ(ui.labelText(kTalentBuy + "/Label_Main_Talent_Upgrade_Button_Price/Shadow"), c.price);
        }
        EXPECT_EQ(ui.activeSelf(kTalentBuy + "/Obj_Talent_Mark"), c.mark);
        EXPECT_EQ(ui.labelText(kTalentMain + "/Label_Main_Upgrade_Talent/Text"),
                  td.TOTAL_UPGRADE + " : " + std::to_string(c.total));
    }

    // The level notice names the talent that waits, on both of its labels.
    account(10, 10, 0);
    const std::string notice = td.USER_TALENT_ENOUGHT_UPGRADE_LEVEL_LEVEL_UP_PLEASE + "\n(" +
                               td.USER_TALENT_EOUGHT_UPGRADE_LEVEL + "11)";
    EXPECT_EQ(ui.labelText(kTalentLevelNotice + "/Label_Talent_Not_Enought_Upgrade_Level/Text"), notice);
    EXPECT_EQ(ui.labelText(kTalentLevelNotice + "/Label_Talent_Not_Enought_Upgrade_Level/Shadow"), notice);
    EXPECT_EQ(ui.labelText(kTalentMain + "/Label_Main_Talent"), td.USER_MAIN_TALENT);
    EXPECT_EQ(ui.labelText(kTalentBuy + "/Label_Main_Talent_Upgrade_Button/Text"), td.LEVEL_UP);
    account(91, 100, 0);
    EXPECT_EQ(ui.labelText(kTalentDoneNotice + "/Label_Talent_All_Upgrade_Complete/Text"),
              td.USER_TALENT_ALL_UPGRADE_COMPLETE);
}

TEST_F(TalentPanelScreenTest, EachCellShowsItsTalentLearnedOrLocked) {
    const UIManagerMainCharacter& screen = tab();
    account(91, 100, 0);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ui.labelText(TalentCell(i) + "/Obj_Level/Label_User_Main_Talent_Level"), "MAX");
        EXPECT_TRUE(cell(i).isMax);
        EXPECT_EQ(ui.spriteName(TalentCell(i) + "/Sprite_Talent_Slot_BG"), screen.TALENT_ICON_SPRITENAMES[i]);
    }

    // The first talent learned is the blessing; the order continues HP, recovery.
    account(3, 1, 0);
    struct Shown {
        int kind;
        bool learned;
        std::string level;
    };
    for (const Shown& s : {Shown{9, true, "MAX"}, Shown{0, true, "Lv.1"}, Shown{2, true, "Lv.1"},
                           Shown{1, false, ""}, Shown{7, false, ""}}) {
        SCOPED_TRACE(s.kind);
        const std::string c = TalentCell(s.kind);
        EXPECT_EQ(ui.activeSelf(c + "/Obj_Talent_Lock"), !s.learned);
        EXPECT_EQ(ui.activeSelf(c + "/Obj_Level"), s.learned);
        if (s.learned) {
            EXPECT_EQ(ui.labelText(c + "/Obj_Level/Label_User_Main_Talent_Level"), s.level);
            EXPECT_EQ(ui.labelText(c + "/Label_User_Main_Talent_Name"), TD::Ins().USER_TALENTS[s.kind]);
            EXPECT_EQ(ui.spriteName(c + "/Sprite_Talent_Slot_BG"), screen.TALENT_ICON_SPRITENAMES[s.kind]);
        } else {
            EXPECT_EQ(ui.labelText(c + "/Label_User_Main_Talent_Name"), "?");
            EXPECT_EQ(ui.spriteName(c + "/Sprite_Talent_Slot_BG"),
                      screen.TALENT_ICON_NOT_LEARN_SPRITENAMES[s.kind]);
        }
    }

    // Every picture a cell or the info view can take is drawn from the atlas.
    const engine::Atlas& atlas = engine::atlases().get("Talent");
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(atlas.find(screen.TALENT_ICON_SPRITENAMES[i]), nullptr) << i;
        EXPECT_NE(atlas.find(screen.TALENT_ICON_NOT_LEARN_SPRITENAMES[i]), nullptr) << i;
    }
}

TEST_F(TalentPanelScreenTest, TheBuyButtonPaysThenLearnsTheNextTalentAndASecondPressDoesNothing) {
    account(0, 1, 1000);
    ui.tap(kTalentBuy);
    ASSERT_TRUE(tab().isTalentUpgrade);
    EXPECT_TRUE(UI_TouchBlock::isTouchBlocking) << "the show blocks every touch";
    ui.seconds(0.25);
    EXPECT_EQ(lit(), 1) << "the roulette lights one frame at a time";
    tab().PressTalentUpgrade();  // the button's handler again, while the show runs
    ASSERT_TRUE(ui.framesUntil([&] { return !tab().isTalentUpgrade; }));

    EXPECT_EQ(profile().getUserTalentTotalLevel(), 1);
    EXPECT_EQ(profile().getUserTalentBlessing(), 1) << "the first of the learning order";
    EXPECT_EQ(profile().getCoin(), 800);
    EXPECT_EQ(ui.labelText(TalentCell(9) + "/Obj_Level/Label_User_Main_Talent_Level"), "MAX");
    EXPECT_TRUE(ui.activeSelf(TalentCell(9) + "/Obj_Select")) << "the learned talent stays lit a while";
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(ui.labelText(kTalentBuy + "/Label_Main_Talent_Upgrade_Button_Price/Text"), "400");
    ui.seconds(4.1);
    EXPECT_EQ(lit(), 0);

    // The fourth talent is still learned on the device alone.
    profile().setCoin(1000);
    account(3, 1, 1000);
    buy();
    EXPECT_EQ(profile().getUserTalentTotalLevel(), 4);
    EXPECT_EQ(profile().getCoin(), 200);
}

TEST_F(TalentPanelScreenTest, APaymentRefusedAtTheEndOfTheShowLearnsAndChargesNothing) {
    const TD& td = TD::Ins();
    struct Case {
        const char* name;
        int32_t coinsMeanwhile;  // the coins when the show pays
        bool disconnect;
        std::string message;
    };
    const Case cases[] = {
        {"the coins were spent meanwhile", 150, false, td.USER_GOLD_NOT_ENOUGH},
        {"the server clock was lost meanwhile", 1000, true, td.NETWORK_ERROR_RETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.setServerClock(ui_harness::ServerClock::Connected);
        account(2, 1, 1000);
        ASSERT_TRUE(ui.framesUntil([] { return !UI_TouchBlock::isTouchBlocking; }));
        ui.tap(kTalentBuy);
        ASSERT_TRUE(tab().isTalentUpgrade) << "the check without paying passed";
        profile().setCoin(c.coinsMeanwhile);
        if (c.disconnect) ui.setServerClock(ui_harness::ServerClock::Disconnected);
        SC_ErrorMessage::Ins().errorMessage.clear();
        ASSERT_TRUE(ui.framesUntil([&] { return !tab().isTalentUpgrade; })) << "the button stayed locked";

        EXPECT_EQ(profile().getUserTalentTotalLevel(), 2);
        EXPECT_EQ(profile().getUserTalentCharge(), 0) << "the third of the order, recovery, is not learned";
        EXPECT_EQ(profile().getCoin(), c.coinsMeanwhile);
        EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, c.message);
        EXPECT_EQ(lit(), 0) << "the frames go out at once";
    }
}

TEST_F(TalentPanelScreenTest, TheInfoViewOpensSwitchesInPlaceAndClosesEachBehindAShortBlock) {
    const TD& td = TD::Ins();
    // 24 talents: HP, power and recovery 3, evasion 4, booster, energy and repair 2,
    // supply 1, attack speed 3, the blessing at its maximum.
    account(24, 30, 0);
    struct Case {
        int kind;
        std::string level;
        std::string value;  // after "[00ff00] +"
    };
    const Case cases[] = {
        {3, "Lv.4", "2%"},  {4, "Lv.2", "0.02%"}, {6, "Lv.2", "6%"}, {0, "Lv.3", "300"}, {1, "Lv.3", "150"},
        {2, "Lv.3", "300"}, {5, "Lv.2", "199"},   {7, "Lv.1", "0"},  {8, "Lv.3", "3"},   {9, "MAX", "1"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui.tap(TalentCell(c.kind));
        EXPECT_TRUE(UI_TouchBlock::isTouchBlocking);
        if (!first) {
            EXPECT_EQ(ui.localPosition(kTalentInfo).x, UIManagerMainCharacter::TALENT_INFO_IN_X)
                << "in place";
        }
        first = false;
        ui.seconds(0.25);
        EXPECT_FALSE(UI_TouchBlock::isTouchBlocking) << "the block lasts the slide";
        EXPECT_TRUE(ui.active(kTalentInfo));
        EXPECT_EQ(ui.localPosition(kTalentInfo).x, UIManagerMainCharacter::TALENT_INFO_IN_X);
        EXPECT_EQ(ui.localPosition(kTalentMain).x, UIManagerMainCharacter::TALENT_MAIN_ASIDE_X);
        EXPECT_EQ(tab().beforeTalentType, c.kind);
        EXPECT_EQ(ui.labelText(kTalentInfo + "/Label_TargetTalentName"), td.USER_TALENTS[c.kind]);
        EXPECT_EQ(ui.labelText(kTalentInfo + "/Label_TargetTalentLevel"), c.level);
        EXPECT_EQ(ui.labelText(kTalentInfo + "/Label_TargetTalentInfomation"),
                  td.USER_TALENTS_INFO[c.kind] + "[00ff00] +" + c.value);
        EXPECT_EQ(ui.spriteName(kTalentInfo + "/Sprite_TargetTalentIcon"),
                  tab().TALENT_ICON_SPRITENAMES[c.kind]);
    }

    // The talent it shows closes it.
    ui.tap(TalentCell(9));
    ui.seconds(0.25);
    EXPECT_FALSE(ui.activeSelf(kTalentInfo));
    EXPECT_EQ(ui.localPosition(kTalentMain).x, 0);
    EXPECT_EQ(tab().beforeTalentType, -1);

    // An unlearned talent shows its locked picture and question marks.
    account(3, 1, 0);
    ui.tap(TalentCell(1));
    ui.seconds(0.25);
    EXPECT_EQ(ui.spriteName(kTalentInfo + "/Sprite_TargetTalentIcon"),
              tab().TALENT_ICON_NOT_LEARN_SPRITENAMES[1]);
    for (const char* label :
         {"Label_TargetTalentName", "Label_TargetTalentLevel", "Label_TargetTalentInfomation"})
        EXPECT_EQ(ui.labelText(kTalentInfo + "/" + label), "?") << label;

    // A rebuild (a purchase, a level) closes the view; one tap on the same talent opens it.
    profile().setUserLevel(2);
    EXPECT_FALSE(ui.activeSelf(kTalentInfo));
    EXPECT_EQ(ui.localPosition(kTalentMain).x, 0);
    ui.tap(TalentCell(1));
    ui.seconds(0.25);
    EXPECT_TRUE(ui.active(kTalentInfo));
}

TEST_F(TalentPanelScreenTest, TheSupplyButtonShowsWithTheSupplyTalentAndItsMarkFromExactlyAnHour) {
    const std::string mark = kSupplyButton + "/Obj_Talent_Supply_Time_Reward_Mark";
    account(15, 16, 0);  // the supply talent is the sixteenth learned
    EXPECT_FALSE(ui.activeSelf(kSupplyButton));
    const int64_t now = SCGlobal::getTimeNowSec();
    struct Case {
        int64_t age;
        bool mark;
    };
    for (const Case c :
         {Case{kHour - 1, false}, Case{kHour, true}, Case{72 * kHour, true}, Case{-kHour, false}}) {
        SCOPED_TRACE(c.age);
        profile().setSupplyTimer(now - c.age);
        account(16, 16, 0);
        EXPECT_TRUE(ui.activeSelf(kSupplyButton));
        EXPECT_EQ(ui.activeSelf(mark), c.mark);
    }

    // With the server clock disconnected the button asks for no time and opens nothing.
    UIManagerMain::Ins()->PressTabButton_Main();
    ui.setServerClock(ui_harness::ServerClock::Disconnected);
    SC_ErrorMessage::Ins().errorMessage.clear();
    ui.tap(kSupplyButton);
    ui.frames(2);
    EXPECT_EQ(SC_ErrorMessage::Ins().errorMessage, TD::Ins().NETWORK_ERROR_RETRY);
    EXPECT_NEAR(SC_ErrorMessage::Ins().showTImer, 3.0f, 0.05f);
    EXPECT_FALSE(ui.activeSelf(kSupplyPopup));
}

}  // namespace
