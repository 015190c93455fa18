// The authored combat content under assets/, built from the game's own data:
// the hero, its effects and sword wave, the pickup, and every room of every
// chapter row under every suffix the run asks for. Each keeps what the code
// that plays it relies on: a clip it plays that is missing (or 0 long) leaves
// a task waiting for ever, a jump that does not lift off never lands, a hit
// box off its side's layer is never hit, and a room whose polygon or ally
// point is off lays the chain out wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "chapters/DB_Chapter.h"
#include "characters/SC_Hero.h"
#include "characters/SkillBase.h"
#include "core/QVConfig.h"
#include "enemies/ActionEffect.h"
#include "enemies/Boss_Ent.h"
#include "enemies/Boss_Mimic.h"
#include "enemies/Boss_Ogre.h"
#include "enemies/Boss_Orc.h"
#include "enemies/Boss_Specter.h"
#include "enemies/Boss_Spider.h"
#include "enemies/Bullet.h"
#include "enemies/DamageLebel.h"
#include "enemies/Jumping_Monster.h"
#include "enemies/SC_ItemDrop.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_Trap.h"
#include "enemies/SkeinAction.h"
#include "enemies/Walking_Monster.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/data/DataLibrary.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RoomChainFixture.h"

namespace {

constexpr const char* kHero = "Prefabs/InGame/Hero/Hero";
// ExpectHitBox compares these numbers directly with GameObject::layer(), so they must equal the
// layer indices written in the assets.
constexpr int32_t kAllyLayer = 30;
constexpr int32_t kEnemyLayer = 31;
constexpr int32_t kMapLayer = 10;

// Every room path of every chapter row with the suffixes the run flow asks
// for: row 0 draws _A, _B or _C for its rooms but 0, 1 and 10; every other
// row takes _A.
std::vector<std::string> RoomPaths() {
    // Keeps the order of first appearance: row by row, room by room, then suffix by suffix. The
    // room test relies on both the contents and the size of this list.
    std::vector<std::string> paths;
    for (int row = 0; row < static_cast<int>(DB_Chapter::Ins().CHAPTER.size()); ++row) {
        const auto stages = DB_Chapter::Ins().CHAPTER.at(static_cast<size_t>(row)).chapterStagePath;
        for (size_t i = 0; i < stages.size(); ++i) {
            // Only row 0 can take more than one suffix. Its room 2 gives _A, _B and _C, while its
            // rooms 0, 1 and 10 give _A alone. Eleven distinct rooms therefore make 3 + 8 * 3 = 27
            // paths, the share the room test expects of this row.
            const bool drawn = row == 0 && i != 0 && i != 1 && i != 10;
            for (const char* suffix : {"_A", "_B", "_C"}) {
                // The std::string makes this compare the text. Two bare const char* would compare
                // addresses.
                if (suffix != std::string("_A") && !drawn) continue;
                const std::string path = stages[i] + suffix;
                // A room that several rows share is listed once, under the first row that names
                // it. Without this search a row that replays earlier rooms would load them again
                // and raise the total that the room test expects.
                if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
            }
        }
    }
    return paths;
}

class CombatContentTest : public testing_support::RoomChainTest {
  protected:
    // GoogleTest makes a new fixture object for every test and calls this before the body, so each
    // test starts with its own library already installed in its own fixture's scene.
    void SetUp() override {
        // The override replaces the base set-up, so it has to be called by hand, and before its
        // scene is handed to the library.
        RoomChainTest::SetUp();
        library.install(scene());
    }

