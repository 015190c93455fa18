// The complete lobby walk, on the game started as ./play starts it with the
// local game server, the simulated store and the simulated ad network
// answering: from the title through every tab and popup of the lobby and the
// shop, every economy action done once (gold, gems and packages bought,
// pieces exchanged, boxes opened, talents learned, pieces fused and upgraded,
// points bought with gems and with a video, the battle pass claimed and
// bought, the supply claimed an hour on by the developer key, the ad-free
// offer and the first-purchase gift, a stage quest claimed, a cloud save,
// two days of attendance, the second a day on by the developer key), a run
// started, left and started again, every setting and language changed and
// put back; then the process restarts, once for each of two notices and once
// more for a newer version, the title waiting for its touch each time.
//
// Each tab and popup is drawn as a picture in the build folder and checked
// not to be blank. Every press goes through the real input path, and a probe
// on each button records what a touch reached; the walk ends by checking that
// every button the layout files hold was pressed, save those listed below
// with their reasons, so a new button that no walk reaches fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "engine/Scene.h"
#include "engine/data/DataLibrary.h"
#include "engine/input/InputSystem.h"
#include "harness/LayoutButtons.h"
#include "harness/PressRecorder.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "lobby/UI_TouchBlock.h"
#include "local/LocalGameServer.h"
#include "local/LocalServerGameSettings.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/SimulatedAdVideo.h"
#include "platform/SimulatedStoreService.h"
#include "run/UIManagerPlay.h"
#include "runharness/RunBot.h"
#include "runharness/RunHarness.h"
#include "runharness/RunScenario.h"
#include "runharness/WindowView.h"
#include "server/DeveloperClockKeys.h"
#include "server/QVServerAction.h"
#include "support/LabelInk.h"
#include "support/LobbyTabs.h"
#include "support/NotBlank.h"
#include "support/PngImage.h"

namespace {

using run_harness::RunHarness;

// ---- Buttons the walk does not press, each with its reason ------------------------
// Keyed by layout file and the button's path inside it.

// The developer's own controls.
const std::map<std::string, std::string> kDeveloperOnly = {
    {"ui/Developer.json: Developer/Server_Spinner/DEV_Show_ProgressBar_Server",
     "the developer panel (--show-fps) shows the server spinner"},
    {"ui/Developer.json: Developer/Server_Spinner/DEV_Show_ProgressBar_Server_15_Sec",
     "the developer panel (--show-fps) shows the server spinner for 15 s"},
    {"ui/Developer.json: Developer/Server_Spinner/DEV_Dismiss_ProgressBar_Server",
     "the developer panel (--show-fps) hides the server spinner"},
    {"ui/Developer.json: Developer/Server_Spinner/ShowRewardedAD_GetReward_TEST",
     "the developer panel (--show-fps) plays a test video"},
};

// Buttons of lobby files that nothing in the game shows.
const std::map<std::string, std::string> kNotInTheLobby = {
    {"ui/lobby/PopUpMainCharacterEquipmentInfo.json: "
     "PopUpMainCharacterEquipmentInfo/Grid_Buttons/Obj_Button_Buy",
     "the dark merchant's buy mode: nothing opens the dark merchant"},
    {"ui/lobby/PopUpMainCharacterEtcItemInfo.json: PopUpMainCharacterEtcItemInfo/Obj_Button_Buy",
     "the dark merchant's buy mode: nothing opens the dark merchant"},
    {"ui/lobby/MainScreen.json: Panel_MainScreen/Panel_BattleBot_UI/Button_BattleBack",
     "the bar of the shop opened over a run, which only the dark merchant's goods info opens"},
    {"ui/lobby/panels/Panel_Main_Shop.json: Panel_Main_Shop/shopPanels/Panel_Shop_Pakage/Panel_Shop_Event/"
     "Button_Buy_Event",
     "the event panel is never shown: the package list offers its package"},
    {"ui/lobby/panels/Panel_Main_Tutorial_Reward.json: Panel_Main_Tutorial_Reward/Button_Close",
     "nothing opens the tutorial reward panel"},
    {"ui/Progressbars.json: Progressbars/uiProgressbar_Normal/Button_Cancel",
     "no caller shows the spinner with a cancel action"},
};

// The run's own screens: the run tests and the bot walk them.
bool RunScreen(const std::string& file) {
    return file.rfind("ui/play/", 0) == 0;
}

// ---- Paths ------------------------------------------------------------------------

const std::string kLobby = "UI Root/UIManager (Main)/Panel_MainScreen";
const std::string kBot = kLobby + "/Panel_Bot_UI";
const std::string kTop = kLobby + "/Panel_Top_UI";
const std::string kDungeon = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet";
const std::string kSelect = kLobby + "/UIManager (Main Chapter)/Panel_Main_Planet_Select";
const std::string kColumn = kDungeon + "/Grid_LeftButton";
const std::string kShop = kLobby + "/Panel_Main_Shop";
const std::string kPanels = kShop + "/shopPanels";
const std::string kGacha = kLobby + "/Panel_Popup_inShop_Gacha";
const std::string kCharacter = kLobby + "/Panel_Main_Character/Obj_Character";
const std::string kMix = kLobby + "/Panel_Main_Character_EquipementMix";
const std::string kTalents = kLobby + "/Panel_Main_Skill";
const std::string kPass = kLobby + "/Panel_Main_BattlePass";
const std::string kRate = kLobby + "/Panel_Main_Rate";
const std::string kInfo = "UI Root/PopUpMainCharacterEquipmentInfo";
const std::string kEtc = "UI Root/PopUpMainCharacterEtcItemInfo";
const std::string kAcquired = "UI Root/PopUpAcheiveItem";
const std::string kDialog = "UI Root/SC_PopupMessage";
const std::string kDialogOk = kDialog + "/Grid_PopupButtonGrid/Button_Ok";
const std::string kPoints = "UI Root/PopUpMainActionPoint";
const std::string kAdFree = "UI Root/PopUpADFree";
const std::string kFirstBuy = "UI Root/PopupFirstBuyReward";
const std::string kAttendance = "UI Root/PopupDailyAttendance";
const std::string kSupply = "UI Root/PopupSupplyTimerReward";
const std::string kPackages = kPanels + "/Panel_Shop_Pakage/Pakage_List/pakageGrid";
const std::string kPlay = "UI Root/Panel_PlayScreen";
const std::string kPauseButton = kPlay + "/BattleButtons/Button_Pause";
const std::string kConfirmOk = "UI Root/UI_POPUP/gridButtons/Button_OK";

// Frames to wait for what a video or a store delivery brings.
constexpr int64_t kVideoWait = int64_t{60} * 15;

constexpr int32_t WEAPON = 100000, ARMOR = 100001, RING = 100002, HELMET = 100003, BRACELET = 100004,
                  NECKLACE = 100005, SUB_WEAPON = 100006;

class CompleteLobbyWalkTest : public testing::Test {
  protected:
    static run_harness::Scenario WalkScenario(ui_harness::PressRecorder& presses) {
        run_harness::Scenario s = *run_harness::FindScenario("lobby");
        s.name = "complete-lobby-walk";
        s.scene = [&presses](engine::Scene& scene) { presses.attach(scene); };
        return s;
    }

