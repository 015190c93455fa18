// The drop half of the chain: the rate records from a drop list, the draws
// of each death on the run stream (their order, the rate, confirmed and
// per-unit rolls), the gold coins, the pickups made from the drop template,
// their flight at a room's clear and their collection into the run's loot.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "catalogue/DB_Item.h"
#include "support/RoomChainFixture.h"
#include "support/RunStreamScript.h"

namespace {

using testing_support::RoomPlan;
using testing_support::RunStreamScript;
using testing_support::TestMonster;
using ITEM_DROP = SC_ItemDrop::ITEM_DROP;
using Pickup = std::pair<ITEM_DROP, int32_t>;  // kind and value

constexpr int MON = DB_Chapter::DROP_TARGET_MONSTER;
constexpr int BOSS = DB_Chapter::DROP_TARGET_BOSS;

class ChapterControllerDropsTest : public testing_support::RoomChainTest {
  protected:
    void SetUp() override {
        RoomChainTest::SetUp();
        profile().setPlayRandomSeed(12345);
    }
    // The selected chapter's drop list becomes `list`, and the rates follow it.
    void UseDropList(std::vector<DropItem> list) {
        DB_Chapter& table = DB_Chapter::Ins();
        table.CHAPTER_DROP_ITEM_LIST.at(static_cast<size_t>(table.SelectedChapterIndex())) = std::move(list);
        chain->ChapterItemDropSetting();
    }
    std::vector<Pickup> Pickups() const {
        std::vector<Pickup> out;
        for (const auto& drop : chain->dropItemList)
            if (drop) out.emplace_back(drop->ItemType, drop->ItemValue);
        return out;
    }
    void Drop(const ItemDropRate& rates) { chain->ItemDrop({4, 2, 0}, rates); }
    // A monster lying in no room, for MonsterItemDrop alone.
    TestMonster* LoneMonster(bool leader, engine::Vec3 at) {
        engine::GameObject* o = scene().CreateGameObject("Monster");
        o->transform().setPosition(at);
        auto* m = o->AddComponent<TestMonster>();
        m->isLeader = leader;
        return m;
    }
    void SetCounters(int32_t used, int32_t before) {
        profile().setPlayRandomUsingCount(used);
        profile().setPlayRandomBeroeUsingCount(before);
    }
};

TEST_F(ChapterControllerDropsTest, RatesAreFilledByTargetAndKindAndALaterEntryWins) {
    UseDropList({
        {MON, DB_Chapter::DROP_ITEM_EXP, 0.3f, 9, 9},  // experience takes only its rate
        {MON, DB_Chapter::DROP_ITEM_GOLD, 0.5f, 3, 4},
        {MON, DB_Chapter::DROP_ITEM_GOLD, 0.7f, 40, 44},  // overwrites the entry above
        {MON, DB_Chapter::DROP_ITEM_EQUIPMENT_ITEM, 0.1f, 1, 3},
        {MON, DB_Chapter::DROP_ITEM_SCROLL, 0.2f, 1, 2},
        {MON, DB_Chapter::DROP_ITEM_RECOVERY_KIT, 0.4f, 7, 8},
        {MON, DB_Chapter::DROP_ITEM_GEM_PIECE, 0.05f, 1, 3},
        {MON, DB_Chapter::DROP_ITEM_RANDOM_SCROLL_PIECE, 0.06f, 2, 4},
        {MON, DB_Chapter::DROP_ITEM_SILVER_KEY_PIECE, 0.07f, 3, 5},
        {MON, DB_Chapter::DROP_ITEM_GOLD_KEY_PIECE, 0.08f, 4, 6},
        {BOSS, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0},
        {3, DB_Chapter::DROP_ITEM_EXP, 0.9f, 0, 0},  // no such target: skipped
        {MON, 99, 0.9f, 5, 6},                       // no such kind: skipped
        {BOSS, DB_Chapter::DROP_ITEM_GOLD, 1.0f, 100, 200},
    });
    ItemDropRate monster;
    monster.expRate = 0.3f;
    monster.goldRate = 0.7f;
    monster.goldMinValue = 40;
    monster.goldMaxValue = 44;
    monster.euipmentItemRate = 0.1f;
    monster.dropEuipmentItemMinValue = 1;
    monster.dropEuipmentItemMaxValue = 3;
    monster.scrollRate = 0.2f;
    monster.dropScrollMinValue = 1;
    monster.dropScrollMaxValue = 2;
    monster.recoveryKitRate = 0.4f;
    monster.gemPieceRate = 0.05f;
    monster.gemPieceMinValue = 1;
    monster.gemPieceMaxValue = 3;
    monster.randomScrollPieceRate = 0.06f;
    monster.randomScrollPieceMinValue = 2;
    monster.randomScrollPieceMaxValue = 4;
    monster.silverKeyPieceRate = 0.07f;
    monster.silverKeyPieceMinValue = 3;
    monster.silverKeyPieceMaxValue = 5;
    monster.goldKeyPieceRate = 0.08f;
    monster.goldKeyPieceMinValue = 4;
    monster.goldKeyPieceMaxValue = 6;
    ItemDropRate boss;
    boss.expRate = 1;
    boss.goldRate = 1;
    boss.goldMinValue = 100;
    boss.goldMaxValue = 200;
    EXPECT_EQ(chain->monsterDropRate, monster);
    EXPECT_EQ(chain->bossDropRate, boss);
    EXPECT_EQ(chain->chapterDropItemList, &DB_Chapter::Ins().SelectedDropList()) << "shared, not copied";

    UseDropList({});
    EXPECT_EQ(chain->monsterDropRate, ItemDropRate()) << "rebuilt from zero at every setting";
}

std::vector<int32_t> HundredsThenTens() {
    std::vector<int32_t> coins(9, 100);
    coins.insert(coins.end(), 10, 10);
    return coins;
}

TEST_F(ChapterControllerDropsTest, GoldCoinsAddUpToTheAmountLargestDenominationFirst) {
    struct Case {
        int32_t min, max;
        float bonus;
        std::vector<int32_t> coins;
    };
    const std::vector<Case> cases = {
        {3, 4, 0, {1, 1, 1}},  // the maximum is excluded
        {1005, 1006, 0, {1000, 5}},
        {105, 106, 0, {100, 5}},
        {25, 26, 0, {10, 10, 5}},
        {7, 8, 0, {1, 1, 1, 1, 1, 1, 1}},
        {1000, 1001, 0, HundredsThenTens()},  // neither 1000 nor the last 100 is above its threshold
        {3, 4, 0.5f, {1, 1, 1, 1}},           // 3 + integer part of 1.5
        {0, 0, 0, {}},
        {0, 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max) + " bonus " +
                     std::to_string(c.bonus));
        chain->dropItemList.clear();
        hero->finalStat.addGoldDropIncrease = c.bonus;
        ItemDropRate rates;
        rates.goldRate = 1;
        rates.goldMinValue = c.min;
        rates.goldMaxValue = c.max;
        Drop(rates);
        std::vector<Pickup> expected;
        for (int32_t coin : c.coins) expected.emplace_back(ITEM_DROP::ITEM_DROP_GOLD, coin);
        EXPECT_EQ(Pickups(), expected);
    }

