// Given pickups made in a run, when they pop out, rest, fly to the hero once
// their room is cleared and arrive, then each shows its catalogue icon at 32 px
// on its larger side, pops out within its range, reaches the hero in the
// frames its speed factor gives, joins the loot by item code (gold with the
// hero's gold bonus once more, a half rounded to even) and is removed; a kind
// outside the table, or a code the catalogue lacks, is logged.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Item.h"
#include "catalogue/ItemBase.h"
#include "enemies/SC_ItemDrop.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "support/LogCapture.h"
#include "support/RoomChainFixture.h"
#include "support/SoundRecord.h"
#include "support/TempDirectory.h"

namespace {

using DROP = SC_ItemDrop::ITEM_DROP;
using SOUND = QVManagerSound::SOUND_ID;

// Answers every draw with the top of its range and keeps the ranges asked for.
class TopOfRange final : public engine::RandomSource {
  public:
    // The upper bound of a whole-number draw is exclusive, so its top is max - 1; a float draw may
    // return max itself.
    std::int32_t nextInt(std::int32_t, std::int32_t max) override { return max - 1; }
    float nextFloat(float min, float max) override {
        // Kept in the order of the draws, which the pop-out test relies on when it reads x, y and
        // the speed factor by index.
        ranges.emplace_back(min, max);
        return max;
    }
    std::vector<std::pair<float, float>> ranges;
};

class SC_ItemDropTest : public testing_support::RoomChainTest {
  protected:
    // The catalogue and the atlases outlive a single test, so the catalogue is forgotten both
    // before and after each one, and the atlases are emptied at the end. Clearing the audio record
    // last keeps earlier sounds out of the sound comparison.
    void SetUp() override {
        RoomChainTest::SetUp();
        catalogue_testing::ForgetCatalogue();
        auto top = std::make_unique<TopOfRange>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        // The engine owns the source from then on; the fixture only looks at its ranges.
        random = top.get();
        engine::SetGeneralRandom(std::move(top));
        engine::useNullAudio().clearRecord();
        goldLabel = scene().CreateGameObject("Label_InGame_Looting_Gold")->AddComponent<engine::UILabel>();
        battleMain->Label_InGame_Looting_Gold = goldLabel;
        panel = scene().CreateGameObject("ObjDropPanel");
        // The hero hangs still where the pickups fly to.
        hero->getThisRigidbody2D()->constraints = engine::RigidbodyConstraints2D::FreezePosition;
        hero->transform().setPosition({4, 2, 0});
    }
    void TearDown() override {
        engine::atlases().clear();
        catalogue_testing::ForgetCatalogue();
        RoomChainTest::TearDown();
    }

    // A pickup as the chain makes one: under the drop panel, at the death point, listed.
    SC_ItemDrop* Drop(DROP type, int32_t value, bool isBoss = false, engine::Vec3 at = {0, 0, 0}) {
        engine::GameObject* o = scene().CreateGameObject("Drop_Item", panel);
        o->transform().setPosition(at);
        auto* drop = o->AddComponent<SC_ItemDrop>();
        // Both icon holders and the position must be in place before Init, which fills in the
        // icons and draws the landing point around where the object stands.
        drop->spriteDropItem = scene().CreateGameObject("Icon", o)->AddComponent<engine::UISprite>();
        drop->spriteDropWorld =
            scene().CreateGameObject("WorldIcon", o)->AddComponent<engine::SpriteRenderer>();
        drop->Init(type, value, isBoss);
        chain->dropItemList.emplace_back(drop);
        return drop;
    }
    // The frames from the room's clear until the pickup is collected (-1: not within 5 s).
    int FramesToCollect(SC_ItemDrop* drop) {
        // Collecting destroys the pickup, so a Ref that turns false is the signal, and the plain
        // pointer must not be used after a successful return. The 300 frames at 60 per second are
        // the 5 s limit.
        engine::Ref<SC_ItemDrop> ref(drop);
        drop->isMagnetic = true;
        for (int n = 1; n <= 300; ++n) {
            frames(1);
            if (!ref) return n;
        }
        return -1;
    }
    int32_t Loot(int32_t code) const {
        for (const AcheiveItem& item : battleMain->playingAcheiveItemList)
            if (item.acheiveItemSubType == code) return item.value;
        // A missing entry gives -1 and not 0, because an entry with value 0 is a real result: an
        // experience pickup leaves one.
        return -1;
    }

