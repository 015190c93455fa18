#pragma once
// A stage trap below a room's root (or below the boss that drops it). Rooms
// wake and put it to sleep by activating and deactivating its object. A trap
// deals no damage itself: the hero, touching one of its colliders tagged
// "Trap", lets it react (TrapActive) and then takes a hit with its stat, the
// chapter's trap record. What each kind does besides is its own motion:
//   SC_Fixed_Trap        fixed thorns: contact only, a sprite of its own
//   SC_Trap_Fire         thorns that fire SC_Trap_Fire_Object volleys
//   SC_Trap_Hidden       thorns shown when touched
//   SC_Trap_LegHold      holds the hero, then flies off and goes
//   SC_Trap_Drop         rocks falling in an endless cycle, or sickles that
//                        fall once when the hero comes near
// The rotating and pendulum sickles have no code: they hurt by contact.
//
// The enable step below runs whenever the object becomes active, so an
// activation takes the chapter's stat afresh; the drop, hidden and leg-hold
// kinds have enable steps of their own instead.
#include <cstdint>

#include "characters/ObjectBody.h"
#include "characters/Stat.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine
class BattleMain;
class SC_SpriteRenderer_Animation;

class SC_Trap : public engine::Component {
  public:
    enum class TRAP_TYPE : int32_t {
        TRAP_THORN_FIREING_01 = 0,  // an SC_Trap_Fire fires only with these three
        TRAP_THORN_FIREING_02 = 1,
        TRAP_THORN_FIREING_03 = 2,
        TRAP_THORN_FIXED_01 = 3,  // contact only
        TRAP_THORN_FIXED_02 = 4,
        TRAP_ROCK_DROP_01 = 5,        // SC_Trap_Drop: the endless rock cycle
        TRAP_SICKLE_DROP_01 = 6,      // SC_Trap_Drop: sickles that fall once
        TRAP_SICKLE_ROTATE_01 = 7,    // contact only
        TRAP_SICKLE_PENDULUM_01 = 8,  // contact only
        TRAP_LEGHOLD_FIXED_01 = 9,    // a touch starts the SC_Trap_LegHold
        TRAP_HIDDEN_THORN = 10,       // a touch shows the SC_Trap_Hidden
    };

    bool isTHisTrs = false;
    engine::Transform* _getThisTrs = nullptr;  // the trap's own: lives as long as it
    bool isThisBM = false;
    engine::Ref<BattleMain> _BM;
    TRAP_TYPE trapType = TRAP_TYPE::TRAP_THORN_FIREING_01;
    // Its sprite animation; when the template sets none, the first below the trap.
    engine::Ref<SC_SpriteRenderer_Animation> trapSpriteAnimation;
    engine::Ref<engine::GameObject> targetTrs;  // the hero, whose transform it is
    Stat trapStat;  // the hit the hero takes on touching the trap; empty until the chapter's is set

    // The hero touched the trap, facing `direction`; `targetTrs` is the hero's
    // transform. A hidden or leg-hold trap starts its sprite animation on the
    // kind beside it; the others do not react.
    virtual void TrapActive(ObjectBody::DIRECTION direction, engine::Transform* targetTrs);
    // The kind's own behaviour; the base waits one frame, and nothing starts it.
    virtual engine::Task TrapAction();

    // The cached lookups.
    engine::Transform* getThisTrs();
    BattleMain* BM();
    SC_SpriteRenderer_Animation* getTrapSpriteAnimation();
    engine::BoxCollider2D* getBoxCollider2d();

    // The trap record of the selected chapter; chapters past the table take its last.
    static const Stat& ChapterTrapStat();

    // The hero becomes the target, the own box collider a trigger, the chapter's stat the trap's.
    void OnEnable() override;

  protected:
    void TakeChapterStat() { trapStat = ChapterTrapStat(); }
    // The hero of the run, if there is one.
    engine::Transform* HeroTransform();

  private:
    bool hasTrapSpriteAnimation = false;
    bool hasCollider2d = false;
    engine::Ref<engine::BoxCollider2D> _collider2d;
};
