// The profile on the real SQLite store: what the game writes comes back after the
// process ends without closing the file (a crash or a kill), and start-up reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/SC_EquipmentItem.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "engine/GameObject.h"
#include "engine/SqlitePreferencesStore.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UIGrid.h"
#include "lobby/SC_Equipment.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"
#include "support/SceneFixture.h"
#include "support/TempDirectory.h"

namespace {

using P = DB_PlayerGameData;
using Q = QVConfig;

// Both stores work on one database file, each for its own preferences space. The fixture owns them
// and hands the profile plain pointers, so a store must be withdrawn from the profile before it is
// destroyed.
class ProfileRestartTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        open();
        // The account's keys start with this id, as the "U1" key in the inventory test shows, so
        // it has to be set before start-up reads the profile and must stay the same across the
        // restart.
        OS_Support::UID = "U1";
        OS_Support::GAME_SERVICE_LOGINED = true;
    }
    void TearDown() override {
        // The stores are still alive here; they go only with the fixture object, after this method
        // has withdrawn the pointers to them.
        P::UseStores(nullptr, nullptr);
        OS_Support::UID = "null";
        OS_Support::GAME_SERVICE_LOGINED = false;
        SceneTest::TearDown();
    }
    // Also serves the restart: the path stays the same, so new store objects find what the earlier
    // ones left in the file.
    void open() {
        profileStore =
            std::make_unique<engine::SqlitePreferencesStore>(file(), engine::PreferencesSpace::Profile);
        plainStore =
            std::make_unique<engine::SqlitePreferencesStore>(file(), engine::PreferencesSpace::Plain);
        P::UseStores(profileStore.get(), plainStore.get());
    }
    // The process ends without a save: only what was saved reaches the next start.
    void crashAndRestart() {
        // The order matters: the profile goes first, while its stores still exist, then the
        // pointers to the stores, then the stores themselves. Both are closed before open() makes
        // new ones, so later reads can come only from the file.
        scene().DestroyImmediate(&profile().gameObject());
        P::UseStores(nullptr, nullptr);
        profileStore.reset();
        plainStore.reset();
        open();
    }
    // Loading may need several frames, so the loop steps one at a time, stops as soon as the flag
    // is set and gives up after 120. The five further frames let work that follows the load run
    // before a test looks at the result.
    void startUp() {
        profile().Init_Start();
        for (int frame = 0; frame < 120 && !P::isLoaded; ++frame) frames(1);
        frames(5);
        ASSERT_TRUE(P::isLoaded);
    }
    std::filesystem::path file() const { return folder / "preferences.sqlite3"; }
    P& profile() { return P::Ins(); }

    // Members are destroyed in reverse order, so declaring the folder first keeps the directory in
    // place until both stores have closed their file.
    testing_support::TempDirectory folder;
    std::unique_ptr<engine::SqlitePreferencesStore> profileStore;
    std::unique_ptr<engine::SqlitePreferencesStore> plainStore;
};