    // The clip `name` of the action on `object`, or a failure naming it.
    static void ExpectClip(engine::GameObject& object, const std::string& name) {
        // The trace is added to any failure below it in this scope, which is why the messages can
        // be as short as "missing".
        SCOPED_TRACE(object.name() + ": clip \"" + name + "\"");
        // The true makes the search take in sleeping objects as well, which matters because room
        // monsters are written asleep.
        const std::vector<SkeinAction*> actions = object.GetComponentsInChildren<SkeinAction>(true);
        // An ASSERT in a helper leaves only the helper, not the test that called it. A caller
        // looping over names goes on to the next one, so a single run reports all the missing
        // clips. It also means the helper has to return void.
        ASSERT_FALSE(actions.empty()) << "plays its clips through a SkeinAction";
        // The name is looked up in the table of the first action found, so an object with several
        // actions is judged by that one.
        SkeinAction* action = actions.front();
        const engine::SkeletonData* data = action->skeletonData();
        ASSERT_NE(data, nullptr) << "its clip table loads";
        const engine::AnimationClip* clip = data->findClip(name);
        ASSERT_NE(clip, nullptr) << "missing";
        // Strictly above 0, so a clip that exists but is empty fails here even though findClip
        // found it.
        EXPECT_GT(clip->length, 0.0f);
    }

    // An effect restarts the clip its skeleton starts with.
    static void ExpectEffectClip(engine::GameObject& effect) {
        // Looked for on the effect object itself, while ExpectClip also searches its children for
        // the action. The clip name comes from the template, so a renamed clip is caught without a
        // change here.
        auto* skeleton = effect.GetComponent<engine::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr) << effect.name();
        ExpectClip(effect, skeleton->initialAnimation);
    }

    // A fighter's hit box: the first collider on it is a vertical capsule,
    // solid, on its side's hit layer, and the only capsule of its object.
    static void ExpectHitBox(engine::GameObject& fighter, int32_t layer) {
        SCOPED_TRACE(fighter.name());
        EXPECT_EQ(fighter.layer(), layer);
        // Order counts: a box or circle that the search meets before the capsule is returned
        // instead, and the cast below then gives null.
        auto* first = fighter.GetComponentInChildren<engine::Collider2D>(true);  // written asleep
        // A dynamic_cast of null is null, so a fighter with no collider and one whose first
        // collider has another shape both stop at the same assertion.
        auto* capsule = dynamic_cast<engine::CapsuleCollider2D*>(first);
        ASSERT_NE(capsule, nullptr) << "the first collider is the capsule";
        // The search may answer from a child, so the addresses are compared to make sure that the
        // capsule sits on the fighter itself, the object whose layer was checked above.
        EXPECT_EQ(&capsule->gameObject(), &fighter);
        EXPECT_EQ(capsule->direction, engine::CapsuleDirection2D::Vertical);
        // GetComponents counts this object's own capsules only. One on a child does not add to the
        // number.
        EXPECT_EQ(fighter.GetComponents<engine::CapsuleCollider2D>().size(), 1u);
    }

    // Every monster needs the idle and dead clips, and the casts add what its class plays besides.
    // They are separate ifs, not a chain, so a monster that is both a walker and a jumper gets
    // both sets of checks.
    static void ExpectMonsterClips(Monster& monster) {
        engine::GameObject& o = monster.gameObject();
        ExpectClip(o, monster.idle_Animation);
        ExpectClip(o, monster.dead_Animation);
        if (auto* walker = dynamic_cast<Walking_Monster*>(&monster)) ExpectClip(o, walker->walk_Animation);
        if (auto* jumper = dynamic_cast<Jumping_Monster*>(&monster)) {
            ExpectClip(o, jumper->jump_Animation);
            // The same two conditions are asked of the hero's jump record, which comes from the
            // catalogue. Here the record is the one written on the monster.
            EXPECT_EQ(jumper->jumpSkill.TargetType, SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET);
            EXPECT_GT(jumper->jumpSkill.momentumVelocity.y, 0.0f) << o.name() << ": the jump lifts off";
        }
    }

    // Lives as long as the fixture object, so through the test body and TearDown. As a member of
    // the derived class it is destroyed before the members of RoomChainTest.
    engine::data::DataLibrary library;
};

