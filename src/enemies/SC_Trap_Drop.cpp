/*
 * Drives falling rocks and sickles with coroutines that only keep the time, while tweens do the
 * moving. Each activation takes the stat and starts DropActive, which gathers the pieces and hands
 * them to RockCycles or SickleFall by trap type; other types end there. Waits and tween lengths
 * are separate numbers, so a change to one usually needs a look at the other. The `spins` list
 * outlives an activation, so that endless spins can still be found and stopped.
 */
#include "enemies/SC_Trap_Drop.h"

#include <utility>

#include "characters/SC_Hero.h"
#include "enemies/SC_SpriteRenderer_Animation.h"
#include "enemies/SC_TrapData.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/tween/Tweens.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"

namespace {

using T = SC_Trap::TRAP_TYPE;
using Pieces = std::vector<engine::Ref<engine::GameObject>>;

const auto kDropData = TrapFields<SC_Trap_Drop>("SC_Trap_Drop")
                           .field("dropTargetTransform", &SC_Trap_Drop::dropTargetTransform)
                           .field("dropEffectAnimation", &SC_Trap_Drop::dropEffectAnimation)
                           .field("dropDelay", &SC_Trap_Drop::dropDelay)
                           .field("dropMoveGoalSec", &SC_Trap_Drop::dropMoveGoalSec)
                           .field("dropStartPosRandomRange", &SC_Trap_Drop::dropStartPosRandomRange)
                           .field("dropGoalPosY", &SC_Trap_Drop::dropGoalPosY);

// The rock cycle: the effect's head start, and the draws of each rock.
constexpr float EFFECT_LEAD_SECONDS = 1;
constexpr float MAX_START_DELAY = 1;
constexpr float FALL_TIME_CHANGE = 0.5f;
constexpr float MIN_SPIN_SECONDS = 2;
constexpr float MAX_SPIN_SECONDS = 4;
constexpr float SPIN_DEGREES = 365;
// The sickles' shake and fall.
constexpr engine::Vec3 SICKLE_PUNCH{0.05f, 0, 0};
constexpr float SICKLE_SHAKE_SECONDS = 0.5f;
constexpr int SICKLE_SHAKE_VIBRATO = 10;
constexpr engine::Vec3 SICKLE_GOAL{0, -7, 0};
constexpr float SICKLE_FALL_SECONDS = 1.5f;
constexpr float SICKLE_REST_SECONDS = 3;

// A piece's home is its parent's origin, not the place where it was authored.
constexpr engine::Vec3 HOME{0, 0, 0};

}  // namespace

// Replaces the base step without calling it, so targetTrs is not set here and the box collider
// keeps its own trigger setting.
void SC_Trap_Drop::OnEnable() {
    TakeChapterStat();
    StartCoroutine(DropActive());
}

engine::Task SC_Trap_Drop::DropActive() {
    // The list is taken once per activation: children added later do not fall until the next one.
    // A piece's place in it is also its index in `spins`.
    Pieces pieces;
    if (engine::GameObject* parent = dropTargetTransform.get())
        for (const auto& child : parent->children()) pieces.emplace_back(child.get());
    if (trapType == T::TRAP_ROCK_DROP_01)
        co_await RockCycles(std::move(pieces));
    else if (trapType == T::TRAP_SICKLE_DROP_01)
        co_await SickleFall(std::move(pieces));
}

