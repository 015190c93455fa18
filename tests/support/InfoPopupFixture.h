#pragma once
// The character tab in the game's scene with its two info popups, on a fresh
// store with the server clock connected: popups opened and buttons pressed by
// taps, as a player does.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "lobby/PopUpMainCharacterEquipmentInfo.h"
#include "lobby/PopUpMainCharacterEtcItemInfo.h"
#include "lobby/SC_ErrorMessage.h"
#include "support/CharacterTabFixture.h"

namespace testing_support {

inline const std::string kEquipmentInfo = "UI Root/PopUpMainCharacterEquipmentInfo";
inline const std::string kEquipmentButtons = kEquipmentInfo + "/Grid_Buttons";
inline const std::string kEtcInfo = "UI Root/PopUpMainCharacterEtcItemInfo";

class InfoPopupTest : public CharacterTabTest {
  protected:
    void SetUp() override {
        CharacterTabTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
    }

    PopUpMainCharacterEquipmentInfo& equipmentInfo() const { return *tab().popUpMainCharacterEquipmentInfo; }
    PopUpMainCharacterEtcItemInfo& etcInfo() const { return *tab().popUpMainCharacterEtcItemInfo; }

    // Taps the inventory cell of an unworn item (laid out first).
    void TapCellOf(const std::shared_ptr<SC_EquipmentItem>& item) {
        ui.frames(1);
        ui.tap(CellOf(item)->gameObject().path());
    }
    void TapSlot(const std::string& slot) { ui.tap(kEquipmentPart + "/" + slot); }
    void TapButton(const std::string& button) { ui.tap(kEquipmentButtons + "/" + button); }

    // The equipment popup's buttons that show, in the row's order.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> names;
        for (const auto& button : ui.find(kEquipmentButtons).children())
            if (button->activeSelf()) names.push_back(button->name());
        return names;
    }
    // The fading message's text while it shows; empty otherwise.
    static std::string Message() {
        const SC_ErrorMessage& message = SC_ErrorMessage::Ins();
        return message.gameObject().activeSelf() ? message.errorMessage : std::string();
    }
};

}  // namespace testing_support