    // 40 to 44 draws 40 to 43: four coins of 10 and the rest as one coin.
    hero->finalStat.addGoldDropIncrease = 0;
    ItemDropRate rates;
    rates.goldRate = 1;
    rates.goldMinValue = 40;
    rates.goldMaxValue = 44;
    std::vector<bool> seen(4, false);
    for (int death = 0; death < 60; ++death) {
        chain->dropItemList.clear();
        Drop(rates);
        const std::vector<Pickup> coins = Pickups();
        ASSERT_GE(coins.size(), 4u);
        int32_t sum = 0;
        for (const Pickup& coin : coins) sum += coin.second;
        ASSERT_GE(sum, 40);
        ASSERT_LE(sum, 43);
        seen[static_cast<size_t>(sum - 40)] = true;
        std::vector<Pickup> expected(4, {ITEM_DROP::ITEM_DROP_GOLD, 10});
        if (sum > 40) expected.emplace_back(ITEM_DROP::ITEM_DROP_GOLD, sum - 40);
        EXPECT_EQ(coins, expected);
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

// Every death draws the six amounts, then the droppers' rolls in their order.
TEST_F(ChapterControllerDropsTest, ADeathDrawsTheSixAmountsThenEachDroppersRollsInOrder) {
    RunStreamScript stream;
    struct Expected {
        bool isInt;
        double min, max;
    };
    auto expectDraws = [&](const std::vector<Expected>& expected) {
        ASSERT_EQ(stream.draws().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("draw " + std::to_string(i));
            EXPECT_EQ(stream.draws()[i].isInt, expected[i].isInt);
            EXPECT_EQ(stream.draws()[i].min, expected[i].min);
            EXPECT_EQ(stream.draws()[i].max, expected[i].max);
        }
    };
    const Expected roll{false, 0, 1};

    // Nothing in the list: every amount draws from 0 to 0; per-unit droppers
    // with a count of 0 roll nothing.
    chain->MonsterItemDrop(LoneMonster(false, {0, 0, 0}));
    expectDraws({{true, 0, 0},
                 {false, 0, 0},
                 {false, 0, 0},
                 {true, 0, 0},
                 {true, 0, 0},
                 {true, 0, 0},
                 roll,
                 roll,
                 roll,
                 roll});

    // Every kind listed, every roll succeeding: a scroll count of 1.5 gives two
    // scrolls, each after its own kind draw; the gem count 2 gives two rolls.
    stream.clearDraws();
    chain->dropItemList.clear();
    ItemDropRate r;
    r.expRate = r.goldRate = r.euipmentItemRate = r.scrollRate = r.recoveryKitRate = 1;
    r.gemPieceRate = r.randomScrollPieceRate = r.silverKeyPieceRate = r.goldKeyPieceRate = 1;
    r.goldMinValue = 3, r.goldMaxValue = 4;
    r.dropEuipmentItemMinValue = 1, r.dropEuipmentItemMaxValue = 3;
    r.dropScrollMinValue = 1, r.dropScrollMaxValue = 2;
    r.gemPieceMinValue = 2, r.gemPieceMaxValue = 3;
    r.randomScrollPieceMinValue = 1, r.randomScrollPieceMaxValue = 2;
    r.silverKeyPieceMinValue = 1, r.silverKeyPieceMaxValue = 2;
    r.goldKeyPieceMinValue = 3, r.goldKeyPieceMaxValue = 4;
    stream.PushInt(3).PushInt(2).PushInt(1).PushInt(1).PushInt(0).PushInt(6);
    stream.Push(2.0f).Push(1.5f);
    for (int i = 0; i < 8; ++i) stream.Push(0.5f);
    Drop(r);
    const Expected kind{true, 0, 7};
    expectDraws({{true, 3, 4},
                 {false, 1, 3},
                 {false, 1, 2},
                 {true, 2, 3},
                 {true, 1, 2},
                 {true, 1, 2},
                 roll,  // experience
                 roll,  // gold
                 roll,  // scroll, then one kind per scroll
                 kind,
                 kind,
                 roll,    // recovery kit
                 roll,    // gem piece 1
                 roll,    // gem piece 2
                 roll,    // random scroll piece
                 roll});  // silver key piece; the gold key piece rolls nothing
    EXPECT_EQ(stream.queued(), 0u);
    const std::vector<Pickup> expected = {
        {ITEM_DROP::ITEM_DROP_EXP, 0},
        {ITEM_DROP::ITEM_DROP_GOLD, 1},
        {ITEM_DROP::ITEM_DROP_GOLD, 1},
        {ITEM_DROP::ITEM_DROP_GOLD, 1},
        {ITEM_DROP::ITEM_DROP_SCROLL_WEAPON, 1},
        {ITEM_DROP::ITEM_DROP_SCROLL_SUB_WEAPON, 1},
        {ITEM_DROP::ITEM_DROP_POTION, 1},
        {ITEM_DROP::ITEM_DROP_GEM_PIECE, 1},
        {ITEM_DROP::ITEM_DROP_GEM_PIECE, 1},
        {ITEM_DROP::ITEM_DROP_RANDOM_SCROLL_PIECE, 1},
        {ITEM_DROP::ITEM_DROP_SILVER_KEY_PIECE, 1},
    };
    EXPECT_EQ(Pickups(), expected);
}

TEST_F(ChapterControllerDropsTest, ARollSucceedsAtMostAtItsRate) {
    struct Case {
        float rate, drawn;
        bool drops;
    };
    for (const Case& c : std::vector<Case>{{1, 1, true},
                                           {1, 0.37f, true},
                                           {0, 0, true},
                                           {0, 0.0001f, false},
                                           {0.5f, 0.5f, true},
                                           {0.5f, 0.5001f, false}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + " drawn " + std::to_string(c.drawn));
        chain->dropItemList.clear();
        RunStreamScript stream;
        stream.Push(0).Push(0).Push(c.drawn).Push(1).Push(1).Push(1);  // two amounts, then the rolls
        ItemDropRate rates;
        rates.expRate = c.rate;
        Drop(rates);
        EXPECT_EQ(Pickups().size(), c.drops ? 1u : 0u);
    }
}

TEST_F(ChapterControllerDropsTest, ScrollKindsFollowOnlyASuccessfulRollOneForEachStartedUnit) {
    struct Case {
        float rate, count;
        size_t scrolls;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 0}, {0, 2, 0}, {1, 0.2f, 1}, {1, 1.5f, 2}, {1, 3, 3}}) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + " count " + std::to_string(c.count));
        chain->dropItemList.clear();
        RunStreamScript stream;
        stream.Push(0).Push(c.count).Push(1).Push(1).Push(0.5f).Push(1);  // exp and gold fail at rate 0
        ItemDropRate rates;
        rates.scrollRate = c.rate;
        Drop(rates);
        size_t kindDraws = 0;
        for (const auto& draw : stream.draws()) kindDraws += draw.isInt && draw.max == 7 ? 1 : 0;
        EXPECT_EQ(kindDraws, c.scrolls);
        EXPECT_EQ(Pickups().size(), c.scrolls);
        EXPECT_EQ(stream.draws().size(), 10 + c.scrolls) << "the scroll's rate roll is always drawn";
    }
}

