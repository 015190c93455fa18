/*
 * Turns a skill's area into hits, and hits and heals into changes of finalStat.hp. IsHitting
 * scales one copy of the attacker's record and hands it to Hit on the live fighters found in the
 * area; Hit rolls miss and critical, takes the hit points, shows the label, pushes the body and
 * calls Dead at zero. Both heals end in the same clamp as the damage. The rolls share one stream,
 * so the number and order of the draws must stay as they are for a run to replay alike.
 */
#include <vector>

#include "characters/Character.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"

// Hit points: the damage pipeline, the area hit of a skill and the heals.

namespace {

// Below this squared length a knockback velocity is no push.
constexpr float NO_PUSH_SQUARED_SPEED = 1e-10f;

// Keeps hit points within 0..maxHP, so overkill ends at exactly 0 and an overheal at maxHP.
float ClampHp(float value, float maxHP) {
    if (value < 0) return 0;
    if (value > maxHP) return maxHP;
    return value;
}

void PlaySkillSound(QVManagerSound::SOUND_ID sound) {
    if (sound != QVManagerSound::SOUND_ID::NONE) QVManagerSound::Ins().PlaySound(sound);
}

}  // namespace

bool Character::IsHitting(const ActiveSkill* activeSkill) {
    if (!activeSkill) return false;
    const ActiveSkill& skill = *activeSkill;
    engine::Collider2D* own = getHitCollider();
    const float centreX = own ? own->bounds().center().x : getThisTransform()->position().x;
    // The skill's offset is written for a fighter facing right and mirrored for the left: centre 5
    // with offset 2 gives 7 or 3.
    const float attackX =
        direction == DIRECTION::RIGHT ? centreX + skill.skillOffset.x : centreX - skill.skillOffset.x;

    // One copy for every victim of this blow.
    Stat copy = finalStat.Clone();
    // The factor is a bonus on top of the full damage: 0.5 turns 100 into 150, and 0 leaves 100.
    const float factor = 1 + skill.damageFactor;
    copy.damage = finalStat.damage * factor;

    // Weak handles: a hit may take a victim (and its colliders) out of the scene.
    std::vector<engine::Ref<engine::Collider2D>> inArea;
    for (engine::Collider2D* c : GetSkillAreaColliders(skill)) inArea.emplace_back(c);

    bool hitSomeone = false;
    for (const engine::Ref<engine::Collider2D>& ref : inArea) {
        engine::Collider2D* c = ref.get();
        if (!c) continue;
        Character* victim = c->gameObject().GetComponentInParent<Character>();
        if (!victim) continue;
        const float x = c->bounds().center().x;
        // The push goes away from the attack's centre, not from the attacker. With the attack at 7
        // and the attacker at 5, a victim at 6 is pushed left, back towards the attacker; one at
        // exactly 7 goes the way the attacker faces.
        const DIRECTION push = x > attackX ? DIRECTION::RIGHT : x < attackX ? DIRECTION::LEFT : direction;
        if (!victim->isLive) continue;
        PlaySkillSound(skill.playSkillHitEffectSound);
        // Hit may still miss or ignore the blow, yet it counts as landed here: the hit sound has
        // played and the result is true.
        victim->Hit(copy, push, skill.knockbackVelocity, this, false);
        hitSomeone = true;
    }
    // The swing sound only on a blow that hits nobody.
    if (!hitSomeone) PlaySkillSound(skill.playSkillEffectSound);
    return hitSomeone;
}