    TopOfRange* random = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(SC_ItemDropTest, BothIconsKeepTheirAspectWith32PixelsOnTheLargerSide) {
    // The coin's and the experience's pictures, made one wide and one tall.
    const auto coin = DB_Item::getItemEtc(DB_Item::ITEM_TYPE_COIN);
    const auto exp = DB_Item::getItemEtc(DB_Item::ITEM_TYPE_EXP);
    ASSERT_TRUE(coin && exp);
    // One atlas is registered below with both pictures in it, so the test holds only while both
    // items name the same atlas. It is added before the drops are made, as Init reads the picture
    // sizes.
    ASSERT_EQ(coin->itemAtlas, exp->itemAtlas);
    engine::atlases().add(
        engine::Atlas{coin->itemAtlas,
                      "",
                      {engine::AtlasSprite{.name = coin->itemIcon, .width = 120, .height = 60},
                       engine::AtlasSprite{.name = exp->itemIcon, .width = 40, .height = 100}}});

    SC_ItemDrop* gold = Drop(DROP::ITEM_DROP_GOLD, 5);
    const engine::UISprite& wide = *gold->spriteDropItem;
    EXPECT_EQ(wide.atlas, coin->itemAtlas);
    EXPECT_EQ(wide.spriteName, coin->itemIcon);
    // The larger side becomes 32 and the other follows by the same factor: 120 by 60 gives 60 × 32
    // / 120 = 16.
    EXPECT_EQ(wide.width, 32);
    EXPECT_EQ(wide.height, 16);
    SC_ItemDrop* experience = Drop(DROP::ITEM_DROP_EXP, 0);
    const engine::UISprite& tall = *experience->spriteDropItem;
    EXPECT_EQ(tall.height, 32);
    // 40 by 100 gives a width of 40 × 32 / 100 = 12.8. The UI sprite has whole-number sizes and
    // rounds this to 13, while the world icon below keeps 12.8.
    EXPECT_EQ(tall.width, 13);

    // The world icon, which is what the battle world draws.
    const engine::SpriteRenderer& wideWorld = *gold->spriteDropWorld;
    EXPECT_EQ(wideWorld.atlas, coin->itemAtlas);
    EXPECT_EQ(wideWorld.spriteName, coin->itemIcon);
    EXPECT_FLOAT_EQ(wideWorld.width, 32);
    EXPECT_FLOAT_EQ(wideWorld.height, 16);
    EXPECT_FLOAT_EQ(experience->spriteDropWorld->width, 12.8f);
    EXPECT_FLOAT_EQ(experience->spriteDropWorld->height, 32);
}

TEST_F(SC_ItemDropTest, APickupPopsOutWithinItsRangeAndRestsThere) {
    struct Case {
        DROP type;
        bool isBoss;
        float range, scale;
    } cases[] = {
        {DROP::ITEM_DROP_GOLD, true, 300, 5},
        {DROP::ITEM_DROP_SCROLL_RING, false, 150, 2},
        {DROP::ITEM_DROP_SILVER_KEY_PIECE, false, 150, 3},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the three ranges read below belong to this drop alone.
        random->ranges.clear();
        SC_ItemDrop* drop = Drop(c.type, 1, c.isBoss, {10, 20, 0});
        ASSERT_EQ(random->ranges.size(), 3u);
        EXPECT_EQ(random->ranges[0], std::make_pair(10 - c.range, 10 + c.range)) << "x";
        EXPECT_EQ(random->ranges[1], std::make_pair(20 - c.range, 20 + c.range)) << "y";
        EXPECT_EQ(random->ranges[2], std::make_pair(0.8f, 1.0f)) << "the speed factor";
        EXPECT_EQ(drop->transform().localScale().x, c.scale);
        EXPECT_FALSE(drop->isEnd);
        // Six frames of 1/60 s make up the 0.1 s, and the seventh lets the completion run, which
        // sets isEnd.
        frames(7);  // 0.1 s and the completion
        EXPECT_TRUE(drop->isEnd);
        const engine::Vec3 p = drop->transform().localPosition();
        // The source answers with the top of each range, so the landing point is exact: 10 + 300 =
        // 310 for the boss's gold, 10 + 150 = 160 for the others.
        EXPECT_FLOAT_EQ(p.x, 10 + c.range);
        EXPECT_FLOAT_EQ(p.y, 20 + c.range);
        // The landing point is stored as the start of the later flight.
        EXPECT_FLOAT_EQ(drop->startPos.x, p.x);

        // It rests until its room is cleared.
        frames(120);
        EXPECT_FLOAT_EQ(drop->transform().localPosition().x, p.x);
    }
}

TEST_F(SC_ItemDropTest, TheFlightSpeedsUpAndEndsOnTheHeroInTheFramesItsFactorGives) {
    struct Case {
        float factor;
        int frames;
    } cases[] = {{1.0f, 72}, {0.8f, 88}};  // about 1.2 s and 1.47 s at 60 frames per second
    for (const Case& c : cases) {
        SC_ItemDrop* drop = Drop(DROP::ITEM_DROP_DIAMOND, 1);
        frames(7);
        // The scripted source would always give 1.0, the top of 0.8 to 1.0, so the factor is set
        // by hand after the pop-out to cover the slow end too.
        drop->fRndMoveSPeed = c.factor;
        const engine::Vec3 start = drop->transform().position();
        drop->isMagnetic = true;
        frames(c.frames / 2);
        const engine::Vec3 half = drop->transform().position();
        const engine::Vec3 to = hero->transform().position();
        // The share of the way covered, taken from x; the y check then uses the same share to
        // prove a straight line. Steady speed would give about 0.5 at half time, so a value under
        // 0.1 shows the acceleration.
        const float t = (half.x - start.x) / (to.x - start.x);
        EXPECT_GT(t, 0);
        EXPECT_LT(t, 0.1f) << "slow at first";
        EXPECT_NEAR(half.y, start.y + (to.y - start.y) * t, 1e-3f) << "on the line to the hero";
        drop->isMagnetic = false;  // FramesToCollect sets it again
        // No frame passes while the flag is off, so the flight goes on undisturbed. The helper
        // counts only the second half, hence the sum: 36 + 36 = 72 and 44 + 44 = 88.
        EXPECT_EQ(FramesToCollect(drop) + c.frames / 2, c.frames) << c.factor;
    }
    EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_GEM), 2);
    EXPECT_TRUE(chain->dropItemList.empty()) << "the chain let go of both";
}

