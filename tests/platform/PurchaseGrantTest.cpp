// Given the lobby's scene on memory stores, with the shop's package page and a
// battle-pass popup, when the purchase flow grants a delivered product
// (MyIAPManager::ItemGranted), then each product id sets its counters and
// states, grants its goods in order in one reward popup, plays its sounds and
// refreshes its screens, and the answer is Complete; an unknown id grants
// nothing and still refreshes; and a failure before the goods are saved
// leaves nothing of them, so the re-delivered purchase grants exactly once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "catalogue/ItemSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "harness/UIHarness.h"
#include "lobby/PopUpAcheiveItem.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/MyIAPManager.h"
#include "platform/OS_Support.h"
#include "platform/QVFirebase.h"
#include "platform/QVManagerSound.h"
#include "shop/PopupBattlePass.h"
#include "shop/SC_ShopPakageSetting.h"
#include "shop/UIManagerMainShop.h"
#include "support/AcquiredPopupCells.h"
#include "support/LogCapture.h"
#include "support/SoundRecord.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;
using D = DB_Item;
using Goods = std::vector<std::pair<int32_t, int32_t>>;  // item code, amount

// These two codes stand for random draws and not for a fixed good, so the tests count them by
// total. They are constexpr because they also serve as case labels in the table test's switch.
constexpr int32_t kScroll = D::ITEM_TYPE_ALL_RANDOM_SCROLL;
constexpr int32_t kEpic = D::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE;

// What a purchase can change, read from the profile and the screens.
struct Snapshot {
    // The first group holds balances, read through the profile's getters.
    int32_t coin = 0, gem = 0, ap = 0, silver = 0, gold = 0, kit = 0;
    int64_t scrolls = 0;
    size_t items = 0;
    // One entry per gem pack and one per daily package, indexed from 0. The tests compare the
    // whole vectors, so a purchase that raised a neighbour's counter would show too.
    std::vector<int32_t> packs, daily;
    int32_t limited = 0, growth = 0, advance = 0, pass = 0, adFree = 0;
    // These two come from counters kept by the screen components, not from the profile. They grow
    // over a test, so only the difference between two snapshots means anything.
    int32_t pakageRebuilds = 0, passResets = 0;
};