TEST_F(ChapterControllerDropsTest, ReplayedDrawsCreateNothingAndASeedAndCountGiveTheSamePickups) {
    ItemDropRate r;
    r.expRate = r.goldRate = r.scrollRate = r.recoveryKitRate = r.gemPieceRate = 1;
    r.goldMinValue = 5, r.goldMaxValue = 30;
    r.dropScrollMinValue = 1, r.dropScrollMaxValue = 2;
    r.gemPieceMinValue = 1, r.gemPieceMaxValue = 3;

    // The cursor behind the draw count: every value is one the run has had.
    SetCounters(100, 0);
    Drop(r);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(profile().getPlayRandomUsingCount(), 100);

    // Caught up, the rolls are new again.
    SetCounters(20, 20);
    r.expRate = r.goldRate = r.scrollRate = r.recoveryKitRate = r.gemPieceRate = 0.5f;
    for (int death = 0; death < 8; ++death) Drop(r);
    const std::vector<Pickup> first = Pickups();
    EXPECT_FALSE(first.empty());

    chain->dropItemList.clear();
    SetCounters(20, 20);
    for (int death = 0; death < 8; ++death) Drop(r);
    EXPECT_EQ(Pickups(), first);
}

TEST_F(ChapterControllerDropsTest, ABossUsesTheBossRatesAtItsWorldPosition) {
    UseDropList({{BOSS, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0}});
    chain->MonsterItemDrop(LoneMonster(false, {1, 1, 0}));
    EXPECT_TRUE(Pickups().empty()) << "an ordinary monster has the monster rates";

    chain->MonsterItemDrop(LoneMonster(true, {7, 3, 0}));
    ASSERT_EQ(Pickups(), (std::vector<Pickup>{{ITEM_DROP::ITEM_DROP_EXP, 0}}));
    SC_ItemDrop* pickup = chain->dropItemList[0].get();
    EXPECT_EQ(pickup->transform().position(), engine::Vec3(7, 3, 0));
    UIManagerPlay* play = UIManagerPlay::Ins();
    ASSERT_TRUE(play && play->ObjDropPanel);
    EXPECT_EQ(pickup->gameObject().parent(), play->ObjDropPanel.get());
}

