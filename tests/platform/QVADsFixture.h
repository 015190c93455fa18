#pragma once
// The ad manager on a scripted ad network whose delays run on a manual clock,
// with the screens its grants reach: the character screen with the action-point,
// supply and acquired-items popups, the in-run holder with the resurrection popup
// and its free button and grid, the shop with its box popup, the UI services with a readable toast,
// analytics that record, and the profile on memory stores.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/data/DataLibrary.h"
#include "engine/device/Device.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "lobby/UI_Toast.h"
#include "platform/PlatformServices.h"
#include "platform/QVADs.h"
#include "platform/QVFirebase.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAnalyticsService.h"
#include "run/PopUpResurrection.h"
#include "run/UIManagerPlay.h"
#include "shop/PopUpMainShopGacha.h"
#include "shop/PopupSupplyTimerReward.h"
#include "shop/UIManagerMainShop.h"
#include "support/ProfileFixture.h"
#include "support/UIServicesFixture.h"

namespace ads_testing {

using Purpose = QVADs::RewardedAd_Reward;

// A screen that runs the show flow on its own object, as the callers do.
class CallingScreen : public engine::Component {};

// The screens the grants reach, on whatever fixture scene they are made in.
struct AdScreens {
    explicit AdScreens(engine::Scene& scene) {
        ui = testing_support::MakeUIServices(scene);
        toastLabel =
            scene.CreateGameObject("Label", &ui->uiToast->gameObject())->AddComponent<engine::UILabel>();
        ui->uiToast->Label = toastLabel;

        character = scene.CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME))
                        ->AddComponent<UIManagerMainCharacter>();
        engine::GameObject* actionPointHost = scene.CreateGameObject("PopUp Main ActionPoint");
        actionPointHost->SetActive(false);
        actionPoint = actionPointHost->AddComponent<PopUpMainActionPoint>();
        character->popUpMainActionPoint = actionPoint;
        supply = scene.CreateGameObject("Popup Supply Timer Reward")->AddComponent<PopupSupplyTimerReward>();
        character->popupSupplyTimerReward = supply;
        engine::data::DataLibrary& data = engine::data::library();
        data.install(scene);
        acquired = data.build(*data.tree("ui/PopUpAcheiveItem.json"), scene, nullptr)
                       .front()
                       ->GetComponent<PopUpAcheiveItem>();
        character->popUpAcheiveItemList = acquired;

        play = scene.CreateGameObject(std::string(UIManagerPlay::OBJECT_NAME))->AddComponent<UIManagerPlay>();
        resurrection = scene.CreateGameObject("PopUpResurrection")->AddComponent<PopUpResurrection>();
        freeButton = scene.CreateGameObject("Obj_Resurrection_Free", &resurrection->gameObject());
        resurrection->Obj_Resurrection_Free = freeButton;
        grid = scene.CreateGameObject("btnGrid", &resurrection->gameObject())->AddComponent<engine::UIGrid>();
        resurrection->btnGrid = grid;
        play->popUpResurrection = resurrection;

        shop = scene.CreateGameObject("UIManager (Main Shop)")->AddComponent<UIManagerMainShop>();
        shop->popUpMainShopGacha =
            scene.CreateGameObject("Panel_Popup_inShop_Gacha")->AddComponent<PopUpMainShopGacha>();
        shop->gachaType = DB_Item::ITEM_TYPE_NORMAL_GACHA_FREE;  // as the shop's ad offer leaves it
        caller = scene.CreateGameObject("Calling screen")->AddComponent<CallingScreen>();
    }

    UI_Controller* ui = nullptr;
    engine::UILabel* toastLabel = nullptr;
    UIManagerMainCharacter* character = nullptr;
    PopUpMainActionPoint* actionPoint = nullptr;
    PopupSupplyTimerReward* supply = nullptr;
    PopUpAcheiveItem* acquired = nullptr;
    UIManagerPlay* play = nullptr;
    PopUpResurrection* resurrection = nullptr;
    engine::GameObject* freeButton = nullptr;
    engine::UIGrid* grid = nullptr;
    UIManagerMainShop* shop = nullptr;
    CallingScreen* caller = nullptr;
};

// Installs a manual-clock network and recording analytics; takes them away again.
class AdServices {
  public:
    explicit AdServices(SimulatedAdNetwork::Script script = {}) {
        auto made =
            std::make_unique<SimulatedAdNetwork>(std::move(script), SimulatedAdNetwork::Clock::Manual);
        network = made.get();
        PlatformServices::SetAds(std::move(made));
        auto service = std::make_unique<SimulatedAnalyticsService>();
        analytics = service.get();
        PlatformServices::SetAnalytics(std::move(service));
        QVFirebase::Ins();
        analytics->waitForCompletion();
    }

    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events()) names.push_back(e.name);
        return names;
    }

    SimulatedAdNetwork* network = nullptr;
    SimulatedAnalyticsService* analytics = nullptr;
};

class AdsTest : public testing_support::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        PlatformServices::ResetAll();
        engine::setAudioDevice(nullptr);
        engine::useNullAudio();
        services = std::make_unique<AdServices>(script());
        screens = std::make_unique<AdScreens>(scene());
        network = services->network;
        ads().Init();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        engine::device().reset();
        screens.reset();
        ProfileTest::TearDown();
        services.reset();
        PlatformServices::ResetAll();
        engine::setAudioDevice(nullptr);
    }
    // The network's script from the start; a test may change it later.
    virtual SimulatedAdNetwork::Script script() const { return {}; }

    static QVADs& ads() { return QVADs::Ins(); }
    std::vector<std::string> events() const { return services->events(); }
    // Every event due on the network reaches the manager, and one frame applies it.
    void deliver() {
        network->waitIdle();
        frames(1);
    }
    // The first load, 1 s of game time after Init, and its outcome applied.
    void loadFirstVideo() {
        seconds(1.05);
        deliver();
    }
    // The show flow of the purpose, run on the calling screen.
    engine::TaskHandle show(Purpose purpose) {
        return screens->caller->StartCoroutine(ads().Show_RewardedAd(purpose));
    }
    bool running(engine::TaskHandle task) { return scene().tasks().isRunning(task); }
    float spinner() const { return testing_support::NormalSpinnerLimit(*screens->ui); }
    bool toastShown() const { return screens->ui->uiToast->gameObject().activeSelf(); }
    void ownAdFree() { profile().setAdFree(QVConfig::AD_FREE_PURCHASED); }

    std::unique_ptr<AdServices> services;
    std::unique_ptr<AdScreens> screens;
    SimulatedAdNetwork* network = nullptr;
};

}  // namespace ads_testing
