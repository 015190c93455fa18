/*
 * Moves the spider along its hanging line and runs its four attacks as drops from it. CanUseSkill
 * starts a task only from the free state at full height; the task switches gravity on, waits for
 * the fall to end, switches it off and strikes or fires. Ending the attack does not bring the
 * spider back: later move and stop requests climb step by step to `altitude`, the height Start
 * records and both the climb and the web drops measure from.
 */
#include "enemies/Boss_Spider.h"

#include <utility>

#include "core/GControl.h"
#include "enemies/ActionEffect.h"
#include "enemies/Bullet.h"
#include "enemies/MonsterData.h"
#include "engine/physics/Rigidbody2D.h"

using Skill = SkillSystem::ActiveSkillSkills;

// `altitude` is not in the list because Start takes it from the spider's position.
static const auto kSpiderData = MonsterFields<Boss_Spider>("Boss_Spider")
                                    .field("charge_Animation", &Boss_Spider::charge_Animation)
                                    .field("attack_Animation", &Boss_Spider::attack_Animation)
                                    .field("walk_Animation", &Boss_Spider::walk_Animation)
                                    .field("spit_Animation", &Boss_Spider::spit_Animation)
                                    .field("venom_charge_Animation", &Boss_Spider::venom_charge_Animation)
                                    .field("venom_attack_Animation", &Boss_Spider::venom_attack_Animation)
                                    .field("web_Animation", &Boss_Spider::web_Animation)
                                    .field("attackSkill", &Boss_Spider::attackSkill)
                                    .field("swingEffect", &Boss_Spider::swingEffect)
                                    .field("spitSkill", &Boss_Spider::spitSkill)
                                    .field("BigWeb", &Boss_Spider::BigWeb)
                                    .field("venomSkill", &Boss_Spider::venomSkill)
                                    .field("collision", &Boss_Spider::collision)
                                    .field("biteEffect", &Boss_Spider::biteEffect)
                                    .field("bloodEffect", &Boss_Spider::bloodEffect)
                                    .field("webSkill", &Boss_Spider::webSkill)
                                    .field("SmallWeb", &Boss_Spider::SmallWeb)
                                    .field("floorHeight", &Boss_Spider::floorHeight)
                                    .field("testSkill", &Boss_Spider::testSkill);

void Boss_Spider::Start() {
    DefyGravity();
    altitude = getThisTransform()->position().y;
}

void Boss_Spider::OnValidate() {
    Monster::OnValidate();
    // A negative value would put the stopping height above the hanging height, and the web drop
    // would end at its first check: altitude 6 with floorHeight -1 stops at 7, and 6 is already
    // below that.
    if (floorHeight < 0) floorHeight = 0;
}

void Boss_Spider::MoveLeft() {
    direction = DIRECTION::LEFT;
}

void Boss_Spider::MoveRight() {
    direction = DIRECTION::RIGHT;
}

bool Boss_Spider::BelowAltitude() {
    return getThisTransform()->position().y < altitude;
}

void Boss_Spider::Climb() {
    if (!BelowAltitude()) return;
    engine::Transform* body = getThisTransform();
    const engine::Vec3 at = body->position();
    // The last step may overshoot: at altitude 6, a spider at 5.95 with a step of 0.1 ends at 6.05
    // and stays there, since BelowAltitude is then false. It needs a positive moveSpeed to get
    // back up at all.
    const float step = GControl::deltaTime() * finalStat.moveSpeed;
    body->setPosition({at.x, at.y + step, 0});
}

void Boss_Spider::Walk(DIRECTION side, float speed) {
    if (!isLive || state != Skill::None) return;
    // Climbing replaces the whole walk for this call: velocity, clip and `direction` stay as they
    // were.
    if (BelowAltitude()) {
        Climb();
        return;
    }
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) {
        // A barrier stops only the sideways speed; the spider still takes the walk clip and the
        // new direction.
        const float x = barrier ? 0.0f : (side == DIRECTION::LEFT ? -speed : speed);
        rb->setVelocity({x, rb->velocity().y});
    }
    if (GetAnimationName() != walk_Animation) SetAnimation(walk_Animation, true);
    // These overloads without a speed only set `direction`. Those with a speed would call Walk
    // again.
    if (side == DIRECTION::LEFT)
        MoveLeft();
    else
        MoveRight();
}