TEST_F(ChapterControllerDropsTest, ALongRunDropsNoGoldKeyPieceAndNoEquipment) {
    std::vector<DropItem> list;
    for (int target : {MON, BOSS})
        for (int kind = DB_Chapter::DROP_ITEM_EXP; kind <= DB_Chapter::DROP_ITEM_GOLD_KEY_PIECE; ++kind)
            list.emplace_back(target, kind, 0.8f, 1, 4);
    UseDropList(std::move(list));
    for (int death = 0; death < 400; ++death) chain->MonsterItemDrop(LoneMonster(death % 5 == 0, {0, 0, 0}));

    std::vector<Pickup> pickups = Pickups();
    EXPECT_GT(pickups.size(), 1000u);
    for (const Pickup& p : pickups) {
        const auto kind = static_cast<int32_t>(p.first);
        EXPECT_NE(p.first, ITEM_DROP::ITEM_DROP_GOLD_KEY_PIECE);
        EXPECT_FALSE(kind >= static_cast<int32_t>(ITEM_DROP::ITEM_DROP_EQUIPMENT_WEAPON_1) &&
                     kind <= static_cast<int32_t>(ITEM_DROP::ITEM_DROP_EQUIPMENT_SUB_WEAPON_4))
            << "equipment " << kind;
    }
}