    void SetUp() override {
        settings = OS_Support::Settings();
        ASSERT_TRUE(SimulatedStoreService::InstallWithNewKeys({}));
        store = static_cast<SimulatedStoreService*>(&PlatformServices::Store());
        // With a display the walk plays in a window, and its pictures are the window's.
        window = std::make_unique<run_harness::WindowView>();
        if (!window->open()) window.reset();
        // It shows every tenth frame: drawn in software, every frame would make the walk minutes long.
        run->onFrame = [this] {
            if (window && run->running() && run->frame() % 10 == 0) {
                window->show(ui().scene());
                window->present(false);
            }
            if (watch) watch();
        };
    }
    void TearDown() override {
        run.reset();
        window.reset();
        OS_Support::Ins().myIAPManager.reset();
        PlatformServices::SetStore(nullptr);
        OS_Support::SetSettings(settings);
        DB_Item::ReleaseBattlePassLists();
    }

    ui_harness::UIHarness& ui() { return run->ui(); }
    DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    bool shown(const std::string& path) { return ui().tryFind(path) && ui().active(path); }

    // A tap once the object shows and nothing blocks the touch (a reveal, a spinner).
    void tap(const std::string& path) {
        ASSERT_TRUE(ui().framesUntil([&] { return shown(path) && !UI_TouchBlock::isTouchBlocking; }, 600))
            << path << " never showed free to touch";
        ui().tap(path);
    }
    // Waits (at most ten seconds) until the condition holds.
    void until(const std::function<bool()>& condition, const std::string& what) {
        ASSERT_TRUE(ui().framesUntil(condition, 600)) << what;
    }
    // A developer time key (H an hour, D a day) as the window takes it, to its end.
    void moveClock(int key) {
        auto* keys = ui().scene().findSystem<DeveloperClockKeys>();
        ASSERT_NE(keys, nullptr);
        ui().scene().system<engine::InputSystem>().pushKey(key);
        ui().frames(2);
        until([&] { return !keys->moving(); }, "the clock moved");
        ui().frames(2);
    }
    // A rewarded video as the window plays it: its overlay counts the five
    // seconds down, then its close button ends it (the reward follows).
    void watchVideo(const char* shot = nullptr) {
        const std::string video = "UI Root/SimulatedAdVideo";
        until([&] { return shown(video + "/Btn_Close"); }, "the video showed");
        if (shot) shoot(shot);
        ui().seconds(5.2);
        tap(video + "/Btn_Close");
    }
    // Closes the acquired-items popup once it shows.
    void closeAcquired() {
        until([&] { return shown(kAcquired + "/Button_Exit"); }, "the acquired items showed");
        ui().seconds(0.3);
        tap(kAcquired + "/Button_Exit");
    }
    // Half a second on (the touch feedback is gone), then the picture.
    void shoot(const std::string& name) {
        ui().seconds(0.5);
        picture(name);
    }
    // The frame as a picture: not blank, or, given labels, each of them with glyphs.
    void picture(const std::string& name, const std::vector<std::string>& labels = {}) {
        const std::string file = std::string(VELLMOOR_BINARY_DIR) + "/walk_" + name + ".png";
        std::remove(file.c_str());
        if (window) {
            window->show(ui().scene());
            ASSERT_TRUE(window->capture(file)) << file;
        } else {
            ui().screenshot(file);
        }
        if (labels.empty()) {
            testing_support::ExpectNotBlank(file);
            return;
        }
        const testing_support::PngImage img(file);
        ASSERT_TRUE(img.loaded()) << file;
        for (const std::string& path : labels)
            EXPECT_GT(testing_support::InkOf(ui(), img, path).share, 0.03) << path << " shows no glyphs";
    }

    // The title, drawn on its first frame (it fades to black once it starts
    // the sign-in), while the process boots.
    bool bootShowingTheTitle(const std::string& shot) {
        bool drawn = false;
        watch = [&] {
            if (drawn || !run->running() || !shown("UI Root/Title/Logo")) return;
            // A plain backdrop: its two captions show.
            picture(shot, {"UI Root/Title/Logo", "UI Root/Title/Label_Button_Touch_To_Start"});
            drawn = true;
        };
        const bool booted = run->boot();
        watch = nullptr;
        EXPECT_TRUE(drawn) << "the title showed";
        return booted;
    }

