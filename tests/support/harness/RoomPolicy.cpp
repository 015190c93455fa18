#include "harness/RoomPolicy.h"

#include <cmath>
#include <memory>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "characters/SC_Hero.h"
#include "enemies/Monster.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/ChapterController.h"
#include "run/StageController.h"

namespace ui_harness {

namespace {

using Skill = SkillSystem::ActiveSkillSkills;

constexpr const char* FLOOR_TAG = "Map_Field_Floor";
constexpr int32_t MAP_LAYER = 10;
constexpr float HERO_HALF_HEIGHT = 0.9f;
constexpr float SAME_LEVEL = 2.0f;  // a monster this far above or below is out of reach
constexpr float ON_TOP = 0.6f;      // a monster this near above or below is stood on, or stands on the hero

// The next combo step after the one running, as the attack button shows it.
Skill NextAttack(Skill running) {
    if (running == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01)
        return Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02;
    if (running == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02)
        return Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03;
    return Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01;
}

// The skill's definition as the catalogue holds it: the bot only reads it,
// and a copy of it each frame would cost more than the frame's own reading.
const ActiveSkill* Definition(Skill skill) {
    for (const std::shared_ptr<ActiveSkill>& s : DB_Skill::getActiveSkillList())
        if (s->skill_ID == static_cast<int32_t>(skill)) return s.get();
    return nullptr;
}

// Calls f with every box collider of the object and its shown descendants
// that lies on a map floor. The floor's layer and tag are read before its
// components, so a room's monsters, with their many components, cost little.
template <class F>
void EachFloorBox(const engine::GameObject& o, const F& f) {
    if (o.layer() == MAP_LAYER && o.tag() == FLOOR_TAG)
        for (const auto& c : o.components())  // GetComponents without its list
            if (!c->isDestroyed() && engine::IsA<engine::BoxCollider2D>(*c))
                f(*engine::ComponentCast<engine::BoxCollider2D>(c.get()));
    for (const auto& child : o.children())
        if (child->activeSelf()) EachFloorBox(*child, f);
}

}  // namespace

float RoomPolicy::PastSwingCentre(SC_Hero& hero, Monster& target) {
    const ActiveSkill* swing = Definition(NextAttack(hero.getActiveSkillState()));
    engine::Collider2D* own = hero.getHitCollider();
    engine::Collider2D* its = target.getHitCollider();
    if (!swing || !own || !its) return 0;
    // The swing keeps only what reaches its centre line, ahead of the hero by
    // the skill's offset, on the side the hero would face.
    const float heroX = own->bounds().center().x;
    const engine::Bounds2D b = its->bounds();
    if (target.transform().position().x < hero.transform().position().x)
        return (heroX - swing->skillOffset.x) - b.min.x;
    return b.max.x - (heroX + swing->skillOffset.x);
}

bool RoomPolicy::InSwingDeadZone(SC_Hero& hero, Monster& target) {
    return PastSwingCentre(hero, target) < 0;
}

Monster* RoomPolicy::NearestInReach(ChapterController& chain, SC_Hero& hero) const {
    StageController* room = chain.GetStage(chain.nowStage);
    if (!room) return nullptr;
    const engine::Vec3 at = hero.transform().position();
    Monster* nearest = nullptr;
    float best = settings.reach;
    for (const engine::Ref<Monster>& ref : room->getStageMonsters()) {
        Monster* m = ref.get();
        if (!m || !m->isLive || !m->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = m->transform().position();
        const float dx = std::fabs(p.x - at.x);
        // One under the hero's feet or on its head is out of the swing: walk
        // on until it drops off.
        if (dx < ON_TOP && std::fabs(p.y - at.y) > HERO_HALF_HEIGHT) continue;
        if (dx <= best && std::fabs(p.y - at.y) < SAME_LEVEL) {
            best = dx;
            nearest = m;
        }
    }
    return nearest;
}

Monster* RoomPolicy::NearestBehind(ChapterController& chain, SC_Hero& hero) const {
    StageController* room = chain.GetStage(chain.nowStage);
    if (!room) return nullptr;
    const float x = hero.transform().position().x;
    Monster* nearest = nullptr;
    float best = 0;
    for (const engine::Ref<Monster>& ref : room->getStageMonsters()) {
        Monster* m = ref.get();
        if (!m || !m->isLive || !m->gameObject().activeInHierarchy()) continue;
        const float p = m->transform().position().x;
        if (p >= x - settings.reach / 2) return nullptr;  // one ahead is met by walking on
        if (!nearest || p > best) {
            best = p;
            nearest = m;
        }
    }
    return nearest;
}

Monster* RoomPolicy::Stacked(ChapterController& chain, SC_Hero& hero) const {
    StageController* room = chain.GetStage(chain.nowStage);
    if (!room) return nullptr;
    const engine::Vec3 at = hero.transform().position();
    for (const engine::Ref<Monster>& ref : room->getStageMonsters()) {
        Monster* m = ref.get();
        if (!m || !m->isLive || !m->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = m->transform().position();
        const float dy = std::fabs(p.y - at.y);
        if (std::fabs(p.x - at.x) < ON_TOP && dy > HERO_HALF_HEIGHT && dy < SAME_LEVEL) return m;
    }
    return nullptr;
}

float RoomPolicy::WallAhead(ChapterController& chain, SC_Hero& hero, bool leftward) const {
    const engine::Vec3 at = hero.transform().position();
    const float feet = at.y - HERO_HALF_HEIGHT;
    float top = feet - 1;
    for (int32_t index : {chain.clearStage, chain.nowStage, chain.nextStage}) {
        StageController* room = chain.GetStage(index);
        if (!room) continue;
        if (!room->gameObject().activeInHierarchy()) continue;
        EachFloorBox(room->gameObject(), [&](engine::BoxCollider2D& box) {
            const engine::Vec3 c = box.gameObject().transform().position();
            const float left = c.x + box.offset.x - box.size.x / 2;
            const float right = c.x + box.offset.x + box.size.x / 2;
            const float boxTop = c.y + box.offset.y + box.size.y / 2;
            // A floor the hero stands on or over is no wall.
            if (left <= at.x && at.x <= right) return;
            if (leftward ? (at.x - right > settings.lookAhead || left > at.x)
                         : (left - at.x > settings.lookAhead || right < at.x))
                return;
            if (boxTop > feet + settings.stepHeight && boxTop > top) top = boxTop;
        });
    }
    return top;
}

void RoomPolicy::Step(ChapterController& chain, SC_Hero& hero) {
    if (!hero.isLive) return;
    if (Monster* target = NearestInReach(chain, hero)) {
        const bool left = target->transform().position().x < hero.transform().position().x;
        // Too close for the swing to reach (a flier parked on the hero):
        // step back until it is well in front of the swing, so that it is
        // still there when the blow lands. One that keeps up (a flier follows
        // at a walk) is left behind by a dash.
        if (PastSwingCentre(hero, *target) < (framesInDeadZone > 0 ? settings.clearOfDeadZone : 0)) {
            if (++framesInDeadZone > settings.stepBackFrames) {
                framesInDeadZone = 1;
                if (left)
                    hero.Character::MoveRight();
                else
                    hero.Character::MoveLeft();
                hero.UseActiveSkill(Skill::HERO_ARMING_SWORD_SKILL_DASH, nullptr);
                return;
            }
            if (left)
                hero.MoveRight(hero.finalStat.moveSpeed);
            else
                hero.MoveLeft(hero.finalStat.moveSpeed);
            ++walks;
            return;
        }
        framesInDeadZone = 0;
        // Turning cancels a running attack: turn only to face the target.
        const auto facing = left ? ObjectBody::DIRECTION::LEFT : ObjectBody::DIRECTION::RIGHT;
        if (hero.direction != facing) {
            if (left)
                hero.Character::MoveLeft();
            else
                hero.Character::MoveRight();
            hero.MoveStop();
        }
        // A press starts the next combo step at once: let the running step's
        // blow land first.
        if (framesToPress > 0) {
            --framesToPress;
            return;
        }
        framesToPress = settings.pressFrames;
        hero.UseActiveSkill(NextAttack(hero.getActiveSkillState()), nullptr);
        ++attacks;
        return;
    }
    // A monster left behind (knocked back, or walked past in a jump) keeps
    // the gate shut: go back for it.
    const bool back = NearestBehind(chain, hero) != nullptr;
    const float wall = WallAhead(chain, hero, back);
    const float feet = hero.transform().position().y - HERO_HALF_HEIGHT;
    if (wall > feet + settings.stepHeight) {
        // On the ground: the first jump; at the top of it, still too low: the second.
        const bool falling = hero.getThisRigidbody2D() && hero.getThisRigidbody2D()->velocity().y <= 0;
        if (hero.ground || (hero.jumpState == Hero::HERO_JUMP_STATE::ONCE && falling)) {
            hero.UseActiveSkill(Skill::HERO_ARMING_SWORD_SKILL_JUMP, nullptr);
            ++jumps;
        }
    }
    if (back)
        hero.MoveLeft(hero.finalStat.moveSpeed);
    else
        hero.MoveRight(hero.finalStat.moveSpeed);
    ++walks;
}

}  // namespace ui_harness