void Character::Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity,
                    Character* /*character*/, bool isInstantKill) {
    // Leaves before any draw, so an ignored hit does not advance the random stream.
    if (!isLive || invincibleStatus != INVINCIBLE_STATUS::NONE) return;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const float DR = finalStat.damageReduce;

    float value = 0;  // the number shown
    bool critical = false;
    // A miss uses up one draw, a landed hit two. With critical 0.3 and criticalDamage 2, a second
    // draw of 0.25 turns 100 into 200.
    const float r1 = profile.RandomSeedPlay(0.0001f, 1.0f);
    if (r1 > stat.avoidRate) {
        const float r2 = profile.RandomSeedPlay(0.0001f, 1.0f);
        float D = stat.damage;
        if (r2 <= stat.critical) {
            critical = true;
            D = stat.damage * stat.criticalDamage;
        }
        const float D1 = D - D * DR;
        if (isAlly) {
            float N = D1;
            BattleMain* battle = getBattleMain();
            if (battle && battle->learnSkill_Shiled) {
                float S = battle->getHeroShieldPoint();
                if (S > 0) {
                    // The shield absorbs first. Against a D1 of 80, a shield of 100 keeps 20 and N
                    // is 0; a shield of 30 is used up and N is 50.
                    if (S > D1) {
                        S = S - D1;
                        N = 0;
                    } else {
                        N = D1 - S;
                        S = 0;
                    }
                    battle->setHeroShieldPoint(S);
                }
            }
            value = D1 - D1 * DR;
            const float loss = N - N * DR;
            finalStat.hp = ClampHp(finalStat.hp - loss, finalStat.maxHP);
            // An interrupted run resumes with it.
            profile.SetPrefInt(QVConfig::USER_GAME_IS_PLAYING_HP, TruncatedInt32(finalStat.hp));
        } else {
            value = D1;
            if (D1 > 0) {
                const float loss = D1 - D1 * DR;
                finalStat.hp = ClampHp(finalStat.hp - loss, finalStat.maxHP);
            }
        }
    }

    // A miss leaves value at 0: no flash, but the label is still shown.
    if (gameObject().activeInHierarchy() && value > 0)
        StartCoroutine(FlashColor(HIT_FLASH_COLOR, HIT_FLASH_SECONDS, HIT_FLASH_OPACITY));
    Show_HP_Label(TruncatedInt32(value), critical, true, isInstantKill);
    if (!isLive || invincibleStatus != INVINCIBLE_STATUS::NONE) return;

    // A missed hit pushes as well.
    const float pushSquared = velocity.x * velocity.x + velocity.y * velocity.y;
    if (knockback && pushSquared >= NO_PUSH_SQUARED_SPEED &&
        (pushDirection == DIRECTION::RIGHT || pushDirection == DIRECTION::LEFT)) {
        if (engine::Rigidbody2D* rb = getThisRigidbody2D()) {
            const engine::Vec2 now = rb->velocity();
            // A zero component keeps the body's present speed on that axis: velocity {4, 0} pushed
            // left on a body falling at -2 gives {-4, -2}.
            const float vx = velocity.x == 0                     ? now.x
                             : pushDirection == DIRECTION::RIGHT ? velocity.x
                                                                 : -velocity.x;
            const float vy = velocity.y == 0 ? now.y : velocity.y;
            rb->setVelocity({vx, vy});
        }
    }
    if (finalStat.hp <= 0) Dead();
}

// The label shows the amount before the clamp: at 95 of 100, a heal of 20 shows 20 and adds 5.
void Character::Heal(float value, bool isCritical, Character* /*character*/) {
    const float factor = 1 + finalStat.hpStrengthenRecoveryRate;
    const int32_t amount = TruncatedInt32(value * factor);
    finalStat.hp = ClampHp(finalStat.hp + static_cast<float>(amount), finalStat.maxHP);
    Show_HP_Label(amount, isCritical, false, false);
}

void Character::Heal(const Stat& stat, Character* character) {
    if (!isLive) return;
    const float r = DB_PlayerGameData::Ins().RandomSeedPlay(0.0001f, 1.0f);
    float v = stat.damage;
    const bool critical = r <= stat.critical;
    if (critical) v = v * stat.criticalDamage;
    const float factor = 1 + stat.hpStrengthenRecoveryRate;
    Heal(v * factor, critical, character);
}