    void walkTabs();
    void walkTopBar();
    void walkCharacterTab();
    void walkFusion();
    void walkTalentsAndSupply();
    void walkShop();
    void walkBoxes();
    void walkPackagesAndGifts();
    void walkActionPoints();
    void walkBattlePass();
    void walkChapterSelect();
    void walkRunStarts();
    void walkRatePanel();
    void walkStageQuest();
    void walkSettings();
    void walkAttendance();
    void walkNotices();
    void walkRestart();
    void checkEveryButtonWasPressed();

    ui_harness::PressRecorder presses;
    std::unique_ptr<RunHarness> run = std::make_unique<RunHarness>(WalkScenario(presses));
    OS_SupportSettings settings;
    SimulatedStoreService* store = nullptr;
    std::unique_ptr<run_harness::WindowView> window;
    std::function<void()> watch;  // after each frame, once the window has it
};

void CompleteLobbyWalkTest::walkTabs() {
    for (const auto& [tab, panel] : testing_support::kLobbyTabs) {
        SCOPED_TRACE(tab);
        tap(kBot + "/" + tab);
        EXPECT_TRUE(ui().active(kLobby + "/" + panel));
        const std::string name = panel;
        shoot("tab_" + name.substr(name.rfind('/') + 1));
    }
}

void CompleteLobbyWalkTest::walkTopBar() {
    // The coin and gem counters open the shop on what buys them, the ten-box
    // shortcut on its boxes.
    const std::pair<const char*, const char*> shortcuts[] = {{"Coin/Button_Shop_Coin", "Panel_Shop_Gold"},
                                                             {"Gem/Button_Shop_Gem", "Panel_Shop_Diamond"},
                                                             {"Button_Shop_Gacha10", "Panel_Shop_Box"}};
    for (const auto& [button, panel] : shortcuts) {
        SCOPED_TRACE(button);
        tap(kBot + "/TabButton_Dungeon");
        tap(kTop + "/" + button);
        ui().seconds(0.2);
        EXPECT_TRUE(ui().active(kPanels + "/" + panel));
    }
}

void CompleteLobbyWalkTest::walkCharacterTab() {
    DB_PlayerGameData& p = profile();
    // A piece worn in every slot, two spare rings, a second weapon, scrolls and coins.
    for (const int32_t kind : {ARMOR, HELMET, BRACELET, NECKLACE, SUB_WEAPON})
        p.AddEquipmentItemFromGetting(DB_Item::EQUIPED, kind, 1, 1, 1, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED_LEFT, RING, 1, 1, 1, true);
    p.AddEquipmentItemFromGetting(DB_Item::EQUIPED_RIGHT, RING, 1, 1, 1, true);
    const auto left = p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, RING, 2, 1, 1, true);
    const auto right = p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, RING, 2, 2, 1, true);
    const auto sword = p.AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, WEAPON, 2, 3, 1, true);
    p.setUser_Scroll_Weapon(5);
    p.setGemPiece(20);
    const auto cellOf = [&](const std::shared_ptr<SC_EquipmentItem>& item) {
        for (const auto& entry : p.listEquipment)
            if (entry.item == item) return entry.cell->gameObject().path();
        return std::string("<no cell>");
    };

    tap(kBot + "/TabButton_Character");
    ui().frames(1);
    const std::string sort = kCharacter + "/Part_Inventory/Button_Item_Sort";
    tap(sort);
    shoot("character_by_rarity");
    tap(sort);
    tap(kCharacter + "/Part_Stats/Button_Skin");
    ui().seconds(0.5);
    EXPECT_TRUE(ui().active(kLobby + "/Panel_Main_Character/Obj_Skin"));
    shoot("character_skin_view");
    tap(kLobby + "/Panel_SkinBot_UI/Button_SkinBack");
    ui().seconds(0.5);

    // Every slot's piece shown, then closed.
    const std::string slots = kCharacter + "/Part_Equipment/";
    for (const char* slot : {"Equip_Weapon", "Equip_Helmet", "Equip_Armor", "Equip_Necklace",
                             "Equip_SubWeapon", "Equip_Ring_1", "Equip_Ring_2", "Equip_Bracelet"}) {
        SCOPED_TRACE(slot);
        tap(slots + slot);
        EXPECT_TRUE(shown(kInfo));
        if (std::string(slot) == "Equip_Weapon") shoot("equipment_info");
        tap(kInfo + "/Button_Close");
        EXPECT_FALSE(ui().activeSelf(kInfo));
    }

    // A spare ring on each hand, the second weapon worn, upgraded and taken off.
    tap(cellOf(left));
    tap(kInfo + "/Grid_Buttons/Obj_Button_Left_Equip");
    EXPECT_EQ(left->iItemEquiped, DB_Item::EQUIPED_LEFT);
    tap(cellOf(right));
    tap(kInfo + "/Grid_Buttons/Obj_Button_Right_Equip");
    EXPECT_EQ(right->iItemEquiped, DB_Item::EQUIPED_RIGHT);
    tap(cellOf(sword));
    tap(kInfo + "/Grid_Buttons/Obj_Button_Equip");
    tap(slots + "Equip_Weapon");
    const int32_t coins = p.getCoin();
    tap(kInfo + "/Grid_Buttons/Obj_Button_Upgrade");
    EXPECT_EQ(sword->iItemLevel, 2);
    EXPECT_LT(p.getCoin(), coins);
    tap(kInfo + "/Grid_Buttons/Obj_Button_Unequip");
    EXPECT_FALSE(ui().active(kInfo));

    // A scroll's info, then a gem piece's, whose shop button leads to the shop.
    const std::string goods = kCharacter +
                              "/Part_Inventory/Scroll_Inventory/Content/Obj_Character_Inventory_SplitLine/"
                              "Grid_Character_Scroll";
    tap(goods + "/EtcItem_Scroll_Weapon");
    EXPECT_TRUE(shown(kEtc));
    shoot("goods_info");
    tap(kEtc + "/Button_Close");
    tap(goods + "/EtcItem_GemPiece");
    tap(kEtc + "/Obj_Button_Shop");
    EXPECT_TRUE(ui().active(kShop));
}

