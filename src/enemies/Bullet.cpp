#include "enemies/Bullet.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/CharacterData.h"
#include "core/UNIT.h"
#include "enemies/ActionEffect.h"
#include "enemies/Hitter.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "run/BattleMain.h"

// Set-up, placement, the victim list and the late pass. The tasks are in
// Bullet_Tasks.cpp.

using EXPLOSION = Bullet::BULLET_EXPLOSION_TYPE;
using TRANSPORT = Bullet::BULLET_TRANSPORT_TYPE;

namespace {

const engine::data::EnumType<TRANSPORT> kTransportNames("Bullet.BULLET_TRANSPORT_TYPE",
                                                        {{"THROWING", TRANSPORT::THROWING},
                                                         {"LAUNCHING", TRANSPORT::LAUNCHING},
                                                         {"RETURNING", TRANSPORT::RETURNING},
                                                         {"FOLLOWING", TRANSPORT::FOLLOWING}});

const engine::data::EnumType<EXPLOSION> kExplosionNames("Bullet.BULLET_EXPLOSION_TYPE",
                                                        {{"MOMENT", EXPLOSION::MOMENT},
                                                         {"MULTIPLE", EXPLOSION::MULTIPLE},
                                                         {"TRAP", EXPLOSION::TRAP},
                                                         {"BOMB", EXPLOSION::BOMB},
                                                         {"THORN", EXPLOSION::THORN},
                                                         {"BLAZE", EXPLOSION::BLAZE},
                                                         {"GAS", EXPLOSION::GAS}});

const auto kBulletData = ObjectBodyFields<Bullet>("Bullet")
                             .field("speed", &Bullet::speed)
                             .field("waiting", &Bullet::waiting)
                             .field("duration", &Bullet::duration)
                             .field("transportType", &Bullet::transportType)
                             .field("explosionType", &Bullet::explosionType)
                             .field("hits", &Bullet::hits)
                             .field("start_Animation", &Bullet::start_Animation)
                             .field("middle_Animation", &Bullet::middle_Animation)
                             .field("finish_Animation", &Bullet::finish_Animation);

bool StopsOnFloor(EXPLOSION type) {
    return type == EXPLOSION::MOMENT || type == EXPLOSION::MULTIPLE || type == EXPLOSION::TRAP ||
           type == EXPLOSION::BOMB;
}

// One victim a pass, then the window closes.
bool HitsFirstOnly(EXPLOSION type) {
    return type == EXPLOSION::MOMENT || type == EXPLOSION::TRAP;
}

// Pulsing windows hit whoever stays inside on every pulse.
bool KeepsVictims(EXPLOSION type) {
    return type == EXPLOSION::BLAZE || type == EXPLOSION::GAS;
}

}  // namespace

void Bullet::OnValidate() {
    if (speed < 0) speed = 0;
    if (waiting < 0) waiting = 0;
    if (duration < 0) duration = 0;
}

// The engine runs the first physics step of a frame before the start step, so
// the collider becomes a trigger and the body freezes on waking: physics
// never moves a bullet, not even for one step.
void Bullet::Awake() {
    OnValidate();
    if (engine::Collider2D* c = getHitCollider()) c->isTrigger = true;
    FreezeGravity();
}

void Bullet::Start() {}

// Deactivated before its end (under a fighter whose room went to sleep), the
// bullet has lost its tasks and would hang there, frozen, maybe with its
// window open: it goes instead.
void Bullet::OnDisable() {
    if (fired) scene().Destroy(&gameObject());
}

void Bullet::Init(Character* by, std::shared_ptr<const ActiveSkill> forSkill, Character* aimedAt) {
    owner = by;
    if (by) stat = by->finalStat.Clone();
    skill = std::move(forSkill);
    target = aimedAt;
    gameObject().SetActive(true);
    if (by) Place(*by);
    fired = true;
    StartCoroutine(RunBulletMotion());
    StartCoroutine(RunBulletAnimation());
    StartCoroutine(RunBulletExplosion());
}

void Bullet::Place(Character& by) {
    const engine::Vec3 at = by.getThisTransform()->position();
    const engine::Vec2 offset = skill ? skill->skillOffset : engine::Vec2{};
    BattleMain* battle = getBattleMain();
    engine::GameObject* panel = battle ? battle->PANEL_EFFECT.get() : nullptr;
    if (panel && gameObject().parent() == panel) {
        if (by.direction == DIRECTION::RIGHT) {
            MoveRight();
            getThisTransform()->setPosition({at.x + offset.x, at.y + offset.y, 0});
        } else {
            MoveLeft();
            getThisTransform()->setPosition({at.x - offset.x, at.y + offset.y, 0});
        }
    } else {
        direction = by.direction;
        getThisTransform()->setLocalPosition({offset.x, offset.y, 0});
    }
}

void Bullet::MoveStop() {
    StopAllCoroutines();
    StartCoroutine(RunBulletExtinction());
}

// ---- victims ---------------------------------------------------------------------------

Character* Bullet::VictimOf(engine::Collider2D& other) const {
    if (!skill || !Hitter::IsSingleLayerOf(skill->TargetType, other.gameObject().layer())) return nullptr;
    return other.gameObject().GetComponentInParent<Character>();
}

bool Bullet::IsVictim(const Character* c) const {
    return std::any_of(victims.begin(), victims.end(),
                       [c](const engine::Ref<Character>& v) { return v.get() == c; });
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (Character* c = VictimOf(other); c && !IsVictim(c)) victims.emplace_back(c);
    if (other.gameObject().CompareTag(UNIT::TAG_MAP_FIELD_FLOOR) && StopsOnFloor(explosionType)) MoveStop();
}

void Bullet::OnTriggerExit2D(engine::Collider2D& other) {
    Character* c = VictimOf(other);
    if (!c) return;
    std::erase_if(victims, [c](const engine::Ref<Character>& v) { return v.get() == c; });
}

// ---- the late pass ---------------------------------------------------------------------

void Bullet::LateUpdate() {
    Character* by = owner.get();
    if (!by || !attack) return;
    // A hit may take a collider out of the world, whose exit then edits the
    // list at once: walk a copy, and skip whoever has left meanwhile.
    const std::vector<engine::Ref<Character>> inside = victims;
    for (const engine::Ref<Character>& ref : inside) {
        Character* victim = ref.get();
        if (!victim || !IsVictim(victim)) continue;
        HitVictim(*by, *victim);
        if (HitsFirstOnly(explosionType)) {
            attack = false;
            break;
        }
    }
    if (!KeepsVictims(explosionType)) victims.clear();
}

void Bullet::HitVictim(Character& by, Character& victim) {
    auto freeEffect = std::find_if(hits.begin(), hits.end(), [](const engine::Ref<ActionEffect>& e) {
        return e && e->IsCompleteAction();
    });
    if (freeEffect != hits.end()) {
        ActionEffect& effect = **freeEffect;
        effect.Init(&by, skill, &victim);
        if (engine::Collider2D* box = victim.getHitCollider()) {
            const engine::Vec2 c = box->bounds().center();
            effect.getThisTransform()->setPosition({c.x, c.y, 0});
        }
    }
    const engine::Vec2 knockback = skill ? skill->knockbackVelocity : engine::Vec2{};
    victim.Hit(stat, direction, knockback, &by, false);
}