TEST_F(CombatContentTest, TheHeroPlaysEveryClipOfItsSixWeaponsAndOwnsOneHitBoxOnTheAllyLayer) {
    engine::GameObject* object = scene().Instantiate(kHero, nullptr);
    ASSERT_NE(object, nullptr);
    auto* hero = object->GetComponent<SC_Hero>();
    ASSERT_NE(hero, nullptr);
    ExpectHitBox(*object, kAllyLayer);
    EXPECT_EQ(object->tag(), "AllyHitBox");

    // The list holds pointers, so the tables are read in place on the hero. A new clip table on
    // Hero is checked only once it is added here.
    for (const Hero::Clips* table :
         {&hero->idle_Animations, &hero->run_Animations, &hero->jump_Animations,
          &hero->jump_double_Animations, &hero->charge_idle_Animations, &hero->charge_move_Animations,
          &hero->attack_begin_Animations, &hero->attack_middle_Animations, &hero->attack_end_Animations,
          &hero->dash_Animations, &hero->sword_wave_Animations, &hero->additional_upper_Animations,
          &hero->ground_hit_Animations, &hero->hit_Animations, &hero->dead_Animations})
        for (const std::string& name : *table) ExpectClip(*object, name);

    // Its own effects, and each weapon's five made at set-up.
    for (const engine::Ref<ActionEffect>* effect :
         {&hero->additional_upper_dust_Effect, &hero->ground_hit_explosion_Effect, &hero->dash_dust_Effect}) {
        // Asserted before the dereference in the next step. Being in the test body, this one ends
        // the whole test.
        ASSERT_TRUE(*effect);
        ExpectEffectClip((*effect)->gameObject());
    }
    // Each weapon's five, which the hero makes from these paths at set-up.
    using Q = QVConfig;
    // Six weapons by five effects make thirty paths: three base attacks, an additional upper and a
    // ground hit for each. The entries must share one type, because a braced list in a range-for
    // takes its element type from them. A new weapon needs its own five lines.
    for (std::string_view path :
         {Q::USER_EFFECT_RAPIER_BASE_ATTACK_01,       Q::USER_EFFECT_RAPIER_BASE_ATTACK_02,
          Q::USER_EFFECT_RAPIER_BASE_ATTACK_03,       Q::USER_EFFECT_RAPIER_ADDITIONAL_UPPER,
          Q::USER_EFFECT_RAPIER_GROUND_HIT,           Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_01,
          Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_02,     Q::USER_EFFECT_GAUNTLET_BASE_ATTACK_03,
          Q::USER_EFFECT_GAUNTLET_ADDITIONAL_UPPER,   Q::USER_EFFECT_GAUNTLET_GROUND_HIT,
          Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_01, Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_02,
          Q::USER_EFFECT_ONEHANDSWORD_BASE_ATTACK_03, Q::USER_EFFECT_ONEHANDSWORD_ADDITIONAL_UPPER,
          Q::USER_EFFECT_ONEHANDSWORD_GROUND_HIT,     Q::USER_EFFECT_MACE_BASE_ATTACK_01,
          Q::USER_EFFECT_MACE_BASE_ATTACK_02,         Q::USER_EFFECT_MACE_BASE_ATTACK_03,
          Q::USER_EFFECT_MACE_ADDITIONAL_UPPER,       Q::USER_EFFECT_MACE_GROUND_HIT,
          Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_01,   Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_02,
          Q::USER_EFFECT_GIANTSWORD_BASE_ATTACK_03,   Q::USER_EFFECT_GIANTSWORD_ADDITIONAL_UPPER,
          Q::USER_EFFECT_GIANTSWORD_GROUND_HIT,       Q::USER_EFFECT_SPEAR_BASE_ATTACK_01,
          Q::USER_EFFECT_SPEAR_BASE_ATTACK_02,        Q::USER_EFFECT_SPEAR_BASE_ATTACK_03,
          Q::USER_EFFECT_SPEAR_ADDITIONAL_UPPER,      Q::USER_EFFECT_SPEAR_GROUND_HIT}) {
        SCOPED_TRACE(path);
        // Made under the hero and not destroyed in the loop, so the effects pile up as its
        // children until the test ends.
        engine::GameObject* made = scene().Instantiate(path, object);
        ASSERT_NE(made, nullptr);
        auto* effect = made->GetComponent<ActionEffect>();
        ASSERT_NE(effect, nullptr);
        ExpectEffectClip(*made);
    }
}

