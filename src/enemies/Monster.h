#pragma once
// The base of every enemy fighter, common monsters and bosses alike.
//
// It picks the monster's own stat record by kind (scaled for the fourth
// chapter), spaces attacks with the skill timer, adds the enemy extras to
// every hit (the pooled hit effect, the instant-kill test on the run's stream,
// the aggro on its brain, the boss bar), reports its death to the room being
// fought, and holds the frame that every attack follows.
//
// A concrete monster derives from one movement kind (Walking_Monster,
// Jumping_Monster, Flying_Monster, Planting_Monster), which supplies Trace,
// MoveStop and GetMoveType, and an AI_Brain on the same object drives it.
// What the concrete class adds, in the frame's terms:
//   - CanUseSkill: choose the record to try, then GateFrame(target, record);
//   - MakeAttackTask: the task of each skill id it maps;
//   - CanStartAttack: its condition on the clip playing (not while hurt ...);
//   - TurnToward, when turning is more than facing (the walkers walk at 0);
//   - its tasks, built from BeginAttack / AttackGoesOn / FireBullet /
//     ShowAttackEffect / EndAttack, or the whole RunAttack frame;
//   - a boss: TestSkillCount, so testSkill is drawn every ready frame;
//   - a class that sets itself up before its first frame calls InitAtStart.
#include <cstdint>
#include <memory>
#include <string>

#include "catalogue/SkillSkills.h"
#include "characters/ActiveSkill.h"
#include "characters/Character.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

class AI_Brain;
class ActionEffect;
class Bullet;

class Monster : public Character {
  public:
    enum class MONSTER_TYPE : int32_t {
        CHAPTER_01_BLUE_SLIME = 1,
        CHAPTER_01_FOREST_FAILRY = 2,
        CHAPTER_01_GOBLIN_SHAMAN = 3,
        CHAPTER_01_GOBLIN_SHIELDMAN = 4,
        CHAPTER_01_GOBLINE_SLINGER = 5,
        CHAPTER_01_GOBLIN_SWORDMAN = 6,
        CHAPTER_01_MANDRAKE = 7,
        CHAPTER_01_ORC_ARCHER = 8,
        CHAPTER_01_ORC_AXEMAN = 9,
        CHAPTER_01_ORC_WIZARD = 10,
        CHAPTER_01_BOSS_ENT = 20,
        CHAPTER_01_BOSS_ORC = 21,
        CHAPTER_01_BOSS_OGRE = 22,
        CHAPTER_02_CAVE_BAT = 101,
        CHAPTER_02_CAVE_FAIRY = 102,
        CHAPTER_02_KOBOLT_ARCHER = 103,
        CHAPTER_02_KOBOLT_ASSASSIN = 104,
        CHAPTER_02_KOBOLT_KNIGHT = 105,
        CHAPTER_02_KOBOLT_WARRIOR = 106,
        CHAPTER_02_PURPLE_SLIME = 107,
        CHAPTER_02_UNDEAD_FIREPOT = 108,
        CHAPTER_02_UNDEAD_KNIGHT = 109,
        CHAPTER_02_UNDEAD_WIZARD = 110,
        CHAPTER_02_BOSS_MIMIC = 120,
        CHAPTER_02_BOSS_SPIDER = 121,
        CHAPTER_02_BOSS_SPECTER = 122,
    };
    enum class MONSTER_MOVE_TYPE : int32_t { PLANTING = 0, WALKING = 1, FLYING = 2 };
    enum class MONSTER_ATTACK_TYPE : int32_t { MELEE = 0, MISSILE = 1, COMPOUND = 2 };
    enum class MONSTER_GRADE_TYPE : int32_t {
        GRADE_1 = 0,
        GRADE_2 = 1,
        GRADE_3 = 2,
        GRADE_4 = 3,
        GRADE_5 = 4,
        GRADE_6 = 5,
        GRADE_7 = 6,
        GRADE_8 = 7,
        GRADE_9 = 8,
        GRADE_10 = 9,
    };

    // The chapter index whose monsters hit twice as hard with half again the hit points.
    static constexpr int32_t HARD_CHAPTER_INDEX = 3;
    // The instant-kill skill's chance on an unhurt monster, and the share of
    // hit points at or below which the attacker's own instant-death rate applies.
    static constexpr float INSTANT_KILL_FULL_HP_CHANCE = 0.05f;
    static constexpr float INSTANT_DEATH_HP_SHARE = 0.2f;
    // The cell a monster hands itself when it sets itself up before its first frame.
    static constexpr int32_t START_CELL = 77777;

    MONSTER_TYPE monsterType = static_cast<MONSTER_TYPE>(0);  // selects the record in Init
    MONSTER_GRADE_TYPE gradeType = MONSTER_GRADE_TYPE::GRADE_1;
    engine::TaskHandle skill;  // the attack task started last
    bool isLeader = false;     // a boss: no hit extras, the boss bar, counted apart by the room
    float skillTimer = 0;      // seconds until the next attack may start; 0 is ready
    std::string idle_Animation = "idle";
    std::string dead_Animation = "dead";
    // A boss's skill number, drawn anew in every frame its timer is 0.
    int32_t testSkill = 0;

