#pragma once
// The player's fighter: it knows its weapon, plays that weapon's clip for
// every action, runs at the speed the move buttons give it, counts down its
// attack and sword-wave cooldowns, takes the hits of the traps it walks into,
// and runs its active skills.
//
// The skills are one dispatcher (UseActiveSkill) over step-wise tasks on game
// time. `state` names the skill running; a task goes on after a wait only as
// far as its own checks say, so a newer skill, a death or a set-up that clears
// `state` ends or redirects it at its next step. At most one main skill task
// is held in `skill`; jumps run beside it, any number at once.
//
// The slash, splash and falling effects are made from the weapon's templates
// by the first Init that finds them missing and stay for the hero's life, a
// later weapon change included; they go when the hero object is disabled.
// The dust and explosion effects and the sword-wave bullet come with the
// hero's template.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/SkillSkills.h"
#include "characters/ActiveSkill.h"
#include "characters/Character.h"
#include "characters/WEAPON_TYPE.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

class ActionEffect;

class Hero : public Character {
  public:
    enum class HERO_JUMP_STATE : int32_t { NONE = 0, ONCE = 1, DOUBLE = 2 };

    static constexpr int32_t WEAPON_COUNT = 6;
    // One clip name per weapon, indexed by WEAPON_TYPE 0..5.
    using Clips = std::array<std::string, WEAPON_COUNT>;

    // The clip names' first part, by weapon.
    static constexpr std::array<std::string_view, WEAPON_COUNT> WEAPON_PREFIX = {
        "rapier_",        // RAPIER
        "gauntlet_",      // NUCKLE
        "onehandsword_",  // ARMING_SWORD
        "mace_",          // HAMMER
        "giant_sword_",   // KING_BLADE
        "spear_",         // PIKE
    };

    WEAPON_TYPE _weaponType = WEAPON_TYPE::RAPIER;
    engine::TaskHandle skill;      // the main skill task running, if any
    float attackMoveSpeed = 0.1f;  // share of the run speed kept during a base attack
    // Share of the attack cooldown for which a base attack holds the hero in place.
    float attackGravityRate = 0.7f;
    float attackTimer = 0;                        // seconds of base-attack cooldown left
    float bulletTimer = 0;                        // seconds of sword-wave cooldown left
    engine::data::TemplateRef magic_wave_Bullet;  // the sword wave's projectile
    engine::Ref<ActionEffect> attack1_Effect;
    engine::Ref<ActionEffect> attack2_Effect;
    engine::Ref<ActionEffect> attack3_Effect;
    engine::Ref<ActionEffect> additional_upper_dust_Effect;  // double jump and upper attack
    // Without it the upper attack hits nobody.
    engine::Ref<ActionEffect> additional_upper_splash_Effect;
    engine::Ref<ActionEffect> ground_hit_falling_Effect;
    // Without it the ground hit lands without hitting.
    engine::Ref<ActionEffect> ground_hit_explosion_Effect;
    engine::Ref<ActionEffect> dash_dust_Effect;

    // Clip names, weapon prefix + suffix ("rapier_idle", "spear_skill_dash").
    Clips idle_Animations;
    Clips run_Animations;
    Clips jump_Animations;
    Clips jump_double_Animations;
    Clips charge_idle_Animations;
    Clips charge_move_Animations;
    Clips attack_begin_Animations;
    Clips attack_middle_Animations;
    Clips attack_end_Animations;
    Clips dash_Animations;
    Clips sword_wave_Animations;
    Clips additional_upper_Animations;
    Clips ground_hit_Animations;
    Clips hit_Animations;
    Clips dead_Animations;

    HERO_JUMP_STATE jumpState = HERO_JUMP_STATE::NONE;  // jumps since the last landing

    Hero();

    WEAPON_TYPE getWeaponType() const { return _weaponType; }
    void setWeaponType(WEAPON_TYPE value) { _weaponType = value; }

    // Set-up: the body's facing, a solid hit collider, normal gravity.
    void Start() override;
    // Fresh final stats, the weapon (LoadWeaponType), the missing weapon
    // effects, then the fighter's set-up. Cell is not used.
    void Init(int32_t Cell) override;
    // The weapon of the run's equipment snapshot; without a snapshot the one
    // in the lobby's weapon cell, else NUCKLE. A snapshot whose weapon entry
    // is empty (E -1), unreadable or out of range leaves the weapon as it was.
    void LoadWeaponType();
    void Dead() override;
    void Revive(int32_t resurrectionType) override;
    void Idle() override;

    // Running at `speed`, every frame a move button is held: what moves and
    // turns depends on the skill running.
    void MoveLeft(float speed);
    void MoveRight(float speed);
    using Character::MoveLeft;  // the turn alone
    using Character::MoveRight;
    // Stops running; a dash keeps its course.
    void MoveStop() override;

    // Starts the skill when its gate allows it; `target` is not used.
    void UseActiveSkill(SkillSystem::ActiveSkillSkills id, Character* target);
    // Ends the skill `id` if it still runs, landing on the jump clip when in the air.
    engine::Task StopActiveSkill(SkillSystem::ActiveSkillSkills id);
    // The skill tasks, each for one fresh record.
    engine::Task RunBaseAttack(std::shared_ptr<ActiveSkill> activeSkill);
    engine::Task RunHeroJump(std::shared_ptr<ActiveSkill> activeSkill);
    engine::Task RunAdditionalUpper(std::shared_ptr<ActiveSkill> activeSkill);
    engine::Task RunGroundHit(std::shared_ptr<ActiveSkill> activeSkill);
    engine::Task RunMagicWave(std::shared_ptr<ActiveSkill> activeSkill);
    engine::Task RunMomentDash(std::shared_ptr<ActiveSkill> activeSkill);

    // The cooldowns, on the frame's game time; they stop at exactly 0.
    void LateUpdate() override;
    // A trap collider touched: the trap reacts, then its stat hits the hero.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // The effects Init made go with the hero object.
    void OnDisable() override;

    // The clip of `table` for the hero's weapon; none ("") for a weapon outside the six.
    const std::string& ClipOf(const Clips& table) const;

  private:
    void Run(DIRECTION side, float speed);
    void MakeWeaponEffects();
    bool GateAllows(SkillSystem::ActiveSkillSkills id) const;
    void StartMainSkill(engine::Task task);
    void SetVelocity(engine::Vec2 velocity);
    void SetHorizontalVelocity(float x);
    // `effect` shown with the hero as owner, when it exists.
    void ShowEffect(const engine::Ref<ActionEffect>& effect, std::shared_ptr<const ActiveSkill> activeSkill);
    bool IsPlaying(const Clips& table);
    engine::Task WhileClipPlays(const Clips& table);
    // A skill's wait for landing, tested once a frame: true while the hero is
    // in the air, but not for ever. It also ends once the body has hung still
    // in the air, free to fall (held by something that is no ground), and
    // after a bounded time. `inAir` and `still` count the seconds of both.
    bool WaitsToLand(float& inAir, float& still);
};