void Boss_Spider::MoveLeft(float speed) {
    Walk(DIRECTION::LEFT, speed);
}

void Boss_Spider::MoveRight(float speed) {
    Walk(DIRECTION::RIGHT, speed);
}

void Boss_Spider::MoveStop() {
    if (!isLive || state != Skill::None) return;
    if (GetAnimationName() != idle_Animation) Idle();
    Climb();
}

void Boss_Spider::Dead() {
    Monster::Dead();
    // Only the sideways speed is cleared, so a spider killed in mid-drop keeps its falling speed.
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity({0, rb->velocity().y});
    ResetGravity();
}

// With a target, a testSkill from 0 to 3 overrides the passed record, so 2 means venomSkill;
// outside that range the passed record is kept. True means that the target is in touch, not that
// an attack has started.
bool Boss_Spider::CanUseSkill(Character* target, const ActiveSkill* activeSkill) {
    const ActiveSkill* record = activeSkill;
    if (target) {
        const ActiveSkill* table[] = {&attackSkill, &spitSkill, &venomSkill, &webSkill};
        if (testSkill >= 0 && testSkill < TestSkillCount()) record = table[testSkill];
    }
    if (!IsTouching(target, record)) return false;
    // Back at its hanging height only: a spider still climbing starts nothing.
    if (record && skillTimer == 0 && isLive && state == Skill::None && !BelowAltitude()) {
        // The attack gets its own shared copy of the record. Its effects and bullets can hold on
        // to it after this call, and later changes to the field do not reach it.
        engine::Task task = MakeAttackTask(std::make_shared<const ActiveSkill>(*record), target);
        // An empty task leaves a running `skill` coroutine alone; a valid one replaces it, so two
        // attacks never run side by side from here.
        if (task.valid()) {
            if (skill) StopCoroutine(skill);
            skill = StartCoroutine(std::move(task));
        }
    }
    // This is also the way back up: while the spider is free and below `altitude`, each call
    // climbs one step until the check above lets an attack start.
    if (target) MoveStop();
    return true;
}