TEST_F(SC_ItemDropTest, GoldGetsTheBonusAgainAtPickupRoundedHalfToEven) {
    struct Case {
        float bonus;
        int32_t added;
    } cases[] = {{0.15f, 12}, {0.25f, 12}, {0.05f, 10}, {0, 10}};
    // Worked from 10 gold: 11.5 goes to 12, 12.5 also to 12 because 12 is even, and 10.5 to 10.
    // Plain rounding up of halves would give 13 and 11 in the last two.
    for (const Case& c : cases) {
        // Without this the gold of each case would be added to the entry of the one before.
        battleMain->playingAcheiveItemList.clear();
        hero->finalStat.addGoldDropIncrease = c.bonus;
        Drop(DROP::ITEM_DROP_GOLD, 10, true)->ItemGot();
        EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_COIN), c.added) << c.bonus;
    }
}

TEST_F(SC_ItemDropTest, PickupsMergeIntoOneLootEntryPerItemCodeAndPlayTheirSounds) {
    hero->finalStat.addGoldDropIncrease = 0;
    const float hp = hero->finalStat.hp;
    // The braced list makes all four pickups before the loop starts. Only the one whose flag is
    // set flies, so they arrive in the listed order, which fixes the order of the sounds.
    for (SC_ItemDrop* drop : {Drop(DROP::ITEM_DROP_GOLD, 10, true), Drop(DROP::ITEM_DROP_GOLD, 4, true),
                              Drop(DROP::ITEM_DROP_POTION, 1), Drop(DROP::ITEM_DROP_EXP, 0)}) {
        frames(7);
        EXPECT_GT(FramesToCollect(drop), 0);
    }
    EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_COIN), 14);
    EXPECT_EQ(goldLabel->text, "14");
    EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_RESURRECTION_KIT), 1);
    EXPECT_EQ(hero->finalStat.hp, hp) << "a kit heals nothing during the run";
    // Experience of 0 still makes an entry, so there are three in all: coin, kit and experience,
    // the two golds sharing one.
    EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_EXP), 0);
    EXPECT_EQ(battleMain->playingAcheiveItemList.size(), 3u);
    for (const AcheiveItem& item : battleMain->playingAcheiveItemList)
        EXPECT_EQ(item.acheiveItemType, DB_Item::ITEM_TYPE_OLD_ACHIVEMENT);

    using testing_support::SoundPath;
    // Experience plays the gold sound as well. The comparison is exact, so it also shows that
    // popping out makes no sound.
    const std::vector<std::string> expected = {
        SoundPath(SOUND::SOUND_GET_GOLD), SoundPath(SOUND::SOUND_GET_GOLD),
        SoundPath(SOUND::SOUND_GET_HEALTHKIT), SoundPath(SOUND::SOUND_GET_GOLD)};
    EXPECT_EQ(testing_support::SoundsHeard(), expected);
}