    // The record of a kind; a kind the table does not list gets MONSTER_DEFAULT_STAT.
    static const Stat& KindStat(MONSTER_TYPE type);

    void OnValidate() override;
    // Its own copy of the kind's record (scaled in the hard chapter), alive at
    // full health and free. Cell is not used. A monster that has died stays dead.
    void Init(int32_t Cell) override;
    // The enemy extras, then the damage pipeline, then the boss bar.
    void Hit(const Stat& stat, DIRECTION direction, engine::Vec2 velocity, Character* character,
             bool isInstantKill) override;
    // Dies as a fighter, tells the room being fought
    // (ChapterController::nowStage), then plays the dead clip; a boss's body
    // then lies on BODY_LAYER, which meets only the map.
    void Dead() override;
    void Revive(int32_t resurrectionType) override;
    void Idle() override;
    // The skill timer, then a boss's skill draw.
    void LateUpdate() override;

    using Character::MoveLeft;
    using Character::MoveRight;
    // One frame of movement toward a point (the movement kind's).
    virtual void Trace(engine::Vec2 position) = 0;
    // The attack gate: true means engaged with the target (the brain waits for
    // `state` to be None), false out of reach (the brain keeps tracing).
    virtual bool CanUseSkill(Character* target, const ActiveSkill* activeSkill) = 0;
    virtual MONSTER_MOVE_TYPE GetMoveType() const = 0;

    // The brain on this object, if any.
    AI_Brain* getBrain();
    // Stands the monster at x (its height kept, z 0); a floor it rides
    // carries it on from there, not from where it stood before.
    void PlaceAtX(float x);
    // Whether Init has run on this monster.
    bool isSetUp() const { return isSetUp_; }

    // The map's layer, and the one a boss's body lies on once it is dead.
    static constexpr int32_t MAP_LAYER = 10;
    static constexpr int32_t BODY_LAYER = 29;

  protected:
    void LayBodyDown();
    // For a class that sets itself up before its first frame: Init(START_CELL),
    // unless its room's start has set it up already (a room's helmet hit may
    // have hurt or killed it since, and the room counted that death).
    void InitAtStart();

    // A boss answers the number of skills its testSkill is drawn from; 0 draws nothing.
    virtual int32_t TestSkillCount() const { return 0; }

    // Steps 2 to 6 of the gate for the record the monster chose: the reach
    // test, the stop while not ready, the turn and the start.
    bool GateFrame(Character* target, const ActiveSkill* chosen);
    // Turns to face `side`; the base only faces (MoveLeft()/MoveRight()).
    virtual void TurnToward(DIRECTION side);
    // The monster's own condition on its current clip for starting an attack.
    virtual bool CanStartAttack() { return true; }
    // The task for the chosen record's skill_ID; an invalid Task for an id the
    // monster does not map (nothing starts).
    virtual engine::Task MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target);
    // The return to rest at the end of an attack; Idle() unless overridden.
    virtual void IdleAfterAttack() { Idle(); }

    // What RunAttack delivers when the hit delay is over; each part left empty is skipped.
    struct AttackPlan {
        std::string animation;             // played once at the start
        bool areaHit = false;              // IsHitting(skill)
        engine::data::TemplateRef bullet;  // a copy under the effect panel: Bullet.Init(this, skill, target)
        engine::Ref<ActionEffect> effect;  // ActionEffect.Init(this, skill, none)
        bool landAfterDelivery = false;    // waits until the monster stands on ground
        float rest = 0;                    // seconds after the delivery
    };
    // The whole attack frame: begin, wait hitDelay, deliver, rest, end.
    engine::Task RunAttack(std::shared_ptr<const ActiveSkill> activeSkill, engine::Ref<Character> target,
                           AttackPlan plan);
    // The rest of the common monsters: attackSpeed + restDelay.
    float CommonRest(const ActiveSkill& activeSkill) const;

    // The building blocks of the frame, for tasks of their own.
    // `state` = the id, skillTimer = `timer`, the clip once.
    void BeginAttack(SkillSystem::ActiveSkillSkills id, float timer, const std::string& animation);
    // Alive and `state` still `id`: a hit, a death or a newer attack ends the task.
    bool AttackGoesOn(SkillSystem::ActiveSkillSkills id) const;
    // The copy fired, for a caller that turns or moves it; null when none was made.
    Bullet* FireBullet(const engine::data::TemplateRef& bullet,
                       std::shared_ptr<const ActiveSkill> activeSkill, Character* target);
    void ShowAttackEffect(const engine::Ref<ActionEffect>& effect,
                          std::shared_ptr<const ActiveSkill> activeSkill);
    // Back to rest when the attack still owns `state`; else nothing is touched.
    void EndAttack(SkillSystem::ActiveSkillSkills id);

  private:
    // Whether this hit kills outright; draws from the run's stream.
    bool RollInstantKill(const Stat& stat);

    bool isSetUp_ = false;
};
