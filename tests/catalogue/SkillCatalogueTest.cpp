/*
 * Checks the skill catalogue from loading to the offer of skills a hero can learn during a battle.
 * Lookups by ID and kind hand out copies of cached definitions, and the tests change those copies
 * to prove that the cache stays as it was. The offer is filtered by chapter, by the skills already
 * learned and by the hero's resurrection state, first with explicit arguments and then with values
 * read from a running battle. The last tests fill a small database by hand to check ID creation
 * and the empty list.
 */
#include <gtest/gtest.h>

#include <limits>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "catalogue/SkillSystemUtility.h"
#include "core/DB_PlayerGameData.h"
#include "engine/MemoryPreferencesStore.h"
#include "run/BattleMain.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using namespace SkillSystem;
using catalogue_testing::CatalogueTest;
using Resurrection = SC_Hero::CHARACTER_RESURRECTION_STATUS;

constexpr int32_t kResurrection = static_cast<int32_t>(PassiveSkillSkills::RESURRECTION);
constexpr int32_t kAttack01 = static_cast<int32_t>(PassiveSkillSkills::ATTACK_01);

class SkillCatalogue : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // A fatal check, since the tests that use this fixture need the loaded lists.
        ASSERT_TRUE(SkillSystemUtility::LoadSkillDatabase());
    }

    // Compares IDs alone, because an offer holds copies and pointers would not match the
    // catalogue's.
    static bool Offers(const std::vector<std::shared_ptr<SkillBase>>& offer, int32_t id) {
        for (const auto& skill : offer)
            if (skill->skill_ID == id) return true;
        return false;
    }

    // A learned copy of a passive skill at the given level.
    static std::shared_ptr<SkillBase> Learned(int32_t id, int32_t level) {
        // The lookup returns a fresh clone, so setting its level leaves the catalogue and later
        // calls alone.
        auto skill = DB_Skill::getPassiveSkill(id);
        skill->skillLevel = level;
        return skill;
    }
};

TEST_F(SkillCatalogue, EveryNamedSkillIdHasADefinitionOfItsKind) {
    const auto& active = DB_Skill::getActiveSkillList();
    const auto& passive = DB_Skill::getPassiveSkillList();
    const auto& buff = DB_Skill::getBuffSkillList();
    // Exact counts: adding or removing a skill definition means changing these numbers. Other
    // tests compare with the list's size instead.
    EXPECT_EQ(active.size(), 11u);
    EXPECT_EQ(passive.size(), 39u);
    EXPECT_EQ(buff.size(), 26u);
    for (const auto& skill : active) {
        EXPECT_EQ(skill->skillType, SkillType::ActiveSkill);
        EXPECT_EQ(skill->weaponType, WEAPON_TYPE::ARMING_SWORD);
        EXPECT_GE(skill->maxSkillLevel, 1);
    }
    for (const auto& skill : passive) {
        EXPECT_EQ(skill->skillType, SkillType::PassiveSkill);
        EXPECT_GE(skill->maxSkillLevel, skill->skillLevel);
    }
    for (const auto& skill : buff) EXPECT_EQ(skill->skillType, SkillType::BuffSkill);

    for (auto id :
         {ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
          ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_JUMP, ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_DASH,
          ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_SWORD_WAVE})
        EXPECT_NE(DB_Skill::getActiveSkill(id), nullptr) << static_cast<int32_t>(id);
    // Passive and buff lookups take a plain integer, so their enum values need a cast, while the
    // active lookup takes the enum itself.
    EXPECT_NE(DB_Skill::getPassiveSkill(kResurrection), nullptr);
    EXPECT_NE(DB_Skill::getPassiveSkill(static_cast<int32_t>(PassiveSkillSkills::EVASION)), nullptr);
    EXPECT_NE(DB_Skill::getBuffSkill(static_cast<int32_t>(BuffSkillSkills::AURA_ATTACK)), nullptr)
        << "the aura of attack carries ID 0";
    EXPECT_NE(DB_Skill::getBuffSkill(static_cast<int32_t>(BuffSkillSkills::NECKLACE_CRITICAL)), nullptr);
    // None has no definition, and the lookup answers null.
    EXPECT_EQ(DB_Skill::getActiveSkill(ActiveSkillSkills::None), nullptr);
}