engine::Task SC_Trap_Drop::RockCycles(Pieces pieces) {
    spins.resize(pieces.size());  // a new activation keeps the spins that still run
    while (true) {
        if (SC_SpriteRenderer_Animation* effect = dropEffectAnimation.get()) {
            effect->Play();
            engine::Transform& t = effect->transform();
            // The effect falls one second shorter than the base fall time: with dropMoveGoalSec 3
            // it takes 2 s and is back home 1 s after the rocks are released.
            engine::tween::moveLocal(t, {0, dropGoalPosY, 0}, dropMoveGoalSec - EFFECT_LEAD_SECONDS)
                .onComplete([&t] { t.setLocalPosition(HOME); });
        }
        co_await engine::WaitForSeconds(EFFECT_LEAD_SECONDS);
        QVManagerSound::Ins().PlaySound(QVManagerSound::SOUND_ID::SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK);
        for (size_t i = 0; i < pieces.size(); ++i)
            if (engine::GameObject* rock = pieces[i].get()) DropRock(*rock, i);
        // dropDelay counts from the effect's start, so the second already waited is taken off:
        // with 6, the waits are 1 and 5. With a fall time of 3 a rock may need 1 + 3.5 = 4.5 s, so
        // a dropDelay of at least 4.5 lets the slowest one land before its next drop.
        co_await engine::WaitForSeconds(dropDelay - EFFECT_LEAD_SECONDS);
    }
}

void SC_Trap_Drop::DropRock(engine::GameObject& rock, size_t index) {
    // Not the run's stream: a trap's scatter is no part of a replayed run.
    engine::RandomSource& random = engine::GeneralRandom();
    const float range = dropStartPosRandomRange;
    const float x = random.nextFloat(-range, range);
    const float y = random.nextFloat(-range, range);
    const float startDelay = random.nextFloat(0, MAX_START_DELAY);
    const float fallChange = random.nextFloat(-FALL_TIME_CHANGE, FALL_TIME_CHANGE);
    const float spinSeconds = random.nextFloat(MIN_SPIN_SECONDS, MAX_SPIN_SECONDS);

    engine::Transform& t = rock.transform();
    // Placed before the delayed fall begins, so the rock waits at its scattered point. With a
    // range of 0.5, x and y each lie between -0.5 and 0.5.
    t.setLocalPosition({x, y, 0});
    // A spin loops without end, so the last one must be killed first, or every cycle would add
    // another to the same rock. The entry is empty on a rock's first drop.
    if (engine::Tween* last = spins[index].get()) last->kill();
    spins[index] =
        &engine::tween::rotateLocal(t, SPIN_DEGREES, spinSeconds, engine::tween::RotateMode::FastBeyond360)
             .setLoops(-1);
    // The goal keeps the drawn x, so the rock falls straight down. Only the fall is delayed; the
    // spin starts at once.
    engine::tween::moveLocal(t, {x, dropGoalPosY, 0}, dropMoveGoalSec + fallChange)
        .setDelay(startDelay)
        .onComplete([&t] { t.setLocalPosition(HOME); });
}

engine::Task SC_Trap_Drop::SickleFall(Pieces pieces) {
    // Only the hero's x counts, and only from the left: a hero anywhere to the right sets them off too.
    co_await engine::WaitUntil([this] {
        BattleMain* battle = BM();
        SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
        // A trap at x 10 goes off once the hero's x reaches 8.7. Without a battle or hero the test
        // is false and the wait goes on.
        return hero && hero->transform().position().x >= getThisTrs()->position().x - SICKLE_TRIGGER_DISTANCE;
    });
    for (const auto& piece : pieces)
        if (engine::GameObject* sickle = piece.get())
            engine::tween::punchPosition(sickle->transform(), SICKLE_PUNCH, SICKLE_SHAKE_SECONDS,
                                         SICKLE_SHAKE_VIBRATO, 1)
                .setEase(engine::Ease::InQuint);
    // As long as the shake, so that the fall does not start while the punch still moves the same
    // local position.
    co_await engine::WaitForSeconds(SICKLE_SHAKE_SECONDS);
    // The goal is a local position, not an offset: a sickle at local x 0.4 would also slide to x 0
    // on its way down.
    for (const auto& piece : pieces)
        if (engine::GameObject* sickle = piece.get())
            engine::tween::moveLocal(sickle->transform(), SICKLE_GOAL, SICKLE_FALL_SECONDS)
                .setEase(engine::Ease::InQuint);
    // Outlasts the 1.5 s fall by as much again; then the task ends and leaves the sickles where
    // they are.
    co_await engine::WaitForSeconds(SICKLE_REST_SECONDS);
}