TEST_F(CombatContentTest, TheHerosSwordWaveHasEveryClipItPlaysAndTheJumpRecordLiftsOff) {
    engine::GameObject* hero = scene().Instantiate(kHero, nullptr);
    ASSERT_NE(hero, nullptr);
    // Taken from the reference the hero itself holds, not from a path written here, so pointing
    // the hero at another wave also changes what this test checks.
    engine::GameObject* wave = hero->GetComponent<SC_Hero>()->magic_wave_Bullet.Instantiate(scene(), nullptr);
    ASSERT_NE(wave, nullptr);
    auto* bullet = wave->GetComponent<Bullet>();
    ASSERT_NE(bullet, nullptr);
    for (const AnimationAction::AnimationSetting* clip :
         {&bullet->start_Animation, &bullet->middle_Animation, &bullet->finish_Animation}) {
        // The wave must name all three clips. The boss bullets further down may leave one empty,
        // and there an empty name is skipped.
        ASSERT_FALSE(clip->animation.empty());
        // A clip played at speed 0 would not advance, so its length alone does not show that it
        // ends.
        EXPECT_GT(clip->speed, 0.0f);
        ExpectClip(*wave, clip->animation);
    }
    EXPECT_FALSE(bullet->hits.empty());

    using Skill = SkillSystem::ActiveSkillSkills;
    // This record comes from the skill catalogue by id, not from the hero template, so it is
    // checked apart from the hero's clips.
    const auto jump = DB_Skill::getActiveSkill(Skill::HERO_ARMING_SWORD_SKILL_JUMP);
    ASSERT_TRUE(jump);
    EXPECT_GT(jump->momentumVelocity.y, 0.0f);
    EXPECT_EQ(jump->TargetType, SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET);
}

TEST_F(CombatContentTest, TheDamageNumberPopsWithItsClipAndTheHitEffectAnimatesItsFrames) {
    engine::GameObject* label = scene().Instantiate(QVConfig::PREFAB_DAMAGE_LABEL, nullptr);
    ASSERT_NE(label, nullptr);
    auto* number = label->GetComponent<DamageLebel>();
    // The && stops at a null number, so one assertion covers both the missing component and its
    // missing animation.
    ASSERT_TRUE(number && number->anim);
    // Reached through the label's own animation, since ExpectClip works only on objects that carry
    // a SkeinAction.
    const engine::SkeletonData* data = number->anim->state().data();
    ASSERT_NE(data, nullptr);
    const engine::AnimationClip* pop = data->findClip("DmgLabel");
    ASSERT_NE(pop, nullptr);
    EXPECT_GT(pop->length, 0.0f);

    engine::GameObject* hit = scene().Instantiate(QVConfig::PREFAB_EFFECT_HIT, nullptr);
    ASSERT_NE(hit, nullptr);
    auto* frames = hit->GetComponent<SC_SpriteRenderer_Animation>();
    ASSERT_NE(frames, nullptr);
    // At least two frames are needed for the picture to change at all.
    EXPECT_GE(frames->targetAnimaiontName.size(), 2u);
    // Each frame name is looked up in the atlas that the component names, so a frame that exists
    // only in another atlas fails, and the message gives its name.
    for (const std::string& frame : frames->targetAnimaiontName)
        EXPECT_NE(engine::atlases().get(frames->m_Atlas).find(frame), nullptr) << frame;
    EXPECT_GT(frames->animationTotalPlaySec, 0.0f);
}