TEST_F(SkillCatalogue, LookupsReturnFreshClonesOfTheirKind) {
    // The list is one cached object, returned by reference on each call, unlike the single lookups
    // below, which clone.
    EXPECT_EQ(&DB_Skill::getPassiveSkillList(), &DB_Skill::getPassiveSkillList());
    auto a = DB_Skill::getPassiveSkill(kAttack01);
    auto b = DB_Skill::getPassiveSkill(kAttack01);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    // Changes a plain field and a list, as a clone that shared its list would pass the level check
    // and still alter the catalogue.
    a->skillLevel = 4;
    a->skillTarget_ID_List.push_back(7);
    EXPECT_EQ(DB_Skill::getPassiveSkill(kAttack01)->skillLevel, 1);
    EXPECT_TRUE(DB_Skill::getPassiveSkill(kAttack01)->skillTarget_ID_List.empty());

    // The base variant returns an object that is only a SkillBase, so a cast to PassiveSkill gives
    // null. Code that needs passive fields has to use getPassiveSkill.
    auto base = DB_Skill::getPassiveSkillBase(kAttack01);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(dynamic_cast<PassiveSkill*>(base.get()), nullptr) << "base fields only";
    EXPECT_EQ(base->skillType, SkillType::PassiveSkill);
    EXPECT_EQ(DB_Skill::getActivSkillBase(kAttack01), nullptr) << "a passive ID names no active skill";
    EXPECT_EQ(DB_Skill::getBuffSkill(kAttack01), nullptr);

    // The active clone a hero may rescale leaves the cache alone.
    auto jump = DB_Skill::getActiveSkill(ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_JUMP);
    const float size = jump->skillAreaSize;
    jump->skillAreaSize = size + 5;
    EXPECT_EQ(DB_Skill::getActiveSkill(ActiveSkillSkills::HERO_ARMING_SWORD_SKILL_JUMP)->skillAreaSize, size);
}

// There are two depths of copying. GetSkillCopy shares the effect object with the definition, so a
// write through it would change the catalogue; BuffSkillClone makes an effect of its own with
// equal values.
TEST_F(SkillCatalogue, BuffCopiesShareTheDefinitionsEffectAndClonesOwnOne) {
    const int32_t id = static_cast<int32_t>(BuffSkillSkills::AURA_CRITICAL);
    auto definition = SkillSystemUtility::GetSkillOriginal<BuffSkill>(id, SkillType::BuffSkill);
    ASSERT_NE(definition, nullptr);
    auto copy = SkillSystemUtility::GetSkillCopy<BuffSkill>(id, SkillType::BuffSkill);
    EXPECT_EQ(copy->buffSkillEffect, definition->buffSkillEffect);

    // Set to a non-zero value so the check below can tell that the clone starts with fresh actual
    // stats instead of taking over 0.5.
    copy->buffActualStat.critical = 0.5f;
    auto clone = copy->BuffSkillClone();
    EXPECT_NE(clone->buffSkillEffect, copy->buffSkillEffect);
    EXPECT_EQ(clone->buffSkillEffect->skillEffect, SKILL_EFFECT::CRITICAL);
    EXPECT_EQ(clone->buffSkillEffect->skillValue, copy->buffSkillEffect->skillValue);
    EXPECT_EQ(clone->buffActualStat.critical, 0.0f);
    EXPECT_EQ(clone->buffSkillType, SKILL_EFFECT_TYPE::AURA);
}

TEST_F(SkillCatalogue, TheOfferFollowsTheChapter) {
    // The arguments are the zero-based chapter, the learned skills and the resurrection state.
    // Chapter 0 offers just the skills whose target is CHAPTER_01.
    const auto offer = DB_Skill::InGameSkillCheck(0, {}, Resurrection::NON_RESURRECTION);
    ASSERT_FALSE(offer.empty());
    for (const auto& skill : offer) {
        EXPECT_EQ(skill->skillType, SkillType::PassiveSkill);
        EXPECT_EQ(dynamic_cast<PassiveSkill*>(skill.get()), nullptr) << "base copies carry no chapter";
        // The offered object has no chapter field, so the full passive skill is looked up again by
        // its ID.
        EXPECT_EQ(DB_Skill::getPassiveSkill(skill->skill_ID)->TARGET_CHAPTER,
                  DB_Chapter::CHAPTER_ORDER::CHAPTER_01);
    }
    // At chapter 14 with nothing learned no passive skill is held back, so the offer is as long as
    // the whole passive list.
    const auto later = DB_Skill::InGameSkillCheck(14, {}, Resurrection::NON_RESURRECTION);
    EXPECT_EQ(later.size(), DB_Skill::getPassiveSkillList().size());
    EXPECT_GT(later.size(), offer.size());
}

