#pragma once
// The shop's box tab with the gacha popup of the game's scene: a box button
// pressed (its confirmation accepted) as a player does, the opening followed
// frame by frame, and the sounds it made with their times.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/audio/NullAudioDevice.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UI_TouchBlock.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/SC_Gacha_Slot.h"
#include "support/SoundRecord.h"

namespace shop_testing {

const std::string kNormalButton = kBox + "/Card_Basic/Button_Open";
const std::string kPremiumButton = kBox + "/Card_Primium/Button_Open";
const std::string kTenButton = kBox + "/Card_Primium10/Button_Open";
const std::string kOne = kGacha + "/Obj_Gacha_One";
const std::string kTen = kGacha + "/Obj_Gacha_Ten";
const std::string kSlots = kTen + "/gachaSlots";
const std::string kBoxFigure = kGacha + "/ObjSkelectionAnim_Box";
const std::string kReOpen = kGacha + "/Obj_Button_ReOpen";
const std::string kBack = kGacha + "/Obj_Button_Back";

// A sound heard: its clip and when, in seconds after the opening's press.
struct Heard {
    std::string clip;
    double at;
    float volume;
};

class GachaTest : public ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        profile().setGem(100000);
        profile().setGachaNormalFreeTimer(1000);
        profile().setGachaPrimiumFreeTimer(1000);
        // The package page's ad-free offer plays its own sound as it shows; the
        // purchase keeps it away from what the box is heard to play.
        profile().setAdFree(QVConfig::AD_FREE_PURCHASED);
    }

    PopUpMainShopGacha& popup() const { return ui.get<PopUpMainShopGacha>(kGacha); }
    SC_Gacha_Slot& slot(int i) const { return ui.get<SC_Gacha_Slot>(kSlots + "/Slot_" + std::to_string(i)); }

    // The box tab, with the clock connected again after a refresh the last press
    // started (no server answers here).
    void openBoxes() {
        ui.setServerClock(ui_harness::ServerClock::Connected);
        UIManagerMain::Ins()->PressTabButton_Main();
        openTab("Tap_Box");
        ui.frames(1);
    }
    // Presses a box button and accepts its confirmation when one shows.
    void press(const std::string& button) {
        ui.tap(button);
        if (dialogShown()) pressOk();
        started();
    }
    // The opening started in this frame: the record and the clock start here
    // (the box's first sound is a second away, the buttons' clicks are left out).
    void started() {
        engine::useNullAudio().clearRecord();
        pressedAt = ui.unscaledTime();
    }
    // Frames until the opening has ended and the touch block with it (a frame
    // later); false if it never did within 10 s.
    bool finishOpening() {
        if (!ui.framesUntil([this] { return !popup().isGachaPlaying; }, 600)) return false;
        ui.frames(1);
        return !blocking();
    }
    std::vector<Heard> heard() const {
        std::vector<Heard> out;
        for (const auto& p : engine::useNullAudio().played())
            out.push_back({p.clip, p.at - pressedAt, p.volume});
        return out;
    }
    static bool blocking() { return UI_TouchBlock::isTouchBlocking; }

    double pressedAt = 0;
};

}  // namespace shop_testing