TEST_F(CombatContentTest, EveryPickupKindShowsItsIconInTheWorld) {
    // Counts from 0 to the last enumerator named here, so the kinds must be numbered without gaps.
    // A kind added after ITEM_DROP_GOLD_KEY_PIECE is not covered until this bound moves.
    for (int32_t kind = 0; kind <= static_cast<int32_t>(SC_ItemDrop::ITEM_DROP::ITEM_DROP_GOLD_KEY_PIECE);
         ++kind) {
        SCOPED_TRACE(kind);
        engine::GameObject* object = scene().Instantiate(QVConfig::DROP_ITEM, dropPanel);
        ASSERT_NE(object, nullptr);
        auto* drop = object->GetComponent<SC_ItemDrop>();
        ASSERT_TRUE(drop && drop->spriteDropWorld);
        // The sprite is read only after Init has been given the kind. A new object is made for
        // each kind, so an icon left by the kind before cannot make this one pass.
        drop->Init(static_cast<SC_ItemDrop::ITEM_DROP>(kind), 1, false);
        EXPECT_FALSE(drop->spriteDropWorld->spriteName.empty())
            << "a catalogue entry whose atlas holds its icon";
        EXPECT_GT(drop->spriteDropWorld->width, 0.0f);
        scene().Destroy(object);
    }
}