TEST_F(ProfileRestartTest, EveryWrittenValueAndItemComesBackInItsOwnWidthAfterACrash) {
    startUp();
    // Each value is written through its setter and read through its getter after
    // the restart; the values lie outside what a narrower width could hold where the
    // value has a wider one.
    struct Value {
        const char* name;
        // Setter and getter are wrapped so that one loop can handle every row; results are widened
        // to 64 bits, so a value cut short on its way through the store shows up as a mismatch.
        std::function<void(P&)> set;
        std::function<int64_t(P&)> get;
        int64_t expected;
    };
    // Above the 32-bit limit of 2147483647: cut to 32 bits it would come back as 705032704. The
    // rows below add 1, 2 and 3, which a float could not keep apart and which would reveal two
    // timers stored under one key.
    const int64_t far = int64_t{5'000'000'000};
    const std::vector<Value> values = {
        {"gem", [](P& p) { p.plusGem(77); }, [](P& p) { return p.getGem(); }, 77},
        {"gold key piece", [](P& p) { p.setGoldKeyPiece(5); }, [](P& p) { return p.getGoldKeyPiece(); }, 5},
        {"ring scrolls", [](P& p) { p.setUser_Scroll_Ring(9); }, [](P& p) { return p.getUser_Scroll_Ring(); },
         9},
        {"experience", [&](P& p) { p.USER_EXP(far); }, [](P& p) { return p.USER_EXP(); }, far},
        {"talent total", [](P& p) { p.setUserTalentTotalLevel(4); },
         [](P& p) { return p.getUserTalentTotalLevel(); }, 4},
        {"open chapter", [](P& p) { p.setOpenChapter(3); }, [](P& p) { return p.getOpenChapter(); }, 3},
        {"stages cleared", [](P& p) { p.setChapterStageCleared(41); },
         [](P& p) { return p.getChapterStageCleared(); }, 41},
        {"play count", [](P& p) { p.PlayCnt(12); }, [](P& p) { return p.PlayCnt(); }, 12},
        {"graphic", [](P& p) { p.setUserGameSettingGraphic(2); },
         [](P& p) { return p.getUserGameSettingGraphic(); }, 2},
        {"vibration off", [](P& p) { p.setUserGameSettingVibration(false); },
         [](P& p) { return p.getUserGameSettingVibration() ? 1 : 0; }, 0},
        {"attendance time", [&](P& p) { p.setDailyAttendanceRewardTimer(far + 1); },
         [](P& p) { return p.getDailyAttendanceRewardTimer(); }, far + 1},
        {"supply timer", [&](P& p) { p.setSupplyTimer(far + 2); }, [](P& p) { return p.getSupplyTimer(); },
         far + 2},
        {"pass end", [&](P& p) { p.setBattlePassTimeRemaining(far + 3); },
         [](P& p) { return p.getBattlePassTimeRemaining(); }, far + 3},
        {"pass kills", [](P& p) { p.setBattlePassKillCount(901); },
         [](P& p) { return p.getBattlePassKillCount(); }, 901},
        {"gem pack 5",
         [](P& p) {
             // Only the last of the six counts is set, so a list that comes back shortened or
             // shifted fails at index 5.
             p.setBuyDiamondCount({0, 0, 0, 0, 0, 2});
         },
         [](P& p) { return p.getBuyDiamondCount().at(5); }, 2},
        {"action points", [](P& p) { p.setActionPoint(7); }, [](P& p) { return p.getActionPoint(); }, 7},
        {"normal box draws", [](P& p) { p.GACHA_RANDOM_USING_COUNT_NORMAL(31); },
         [](P& p) { return p.GACHA_RANDOM_USING_COUNT_NORMAL(); }, 31},
    };
    for (const Value& v : values) v.set(profile());
    profile().setUserGameSettingBGM(0.25f);
    plainStore->save();  // the volumes are saved by the game's close, not by their setter
    // Grade 3 and code 2 are given 1-based here and are expected as 2 and 1 in the loaded record,
    // while level 7 is kept as it is.
    profile().AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, 100003, 3, 2, 7, true);
    profile().setCoin(123456);
    // The game goes to the background, a purchase completes there, then the process is killed.
    profile().OnApplicationFocus(false);
    // Added after the focus loss, so the stored count is 123456 + 1000 = 124456. Going back to the
    // count held at the focus loss would lose the purchase.
    profile().plusCoin(1000);

    crashAndRestart();
    startUp();
    // Regaining focus comes before the checks because this is the moment when a snapshot from the
    // focus loss could overwrite newer values.
    profile().OnApplicationFocus(true);
    for (const Value& v : values) EXPECT_EQ(v.get(profile()), v.expected) << v.name;
    EXPECT_EQ(profile().getCoin(), 124456) << "the newer count, not the one of the focus snapshot";
    EXPECT_EQ(profile().getUserGameSettingBGM(), 0.25f);
    ASSERT_EQ(profile().listEquipment.size(), 2u) << "the first weapon and the item obtained";
    const SC_EquipmentItem& item = *profile().listEquipment[1].item;
    EXPECT_EQ(item.iItemType, 100003);
    EXPECT_EQ(item.iItemGrade, 2) << "stored 1-based, held 0-based";
    EXPECT_EQ(item.iItemCode, 1);
    EXPECT_EQ(item.iItemLevel, 7);
}

// Loads the same inventory twice, with a new screen each time, and compares the stored text, the
// records and the cells built for them.
TEST_F(ProfileRestartTest, InventoryCellsComeBackFromTheSameTextAfterARestart) {
    // The character screen's grid, where the inventory's cells are made from their template.
    auto makeScreen = [&] {
        engine::data::library().install(scene());
        engine::GameObject* host = scene().CreateGameObject(std::string(UIManagerMainCharacter::OBJECT_NAME));
        auto* screen = host->AddComponent<UIManagerMainCharacter>();
        // The grid has to be in place before startUp(), since the load creates the cells under it.
        screen->Grid_Character_Inventory =
            scene().CreateGameObject("Grid_Character_Inventory", host)->AddComponent<engine::UIGrid>();
        return screen;
    };
    UIManagerMainCharacter* screen = makeScreen();
    startUp();
    // The three items differ in grade, level and equipped state, and two share a type, so mixed-up
    // records would be noticed. With the first weapon the list holds four.
    profile().AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, 100002, 4, 3, 11, true);
    profile().AddEquipmentItemFromGetting(DB_Item::EQUIPED_LEFT, 100002, 2, 1, 2, true);
    profile().AddEquipmentItemFromGetting(DB_Item::UNEQUIPED, 100006, 1, 2, 1, true);
    // Taken before the restart as the reference for both text comparisons below.
    const std::string text = profileStore->getString("U1" + std::string(Q::INVENTORY_ITEM), "");
    ASSERT_EQ(profile().listEquipment.size(), 4u);

    // Nothing of the old process is left: its screen and cells go with the profile.
    scene().DestroyImmediate(&screen->gameObject());
    crashAndRestart();
    // The new screen must exist before the load, as in the first start.
    screen = makeScreen();
    startUp();
    EXPECT_EQ(profileStore->getString("U1" + std::string(Q::INVENTORY_ITEM), ""), text)
        << "a load writes nothing";
    const auto& entries = profile().listEquipment;
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
        ASSERT_NE(entry.cell.get(), nullptr);
        // The parent must be the new screen's grid; the first one was destroyed with its screen.
        EXPECT_EQ(entry.cell->gameObject().parent(), &screen->Grid_Character_Inventory->gameObject());
        EXPECT_EQ(entry.cell->getEquipmentItem(), entry.item) << "each cell shows its own record";
    }
    EXPECT_EQ(entries[1].item->iItemGrade, 3);
    EXPECT_EQ(entries[1].item->iItemLevel, 11);
    EXPECT_EQ(entries[2].item->iItemEquiped, DB_Item::EQUIPED_LEFT);
    // Rebuilding the text from the loaded list must give the same characters, so no field is lost
    // or reordered by a load. It comes last, after the check that loading alone left the stored
    // text unchanged.
    EXPECT_EQ(profile().SaveEquipmentItemFromListToDB(), text);
}

}  // namespace