// The lobby sets only the draw count at a new run; whatever the cursor held,
// the first drops of the next run are new draws and are made.
TEST_F(ChapterControllerDropsTest, TheFirstDropsOfANewOrContinuedRunAreConfirmed) {
    RegisterChapter(0, {.monsters = 1});
    UseDropList({{MON, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0}});
    auto firstDropMade = [&] {
        chain->MonsterItemDrop(LoneMonster(false, {0, 0, 0}));
        return !chain->dropItemList.empty();
    };

    ASSERT_TRUE(chain->Init(0, 0));
    for (int death = 0; death < 5; ++death) chain->MonsterItemDrop(LoneMonster(false, {0, 0, 0}));
    ASSERT_EQ(chain->dropItemList.size(), 5u);

    // Continued in the same process: the counters are where the run left them.
    ASSERT_TRUE(chain->Init(3, 0));
    EXPECT_TRUE(firstDropMade()) << "continued run";

    // The run ends and its checkpoint is cleared; the lobby starts a new one.
    profile().ClearPlayingData(false);
    profile().setPlayRandomSeed(777);
    profile().setPlayRandomUsingCount(0);
    ASSERT_TRUE(chain->Init(0, 0));
    EXPECT_TRUE(firstDropMade()) << "new run after a cleared checkpoint";

    // A cursor left above the draw count (stale or stored counters).
    profile().setPlayRandomUsingCount(0);
    profile().setPlayRandomBeroeUsingCount(57);
    ASSERT_TRUE(chain->Init(0, 0));
    EXPECT_TRUE(firstDropMade()) << "new run with the cursor ahead";
    EXPECT_EQ(profile().getPlayRandomUsingCount(), profile().getPlayRandomBeforeUsingCount());
}

// Headless in rooms: the pickups rest until the room's last death, then fly;
// each arrival joins the loot and the lead-in room's first clear saves once.
TEST_F(ChapterControllerDropsTest, AClearedRoomsPickupsFlyAndJoinTheLootMergedByItemCode) {
    RegisterChapter(0, {.monsters = 2});
    DB_Chapter& table = DB_Chapter::Ins();
    table.CHAPTER_DROP_ITEM_LIST.at(static_cast<size_t>(table.SelectedChapterIndex())) = {
        {MON, DB_Chapter::DROP_ITEM_EXP, 1.0f, 0, 0},
        {MON, DB_Chapter::DROP_ITEM_GOLD, 1.0f, 20, 21},  // two coins of 10
    };
    ASSERT_TRUE(chain->Init(0, 0));
    WalkTo(0);
    std::vector<TestMonster*> monsters = RoomMonsters(1);

    Kill({monsters[0]});
    ASSERT_EQ(chain->dropItemList.size(), 3u);
    seconds(3);
    EXPECT_EQ(chain->dropItemList.size(), 3u) << "pickups wait for the room's clear";
    for (const auto& drop : chain->dropItemList) EXPECT_FALSE(drop->isMagnetic);
    EXPECT_FALSE(Room(0)->isClear);

    Kill({monsters[1]});
    ASSERT_EQ(chain->dropItemList.size(), 6u);
    for (const auto& drop : chain->dropItemList) EXPECT_TRUE(drop->isMagnetic);
    frames(1);  // the fought room's own first clear saves its checkpoint
    hero->heroLevel = 5;
    ASSERT_TRUE(framesUntil([&] { return chain->dropItemList.size() < 6; }));
    EXPECT_TRUE(Room(0)->isClear) << "the first arrival asked the lead-in room";
    EXPECT_EQ(SavedCheckpointLevel(), 5);
    hero->heroLevel = 6;
    ASSERT_TRUE(framesUntil([&] { return chain->dropItemList.empty(); }));
    EXPECT_EQ(SavedCheckpointLevel(), 5) << "the lead-in room saved once";

    const std::vector<AcheiveItem>& loot = battleMain->playingAcheiveItemList;
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0].acheiveItemSubType, DB_Item::ITEM_TYPE_EXP);
    EXPECT_EQ(loot[0].value, 0);
    EXPECT_EQ(loot[1].acheiveItemSubType, DB_Item::ITEM_TYPE_COIN);
    EXPECT_EQ(loot[1].value, 40);
}

}  // namespace