TEST_F(CombatContentTest, EveryRoomOfEveryChapterRowLoadsToTheContract) {
    const std::vector<std::string> paths = RoomPaths();
    // Chapter001: 27 of row 0, 10 of row 1 and 10 of row 2 (row 3 replays
    // them); Chapter002: 31; Chapter003: 19.
    EXPECT_EQ(paths.size(), 27u + 10u + 10u + 31u + 19u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        engine::GameObject* object = scene().Instantiate(path, &chain->gameObject());
        ASSERT_NE(object, nullptr);
        auto* room = object->GetComponent<StageController>();
        ASSERT_NE(room, nullptr);
        // Called before the polygon, monsters and traps are read, so the checks see the room as
        // Init leaves it.
        room->Init();

        const engine::ConfinerPolygon* polygon = room->getConfinerPolygon();
        ASSERT_NE(polygon, nullptr);
        // Points 0 and 1 are indexed below, so fewer than two would read past the end.
        ASSERT_GE(polygon->points.size(), 2u);
        // The extents start from the first point, not from 0, or a room lying wholly on one side
        // of the origin would get a false edge. For (20,5), (-20,5), (-20,-5), (20,-5) they end as
        // left -20, right 20, bottom -5, top 5.
        float left = polygon->points[0].x, right = left, bottom = polygon->points[0].y, top = bottom;
        for (const engine::Vec2& p : polygon->points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
        // Exact float equality is sound here, as the extents are copies of point coordinates with
        // no arithmetic in between. Starting the same outline from another corner keeps its shape
        // but can fail this check.
        EXPECT_EQ(polygon->points[0].x, right) << "point 0: the right extent";
        EXPECT_EQ(polygon->points[1].x, left) << "point 1: the left extent";
        EXPECT_TRUE(room->leftConfinerBoxColider2d && room->rightConfinerBoxColider2d);

        ASSERT_TRUE(room->trsAlly);
        // A local position is compared with raw polygon points, which holds as long as both are
        // given in the same space. The four tests are strict, so a point on the edge fails.
        const engine::Vec3 ally = room->trsAlly->transform().localPosition();
        EXPECT_GT(ally.x, left);
        EXPECT_LT(ally.x, right);
        EXPECT_GT(ally.y, bottom);
        EXPECT_LT(ally.y, top);

        // One wide floor under the whole room; everything tagged a floor is map geometry.
        int floors = 0;
        for (engine::BoxCollider2D* box : object->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
            engine::GameObject& o = box->gameObject();
            if (o.tag() != "Map_Field_Floor") continue;
            EXPECT_EQ(o.layer(), kMapLayer) << o.name();
            // A floor counts when its own size.x covers the full extent. In a room from -20 to 20,
            // a box 40 wide counts and one 39 wide does not. Narrower floors still have their
            // layer checked above.
            if (box->size.x >= right - left) ++floors;
        }
        EXPECT_EQ(floors, 1);

        for (const engine::Ref<Monster>& monster : room->getStageMonsters()) {
            // A room with no monsters passes through both loops without a check. A null entry ends
            // the whole test, since everything after it dereferences the reference.
            ASSERT_TRUE(monster);
            // activeSelf is the object's own flag, so a sleeping parent does not make up for a
            // monster that is written awake.
            EXPECT_FALSE(monster->gameObject().activeSelf()) << "written asleep";
            ExpectHitBox(monster->gameObject(), kEnemyLayer);
            ExpectMonsterClips(*monster);
        }
        for (const engine::Ref<SC_Trap>& trap : room->getStageTraps()) {
            ASSERT_TRUE(trap);
            EXPECT_FALSE(trap->gameObject().activeSelf()) << "written asleep";
        }
        scene().Destroy(object);
    }
}

// What a boss template gives its boss: the records of its skill table, each
// answering to the skill id of its row (else the attack never starts), the
// leaps lifting off, every clip a task plays, its bullets and its effects.
struct BossSheet {
    // The sheet points into the boss component instead of copying its records, so it must not be
    // used after the boss object is destroyed. The order is the row order of the skill table, and
    // the index is what a failure reports.
    std::vector<std::pair<const ActiveSkill*, SkillSystem::ActiveSkillSkills>> records;
    // The records among those above that must have an upward momentum. It stays empty for a boss
    // with no leap.
    std::vector<const ActiveSkill*> leaps;
    std::vector<std::string> clips;
    std::vector<const engine::data::TemplateRef*> bullets;
    std::vector<const engine::Ref<ActionEffect>*> effects;
};

// Picks the list by the boss's real class. A class that matches no branch comes back with no
// records and just the two shared clips, which the caller treats as a failure. A new boss needs a
// branch here as well as its name in the test.
BossSheet SheetOf(Monster& boss) {
    using S = SkillSystem::ActiveSkillSkills;
    BossSheet s;
    // Set before the branches, which must insert at the end. Assigning there would drop the idle
    // and dead clips from the check.
    s.clips = {boss.idle_Animation, boss.dead_Animation};
    if (auto* b = dynamic_cast<Boss_Ent*>(&boss)) {
        // The ids are the hero's enumerators used as row keys, so their names do not describe the
        // boss's attack. BASE_ATTACK_02 stands for the tentacle here, the tongue on the mimic and
        // the venom on the spider.
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->tentacleSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02},
                     {&b->downAttackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03},
                     {&b->beamSkill, S::HERO_ARMING_SWORD_SKILL_SWORD_WAVE}};
        // The names written with Boss_Ent:: are static and shared by the class, while
        // walk_Animation is read from this boss.
        s.clips.insert(s.clips.end(), {b->walk_Animation, Boss_Ent::jab_attack_Animation,
                                       Boss_Ent::tentacle_Animation, Boss_Ent::down_attack1_Animation,
                                       Boss_Ent::down_attack2_Animation, Boss_Ent::beam_Animation});
        s.bullets = {&b->tentacle, &b->PhotosynthesisBeam};
    } else if (auto* b = dynamic_cast<Boss_Orc*>(&boss)) {
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->jumpSkill, S::HERO_ARMING_SWORD_SKILL_JUMP},
                     {&b->throwSkill, S::HERO_ARMING_SWORD_SKILL_SWORD_WAVE},
                     {&b->dashSkill, S::HERO_ARMING_SWORD_SKILL_DASH},
                     {&b->groundHitSkill, S::HERO_ARMING_SWORD_SKILL_GROUND_HIT}};
        // The ground hit is a leap too and needs its lift as much as the jump does. The dash is
        // left out.
        s.leaps = {&b->jumpSkill, &b->groundHitSkill};
        s.clips.insert(s.clips.end(),
                       {b->walk_Animation, b->attack_Animation, b->throw_Animation, b->jump_attack1_Animation,
                        b->jump_attack2_Animation, b->rush1_Animation, b->rush2_Animation,
                        b->ground_hit_Animation, b->ground_hit_attack_Animation});
        s.bullets = {&b->RotationAxe, &b->orcExplosionWave};
        s.effects = {&b->jumpAttackEffect1, &b->jumpAttackEffect2, &b->swing, &b->dashEffect};
    } else if (auto* b = dynamic_cast<Boss_Ogre*>(&boss)) {
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->jumpSkill, S::HERO_ARMING_SWORD_SKILL_JUMP},
                     {&b->rushSkill, S::HERO_ARMING_SWORD_SKILL_DASH},
                     {&b->groundHitSkill, S::HERO_ARMING_SWORD_SKILL_GROUND_HIT}};
        s.leaps = {&b->jumpSkill, &b->groundHitSkill};
        s.clips.insert(s.clips.end(), {b->walk_Animation, b->attack_Animation, b->jump_attack1_Animation,
                                       b->jump_attack2_Animation, b->dash_Animation, b->dash_attack_Animation,
                                       b->ground_hit_Animation, b->ground_hit_attack_Animation});
        s.bullets = {&b->orgeGasBomb, &b->orgeExplosionWave};
        s.effects = {
            &b->dustSideA,         &b->dustSideB,        &b->attack1_dust_Effect, &b->attack1_stone_Effect,
            &b->ground_hit_Effect, &b->dash_dust_Effect, &b->shockEffect};
    } else if (auto* b = dynamic_cast<Boss_Mimic*>(&boss)) {
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->jumpSkill, S::HERO_ARMING_SWORD_SKILL_JUMP},
                     {&b->moneySpittingSkill, S::HERO_ARMING_SWORD_SKILL_SWORD_WAVE},
                     {&b->rockFallingSkill, S::HERO_ARMING_SWORD_SKILL_GROUND_HIT},
                     {&b->tongueLickingSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02}};
        // The rock fall counts as a leap here, so its record needs an upward momentum as well.
        s.leaps = {&b->jumpSkill, &b->rockFallingSkill};
        s.clips.insert(s.clips.end(),
                       {b->walk_Animation, b->jump_Animation, b->attack_Animation,
                        b->money_spitting_Animation, b->rock_falling_Animation, b->tongue_licking_Animation});
        s.bullets = {&b->money};
        s.effects = {&b->jumpAction};
    } else if (auto* b = dynamic_cast<Boss_Specter*>(&boss)) {
        // DeathSkull with a capital D is the skill record. The deathSkull in the bullet list below
        // is the template it is paired with by name only, and the two are checked separately.
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->DeathSkull, S::HERO_ARMING_SWORD_SKILL_SWORD_WAVE},
                     {&b->TouchOfDeath, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02},
                     {&b->ScreamOfWailing, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03},
                     {&b->RotationSplitting, S::HERO_ARMING_SWORD_SKILL_FLYING_SWORD}};
        s.clips.insert(s.clips.end(), {b->walk_Animation, b->attack1_Animation, b->attack2_Animation,
                                       b->attack3_Animation, b->attack4_Animation, b->attack5_Animation});
        s.bullets = {&b->dimensionCutter, &b->deathSkull, &b->deathHand, &b->superSonicWave,
                     &b->rotationScythe};
    } else if (auto* b = dynamic_cast<Boss_Spider*>(&boss)) {
        // The spit uses the ground hit id but is not listed as a leap, so the id alone does not
        // decide whether a record must lift off.
        s.records = {{&b->attackSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
                     {&b->spitSkill, S::HERO_ARMING_SWORD_SKILL_GROUND_HIT},
                     {&b->venomSkill, S::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02},
                     {&b->webSkill, S::HERO_ARMING_SWORD_SKILL_SWORD_WAVE}};
        s.clips.insert(s.clips.end(),
                       {b->walk_Animation, b->charge_Animation, b->attack_Animation, b->spit_Animation,
                        b->venom_charge_Animation, b->venom_attack_Animation, b->web_Animation});
        s.bullets = {&b->BigWeb, &b->SmallWeb};
        s.effects = {&b->swingEffect, &b->collision, &b->biteEffect, &b->bloodEffect};
    }
    return s;
}