TEST_F(SkillCatalogue, ResurrectionIsOfferedOnlyWhileTheHeroHoldsNone) {
    EXPECT_TRUE(Offers(DB_Skill::InGameSkillCheck(0, {}, Resurrection::NON_RESURRECTION), kResurrection));
    // Each state other than NON_RESURRECTION removes the resurrection skill. A second skill is
    // checked too, so an offer that came back empty could not pass.
    for (Resurrection state : {Resurrection::AVAILABLE_RESURRECTION, Resurrection::USING_RESURRECTION,
                               Resurrection::USED_RESURRECTION}) {
        const auto offer = DB_Skill::InGameSkillCheck(0, {}, state);
        EXPECT_FALSE(Offers(offer, kResurrection)) << static_cast<int32_t>(state);
        EXPECT_TRUE(Offers(offer, kAttack01));
    }
}

TEST_F(SkillCatalogue, ASkillAtItsHighestLevelIsNoLongerOffered) {
    const int32_t max = DB_Skill::getPassiveSkill(kAttack01)->maxSkillLevel;
    // With a maximum of at least 2, max - 1 is a real learned level, and the two checks below
    // stand on either side of the limit.
    ASSERT_GE(max, 2);
    EXPECT_TRUE(
        Offers(DB_Skill::InGameSkillCheck(0, {Learned(kAttack01, max - 1)}, Resurrection::NON_RESURRECTION),
               kAttack01));
    EXPECT_FALSE(Offers(
        DB_Skill::InGameSkillCheck(0, {Learned(kAttack01, max)}, Resurrection::NON_RESURRECTION), kAttack01));
    // Only passive entries count: an active record with the same ID is ignored.
    auto other = std::make_shared<ActiveSkill>();
    other->skill_ID = kAttack01;
    // Level 9 above a maximum of 1 would count as fully learned if the filter looked at the ID
    // without the kind.
    other->skillLevel = 9;
    other->maxSkillLevel = 1;
    EXPECT_TRUE(Offers(DB_Skill::InGameSkillCheck(0, {other}, Resurrection::NON_RESURRECTION), kAttack01));
}

// The form without arguments takes its input from the current battle. This fixture creates none,
// so the result is an empty list and not a failure.
TEST_F(SkillCatalogue, TheBattleFormReadsTheRunningBattle) {
    EXPECT_TRUE(DB_Skill::InGameSkillCheck().empty()) << "no battle, nothing offered";
}

// The battle's own form: the profile's chapter, the run's learned skills and hero.
class BattleOffer : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        catalogue_testing::ForgetCatalogue();
        // The stores are set before the tests touch the profile, so the chapter they select is
        // kept in memory.
        DB_PlayerGameData::UseStores(&store, &plain);
    }
    void TearDown() override {
        // Both stores are members of this fixture, so their addresses must be withdrawn before it
        // is destroyed.
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        catalogue_testing::ForgetCatalogue();
        SceneTest::TearDown();
    }
    engine::MemoryPreferencesStore store, plain;
};

TEST_F(BattleOffer, ReadsTheRunningBattle) {
    auto* battle = scene().CreateGameObject("BattleMain")->AddComponent<BattleMain>();
    auto* hero = scene().CreateGameObject("Hero")->AddComponent<SC_Hero>();
    hero->resurrectionSkill = Resurrection::NON_RESURRECTION;  // as the hero's set-up leaves it
    // The offer reads the resurrection state through the battle's hero, so the hero has to be
    // attached before InGameSkillCheck is called.
    battle->scHero = hero;
    DB_PlayerGameData::Ins().BM = battle;
    DB_PlayerGameData::Ins().setSelectedChapter(0);
    // The call without arguments finds its battle through this accessor, so the test stops here if
    // another battle or none is current.
    ASSERT_EQ(BattleMain::Ins(), battle);

    auto offer = DB_Skill::InGameSkillCheck();
    ASSERT_FALSE(offer.empty());
    EXPECT_EQ(offer.size(), DB_Skill::InGameSkillCheck(0, {}, Resurrection::NON_RESURRECTION).size());

    hero->resurrectionSkill = Resurrection::USED_RESURRECTION;
    auto attack = DB_Skill::getPassiveSkill(kAttack01);
    // Raised to its maximum so that the learned entry removes the skill; at a lower level it would
    // still be offered.
    attack->skillLevel = attack->maxSkillLevel;
    battle->InGamelearnedSkillList.push_back(attack);
    DB_PlayerGameData::Ins().setSelectedChapter(5);
    const auto later = DB_Skill::InGameSkillCheck();
    // No passive skill is held back by chapter 5, so just the used resurrection and the fully
    // learned attack are missing: 39 - 2 = 37.
    EXPECT_EQ(later.size(), DB_Skill::getPassiveSkillList().size() - 2);
    for (const auto& skill : later) {
        EXPECT_NE(skill->skill_ID, kResurrection);
        EXPECT_NE(skill->skill_ID, kAttack01);
    }
}