void CompleteLobbyWalkTest::walkFusion() {
    DB_PlayerGameData& p = profile();
    for (int32_t level = 1; level <= 3; ++level) p.AddEquipmentItemFromGetting(0, ARMOR, 1, 3, level, true);
    const size_t pieces = p.listEquipment.size();
    tap(kBot + "/TabButton_Character");
    tap(kCharacter + "/Part_Inventory/Button_EquipmentMix");
    const std::string grid =
        kMix + "/EquipmentMixObjs/Part_List/Scroll_EquipmentMix/Grid_EquipmentMixInventory";
    ui().frames(1);
    // The three copies are marked and lead the list, side by side (they share one name).
    const engine::Vec2 first = ui().position(grid + "/" + ui().gridOrder(grid).at(0));
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 at{first.x + 128 * 0.85f * static_cast<float>(i), first.y};
        ui().touchDown(at);
        ui().touchUp(at);
    }
    shoot("fusion");
    tap(kMix + "/EqupmentMixBotUnderUI/Obj_EquipmentItemButton");
    ui().seconds(5);
    EXPECT_TRUE(ui().active(kMix + "/targetEquipmentsResultObject/Part_Tap/Label_Tap_Exit"));
    shoot("fusion_result");
    ui().touchDown({0, 0});
    ui().touchUp({0, 0});
    tap(kMix + "/EquipmentMixObjs/Button_Close");
    EXPECT_TRUE(ui().active(kCharacter));
    EXPECT_EQ(p.listEquipment.size(), pieces - 2) << "three pieces fused into one";
}

void CompleteLobbyWalkTest::walkTalentsAndSupply() {
    DB_PlayerGameData& p = profile();
    const std::string buy = kTalents + "/Obj_MainTalent/Button_Talent_Upgrade";
    const auto learn = [&] {
        tap(buy);
        until([] { return !UIManagerMainCharacter::Ins()->isTalentUpgrade; }, "the talent purchase ended");
    };
    tap(kBot + "/TabButton_Skill");
    const int32_t levels = p.getUserTalentTotalLevel();
    learn();
    EXPECT_EQ(p.getUserTalentTotalLevel(), levels + 1);
    tap(kTalents + "/Obj_MainTalent/Grid_Talent_Slot/Talent_0");
    ui().seconds(0.3);
    shoot("talent_info");
    tap(kTalents + "/Obj_MainTalent/Grid_Talent_Slot/Talent_0");

    // An account at level 16 with fifteen talents learns the supply talent next
    // (the server checks it); an hour on by the developer key the supply is due.
    p.setUserTalentTotalLevel(15);
    p.LoadTalent();
    p.setUserLevel(16);
    learn();
    EXPECT_EQ(p.getUserTalentSupply(), 1);
    tap(kBot + "/TabButton_Dungeon");
    moveClock(DeveloperClockKeys::HOUR_KEY);

    const std::string supplyButton = kColumn + "/Obj_Talent_Supply_Time_Reward";
    tap(supplyButton);
    until([&] { return shown(kSupply); }, "the supply popup opened");
    shoot("supply");
    tap(kSupply + "/Button_Close");
    tap(supplyButton);
    const int32_t coins = p.getCoin();
    tap(kSupply + "/Grid_Button/Button_Reward_Get");
    until([&] { return !ui().activeSelf(kSupply); }, "the claim ended");
    EXPECT_GT(p.getCoin(), coins);
    closeAcquired();

    // Another hour, claimed with the video's bonus.
    moveClock(DeveloperClockKeys::HOUR_KEY);
    tap(supplyButton);
    const int32_t before = p.getCoin();
    tap(kSupply + "/Grid_Button/Button_Ads_Reward_Get");
    watchVideo();
    ASSERT_TRUE(ui().framesUntil([&] { return p.getCoin() > before; }, kVideoWait))
        << "the video paid the supply";
    closeAcquired();
}

void CompleteLobbyWalkTest::walkShop() {
    DB_PlayerGameData& p = profile();
    tap(kBot + "/TabButton_Shop");
    for (const auto& [tab, panel] : testing_support::kShopTabs) {
        SCOPED_TRACE(tab);
        tap(kShop + "/shopTaps/" + tab);
        EXPECT_TRUE(ui().active(kPanels + "/" + panel));
        shoot(std::string("shop_") + panel);
    }

    // Each gold pack for gems, confirmed.
    tap(kShop + "/shopTaps/Tap_Gold");
    for (int card = 1; card <= 3; ++card) {
        SCOPED_TRACE(card);
        const int32_t coins = p.getCoin(), gems = p.getGem();
        tap(kPanels + "/Panel_Shop_Gold/Card_Gold_" + std::to_string(card) + "/Button_Buy");
        if (card == 1) shoot("dialog_gold");
        tap(kDialogOk);
        EXPECT_LT(p.getGem(), gems);
        EXPECT_GT(p.getCoin(), coins);
        closeAcquired();
    }

    // Each gem pack through the store.
    tap(kShop + "/shopTaps/Tap_Diamond");
    for (int card = 1; card <= 6; ++card) {
        SCOPED_TRACE(card);
        const int32_t gems = p.getGem();
        tap(kPanels + "/Panel_Shop_Diamond/Card_Gem_" + std::to_string(card) + "/Button_Buy");
        until([&] { return p.getGem() > gems; }, "the store delivered the gems");
        closeAcquired();
    }

    // Each exchange with exactly the pieces it needs.
    p.setGemPiece(100);
    p.setUserRandomScrollPiece(100);
    p.setSilverKeyPiece(200);
    tap(kShop + "/shopTaps/Tap_ItemPiece");
    for (int card = 1; card <= 3; ++card) {
        SCOPED_TRACE(card);
        tap(kPanels + "/Panel_Shop_ItemPiece/Card_Exchange_" + std::to_string(card) + "/Button_Exchange");
        closeAcquired();
    }
    EXPECT_EQ(p.getGemPiece() + p.getUserRandomScrollPiece() + p.getSilverKeyPiece(), 0);
}

