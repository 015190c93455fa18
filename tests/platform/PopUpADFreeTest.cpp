// Given the lobby's scene with the ad-free popup, when the player opens it, buys
// or is granted the status, then: the offer shows the price asked beside the
// regular one and the purchased state the purchased text alone; a mere opening
// stores the seen mark; buying while the status is owned starts no purchase; the
// grant sets the status before any good and shows the bonus in one reward
// popup; and the daily list's cell names the offer and opens the popup.
#include "platform/PopUpADFree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "lobby/PopUpMainActionPoint.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UI_Controller.h"
#include "platform/QVManagerSound.h"
#include "platform/SC_AD_Free.h"
#include "support/AcquiredPopupCells.h"
#include "support/SoundRecord.h"
#include "support/UIServicesFixture.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;
using D = DB_Item;
constexpr const char* kPopup = "UI Root/PopUpADFree";
constexpr const char* kRewards = "UI Root/PopUpAcheiveItem";
constexpr const char* kDialog = "UI Root/UI_POPUP";

// Notes what the profile holds when its object is switched off.
class StateWhenHidden : public engine::Component {
  public:
    // Works as a probe for the order of steps: the values are copied at the moment the object goes
    // inactive, so a test can tell what was already in the profile by then. The -1 start values
    // stay if the object is never switched off.
    void OnDisable() override {
        adFree = DB_PlayerGameData::Ins().getAdFree();
        gems = DB_PlayerGameData::Ins().getGem();
    }
    int32_t adFree = -1, gems = -1;
};

