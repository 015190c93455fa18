#include "enemies/Monster.h"

#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "enemies/AI_Brain.h"
#include "engine/GameObject.h"
#include "engine/RandomSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/StageController.h"

// Set-up, the hit extras, death and the late pass. The attack frame is in
// Monster_Attack.cpp, the kinds' records in Monster_Stats.cpp.

namespace {

// The cell Init hands the fighter's set-up; it has no effect.
constexpr int32_t FIGHTER_SET_UP_CELL = 3333333;

}  // namespace

void Monster::OnValidate() {
    if (skillTimer < 0) skillTimer = 0;
    Character::OnValidate();
}

void Monster::Init(int32_t /*Cell*/) {
    // The room has counted this death; a later set-up must not undo it.
    if (isSetUp_ && !isLive) return;
    finalStat = KindStat(monsterType).Clone();
    if (DB_PlayerGameData::Ins().getSelectedChapter() == HARD_CHAPTER_INDEX) {
        finalStat.damage = finalStat.damage + finalStat.damage;
        finalStat.maxHP = finalStat.maxHP * 1.5f;
        finalStat.hp = finalStat.hp * 1.5f;
    }
    Character::Init(FIGHTER_SET_UP_CELL);
    isSetUp_ = true;
}

void Monster::InitAtStart() {
    if (!isSetUp_) Init(START_CELL);
}

AI_Brain* Monster::getBrain() {
    return gameObject().GetComponent<AI_Brain>();
}

void Monster::PlaceAtX(float x) {
    engine::Transform* body = getThisTransform();
    const engine::Vec3 at = body->position();
    body->setPosition({x, at.y, 0});
    if (engine::GameObject* marker = Obj_moveObjectPos.get())
        marker->transform().setPosition(body->position());
}

bool Monster::RollInstantKill(const Stat& stat) {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    BattleMain* battle = getBattleMain();
    if (battle && battle->learnSkill_InstantKill && finalStat.hp == finalStat.maxHP)
        return profile.RandomSeedPlay(0.0001f, 1.0f) <= INSTANT_KILL_FULL_HP_CHANCE;
    const float share = finalStat.hp / finalStat.maxHP;
    if (share <= INSTANT_DEATH_HP_SHARE) return profile.RandomSeedPlay(0.0001f, 1.0f) <= stat.addInstantDeath;
    return false;
}

void Monster::Hit(const Stat& stat, DIRECTION pushDirection, engine::Vec2 velocity, Character* character,
                  bool isInstantKill) {
    BattleMain* battle = getBattleMain();
    const Stat* blow = &stat;
    Stat killing;  // the attacker's record dealing this monster's whole maximum
    if (isLive && invincibleStatus == INVINCIBLE_STATUS::NONE && !isLeader) {
        if (battle) battle->Hit_Effect_Contoroller(getThisTransform(), pushDirection);
        if (RollInstantKill(stat)) {
            killing = stat.Clone();
            killing.damage = finalStat.maxHP;
            blow = &killing;
        }
        if (character)
            if (AI_Brain* brain = getBrain()) brain->target = character;
    }
    Character::Hit(*blow, pushDirection, velocity, character, isInstantKill);
    if (isLeader && battle) battle->ShowBossHpLabel(finalStat, true);
}

void Monster::Dead() {
    Character::Dead();
    BattleMain* battle = BattleMain::Ins();
    ChapterController* chain = battle ? battle->chapterController.get() : nullptr;
    if (chain)
        if (StageController* room = chain->GetStage(chain->nowStage)) room->SubEnemyCount(this);
    SetAnimation(dead_Animation, false);
    if (isLeader) LayBodyDown();
}

void Monster::LayBodyDown() {
    // A boss's body stays where it fell (a common monster fades away): it
    // keeps to the floors, and the living pass through it, or a boss slain
    // in a long row, or the first of two, would wall the hero in.
    engine::PhysicsWorld& world = engine::PhysicsWorld::of(gameObject().scene());
    for (int32_t layer = 0; layer < 32; ++layer)
        if (layer != MAP_LAYER) world.ignoreLayerCollision(BODY_LAYER, layer);
    gameObject().setLayer(BODY_LAYER);
}

void Monster::Revive(int32_t resurrectionType) {
    Character::Revive(resurrectionType);
    Idle();
}

void Monster::Idle() {
    SetAnimation(idle_Animation, true);
}

void Monster::LateUpdate() {
    if (skillTimer > 0) skillTimer = skillTimer - GControl::deltaTime();
    if (skillTimer < 0) skillTimer = 0;
    const int32_t skills = TestSkillCount();
    // The general source, not the run's: a boss's choice is no part of a replayed run.
    if (skills > 0 && skillTimer == 0) testSkill = engine::GeneralRandom().nextInt(0, skills);
}