void CompleteLobbyWalkTest::walkBoxes() {
    DB_PlayerGameData& p = profile();
    const std::string boxes = kPanels + "/Panel_Shop_Box";
    const size_t items = p.listEquipment.size();
    p.setSilverKey(1);
    p.setGachaNormalFreeTimer(0);                                  // the free box is due
    p.setGachaPrimiumFreeTimer(SCGlobal::getTimeNowSec() + 3600);  // the premium one is not
    // The opening plays out to its buttons.
    const auto watch = [&](const char* shot) {
        until([&] { return shown(kGacha + "/Obj_Button_Back") && !UI_TouchBlock::isTouchBlocking; },
              "the box opened");
        if (shot) shoot(shot);
    };
    const auto back = [&] {
        tap(kGacha + "/Obj_Button_Back");
        EXPECT_TRUE(ui().active(kShop));
        tap(kShop + "/shopTaps/Tap_Box");
    };

    tap(kBot + "/TabButton_Shop");
    tap(kShop + "/shopTaps/Tap_Box");
    // While the free box is due, its card also opens one for the silver key.
    tap(boxes + "/Card_Basic/Normal_TreaseureBox/Free/Button_Open_Paid");
    watch(nullptr);
    EXPECT_EQ(p.getSilverKey(), 0);
    back();
    tap(boxes + "/Card_Basic/Button_Open");  // free
    watch("box_free");
    back();
    tap(boxes + "/Card_Basic/Button_Open");  // gems, confirmed
    tap(kDialogOk);
    watch(nullptr);
    back();
    const int32_t gems = p.getGem();
    tap(boxes + "/Card_Primium/Button_Open");
    tap(kDialogOk);
    watch(nullptr);
    tap(kGacha + "/Obj_Button_ReOpen");  // the re-open, at its lower price
    watch(nullptr);
    back();
    tap(boxes + "/Card_Primium10/Button_Open");
    tap(kDialogOk);
    watch("box_ten");
    EXPECT_LT(p.getGem(), gems);
    tap(kGacha + "/Obj_Button_Back");
    EXPECT_TRUE(ui().active(kShop));
    EXPECT_EQ(p.listEquipment.size(), items + 15);
}

void CompleteLobbyWalkTest::walkPackagesAndGifts() {
    DB_PlayerGameData& p = profile();
    const auto buy = [&](const std::string& cell, const std::string& price,
                         const std::function<bool()>& arrived) {
        SCOPED_TRACE(cell);
        tap(kPackages + "/" + cell + "/Obj_Pakage_Price/" + price);
        if (price == "Price_Free") watchVideo();
        ASSERT_TRUE(ui().framesUntil(arrived, kVideoWait)) << "the package arrived";
        ui().seconds(1);  // the reward's short spinner goes
        if (shown(kAcquired)) closeAcquired();
    };
    tap(kBot + "/TabButton_Shop");
    tap(kShop + "/shopTaps/Tap_Pakage");
    buy("Pakage_Chapter_Limited", "Price_Cash", [&] { return p.getEventPackageBuyCount() == 1; });
    buy("Pakage_Daily_Growth", "Price_Cash",
        [&] { return p.getDailyPakageGrowth() == QVConfig::PAKAGE_PURCHASED; });
    buy("Pakage_Daily_Advance", "Price_Cash",
        [&] { return p.getDailyPakageAdvance() == QVConfig::PAKAGE_PURCHASED; });
    buy("Pakage_Daily_Supply", "Price_Free",
        [&] { return p.getDailyPakageSupplyAds() == QVConfig::PAKAGE_PURCHASED; });

    // The left column: the first-purchase gift (closed once, then claimed)
    // and the ad-free offer (closed once, then bought).
    tap(kBot + "/TabButton_Dungeon");
    shoot("dungeon_left_column");
    tap(kColumn + "/Obj_FirstBuyReward");
    shoot("first_buy_gift");
    tap(kFirstBuy + "/Button_Close");
    tap(kColumn + "/Obj_FirstBuyReward");
    const int32_t scrolls = p.getUser_Scroll_Weapon();
    tap(kFirstBuy + "/Button_Press");
    EXPECT_EQ(p.getUser_Scroll_Weapon(), scrolls + 10);
    if (shown(kAcquired)) closeAcquired();

    tap(kColumn + "/Obj_PopUpADFree_Btn");
    shoot("ad_free");
    tap(kAdFree + "/Button_Close");
    tap(kColumn + "/Obj_PopUpADFree_Btn");
    tap(kAdFree + "/Button_Buy");
    until([&] { return p.getAdFree() != QVConfig::AD_FREE_DONT_PURCHASED; }, "the store delivered ad-free");
    ui().seconds(1);
    if (shown(kAcquired)) closeAcquired();
    if (shown(kAdFree + "/Button_Close")) tap(kAdFree + "/Button_Close");
}

void CompleteLobbyWalkTest::walkActionPoints() {
    DB_PlayerGameData& p = profile();
    tap(kBot + "/TabButton_Dungeon");
    // Twenty points for a hundred gems, five for a video watched to its end.
    const int32_t points = p.getActionPoint(), gems = p.getGem();
    tap(kTop + "/ActionPoint/Button_ActionPoint");
    shoot("action_points");
    tap(kPoints + "/popUpActionpointGrid/Sprite_Button_Buy_BG");
    EXPECT_EQ(p.getActionPoint(), points + 20);
    EXPECT_EQ(p.getGem(), gems - 100);
    closeAcquired();
    p.setActionPoint(10);
    tap(kPoints + "/popUpActionpointGrid/Obj_Ads_ActionPoint/Sprite_Button_Ads_BG");
    watchVideo("video");
    ASSERT_TRUE(ui().framesUntil([&] { return p.getActionPoint() == 15; }, kVideoWait)) << "the video paid";
    closeAcquired();
    // Its shortcut to the ad-free offer.
    tap(kPoints + "/Obj_Ad_Free/Button_Shortcut");
    EXPECT_TRUE(shown(kAdFree));
    tap(kAdFree + "/Button_Close");
    if (shown(kPoints)) tap(kPoints + "/Button_Close");
}