TEST_F(SkillCatalogue, LookupsThatMatchNothingLogAndGiveNull) {
    // Has to exist before the lookups, since it is what records their messages.
    testing_support::LogCapture log;
    // The ID exists as a passive skill. Asking for it as a buff must fail, so an ID is only found
    // together with its own kind.
    EXPECT_EQ(SkillSystemUtility::GetSkillCopy(kAttack01, SkillType::BuffSkill), nullptr);
    EXPECT_TRUE(log.contains("Skill of Type 'BuffSkill' and of ID '" + std::to_string(kAttack01) +
                             "' Does NOT exist"));
    // The value 3 is none of the three skill kinds. A single lookup then gives null and a list
    // request gives an empty list.
    EXPECT_EQ(SkillSystemUtility::GetSkillCopy(kAttack01, static_cast<SkillType>(3)), nullptr);
    EXPECT_EQ(SkillSystemUtility::GetSkillCopy<PassiveSkill>("NO_SUCH_SKILL", SkillType::PassiveSkill),
              nullptr);
    EXPECT_TRUE(log.contains("Skill of Type 'PassiveSkill' and of Name 'NO_SUCH_SKILL' Does NOT exist"));
    EXPECT_TRUE(SkillSystemUtility::GetAllTypeSkills<SkillBase>(static_cast<SkillType>(3)).empty());
}

TEST_F(SkillCatalogue, TypedListsCopyTheChapter) {
    // Unlike the base copies in an offer, these typed copies keep TARGET_CHAPTER, and they come in
    // the order of the originals.
    const auto passives = SkillSystemUtility::GetAllTypeSkills<PassiveSkill>(SkillType::PassiveSkill);
    const auto& originals = SkillSystemUtility::vidLists->autoPassiveSkill;
    ASSERT_EQ(passives.size(), originals.size());
    for (std::size_t i = 0; i < passives.size(); ++i) {
        EXPECT_EQ(passives[i]->skill_ID, originals[i]->skill_ID);
        EXPECT_EQ(passives[i]->TARGET_CHAPTER, originals[i]->TARGET_CHAPTER);
    }
}

TEST_F(CatalogueTest, NewSkillIdsAreRandomNeverZeroMinusOneOrTaken) {
    auto lists = std::make_shared<VIDSkillListsV32>();
    SkillDatabaseV32 db;
    db.autoVidLists = lists;
    db.AddID(42, SkillType::PassiveSkill);
    auto& script = ScriptRandom();
    // Zero, -1 and the taken 42 are each refused and drawn again, so the fourth number is the
    // result. Negative numbers other than -1 are accepted, down to the smallest integer.
    for (int32_t v : {0, -1, 42, std::numeric_limits<int32_t>::min()}) script.pushInt(v);
    EXPECT_EQ(db.GetNewID(SkillType::BuffSkill), std::numeric_limits<int32_t>::min());
    // An empty queue proves that all four numbers were drawn and none was skipped.
    EXPECT_EQ(script.queuedInts(), 0u);
    // GetNewID also registers the ID with its kind, so the caller has no need to call AddID for
    // it.
    EXPECT_TRUE(db.SkillExists(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(lists->typesOfUsedIDs.back(), SkillType::BuffSkill);
}

TEST_F(CatalogueTest, AnEmptySkillListLogsItsTypeName) {
    SkillDatabaseV32 db;
    // The lists object is created but left empty: the random pick must answer null and log the
    // kind's name.
    db.autoVidLists = std::make_shared<VIDSkillListsV32>();
    testing_support::LogCapture log;
    EXPECT_EQ(db.GetRandomSkill(SkillType::PassiveSkill), nullptr);
    EXPECT_TRUE(log.contains("PassiveSkill has no skills in it"));
}

}  // namespace