// GoogleTest builds a new fixture for each TEST_F, so no test depends on what another one bought.
// Inside one test the purchases add up, which is why most checks compare with a snapshot or
// balance taken just before.
class PurchaseGrantTest : public testing::Test {
  protected:
    // The harness member is already built when this runs, so its scene can be searched by path.
    // The package page and the pass popup are added and hooked into the shop and character
    // managers before a product is granted, because the grant's refreshes are observed on them.
    void SetUp() override {
        engine::GameObject& shopHost = ui.find("UI Root/UIManager (Main)/UIManager (Main Shop)");
        pakages =
            ui.scene().CreateGameObject("Panel_Pakage", &shopHost)->AddComponent<SC_ShopPakageSetting>();
        // The shop manager holds the same page object as the fixture, so the rebuilds counted on
        // pakages are those made through the manager.
        UIManagerMainShop::Ins()->shopPakageSetting = pakages;
        engine::GameObject* pass = ui.scene().CreateGameObject("PopupBattlePass", &ui.find("UI Root"));
        battlePass = pass->AddComponent<PopupBattlePass>();
        battlePass->Obj_BattlePassBuy = ui.scene().CreateGameObject("Obj_BattlePassBuy", pass);
        battlePass->Obj_PopupBattlePassBuy = ui.scene().CreateGameObject("Obj_PopupBattlePassBuy", pass);
        // Starts as true so that the table test can see the pass purchase turn it off; starting
        // from false, that check would prove nothing.
        battlePass->isPressBattlePass = true;
        character().popupBattlePass = battlePass;
        // The singleton is created here and its analytics work awaited, so that events from the
        // start-up do not land between a test's "before" count and its "after" count.
        QVFirebase::Ins();
        ui.platform().analytics().waitForCompletion();
        manager = std::make_shared<MyIAPManager>();
        profile().LoadEquipmentItemFromDBToList(false);  // as the start-up has it
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the harness still
    // exists while the static state is released. The hook is cleared here as well as in the
    // failure test: it is static and its lambda refers to that test's locals, so it must not
    // outlive them if the test ends early.
    void TearDown() override {
        MyIAPManager::failureHook = nullptr;
        ItemSystem::ItemSystemUtility::UnloadItemDatabase();
        DB_Item::ClearCatalogueLists();
        TD::Release();
    }

    static DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    static UIManagerMainCharacter& character() { return *UIManagerMainCharacter::Ins(); }
    // Looked up through the character manager at each call, so the fixture keeps no pointer of its
    // own to this popup.
    PopUpAcheiveItem& rewardPopup() { return *character().popUpAcheiveItemList; }

    // Copies the values out, so an earlier snapshot stays as it was while the profile changes. Two
    // calls around a grant give the change that the grant made.
    Snapshot snapshot() {
        DB_PlayerGameData& p = profile();
        Snapshot s;
        s.coin = p.getCoin();
        s.gem = p.getGem();
        s.ap = p.getActionPoint();
        s.silver = p.getSilverKey();
        s.gold = p.getGoldKey();
        s.kit = p.getResurectionKit();
        // The seven scroll kinds are summed because a random scroll may land in any of them; only
        // the total is predictable. The first term is widened to int64_t, which makes every
        // following addition 64-bit too.
        s.scrolls = int64_t{p.getUser_Scroll_Weapon()} + p.getUser_Scroll_Armor() + p.getUser_Scroll_Ring() +
                    p.getUser_Scroll_Helmet() + p.getUser_Scroll_Bracelet() + p.getUser_Scroll_Necklace() +
                    p.getUser_Scroll_Sub_Weapon();
        s.items = p.listEquipment.size();
        s.packs = p.getBuyDiamondCount();
        s.daily = p.getBuyDailyPakagePurchaseCount();
        s.limited = p.getEventPackageBuyCount();
        s.growth = p.getDailyPakageGrowth();
        s.advance = p.getDailyPakageAdvance();
        s.pass = p.getBattlePassBuy();
        s.adFree = p.getAdFree();
        s.pakageRebuilds = pakages->rebuilds;
        s.passResets = battlePass->rowResets;
        return s;
    }

    // Grants the product as a verified delivery of the transaction and lets the
    // sounds that start late begin. The left column's refresh always hides the
    // new-skin mark, so the mark, shown before, tells whether it ran.
    PurchaseProcessingResult grant(const std::string& sku, const std::string& transaction) {
        // The mark and the title below are set to known values before the call, because a refresh
        // leaves no other trace here. Both have to be set again for each grant, or the result of
        // an earlier one would be read.
        engine::GameObject& skinMark = *character().Obj_NewCharacterSkinMark;
        skinMark.SetActive(true);
        engine::UILabel& shopTitle = *UIManagerMainShop::Ins()->Label_Tap_MainShop_Pakage;
        // A marker text that the refresh is expected to replace; any other text after the call
        // counts as the shop's labels having been written again.
        shopTitle.text = "stale";
        const PurchaseProcessingResult answer = manager->ItemGranted(true, sku, transaction);
        // Both flags are read straight after the call and before time moves on, so they reflect
        // what the grant itself refreshed and not a later frame.
        leftColumnRefreshed = !skinMark.activeSelf();
        shopRefilled = shopTitle.text != "stale";
        ui.seconds(0.2);
        return answer;
    }

    // The bursts the sound player started, as "SOUND_NAME xCOUNT".
    static std::vector<std::string> Bursts(const testing_support::LogCapture& log) {
        // Works on the captured log text and keeps its order. A line holding "[ QVManagerSound ]
        // burst SOUND_GET_DIAMOND ADD_COUNT : 80" becomes "SOUND_GET_DIAMOND x80"; lines that do
        // not match are skipped. The search accepts text around the match, so a prefix in the log
        // line does no harm.
        std::vector<std::string> bursts;
        const std::regex burst(R"(\[ QVManagerSound \] burst (\w+) ADD_COUNT : (\d+))");
        for (const std::string& line : log.lines) {
            std::smatch m;
            if (std::regex_search(line, m, burst)) bursts.push_back(m[1].str() + " x" + m[2].str());
        }
        return bursts;
    }

    // Counts over everything the platform has played since the harness began, so callers subtract
    // an earlier count to get the sounds of one grant.
    int congratulations() {
        int n = 0;
        for (const std::string& clip : ui.platform().soundsPlayed())
            n += clip == testing_support::SoundPath(Sound::SOUND_CONGRATULATION);
        return n;
    }

    // Declared first so that it is destroyed last: members go in reverse order, and the manager
    // below is released while the harness still stands.
    ui_harness::UIHarness ui;
    // Plain pointers to components that live in the harness's scene; the fixture does not delete
    // them.
    SC_ShopPakageSetting* pakages = nullptr;
    PopupBattlePass* battlePass = nullptr;
    std::shared_ptr<MyIAPManager> manager;
    // Both flags are overwritten by each call of grant, so they have to be checked before the next
    // one.
    bool leftColumnRefreshed = false;
    bool shopRefilled = false;  // the shop's labels were written again
};

// The changes a product makes besides its goods.
struct Row {
    // The product id as passed to ItemGranted. It also makes the row's transaction id, as in
    // "T-diamond_1", so ids must differ between rows: a transaction already granted gives nothing
    // more.
    const char* id;
    Goods goods;                      // in list order
    std::vector<std::string> bursts;  // "SOUND_NAME xCOUNT", in order
    bool package = false;             // the congratulation sound and the package page rebuilt
    // Here and in daily, -1 means that no counter moves, and other values are indexes from 0:
    // "diamond_3" has pack 2 and "package_daily_02" has daily 1. The limited number below is
    // stored as it stands, so "package_limited_03" has 3.
    int pack = -1;                    // the gem-pack counter raised
    int daily = -1;                   // the daily-package counter raised
    int limited = -1;                 // the chapter-limited number set
    bool pass = false;                // the pass bought, its popup reset
};

// Runs the whole table on one profile, one purchase after another. Expected values are built from
// the row on top of a snapshot taken just before, so the order of the rows does not matter to the
// balances, and a change that the row does not mention fails the comparison.
TEST_F(PurchaseGrantTest, EveryProductIdGrantsItsRowOfTheTable) {
    // Shared by the third and fourth limited packages, which differ only in the number they set.
    // The two lists below are shared in the same way by the fifth and sixth, and by the seventh
    // and eighth.
    const Goods limited3 = {{D::ITEM_TYPE_GOLD_KEY, 5},
                            {D::ITEM_TYPE_GEM, 1500},
                            {kScroll, 100},
                            {D::ITEM_TYPE_RESURRECTION_KIT, 10}};
    const Goods limited5 = {{kEpic, 1}, {D::ITEM_TYPE_GOLD_KEY, 8}, {D::ITEM_TYPE_GEM, 2500}, {kScroll, 160}};
    const Goods limited7 = {
        {kEpic, 1}, {D::ITEM_TYPE_GOLD_KEY, 10}, {D::ITEM_TYPE_GEM, 3500}, {kScroll, 200}};
    // Fields left out at the end of a row take the defaults of Row. The starter package
    // "package_newbie_1" has goods and bursts but no counter and no congratulation, while
    // "package_limited_10" has no goods and still sets its number and rebuilds the page.
    const Row rows[] = {
        {"diamond_1", {{D::ITEM_TYPE_GEM, 80}}, {"SOUND_GET_DIAMOND x80"}, false, 0},
        {"diamond_2", {{D::ITEM_TYPE_GEM, 500}}, {"SOUND_GET_DIAMOND x500"}, false, 1},
        {"diamond_3", {{D::ITEM_TYPE_GEM, 1200}}, {"SOUND_GET_DIAMOND x1200"}, false, 2},
        {"diamond_4", {{D::ITEM_TYPE_GEM, 2500}}, {"SOUND_GET_DIAMOND x2500"}, false, 3},
        {"diamond_5", {{D::ITEM_TYPE_GEM, 6500}}, {"SOUND_GET_DIAMOND x6500"}, false, 4},
        {"diamond_6", {{D::ITEM_TYPE_GEM, 14000}}, {"SOUND_GET_DIAMOND x14000"}, false, 5},
        {"package_newbie_1",
         {{D::ITEM_TYPE_GEM, 100}, {D::ITEM_TYPE_COIN, 5000}, {D::ITEM_TYPE_ACTIONPOINT, 20}},
         {"SOUND_GET_DIAMOND x100", "SOUND_GET_GOLD x5000"}},
        {"package_limited_01",
         {{D::ITEM_TYPE_GEM, 300}, {D::ITEM_TYPE_COIN, 10000}, {D::ITEM_TYPE_RESURRECTION_KIT, 5}},
         {},
         true,
         -1,
         -1,
         1},
        {"package_limited_02",
         {{D::ITEM_TYPE_GOLD_KEY, 3}, {D::ITEM_TYPE_GEM, 1000}, {D::ITEM_TYPE_COIN, 20000}},
         {},
         true,
         -1,
         -1,
         2},
        {"package_limited_03", limited3, {}, true, -1, -1, 3},
        {"package_limited_04", limited3, {}, true, -1, -1, 4},
        {"package_limited_05", limited5, {}, true, -1, -1, 5},
        {"package_limited_06", limited5, {}, true, -1, -1, 6},
        {"package_limited_07", limited7, {}, true, -1, -1, 7},
        {"package_limited_08", limited7, {}, true, -1, -1, 8},
        // The catalogue's ninth list holds both last bundles (900 scrolls, five
        // epic draws, within the grant's bounds), and the tenth none.
        {"package_limited_09",
         {{kEpic, 2},
          {D::ITEM_TYPE_GOLD_KEY, 15},
          {D::ITEM_TYPE_GEM, 6000},
          {kScroll, 300},
          {kEpic, 3},
          {D::ITEM_TYPE_GOLD_KEY, 30},
          {D::ITEM_TYPE_GEM, 10000},
          {kScroll, 600}},
         {},
         true,
         -1,
         -1,
         9},
        {"package_limited_10", {}, {}, true, -1, -1, 10},
        {"package_daily_01",
         {{D::ITEM_TYPE_SILVER_KEY, 1},
          {D::ITEM_TYPE_COIN, 3000},
          {D::ITEM_TYPE_ACTIONPOINT, 20},
          {D::ITEM_TYPE_GEM, 50}},
         {},
         true,
         -1,
         0},
        {"package_daily_02",
         {{D::ITEM_TYPE_GOLD_KEY, 1},
          {D::ITEM_TYPE_SILVER_KEY, 1},
          {kScroll, 50},
          {D::ITEM_TYPE_ACTIONPOINT, 20}},
         {},
         true,
         -1,
         1},
        {"battle_pass", {}, {}, false, -1, -1, -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // A new capture for each row, so the bursts and the bound message found below come from
        // this purchase alone. The switch is turned on after it, before the grant.
        testing_support::LogCapture log;
        engine::DiagnosticLog::setSwitch(OS_Support::LOG.name(), true);
        // Closes the popup left by the previous row. Otherwise a row without goods, such as
        // "package_limited_10", would find the popup still active and fail.
        rewardPopup().Exit();
        const Snapshot before = snapshot();
        // The sound and event records keep growing over the rows, so their present size is taken
        // as the base for this one.
        const int heard = congratulations();
        const size_t events = ui.platform().analytics().events().size();

        EXPECT_EQ(grant(row.id, std::string("T-") + row.id), PurchaseProcessingResult::Complete);
        const Snapshot after = snapshot();

        // Goods: each count by the list, the reward popup showing them in order
        // (random scrolls by the kinds drawn, epic equipment as its pieces).
        Snapshot want = before;
        // Keeps the fixed goods one by one, without merging equal codes. For "package_limited_09"
        // it becomes 15 gold keys, 6000 gems, 30 gold keys, 10000 gems, while want adds them up to
        // 45 keys and 16000 gems.
        Goods shown;
        // The draws are random, so only totals are kept: for "package_limited_09" that is 300 +
        // 600 = 900 scrolls and 2 + 3 = 5 pieces.
        int32_t drawnScrolls = 0, pieces = 0;
        for (const auto& [code, amount] : row.goods) {
            switch (code) {
                case D::ITEM_TYPE_COIN:
                    want.coin += amount;
                    break;
                case D::ITEM_TYPE_GEM:
                    want.gem += amount;
                    break;
                case D::ITEM_TYPE_ACTIONPOINT:
                    want.ap += amount;
                    break;
                case D::ITEM_TYPE_SILVER_KEY:
                    want.silver += amount;
                    break;
                case D::ITEM_TYPE_GOLD_KEY:
                    want.gold += amount;
                    break;
                case D::ITEM_TYPE_RESURRECTION_KIT:
                    want.kit += amount;
                    break;
                case kScroll:
                    drawnScrolls += amount;
                    break;
                case kEpic:
                    pieces += amount;
                    break;
                // A good added to the table without a case here fails the test by name; without
                // this branch its amount would go unchecked.
                default:
                    ADD_FAILURE() << "no such good in the table: " << code;
            }
            // Draw codes are left out because the popup shows what was drawn, not the code that
            // asked for the draw; their cells are totalled separately below.
            if (code != kScroll && code != kEpic) shown.emplace_back(code, amount);
        }
        EXPECT_EQ(after.coin, want.coin);
        EXPECT_EQ(after.gem, want.gem);
        EXPECT_EQ(after.ap, want.ap);
        EXPECT_EQ(after.silver, want.silver);
        EXPECT_EQ(after.gold, want.gold);
        EXPECT_EQ(after.kit, want.kit);
        EXPECT_EQ(after.scrolls, before.scrolls + drawnScrolls) << "every scroll drawn, none cut";
        EXPECT_EQ(after.items, before.items + static_cast<size_t>(pieces)) << "every draw made, none cut";
        EXPECT_FALSE(log.contains("over the bound"));
        // The popup's cells are sorted into three groups: equipment, scrolls of any kind, and the
        // rest. Only the rest keeps its order, to be compared with the fixed goods of the row.
        Goods cells;
        int32_t scrollCells = 0, pieceCells = 0;
        for (const testing_support::ShownCell& cell : testing_support::ShownCells(rewardPopup())) {
            if (cell.equipment) {
                // One cell stands for one piece, so the cells are counted; for scrolls below, the
                // counts in the cells are added, since one cell can hold many of a kind.
                ++pieceCells;
            } else if (cell.goodsCode >= D::ITEM_TYPE_SCROLL_WEAPON &&
                       cell.goodsCode <= D::ITEM_TYPE_SCROLL_SUB_WEAPON) {
                scrollCells += cell.count;
            } else {
                cells.emplace_back(cell.goodsCode, cell.count);
            }
        }
        EXPECT_EQ(cells, shown);
        EXPECT_EQ(scrollCells, drawnScrolls);
        EXPECT_EQ(pieceCells, pieces);
        // The popup must be open exactly when the row has goods, so a purchase without any must
        // not open an empty one.
        EXPECT_EQ(ui.active("UI Root/PopUpAcheiveItem"), !row.goods.empty())
            << "one reward popup with the goods";

        // Counters and states.
        if (row.pack >= 0) ++want.packs[static_cast<size_t>(row.pack)];
        // Only the row's own entry is raised in the expected copy, after the check for -1 that
        // makes the cast to an index valid.
        if (row.daily >= 0) ++want.daily[static_cast<size_t>(row.daily)];
        // Each daily package also has a state of its own: the first marks growth as purchased, the
        // second advance. The other state keeps its value from the snapshot.
        if (row.daily == 0) want.growth = QVConfig::PAKAGE_PURCHASED;
        if (row.daily == 1) want.advance = QVConfig::PAKAGE_PURCHASED;
        if (row.limited >= 0) want.limited = row.limited;
        if (row.pass) want.pass = QVConfig::BATTLE_PASS_PURCHASED;
        EXPECT_EQ(after.packs, want.packs);
        EXPECT_EQ(after.daily, want.daily);
        EXPECT_EQ(after.limited, want.limited);
        EXPECT_EQ(after.growth, want.growth);
        EXPECT_EQ(after.advance, want.advance);
        EXPECT_EQ(after.pass, want.pass);
        // No row touches this state, so it is compared with the value from before the grant.
        EXPECT_EQ(after.adFree, before.adFree);

        // Sounds and refreshes.
        EXPECT_EQ(Bursts(log), row.bursts);
        // The pass plays the congratulation sound like the packages do but leaves the package page
        // alone, so the sound depends on either flag and the rebuild below on package only.
        EXPECT_EQ(congratulations() - heard, row.package || row.pass ? 1 : 0);
        EXPECT_EQ(after.pakageRebuilds - before.pakageRebuilds, row.package ? 1 : 0);
        EXPECT_EQ(after.passResets - before.passResets, row.pass ? 1 : 0);
        EXPECT_TRUE(shopRefilled);
        EXPECT_TRUE(leftColumnRefreshed);
        const auto logged = ui.platform().analytics().events();
        // Exactly one event for each purchase. This is an ASSERT because the lines below read the
        // last event, which would be the wrong one or not exist if the count were off.
        ASSERT_EQ(logged.size(), events + 1);
        const auto& event = logged.back();
        EXPECT_EQ(event.name, "SHOP");
        // The parameter is dereferenced next, so the test stops here if the event has none.
        ASSERT_TRUE(event.parameter);
        EXPECT_EQ(event.parameter->name, "IAP_PURCHASED");
        EXPECT_EQ(std::get<std::string>(event.parameter->value), row.id);
        EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted(std::string("T-") + row.id));
    }
    // Checked once after the loop, since the pass is the last row and the only one that resets
    // this popup.
    EXPECT_FALSE(battlePass->Obj_BattlePassBuy->activeSelf());
    EXPECT_FALSE(battlePass->Obj_PopupBattlePassBuy->activeSelf());
    EXPECT_FALSE(battlePass->isPressBattlePass);
}

// Uses absolute counter values, which works because the fixture and its memory stores are new for
// this test.
TEST_F(PurchaseGrantTest, RepeatedAndOutOfOrderPurchasesCountAsTheTableSays) {
    // "diamond_3" twice: 1200 gems each time, its counter up by 2, the others kept.
    const int32_t gems = profile().getGem();
    grant("diamond_3", "T-1");
    grant("diamond_3", "T-2");
    EXPECT_EQ(profile().getGem(), gems + 2400);
    EXPECT_EQ(profile().getBuyDiamondCount(), (std::vector<int32_t>{0, 0, 2, 0, 0, 0}));
    // Reads the store itself, so the count is known to be saved and not only held in memory. The
    // default of -1 would show a missing key, which a default of 0 could hide.
    EXPECT_EQ(ui.profileStore().getInt(DB_PlayerGameData::AccountKey(QVConfig::BUY_DIAMOND_COUNT[2]), -1), 2);

    // A package number is set, not raised: the third after the fifth stores 3.
    grant("package_limited_05", "T-3");
    // Bought after the fifth on purpose: raising the number or keeping the highest would give 6 or
    // 5, and only plain assignment gives 3.
    grant("package_limited_03", "T-4");
    EXPECT_EQ(profile().getEventPackageBuyCount(), 3);
    EXPECT_EQ(ui.profileStore().getInt(DB_PlayerGameData::AccountKey(QVConfig::EVENT_PACKAGE_BUY_COUNT), -1),
              3);

    // The same transaction delivered again grants nothing more.
    grant("diamond_3", "T-1");
    // "T-1" was recorded by the first purchase, so the third delivery of "diamond_3" leaves the
    // counter at 2; by product id alone it would have become 3.
    EXPECT_EQ(profile().getBuyDiamondCount()[2], 2);
}

// The id differs from "diamond_3" only in its capital letter, so a lookup that ignored case would
// grant 1200 gems and raise a counter here.
TEST_F(PurchaseGrantTest, AnUnknownIdGrantsNothingAndStillRefreshesAndCompletes) {
    testing_support::LogCapture log;
    const Snapshot before = snapshot();
    const size_t events = ui.platform().analytics().events().size();
    EXPECT_EQ(grant("Diamond_3", "T-unknown"), PurchaseProcessingResult::Complete) << "ids compare exactly";
    const Snapshot after = snapshot();
    EXPECT_EQ(after.gem, before.gem);
    EXPECT_EQ(after.packs, before.packs);
    EXPECT_FALSE(ui.active("UI Root/PopUpAcheiveItem"));
    EXPECT_TRUE(log.contains("Diamond_3 / T-unknown: no such product, nothing granted"))
        << "logged as an error";
    EXPECT_TRUE(leftColumnRefreshed);
    EXPECT_TRUE(shopRefilled);
    const auto logged = ui.platform().analytics().events();
    // The purchase is still reported, under the id as delivered, so the event count rises by one
    // even though nothing was granted.
    ASSERT_EQ(logged.size(), events + 1);
    EXPECT_EQ(std::get<std::string>(logged.back().parameter->value), "Diamond_3");
    // The transaction is recorded like a granted one, which fits the Complete answer: the purchase
    // counts as dealt with.
    EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted("T-unknown"));
}