void CompleteLobbyWalkTest::walkBattlePass() {
    DB_PlayerGameData& p = profile();
    // The local server sends no remote settings, so no season: the button says it is over.
    tap(kBot + "/TabButton_Dungeon");
    tap(kDungeon + "/Obj_BattlePass");
    EXPECT_FALSE(ui().active(kPass));
    // A season with rewards, as the remote settings store it, one level reached.
    DB_Item::ReleaseBattlePassLists();
    engine::PreferencesStore& remote = DB_PlayerGameData::ProfileStore();
    remote.setInt("BATTLE_PASS_REWARD_LENGTH", 2);
    remote.setString("BATTLE_PASS_NORMAL_REWARD_00", "GOL:500");
    remote.setString("BATTLE_PASS_NORMAL_REWARD_01", "GOL:600");
    remote.setString("BATTLE_PASS_PAID_REWARD_00", "DIA:50");
    remote.setString("BATTLE_PASS_PAID_REWARD_01", "DIA:60");
    p.setBattlePassTimeRemaining(SCGlobal::getTimeNowSec() + 86400);
    const std::string row = kPass + "/Scroll_BattlePass/Content/Grid_BattlePass/Prefab_BattlePass_01";
    tap(kBot + "/TabButton_Dungeon");
    tap(kDungeon + "/Obj_BattlePass");
    ASSERT_TRUE(ui().active(kPass));
    shoot("battle_pass");
    const int32_t coins = p.getCoin();
    tap(row + "/Obj_Free_Get");
    EXPECT_EQ(p.getCoin(), coins + 500);
    closeAcquired();

    tap(kPass + "/Obj_BattlePassBuy");
    shoot("battle_pass_buy");
    tap(kPass + "/Obj_PopupBattlePassBuy/Button_Close");
    tap(kPass + "/Obj_BattlePassBuy");
    tap(kPass + "/Obj_PopupBattlePassBuy/Button_Buy");
    until(
        [&] {
            return p.getBattlePassBuy() == QVConfig::BATTLE_PASS_PURCHASED && store->Unconfirmed().empty();
        },
        "the store delivered the pass");
    const int32_t gems = p.getGem();
    tap(row + "/Obj_BattlePass_Get");
    EXPECT_EQ(p.getGem(), gems + 50);
    closeAcquired();
    tap(kPass + "/Button_Close");
    EXPECT_TRUE(ui().active(kDungeon));
}

void CompleteLobbyWalkTest::walkChapterSelect() {
    tap(kBot + "/TabButton_Dungeon");
    tap(kDungeon + "/Button_Main_Chapter_Select");
    EXPECT_TRUE(shown(kSelect));
    shoot("chapter_select");
    tap(kSelect + "/Button_Close");
    tap(kDungeon + "/Button_Main_Chapter_Select");
    tap(kSelect + "/Button_Planet_Select");
    EXPECT_TRUE(shown(kDungeon));
}

void CompleteLobbyWalkTest::walkRunStarts() {
    DB_PlayerGameData& p = profile();
    const std::string newGame = kDialog + "/Grid_PopupButtonGrid/Obj_ButtonNewGame";
    const std::string cancel = kDialog + "/Grid_PopupButtonGrid/Obj_ButtonCancle";
    // Back to the lobby from a run's pause screen, confirmed, once the bot has
    // answered what the run opens with (the first skill choice).
    const auto leaveRun = [&] {
        until([&] { return run->playShown(); }, "the run began");
        run_harness::RunBot bot(run_harness::SavedRunChoice::NewGame);
        const auto pauseFree = [&] {
            return shown(kPauseButton) &&
                   ui().objectAt(ui().position(kPauseButton)) == ui().tryFind(kPauseButton);
        };
        for (int i = 0; i < 60 * 20 && !pauseFree(); ++i) {
            bot.act(*run);
            run->frames(1);
        }
        tap(kPauseButton);
        tap(kPlay + "/" + std::string(UIManagerPlay::OBJECT_NAME) +
            "/Popups/PopUp_PlayingPauge/Grid_BotButton/Button_Home");
        tap(kConfirmOk);
        until([&] { return shown(kDungeon); }, "the lobby came back");
    };
    tap(kBot + "/TabButton_Dungeon");
    // A saved run waits: the question is put off once, then answered with a new game.
    run_harness::WriteSavedRun(p, {});
    tap(kDungeon + "/Button_Main_Planet_Start");
    EXPECT_TRUE(shown(newGame));
    shoot("saved_run_question");
    tap(cancel);
    EXPECT_TRUE(ui().active(kDungeon));
    const int32_t plays = p.PlayCnt();
    tap(kDungeon + "/Button_Main_Planet_Start");
    tap(newGame);
    leaveRun();
    EXPECT_EQ(p.PlayCnt(), plays + 1);
    // The hard mode, after its warning.
    tap(kDungeon + "/Button_Main_Chapter_Hardcore_Start");
    shoot("hard_mode_warning");
    tap(kDialogOk);
    leaveRun();
    EXPECT_EQ(p.PlayCnt(), plays + 2);
}

