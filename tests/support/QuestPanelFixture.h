#pragma once
// The game's scene with the lobby open on its Dungeon tab, where the chapter
// stage quest panel sits, on a fresh store with the server clock connected (no
// game server answers). Progress is set through the profile's own API and the
// panel rebuilt as the profile's stage update rebuilds it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/ItemBase.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/SC_EtcItem.h"
#include "lobby/UIManagerMainQuest.h"
#include "support/CharacterTabFixture.h"

namespace testing_support {

inline const std::string kQuestPanel =
    kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet/UIManager (Main Quest)";
inline const std::string kQuestClaim = kQuestPanel + "/Obj_Btn_Recive";
inline const std::string kQuestCondition = kQuestPanel + "/Label_Chapter_Stage_Misson_Condition";
inline const std::string kQuestTitle = kQuestPanel + "/Label_Chapter_Stage_Quest_Title";
inline const std::string kAcquiredExit = "UI Root/PopUpAcheiveItem/Button_Exit";

class QuestPanelTest : public CharacterTabTest {
  protected:
    void SetUp() override {
        CharacterTabTest::SetUp();
        ui.setServerClock(ui_harness::ServerClock::Connected);
        lobby().PressTabButton_Main();
        ui.frames(2);
    }

    UIManagerMainQuest& quest() const { return *UIManagerMainQuest::Ins(); }

    // `claimed` quests claimed so far and `cleared` stages cleared overall.
    void progress(int32_t claimed, int32_t cleared) {
        profile().setChapterStageQuestClearCount(claimed);
        profile().setChapterStageCleared(cleared);
        quest().Init();
        ui.frames(1);
    }

    // The shown reward cells as (item code, count), in the grid's order.
    std::vector<std::pair<int32_t, int32_t>> rewardCells() const {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (engine::GameObject* cell : quest().Grid_Quest_Reward->GetChildList()) {
            const SC_EtcItem* goods = cell->GetComponent<SC_EtcItem>();
            if (goods && goods->itemEtc) cells.emplace_back(goods->itemEtc->itemID, goods->itemCount);
        }
        return cells;
    }
    std::string condition() const { return ui.get<engine::UILabel>(kQuestCondition).text; }
};

}  // namespace testing_support