// Two grants follow each other with only the harness's 0.2 seconds between them, so the second
// forced save comes too soon. The dropped save must not undo the goods, the record or the answer.
TEST_F(PurchaseGrantTest, ACloudSaveRefusedForSpacingLeavesTheGrantAndTheAnswer) {
    testing_support::LogCapture log;
    // The message about a dropped save is looked for in the log, so its switch has to be on before
    // the first grant; otherwise the check that it is absent would pass without meaning.
    engine::DiagnosticLog::setSwitch(OS_Support::LOG_SERVER.name(), true);
    const int32_t gems = profile().getGem();
    EXPECT_EQ(grant("diamond_1", "T-1"), PurchaseProcessingResult::Complete);
    // Checked between the two grants, which shows that the first save was not dropped and that the
    // message found later belongs to the second.
    EXPECT_FALSE(log.contains("forced save dropped"));
    EXPECT_EQ(grant("diamond_2", "T-2"), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(log.contains("forced save dropped: too soon after the last one"));
    EXPECT_EQ(profile().getGem(), gems + 80 + 500);
    EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted("T-2"));
}

// A step fails with this.
struct InjectedFailure : std::runtime_error {
    // The text "injected" is what the failure test looks for in the log, so the two must stay the
    // same.
    InjectedFailure() : std::runtime_error("injected") {}
};