// Runs the popup inside the harness's full scene, so taps, labels and stored values go through the
// same objects the lobby uses. The tests reach the popup by its path and the profile through its
// singleton.
class PopUpADFreeTest : public testing::Test {
  protected:
    void SetUp() override {
        ui.setServerClock(ui_harness::ServerClock::Connected);
        // Filling the left column here puts the offer's button and its unseen mark in place before
        // a test reads them.
        character().InitLeftButton();
    }
    // The item database, the catalogue lists and TD are shared by the whole process, so they are
    // dropped after each test. The harness is a member and is still alive at this point.
    void TearDown() override {
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    static UIManagerMainCharacter& character() { return *UIManagerMainCharacter::Ins(); }
    static DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    PopUpADFree& popup() { return ui.get<PopUpADFree>(kPopup); }
    std::string text(const std::string& child) { return ui.labelText(std::string(kPopup) + "/" + child); }
    // Reads the store itself under the account's key, not a value held by the popup, so it turns
    // true once the mark has really been written. A missing key counts as not seen.
    bool seen() {
        return ui.profileStore().getBool(DB_PlayerGameData::AccountKey(QVConfig::AD_FREE_MARK_OPEN), false);
    }

    // The plays of a sound: its real time from `since` and its volume.
    std::vector<std::pair<double, float>> plays(Sound id, double since) {
        std::vector<std::pair<double, float>> found;
        // Times are made relative to the caller's start: a clip played at 3.2 with since at 3.0 is
        // reported as 0.2.
        for (const auto& p : ui.platform().audio().played())
            if (p.clip == testing_support::SoundPath(id)) found.emplace_back(p.at - since, p.volume);
        return found;
    }

    ui_harness::UIHarness ui;
    const std::string leftButton =
        "UI Root/UIManager (Main)/Panel_MainScreen/UIManager (Main "
        "Chapter)/Panel_Main_Planet/Grid_LeftButton/"
        "Obj_PopUpADFree_Btn";
    // Bound anew for each test, because the fixture is built again after TearDown has released TD.
    // It must not be read after that release.
    const TD& td = TD::Ins();
};

TEST_F(PopUpADFreeTest, TheOfferShowsBothPricesAndAMereOpeningStoresTheSeenMark) {
    ASSERT_FALSE(seen());
    ASSERT_TRUE(ui.activeSelf(leftButton + "/Obj_ADFree_Mark"));
    const double opened = ui.unscaledTime();
    popup().Show();
    EXPECT_TRUE(ui.active(kPopup));
    EXPECT_EQ(text("Label_AD_Free_Title"), td.AD_FREE_ITEM);
    EXPECT_EQ(text("Button_Buy/Label_AD_Free_Discount_Price"), TD::GetPriceString(20));
    EXPECT_EQ(text("Button_Buy/Label_AD_Free_Price"), TD::GetPriceString(50));
    // Both sides of the price checks above come from GetPriceString, so they would also agree if
    // it gave "null" for an unknown price. This line rules that out.
    EXPECT_NE(TD::GetPriceString(20), "null");
    EXPECT_TRUE(ui.active(std::string(kPopup) + "/Button_Buy/Label_AD_Free_Price"));
    EXPECT_TRUE(seen()) << "stored at once";
    EXPECT_FALSE(ui.activeSelf(leftButton + "/Obj_ADFree_Mark"));

    ui.seconds(1);
    const auto heard = plays(Sound::SOUND_AD_FREE, opened);
    // An assertion, not an expectation, because the loop below indexes three entries.
    ASSERT_EQ(heard.size(), 3u);
    const double delays[] = {0.2, 0.3, 0.8};
    for (size_t i = 0; i < 3; ++i) {
        // A delayed sound starts on a frame, so it may come up to one sixtieth of a second off its
        // time: the play due at 0.2 passes up to about 0.2167.
        EXPECT_NEAR(heard[i].first, delays[i], 1.0 / 60 + 1e-6);
        EXPECT_FLOAT_EQ(heard[i].second, 1.5f);
    }

    ui.tap(std::string(kPopup) + "/Button_Close");
    EXPECT_FALSE(ui.active(kPopup));
    EXPECT_EQ(profile().getAdFree(), QVConfig::AD_FREE_DONT_PURCHASED) << "nothing bought";
    EXPECT_TRUE(seen());
}

TEST_F(PopUpADFreeTest, AfterThePurchaseThePopupShowsThePurchasedTextAlone) {
    profile().setAdFree(QVConfig::AD_FREE_PURCHASED);
    popup().Show();
    EXPECT_FALSE(ui.active(std::string(kPopup) + "/Button_Buy/Label_AD_Free_Price"));
    EXPECT_EQ(text("Button_Buy/Label_AD_Free_Discount_Price"), td.PURCHASE_COMPLETED);
    // With the regular price hidden, the remaining label sits at the local origin of the button.
    EXPECT_EQ(ui.localPosition(std::string(kPopup) + "/Button_Buy/Label_AD_Free_Discount_Price"),
              (engine::Vec3{0, 0, 0}));
}

TEST_F(PopUpADFreeTest, BuyStartsThePurchaseOnlyWhileTheStatusIsNotOwned) {
    // With the store not set up, a purchase that starts asks to wait.
    popup().Show();
    // The status changes while the popup is already open, so the buy button has to read the
    // profile at the tap and cannot rely on what Show found.
    profile().setAdFree(QVConfig::AD_FREE_PURCHASED);
    ui.tap(std::string(kPopup) + "/Button_Buy");
    EXPECT_FALSE(ui.tryFind(kDialog)) << "no purchase started";
    EXPECT_FALSE(UI_Controller::Ins()->uiProgressbar_Payload->gameObject().activeSelf());

    // The same tap with the status set back does raise the dialog, which proves that the silence
    // above came from the status and not from a tap that missed.
    profile().setAdFree(QVConfig::AD_FREE_DONT_PURCHASED);
    ui.tap(std::string(kPopup) + "/Button_Buy");
    ASSERT_TRUE(ui.tryFind(kDialog));
    EXPECT_EQ(ui.plainText(std::string(kDialog) + "/Label_Message"), td.IAP_NEED_INIT);
}

TEST_F(PopUpADFreeTest, TheGrantSetsTheStatusFirstAndShowsTheBonusInOneRewardPopup) {
    engine::GameObject* actionPoint =
        ui.scene().CreateGameObject("PopUpMainActionPoint", &ui.find("UI Root"));
    // The action point popup and its hint are built by hand and linked to the character screen, so
    // that the grant finds a hint to switch off.
    character().popUpMainActionPoint = actionPoint->AddComponent<PopUpMainActionPoint>();
    engine::GameObject* hint = ui.scene().CreateGameObject("Obj_Ad_Free", actionPoint);
    character().popUpMainActionPoint->Obj_Ad_Free = hint;
    // The two probes split the grant into steps. The hint goes off when the status is set but the
    // gems are unchanged; the popup goes off when the 1000 gems are already in.
    auto* atHint = hint->AddComponent<StateWhenHidden>();
    auto* atClose = ui.find(kPopup).AddComponent<StateWhenHidden>();
    // The popup has to be open before the grant, otherwise closing it would not switch anything
    // off and the second probe would keep its -1.
    popup().Show();
    const int32_t gems = profile().getGem(), gold = profile().getGoldKey(),
                  kits = profile().getResurectionKit();
    const size_t items = profile().listEquipment.size();
    ASSERT_TRUE(ui.activeSelf(leftButton));

    popup().AD_Free_Purchased();
    EXPECT_EQ(atHint->adFree, QVConfig::AD_FREE_PURCHASED) << "the status comes before the goods";
    EXPECT_EQ(atHint->gems, gems);
    EXPECT_EQ(atClose->gems, gems + 1000) << "the goods come before the popup closes";
    // Read from the store with -1 as the fallback, so a status set in memory but never written
    // would fail here.
    EXPECT_EQ(ui.profileStore().getInt(DB_PlayerGameData::AccountKey(QVConfig::AD_FREE_STATUS), -1),
              QVConfig::AD_FREE_PURCHASED);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(ui.active(kPopup));
    EXPECT_FALSE(ui.activeSelf(leftButton)) << "the left column no longer offers it";
    EXPECT_FLOAT_EQ(testing_support::NormalSpinnerLimit(*UI_Controller::Ins()), 0.5f);

    EXPECT_EQ(profile().getGoldKey(), gold + 1);
    EXPECT_EQ(profile().getResurectionKit(), kits + 10);
    EXPECT_EQ(profile().listEquipment.size(), items + 1) << "one rare weapon drawn";
    ASSERT_TRUE(ui.active(kRewards));
    std::vector<std::pair<int32_t, int32_t>> goods;
    int32_t scrolls = 0, pieces = 0;
    for (const auto& cell : testing_support::ShownCells(*character().popUpAcheiveItemList)) {
        if (cell.equipment) {
            // Reward cells fall into three groups: drawn equipment, scrolls and plain goods.
            // Scroll codes form a closed range from the weapon scroll to the sub-weapon scroll.
            ++pieces;
        } else if (cell.goodsCode >= D::ITEM_TYPE_SCROLL_WEAPON &&
                   cell.goodsCode <= D::ITEM_TYPE_SCROLL_SUB_WEAPON) {
            scrolls += cell.count;
        } else {
            goods.emplace_back(cell.goodsCode, cell.count);
        }
    }
    // The vectors compare in order, so the gold key, the kits and the gems must also appear in
    // this sequence. Scrolls are left out of the list and checked by their sum of 30, however they
    // are split over the scroll types.
    EXPECT_EQ(goods, (std::vector<std::pair<int32_t, int32_t>>{{D::ITEM_TYPE_GOLD_KEY, 1},
                                                               {D::ITEM_TYPE_RESURRECTION_KIT, 10},
                                                               {D::ITEM_TYPE_GEM, 1000}}));
    EXPECT_EQ(scrolls, 30);
    EXPECT_EQ(pieces, 1);
    ui.frames(1);
    // Counting from time 0 takes in the whole test, so a second congratulation sound at any
    // earlier moment would fail too.
    EXPECT_EQ(plays(Sound::SOUND_CONGRATULATION, 0).size(), 1u);

    // Opened again, it shows the purchased state.
    popup().Show();
    EXPECT_EQ(text("Button_Buy/Label_AD_Free_Discount_Price"), td.PURCHASE_COMPLETED);
}

TEST_F(PopUpADFreeTest, TheDailyListsCellNamesTheOfferAndOpensThePopup) {
    // Taken before the cell is made, so that the sound's delay is measured from its creation.
    const double made = ui.unscaledTime();
    engine::GameObject* cell = ui.scene().Instantiate("Prefabs/UI/AD_FREE", &ui.find("UI Root"));
    ASSERT_TRUE(cell);
    // The label and button paths below look the cell up under this name, so it is set whatever
    // name Instantiate gave.
    cell->setName("AD_FREE");
    const auto label = [&](const char* name) { return ui.labelText(std::string("UI Root/AD_FREE/") + name); };
    EXPECT_EQ(label("Label_Ad_Free_Title"), td.AD_FREE_ITEM_ACTIONPOINT_TITLE);
    EXPECT_EQ(label("Label_Ad_Free_Info_Title"), td.AD_FREE_ITEM_ACTIONPOINT_TITLE);
    EXPECT_EQ(label("Label_Ad_Free_Info"), td.AD_FREE_ITEM_ACTIONPOINT_INFO);
    EXPECT_EQ(label("Label_Ad_Free_Icon_Title"), td.AD_FREE_ITEM);
    EXPECT_EQ(label("Button_Shortcut/Label_Ad_Free_Button_Shortcut"), td.AD_FREE_ITEM_SHORTCUT);
    ui.seconds(0.5);
    const auto heard = plays(Sound::SOUND_AD_FREE, made);
    // The popup plays this sound at 0.2, 0.3 and 0.8 seconds. Half a second is long enough to
    // catch a second play at 0.3, so a count of one sets the cell apart from the popup.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].first, 0.2, 1.0 / 60 + 1e-6);
    EXPECT_FLOAT_EQ(heard[0].second, 1.5f);

    ui.tap("UI Root/AD_FREE/Button_Shortcut");
    EXPECT_TRUE(ui.active(kPopup));
    EXPECT_TRUE(seen());
}

}  // namespace