TEST_F(CombatContentTest, EveryBossTemplateGivesItsBossEveryRecordClipBulletAndEffectItUses) {
    for (const char* name :
         {"Boss_Ent", "Boss_Orc", "Boss_Ogre", "Boss_Mimic", "Boss_Specter", "Boss_Spider"}) {
        SCOPED_TRACE(name);
        engine::GameObject* object =
            scene().Instantiate(std::string("Bramblekeep/Prefabs/InGame/Monster/Boss/") + name, dropPanel);
        ASSERT_NE(object, nullptr);
        auto* boss = object->GetComponent<Monster>();
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->isLeader);
        ExpectHitBox(*object, kEnemyLayer);

        const BossSheet sheet = SheetOf(*boss);
        // Without this, an unknown class would pass, because the loops over its empty lists check
        // nothing.
        ASSERT_FALSE(sheet.records.empty()) << "a boss class of its own";
        for (size_t row = 0; row < sheet.records.size(); ++row) {
            const auto& [record, id] = sheet.records[row];
            // For the ogre, row 2 is rushSkill, so its skill_ID must equal the value of
            // HERO_ARMING_SWORD_SKILL_DASH. Two records swapped in the template give two failures,
            // one for each row.
            EXPECT_EQ(record->skill_ID, static_cast<int32_t>(id)) << "the record of row " << row;
        }
        for (const ActiveSkill* leap : sheet.leaps) EXPECT_GT(leap->momentumVelocity.y, 0.0f) << "lifts off";
        // Asked only of bosses built on Jumping_Monster. The lift of their jump is covered by the
        // leaps above.
        if (auto* jumper = dynamic_cast<Jumping_Monster*>(boss)) {
            EXPECT_EQ(jumper->jumpSkill.TargetType, SkillSystem::SKILL_TARGET_TYPE::NONE_TARGET);
        }
        for (const std::string& clip : sheet.clips) ExpectClip(*object, clip);

        for (const engine::data::TemplateRef* ref : sheet.bullets) {
            SCOPED_TRACE(ref->path());
            // Made from the boss's own reference. The trace carries the path, since several
            // bullets of one boss are checked in the same loop.
            engine::GameObject* made = ref->Instantiate(scene(), dropPanel);
            ASSERT_NE(made, nullptr);
            auto* bullet = made->GetComponent<Bullet>();
            ASSERT_NE(bullet, nullptr);
            EXPECT_NE(made->GetComponentInChildren<engine::Collider2D>(true), nullptr);
            // A bullet may leave a phase without a clip, so only the names that are filled in have
            // to exist and have a length.
            for (const AnimationAction::AnimationSetting* clip :
                 {&bullet->start_Animation, &bullet->middle_Animation, &bullet->finish_Animation})
                if (!clip->animation.empty()) ExpectClip(*made, clip->animation);
            scene().Destroy(made);
        }
        // Only the reference is checked here. Unlike the hero's effects, the clips of these are
        // not looked up.
        for (const engine::Ref<ActionEffect>* effect : sheet.effects)
            EXPECT_TRUE(*effect) << "an effect is set";
        if (auto* ent = dynamic_cast<Boss_Ent*>(boss)) {
            EXPECT_TRUE(ent->warning) << "the tentacle's marker";
        }
        if (dynamic_cast<Boss_Mimic*>(boss)) {
            // The rocks fall by themselves and through the floors, or the rock fall never ends.
            const std::vector<SC_Trap*> rocks = object->GetComponentsInChildren<SC_Trap>(true);
            // The loop below checks nothing when there are no rocks, so their presence is tested
            // on its own.
            EXPECT_FALSE(rocks.empty());
            for (SC_Trap* rock : rocks) {
                auto* body = rock->gameObject().GetComponent<engine::Rigidbody2D>();
                ASSERT_NE(body, nullptr);
                EXPECT_GT(body->gravityScale, 0.0f);
                auto* box = rock->gameObject().GetComponent<engine::Collider2D>();
                ASSERT_NE(box, nullptr);
                // A trigger reports overlaps but is not stopped by other colliders, which lets the
                // rock pass through the floor.
                EXPECT_TRUE(box->isTrigger);
            }
        }
        scene().Destroy(object);
    }
}

}  // namespace