// The answer turns on whether the failure comes before or after the purchase is recorded. Steps 2
// and 3 come before, so the answer is Pending and the goods are taken back; steps 4 and 5 come
// after, so the goods stay and the answer is Complete.
TEST_F(PurchaseGrantTest, AFailureBeforeTheSaveLeavesNothingAndTheRedeliveryGrantsOnce) {
    struct Case {
        // Compared with the number that the purchase flow passes to the failure hook; a number it
        // does not pass would inject nothing.
        int step;
        const char* product;
        PurchaseProcessingResult answer;
    };
    // Step 3 fails once every good of the product was granted, before its record.
    const Case cases[] = {
        {2, "diamond_4", PurchaseProcessingResult::Pending},
        {3, "diamond_4", PurchaseProcessingResult::Pending},
        {3, "package_limited_09", PurchaseProcessingResult::Pending},
        {3, "package_daily_02", PurchaseProcessingResult::Pending},
        {3, "battle_pass", PurchaseProcessingResult::Pending},
        {4, "package_newbie_1", PurchaseProcessingResult::Complete},
        {5, "package_limited_06", PurchaseProcessingResult::Complete},
    };
    // Gives every case its own transaction, "T-1" to "T-7". Products repeat between cases, as
    // "diamond_4" does, and a shared id would make the later case look already granted.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " failing at step " + std::to_string(c.step));
        const std::string transaction = "T-" + std::to_string(++n);
        testing_support::LogCapture log;
        const Snapshot before = snapshot();
        // A copy of the store's contents, needed because the store goes on changing. Each key is
        // looked up again with at(), which throws if the key has gone, so a lost value fails the
        // test as well as a changed one.
        const auto saved = ui.profileStore().saved();
        // Throws at the chosen step and lets the others pass. It refers to the loop's case, so it
        // is taken out right after the grant, which also lets the later deliveries run through.
        MyIAPManager::failureHook = [&](int32_t step) {
            if (step == c.step) throw InjectedFailure();
        };
        EXPECT_EQ(grant(c.product, transaction), c.answer);
        MyIAPManager::failureHook = nullptr;
        EXPECT_TRUE(log.contains("[ IAP ] - e : injected")) << "logged with every switch off";
        const Snapshot failed = snapshot();
        const bool pending = c.answer == PurchaseProcessingResult::Pending;
        EXPECT_EQ(DB_PlayerGameData::IsPurchaseGranted(transaction), !pending);
        // The fields below cover what the four products of the pending cases change: gems, keys,
        // action points, scrolls, equipment, counters and the pass. None of them gives coins or
        // resurrection kits.
        if (pending) {
            // Nothing of the goods stays, in memory or in the store.
            EXPECT_EQ(failed.gem, before.gem);
            EXPECT_EQ(failed.gold, before.gold);
            EXPECT_EQ(failed.silver, before.silver);
            EXPECT_EQ(failed.ap, before.ap);
            EXPECT_EQ(failed.scrolls, before.scrolls);
            EXPECT_EQ(failed.items, before.items);
            EXPECT_EQ(failed.packs, before.packs);
            EXPECT_EQ(failed.daily, before.daily);
            EXPECT_EQ(failed.advance, before.advance);
            EXPECT_EQ(failed.limited, before.limited);
            EXPECT_EQ(failed.pass, before.pass);
            // Memory reads the store again, and no saved value moved (a refreshed
            // screen may have written a value it read by default).
            for (const auto& [key, value] : saved) EXPECT_EQ(ui.profileStore().saved().at(key), value) << key;
        } else {
            // Both products that fail after the record contain gems, 100 and 2500, so a changed
            // gem balance shows that their goods were kept.
            EXPECT_NE(snapshot().gem, before.gem);
        }

        // The store delivers it again: granted once in all.
        if (pending) {
            // The failed attempt left no record of the transaction, so the same id is accepted now
            // and its goods are granted.
            EXPECT_EQ(grant(c.product, transaction), PurchaseProcessingResult::Complete);
        }
        // Taken when the transaction has been granted in either kind of case. One more delivery of
        // it must then change nothing, though it is still answered with Complete.
        const Snapshot once = snapshot();
        EXPECT_EQ(grant(c.product, transaction), PurchaseProcessingResult::Complete);
        const Snapshot again = snapshot();
        EXPECT_EQ(again.gem, once.gem);
        EXPECT_EQ(again.coin, once.coin);
        EXPECT_EQ(again.items, once.items);
        EXPECT_EQ(again.packs, once.packs);
        EXPECT_EQ(again.daily, once.daily);
        EXPECT_TRUE(DB_PlayerGameData::IsPurchaseGranted(transaction));
    }
}

}  // namespace