void CompleteLobbyWalkTest::walkRatePanel() {
    // The panel a long enough run's end opens: asked, then answered.
    UIManagerMain::Ins()->ShowGameRatePanel();
    ui().frames(1);
    ASSERT_TRUE(shown(kRate));
    shoot("rate");
    tap(kRate + "/Button_Rate_Yes");
    tap(kRate + "/Button_Rate_No");
    EXPECT_EQ(profile().GetPrefInt(QVConfig::USER_GAME_RATE_STATUS, 0), 1) << "liked, but no rating yet";
    ui().frames(1);
    UIManagerMain::Ins()->ShowGameRatePanel();
    ui().frames(1);
    tap(kRate + "/Button_Rate_No");
    tap(kRate + "/Button_Rate_No");
    EXPECT_EQ(profile().GetPrefInt(QVConfig::USER_GAME_RATE_STATUS, 0), 10) << "answered";
}

void CompleteLobbyWalkTest::walkStageQuest() {
    DB_PlayerGameData& p = profile();
    const std::string panel = kDungeon + "/UIManager (Main Quest)";
    tap(kBot + "/TabButton_Dungeon");
    EXPECT_FALSE(ui().active(panel + "/Obj_Btn_Recive")) << "nothing cleared yet";
    // Five stages of chapter 1 cleared, as a won run's stage update records
    // them and rebuilds the panel: the first quest's reward is claimed.
    p.setChapterStageCleared(5);
    UIManagerMainQuest::Ins()->Init();
    ui().frames(1);
    shoot("stage_quest");
    const int32_t gems = p.getGem(), claimed = p.getChapterStageQuestClearCount();
    tap(panel + "/Obj_Btn_Recive");
    until([&] { return p.getChapterStageQuestClearCount() == claimed + 1; }, "the quest was claimed");
    EXPECT_EQ(p.getGem(), gems + 20);
    if (shown(kAcquired)) closeAcquired();
    EXPECT_FALSE(ui().active(panel + "/Obj_Btn_Recive")) << "the next quest asks for stage 10";
}

void CompleteLobbyWalkTest::walkSettings() {
    DB_PlayerGameData& p = profile();
    const std::string panel = kLobby + "/Panel_Main_Setting";
    const std::string sound = "UI Root/PopUpSoundController";
    const std::string language = "UI Root/PopUpMainLanguageSetting";
    tap(kBot + "/TabButton_Setting");
    // The master volume dragged down and back up, then the sound popup's rows.
    ui().drag(panel + "/Row_Music/Slider_MasterVolume", {-600, 0});
    EXPECT_EQ(p.getUserGameSettingMasterVolume(), 0);
    ui().drag(panel + "/Row_Music/Slider_MasterVolume", {600, 0});
    EXPECT_EQ(p.getUserGameSettingMasterVolume(), 1);
    shoot("settings");
    tap(panel + "/Row_Music/Button_Main_Setting_Music");
    EXPECT_TRUE(shown(sound));
    shoot("sound");
    for (const char* row : {"EffectSound", "BGM", "MasterVolume"}) {
        SCOPED_TRACE(row);
        const std::string at = sound + "/Row_" + std::string(row);
        ui().drag(at + "/Slider_" + row, {-100, 0});
        tap(at + "/Button_Mute_" + row);  // muted
        tap(at + "/Button_Mute_" + row);  // and back
    }
    tap(sound + "/Button_Close");

    // Each toggle off and on again, the graphics through its three levels.
    for (const char* row : {"Vibration", "Notification"}) {
        SCOPED_TRACE(row);
        const std::string button = panel + "/Row_" + std::string(row) + "/Button_Main_Setting_" + row;
        tap(button);
        tap(button);
    }
    EXPECT_TRUE(p.getUserGameSettingVibration());
    EXPECT_TRUE(p.getUserGameSettingNotification());
    for (int level = 0; level < 3; ++level) tap(panel + "/Row_Graphic/Button_Main_Setting_Graphic");
    EXPECT_EQ(p.getUserGameSettingGraphic(), 0);

    // The manual cloud save, answered by the local server.
    const auto cloudSaves = [&] {
        size_t n = 0;
        for (const auto& r : run->server()->received()) n += r.action == "game_cloud_save";
        return n;
    };
    const size_t saves = cloudSaves();
    tap(panel + "/Row_CloudSave/Button_Main_Setting_CloudSave");
    until([&] { return cloudSaves() > saves; }, "the profile was saved in the cloud");
    ui().seconds(1);
    if (shown(kConfirmOk)) tap(kConfirmOk);

    // The community, terms and privacy links.
    const size_t opened = ui().platform().openedURLs().size();
    for (const char* link :
         {"Row_Support/Button_Main_Setting_Support", "Links/Button_Main_Setting_Terms_Service",
          "Links/Button_Main_Setting_Privacy_Statement"})
        tap(panel + "/" + link);
    EXPECT_EQ(ui().platform().openedURLs().size(), opened + 3);

    // The language popup: closed once, then each language chosen, English last.
    const std::string choose = panel + "/Row_Language/Button_Main_Setting_Language";
    tap(choose);
    shoot("language");
    tap(language + "/Button_Close");
    for (const char* name : {"Korean", "Japanese", "Chinese", "Taiwanese", "English"}) {
        SCOPED_TRACE(name);
        tap(choose);
        tap(language + "/Button_Language_" + std::string(name));
        ui().frames(1);
        if (std::string(name) == "Korean") shoot("language_korean");
        if (shown(language + "/Button_Close")) tap(language + "/Button_Close");
    }
    EXPECT_EQ(ui().plainText(kBot + "/TabButton_Setting/Label_Setting"), "Settings");
}