TEST_F(SC_ItemDropTest, EquipmentKindsStandForTheirBasicEquipmentCodes) {
    // 20000 + 10 × the number in the name + the slot (weapon 1 … sub-weapon 7).
    const struct {
        DROP first;
        int count, slot;
    } groups[] = {{DROP::ITEM_DROP_EQUIPMENT_WEAPON_1, 6, 1},    {DROP::ITEM_DROP_EQUIPMENT_ARMOR_1, 4, 2},
                  {DROP::ITEM_DROP_EQUIPMENT_RING_1, 4, 3},      {DROP::ITEM_DROP_EQUIPMENT_HELMET_1, 4, 4},
                  {DROP::ITEM_DROP_EQUIPMENT_BRACELET_1, 4, 5},  {DROP::ITEM_DROP_EQUIPMENT_NECKLACE_1, 4, 6},
                  {DROP::ITEM_DROP_EQUIPMENT_SUB_WEAPON_1, 4, 7}};
    for (const auto& g : groups) {
        for (int n = 1; n <= g.count; ++n) {
            // This relies on the enumerators of a group being consecutive; inserting a kind in
            // between would break it. Weapon 6 is the first weapon plus 5 and must give 20000 + 60
            // + 1 = 20061.
            const auto type = static_cast<DROP>(static_cast<int>(g.first) + n - 1);
            SC_ItemDrop* drop = Drop(type, 1);
            EXPECT_EQ(drop->targetItemType, 20000 + 10 * n + g.slot);
            EXPECT_EQ(drop->transform().localScale().x, 2);
        }
    }
}

TEST_F(SC_ItemDropTest, ACodeWithoutCatalogueEntryIsLoggedAndStillCollectedWithoutIcon) {
    // A catalogue without the gem piece's entry.
    testing_support::TempDirectory dir;
    std::filesystem::create_directories(dir / "catalogue");
    // All four files are copied, since the override replaces the whole asset root; only the item
    // list is changed.
    for (const char* file : {"ItemDatabaseV32", "VIDItemListsV32", "SkillDatabaseV32", "VIDSkillListsV32"}) {
        std::ifstream in(catalogue::AssetRoot() / "catalogue" / (std::string(file) + ".json"),
                         std::ios::binary);
        nlohmann::json json = nlohmann::json::parse(in);
        if (std::string(file) == "VIDItemListsV32") {
            nlohmann::json& etc = json["autoItemEtc"];
            for (auto it = etc.begin(); it != etc.end(); ++it) {
                if ((*it)["itemID"] == DB_Item::ITEM_TYPE_GEM_PIECE) {
                    // Erasing invalidates the iterator, so the loop has to stop here.
                    etc.erase(it);
                    break;
                }
            }
        }
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the catalogue is read from it.
        std::ofstream(dir / "catalogue" / (std::string(file) + ".json"), std::ios::binary) << json.dump();
    }
    catalogue::SetAssetRootOverride(dir.path());
    // Finding the coin proves that the copy was read. Without this check a failed load would also
    // make the gem piece missing, and the test would pass for the wrong reason.
    ASSERT_TRUE(DB_Item::getItemEtc(DB_Item::ITEM_TYPE_COIN)) << "the copy loads";
    ASSERT_FALSE(DB_Item::getItemEtc(DB_Item::ITEM_TYPE_GEM_PIECE));

    // Capturing starts after the look-ups above, so the one line expected can only come from
    // making the drop.
    testing_support::LogCapture log;
    SC_ItemDrop* drop = Drop(DROP::ITEM_DROP_GEM_PIECE, 3);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("item code 5"));
    EXPECT_TRUE(drop->spriteDropItem->spriteName.empty());
    EXPECT_TRUE(drop->spriteDropWorld->spriteName.empty());
    frames(7);
    EXPECT_TRUE(drop->isEnd) << "it pops out";
    EXPECT_GT(FramesToCollect(drop), 0);
    // The loot is keyed by the item code alone, so a pickup without an icon still adds its value.
    EXPECT_EQ(Loot(DB_Item::ITEM_TYPE_GEM_PIECE), 3);
    EXPECT_EQ(log.lines.size(), 1u) << "logged once";
}

TEST_F(SC_ItemDropTest, AKindOutsideTheTableIsLoggedAndStaysWhereItWasMade) {
    testing_support::LogCapture log;
    SC_ItemDrop* drop = Drop(static_cast<DROP>(45), 1, false, {3, 3, 0});
    EXPECT_TRUE(log.contains("This Type DropItem Not Init"));
    // No range was asked for, so no landing point was drawn: the pickup never begins to pop out.
    EXPECT_TRUE(random->ranges.empty());
    EXPECT_TRUE(drop->spriteDropItem->spriteName.empty());
    SC_ItemDrop* none = Drop(DROP::NONE, 1, false, {3, 3, 0});
    EXPECT_EQ(log.lines.size(), 1u) << "NONE is no error";
    // The flag that normally starts the flight is set on both. The 120 frames are longer than the
    // slowest flight of 88, so a pickup that could fly would have arrived and joined the loot.
    drop->isMagnetic = none->isMagnetic = true;
    frames(120);
    EXPECT_FLOAT_EQ(drop->transform().position().x, 3);
    EXPECT_FLOAT_EQ(none->transform().position().x, 3);
    EXPECT_TRUE(battleMain->playingAcheiveItemList.empty());
}

}  // namespace
