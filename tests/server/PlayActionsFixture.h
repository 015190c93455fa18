#pragma once
// The server-client fixture for the actions around play: the local server over
// HTTP, the character screen with its supply popup, reward popup and supply
// mark, the in-run screen holder, analytics that record, and the server clock
// reset around every test.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "GameSettingsFixture.h"
#include "core/SCGlobal.h"
#include "engine/GameObject.h"
#include "engine/data/DataLibrary.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/SC_ErrorMessage.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/QVFirebase.h"
#include "platform/SimulatedAnalyticsService.h"
#include "run/UIManagerPlay.h"
#include "shop/PopupSupplyTimerReward.h"

namespace server_testing {

class PlayActionsTest : public GameSettingsTest {
  protected:
    void SetUp() override {
        GameSettingsTest::SetUp();
        resetServerClock();
        character = scene()
                        .CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                        ->AddComponent<UIManagerMainCharacter>();
        engine::data::DataLibrary& data = engine::data::library();
        data.install(scene());
        supplyPopup = data.build(*data.tree("ui/lobby/PopupSupplyTimerReward.json"), scene(), nullptr)
                          .front()
                          ->GetComponent<PopupSupplyTimerReward>();
        character->popupSupplyTimerReward = supplyPopup;
        rewardPopup = data.build(*data.tree("ui/PopUpAcheiveItem.json"), scene(), nullptr)
                          .front()
                          ->GetComponent<PopUpAcheiveItem>();
        character->popUpAcheiveItemList = rewardPopup;
        supplyMark = scene().CreateGameObject("Supply Reward Mark");
        character->Obj_Talent_Supply_Time_Reward_Mark = supplyMark;
        play =
            scene().CreateGameObject(std::string(UIManagerPlay::OBJECT_NAME))->AddComponent<UIManagerPlay>();

        auto service = std::make_unique<SimulatedAnalyticsService>();
        analytics = service.get();
        PlatformServices::SetAnalytics(std::move(service));
        QVFirebase::Ins();
        analytics->waitForCompletion();
    }
    void TearDown() override {
        resetServerClock();
        GameSettingsTest::TearDown();
    }
    static void resetServerClock() {
        QVServerAction::TIME_SERVER_STATUS = -1;
        QVServerAction::TIME_SERVER_DATETIME = QVServerAction::MIN_DATETIME_SEC;
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
    }
    // The economy clock reads `sec` now, as after a server-time fetch.
    static void setEconomyClock(int64_t sec) {
        SCGlobal::setDiffServerClientTimeSec(static_cast<double>(sec));
    }

    // A start check the server accepts opens the validation gate for this launch;
    // a refused one leaves it closed.
    void signIn(bool accepted = true) {
        if (!accepted)
            server->script("game_start_checker", localserver::ScriptedReply::Refused("maintenance"));
        runStartCheck();
        popups.clear();
        toasts.clear();
    }

    // Starts an action task on the server client and steps frames until it ends.
    void runToEnd(engine::Task task) {
        const engine::TaskHandle handle = QVServerAction::Ins().StartCoroutine(std::move(task));
        ASSERT_TRUE(framesUntil([&] { return !scene().tasks().isRunning(handle); }))
            << "the action did not end";
    }

    size_t requests(std::string_view action) const {
        size_t n = 0;
        for (const auto& r : server->received()) n += r.action == action;
        return n;
    }
    // A member of the last envelope of the action; "" when there is none.
    std::string sent(std::string_view action, const char* key) const {
        const auto all = server->received();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->action == action) return it->envelope.value(key, std::string());
        return "";
    }
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }

    // The coins and the seven scroll kinds the player owns.
    static std::array<int32_t, 8> Goods() {
        DB_PlayerGameData& p = DB_PlayerGameData::Ins();
        return {p.getCoin(),
                p.getUser_Scroll_Weapon(),
                p.getUser_Scroll_Armor(),
                p.getUser_Scroll_Ring(),
                p.getUser_Scroll_Helmet(),
                p.getUser_Scroll_Bracelet(),
                p.getUser_Scroll_Necklace(),
                p.getUser_Scroll_Sub_Weapon()};
    }
    static void ClearTimedMessage() {
        SC_ErrorMessage::Ins().errorMessage.clear();
        SC_ErrorMessage::Ins().showTImer = 0;
    }

    UIManagerMainCharacter* character = nullptr;
    PopupSupplyTimerReward* supplyPopup = nullptr;
    PopUpAcheiveItem* rewardPopup = nullptr;
    engine::GameObject* supplyMark = nullptr;
    UIManagerPlay* play = nullptr;
    SimulatedAnalyticsService* analytics = nullptr;
};

}  // namespace server_testing