void CompleteLobbyWalkTest::walkAttendance() {
    DB_PlayerGameData& p = profile();
    const std::string day = kAttendance + "/attendance_Rewards/Day_";
    const auto open = [&] {
        tap(kBot + "/TabButton_Dungeon");
        tap(kColumn + "/Obj_Daily_Attendance_Check_Btn");
        ui().seconds(1);  // the cells are built step by step
    };
    const auto claim = [&](int n) {
        const int32_t claimed = p.getDailyAttendanceReward();
        tap(day + std::to_string(n) + "/Obj_Get");
        until([&] { return p.getDailyAttendanceReward() == claimed + 1; }, "the day was claimed");
        ui().seconds(1);
        if (shown(kAcquired)) closeAcquired();
    };
    // A fresh account claims its first day at once; a day's reward shows in the goods info.
    open();
    shoot("attendance");
    tap(day + "3/Obj_RewardItem/Button_Item_Left");
    EXPECT_TRUE(shown(kEtc));
    tap(kEtc + "/Button_Close");
    claim(1);
    shoot("attendance_claimed");
    tap(kAttendance + "/Button_Close");
    // A day on by the developer key: the second day.
    moveClock(DeveloperClockKeys::DAY_KEY);
    open();
    claim(2);
    if (shown(kAttendance)) tap(kAttendance + "/Button_Close");
}

void CompleteLobbyWalkTest::walkNotices() {
    const std::string notice = "UI Root/PopUpNotice";
    // A new settings version with a notice shows it once the lobby opens: the
    // standard notice when its text is empty, closed; then the server's own,
    // whose second button opens the community page.
    struct Notice {
        int64_t order;
        const char* text;
        const char* button;
        const char* shot;
        size_t opens;
    };
    const Notice notices[] = {{1, "", "Button_OK", "notice_standard", 0},
                              {2, "The second season begins", "Button_Goto_Cafe", "notice", 1}};
    for (const Notice& n : notices) {
        SCOPED_TRACE(n.shot);
        run->kill();
        localserver::GameSettingsScript settings;
        settings.gsv = 1 + n.order;
        settings.noticeOrder = n.order;
        settings.notice = n.text;
        run->server()->scriptGameSettings(settings);
        ASSERT_TRUE(run->boot()) << run->trace().text();
        until([&] { return shown(notice + "/" + n.button); }, "the notice showed");
        shoot(n.shot);
        const size_t opened = ui().platform().openedURLs().size();
        tap(notice + "/" + n.button);
        EXPECT_FALSE(ui().active(notice));
        EXPECT_EQ(ui().platform().openedURLs().size(), opened + n.opens);
    }
    run->server()->scriptGameSettings(std::nullopt);
}

void CompleteLobbyWalkTest::walkRestart() {
    // A device that has started before waits at the title for a touch. The
    // server says a newer version is out: the lobby shows the update button.
    run->kill();
    localserver::Json reply = localserver::Json::object();
    reply["lk"] = "walk";
    reply["nup"] = "1";
    reply["save"] = "0";
    run->server()->script("game_start_checker", localserver::ScriptedReply::Ok(reply));
    ASSERT_TRUE(bootShowingTheTitle("title_again")) << run->trace().text();
    const std::string cancel = kDialog + "/Grid_PopupButtonGrid/Obj_ButtonCancle";
    until([&] { return shown(kLobby + "/Button_Need_Client_Update"); }, "the update button showed");
    shoot("client_update");
    if (shown(cancel)) tap(cancel);
    tap(kLobby + "/Button_Need_Client_Update");
    EXPECT_FALSE(ui().platform().openedURLs().empty()) << "the store page opened";
}

void CompleteLobbyWalkTest::checkEveryButtonWasPressed() {
    const ui_harness::LayoutButtons layout = ui_harness::ReadLayoutButtons(engine::data::library());
    EXPECT_TRUE(layout.unreached.empty())
        << "layout files the scene does not include: " << testing::PrintToString(layout.unreached);
    const std::set<std::string>& pressed = presses.pressed();
    std::set<std::string> known;
    std::vector<std::string> unpressed, listedButPressed;
    for (const ui_harness::LayoutButton& b : layout.buttons) {
        const std::string name = b.name();
        known.insert(name);
        const bool wasPressed = std::any_of(b.scenePaths.begin(), b.scenePaths.end(),
                                            [&](const std::string& path) { return pressed.count(path) > 0; });
        const bool listed = kDeveloperOnly.count(name) || kNotInTheLobby.count(name);
        if (RunScreen(b.file)) continue;
        if (!wasPressed && !listed) unpressed.push_back(name);
        if (wasPressed && listed) listedButPressed.push_back(name);
    }
    EXPECT_TRUE(unpressed.empty()) << "buttons no walk pressed: " << testing::PrintToString(unpressed);
    EXPECT_TRUE(listedButPressed.empty())
        << "listed as not walked but pressed: " << testing::PrintToString(listedButPressed);
    for (const auto* list : {&kDeveloperOnly, &kNotInTheLobby})
        for (const auto& [name, reason] : *list) EXPECT_TRUE(known.count(name)) << "no such button: " << name;
}

TEST_F(CompleteLobbyWalkTest, FromTheTitleThroughEveryTabAndPopupEveryLobbyAndShopButtonIsPressed) {
    ASSERT_TRUE(bootShowingTheTitle("title")) << run->trace().text();
    // The videos play in the overlay the window shows them in.
    static_cast<SimulatedAdNetwork&>(PlatformServices::Ads()).setPresenter(SimulatedAdVideo::Present);
    DB_PlayerGameData& p = profile();
    until([] { return OS_Support::Ins().myIAPManager && OS_Support::Ins().myIAPManager->isInitiated; },
          "the store is set up");
    ui().seconds(1);  // the first video has loaded
    p.setGem(100'000);
    p.setCoin(100'000);
    shoot("lobby");

    walkTabs();
    walkTopBar();
    walkCharacterTab();
    walkFusion();
    walkTalentsAndSupply();
    walkShop();
    walkBoxes();
    walkActionPoints();
    walkPackagesAndGifts();
    walkBattlePass();
    walkChapterSelect();
    walkRunStarts();
    walkRatePanel();
    walkStageQuest();
    walkSettings();
    walkAttendance();
    walkNotices();
    walkRestart();
    checkEveryButtonWasPressed();
}

}  // namespace