// Both web attacks share one task, so the id tells them apart: GROUND_HIT spits the big web and
// SWORD_WAVE fires the fan. Other ids go to the base class.
engine::Task Boss_Spider::MakeAttackTask(std::shared_ptr<const ActiveSkill> activeSkill, Character* target) {
    switch (static_cast<Skill>(activeSkill->skill_ID)) {
        case Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE:
            return RunSpiderWebShot(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02:
            return RunVenomFangAttack(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01:
            return RunLegAttack(std::move(activeSkill));
        case Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT:
            return RunWebSpitting(std::move(activeSkill));
        default:
            return Planting_Monster::MakeAttackTask(std::move(activeSkill), target);
    }
}

// Replaces the whole velocity, including what is left of a walk. Each attack calls DefyGravity
// once its fall is over, or the spider would not hang again.
void Boss_Spider::Drop(const ActiveSkill& activeSkill) {
    ResetGravity();
    if (engine::Rigidbody2D* rb = getThisRigidbody2D()) rb->setVelocity(activeSkill.momentumVelocity);
}

bool Boss_Spider::WebDropGoesOn() {
    // With altitude 6 and floorHeight 2 the fall goes on at exactly 4 and ends at the first check
    // below it. Reaching the ground ends it earlier.
    const float stopAt = altitude - floorHeight;
    return getThisTransform()->position().y >= stopAt && !ground;
}

bool Boss_Spider::Bit() const {
    const ActionEffect* e = collision.get();
    // Without an effect there is never a bite, so the venom fall then ends only on the ground.
    return e && e->hit;
}

engine::Task Boss_Spider::RunLegAttack(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
    BeginAttack(ID, finalStat.attackSpeed, charge_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(attack_Animation, false);
    Drop(*activeSkill);
    // There is no time limit, so the record's momentum and gravity must bring the spider to the
    // ground.
    co_await engine::WaitWhile([this] { return !ground; });

    if (!AttackGoesOn(ID)) co_return;
    // The spider stays down through the rest: Climb is reached only through Walk and MoveStop, and
    // both refuse while `state` holds the attack.
    DefyGravity();
    SetAnimation(attack_Animation, false);
    ShowAttackEffect(collision, activeSkill);
    ShowAttackEffect(swingEffect, nullptr);
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    EndAttack(ID);
}

engine::Task Boss_Spider::RunWebSpitting(std::shared_ptr<const ActiveSkill> activeSkill) {
    return RunWebAttack(std::move(activeSkill), Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT, spit_Animation);
}

engine::Task Boss_Spider::RunSpiderWebShot(std::shared_ptr<const ActiveSkill> activeSkill) {
    return RunWebAttack(std::move(activeSkill), Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, web_Animation);
}

// The clip is taken by value because the task compares it with the playing clip long after the
// caller has returned.
engine::Task Boss_Spider::RunWebAttack(std::shared_ptr<const ActiveSkill> activeSkill, Skill id,
                                       std::string clip) {
    BeginAttack(id, finalStat.attackSpeed, clip);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!AttackGoesOn(id)) co_return;
    Drop(*activeSkill);
    co_await engine::WaitWhile([this] { return WebDropGoesOn(); });

    if (!AttackGoesOn(id)) co_return;
    DefyGravity();
    // The wait also ends when another clip has taken over, as this one would then never complete.
    // If the fall outlasted the clip, there is no wait at all.
    auto clipPlays = [this, clip] { return isLive && GetAnimationName() == clip && !IsCompleteAction(); };
    co_await engine::WaitWhile(clipPlays);

    // The spit has no rest of its own: EndAttack follows directly after the shot. restDelay is
    // used only by the fan.
    if (id == Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT) {
        // Not guarded: a spider that died during the clip still spits.
        if (Bullet* web = FireBullet(BigWeb, activeSkill, nullptr))
            web->getThisTransform()->setRotation(BIG_WEB_ROTATION);
    } else if (SmallWeb) {
        // The shots are placed as for a spider facing right; it is not turned.
        MoveRight();
        // The rest delay is spent between the shots: a restDelay of 1 gives five waits of 0.2 s,
        // and the attack ends after the last.
        const float apart = activeSkill->restDelay / WEB_FAN_SHOTS;
        for (int i = 0; i < WEB_FAN_SHOTS; ++i) {
            // Once the attack is over, the remaining rounds pass without a shot or a wait, and
            // EndAttack below is still reached.
            if (!AttackGoesOn(id)) continue;
            if (Bullet* web = FireBullet(SmallWeb, activeSkill, nullptr)) {
                engine::Transform* turn = web->getThisTransform();
                // Shots 0 to 4 turn by 155, 145, 135, 125 and 115 degrees. The angle is added to
                // the rotation the web already has, whereas the big web's rotation is overwritten.
                const float angle = WEB_FAN_CENTRE + static_cast<float>(i - 2) * WEB_FAN_STEP;
                turn->setLocalRotation(turn->localRotation() + angle);
            }
            co_await engine::WaitForSeconds(apart);
        }
    }
    EndAttack(id);
}

engine::Task Boss_Spider::RunVenomFangAttack(std::shared_ptr<const ActiveSkill> activeSkill) {
    constexpr Skill ID = Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
    BeginAttack(ID, finalStat.attackSpeed, venom_charge_Animation);
    co_await engine::WaitForSeconds(activeSkill->hitDelay);

    if (!AttackGoesOn(ID)) co_return;
    SetAnimation(venom_attack_Animation, false);
    Drop(*activeSkill);
    // Shown at the start of the fall, not on landing as in the leg strike, because its hit is what
    // can end the fall. It has to come before the wait that reads the hit flag.
    ShowAttackEffect(collision, activeSkill);
    auto bitOrLanded = [this] { return Bit() || ground; };
    co_await engine::WaitUntil(bitOrLanded);

    if (!AttackGoesOn(ID)) co_return;
    DefyGravity();
    // The wait ends on a bite or on a landing, so the flag is asked again: a miss shows neither
    // effect but rests just as long.
    if (Bit()) {
        ShowAttackEffect(biteEffect, nullptr);
        ShowAttackEffect(bloodEffect, nullptr);
    }
    co_await engine::WaitForSeconds(activeSkill->restDelay);

    EndAttack(ID);
}
