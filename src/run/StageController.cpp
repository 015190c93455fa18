#include "run/StageController.h"

#include <algorithm>
#include <string>

#include "catalogue/SkillSkills.h"
#include "characters/BuffSkill.h"
#include "core/SaturatingInt.h"
#include "enemies/Monster.h"
#include "enemies/SC_Trap.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/CameraRig.h"
#include "engine/ui/UILabel.h"
#include "run/BattleMain.h"
#include "run/ChapterController.h"
#include "run/PopUp_PlayingSkill.h"

static const auto kStageControllerData = engine::data::ComponentClass<StageController>("StageController")
                                             .required("trsConfiner", &StageController::trsConfiner)
                                             .required("trsAlly", &StageController::trsAlly);

namespace {

// Cell handed to a monster's set-up by a room start; it has no effect.
constexpr int32_t ROOM_START_CELL = 66666;
// Share of the hero's maximum hit points that a kill heals with the drain skill.
constexpr float DRAIN_HEAL_RATE = 0.005f;

bool IsPerfectBattleBuff(int32_t id) {
    using B = SkillSystem::BuffSkillSkills;
    for (B buff :
         {B::PERFECT_BATTLE_ATTACK, B::PERFECT_BATTLE_ATTACK_SPEED, B::PERFECT_BATTLE_CRITICAL,
          B::PERFECT_BATTLE_CRITICAL_DAMAGE, B::PERFECT_BATTLE_HEALTH_POINT, B::PERFECT_BATTLE_MOVE_SPEED})
        if (id == static_cast<int32_t>(buff)) return true;
    return false;
}

void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

}  // namespace

BattleMain* StageController::BM() {
    if (!_BM) _BM = BattleMain::Ins();
    return _BM.get();
}

engine::Transform* StageController::getThisTrs() {
    return &transform();
}

const std::vector<engine::Ref<Monster>>& StageController::getStageMonsters() {
    if (!hasMonsters_) {
        hasMonsters_ = true;
        for (Monster* m : gameObject().GetComponentsInChildren<Monster>(true)) _stageMonster.emplace_back(m);
    }
    return _stageMonster;
}

const std::vector<engine::Ref<SC_Trap>>& StageController::getStageTraps() {
    if (!hasTraps_) {
        hasTraps_ = true;
        // A trap a monster carries (the Mimic's rocks) is that monster's to
        // wake and drop, not the room's: the room's start would let it fall.
        for (SC_Trap* t : gameObject().GetComponentsInChildren<SC_Trap>(true))
            if (!t->gameObject().GetComponentInParent<Monster>()) _stageTraps.emplace_back(t);
    }
    return _stageTraps;
}

engine::ConfinerPolygon* StageController::getConfinerPolygon() const {
    return trsConfiner ? trsConfiner->GetComponent<engine::ConfinerPolygon>() : nullptr;
}

void StageController::Init() {
    if (!trsConfiner) return;
    for (engine::BoxCollider2D* box : trsConfiner->GetComponentsInChildren<engine::BoxCollider2D>(true)) {
        if (box->offset.x > 0)
            rightConfinerBoxColider2d = box;
        else if (box->offset.x < 0)
            leftConfinerBoxColider2d = box;
    }
}

void StageController::StageMonsterActive(bool isMonsterActive) {
    gameObject().SetActive(true);
    for (const auto& m : getStageMonsters()) SetActive(m.get(), isMonsterActive);
    for (const auto& t : getStageTraps()) SetActive(t.get(), isMonsterActive);
    if (isMonsterActive) ReaminingEnemyCheck();
}

void StageController::StartStage(bool isMonsterActive) {
    BattleMain* battle = BM();
    for (const auto& ref : getStageMonsters()) {
        Monster* monster = ref.get();
        if (!monster) continue;
        monster->gameObject().SetActive(isMonsterActive);
        monster->Init(ROOM_START_CELL);
        if (monster->isLeader) {
            isBossStage = true;
            // A room started ahead, asleep, leaves the bar to the room being
            // fought: otherwise laying out a continued run in a boss room
            // would hide that boss's bar again.
            if (isMonsterActive && battle) battle->ShowBossHpLabel(monster->finalStat, true);
        }
        if (!isStageSetting) AddEnemyCount(monster);
    }
    if (isMonsterActive && battle && battle->Obj_BossHpBar) battle->Obj_BossHpBar->SetActive(isBossStage);
    for (const auto& t : getStageTraps()) SetActive(t.get(), isMonsterActive);

    // A point is spent only when the choice opens: while one is open (the
    // layout starts two rooms at once), or while no skill is left to offer,
    // the point waits for the next start.
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (hero && hero->skillPoint > 0 && battle->popupPlayingSkill &&
        battle->popupPlayingSkill->Show(PopUp_PlayingSkill::PlayingSkillType::LEVEL_UP, hero->heroLevel))
        hero->skillPoint -= 1;

    gameObject().SetActive(true);
    HelmetAbility();
    iEnemyTotalMaxCount = iEnemyTotalCount;
    isStageSetting = true;
    if (isMonsterActive) ReaminingEnemyCheck();
}

void StageController::AddEnemyCount(Monster* targetMonster) {
    iEnemyTotalCount += 1;
    if (targetMonster->isLeader)
        iBossCnt += 1;
    else
        iEnemyCnt += 1;
}

void StageController::HelmetAbility() {
    BattleMain* battle = BM();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (!hero) return;
    const Stat F = hero->finalStat;

    // The first n awake monsters in the room's order, n taken from the
    // ordinary enemies alive at each ability. Asleep monsters (a room started
    // ahead) are out of reach: a kill there would be reported to the room
    // being fought.
    auto hitFirst = [&](auto&& statFor) {
        const int32_t n =
            std::clamp(TruncatedInt32(F.addRangeRandomAttackTargetHitCount), 0, std::max(iEnemyCnt, 0));
        int32_t hit = 0;
        for (const auto& ref : getStageMonsters()) {
            if (hit >= n) break;
            Monster* monster = ref.get();
            if (!monster || !monster->gameObject().activeInHierarchy()) continue;
            ++hit;
            monster->Hit(statFor(*monster), ObjectBody::DIRECTION::LEFT, {0, 0}, nullptr, false);
        }
    };

    if (F.addAgrroRangeRandomAttackFireDamage > 0 || F.addAgrroRangeRandomAttackLightningDamage > 0) {
        Stat S;  // one record shared by every target
        const float fire = F.damage * F.addAgrroRangeRandomAttackFireDamage;
        const float lightning = F.damage * F.addAgrroRangeRandomAttackLightningDamage;
        S.damage = fire + lightning;
        hitFirst([&](Monster&) -> const Stat& { return S; });
    }
    if (F.addAgrroRangeRandomAttackMaxHPPercentDamage > 0) {
        Stat S;
        hitFirst([&](Monster& monster) -> const Stat& {
            S = Stat();
            S.damage = monster.finalStat.maxHP * F.addAgrroRangeRandomAttackMaxHPPercentDamage;
            return S;
        });
    }
    if (F.addNewStageHPRecovery > 0) hero->Heal(F.maxHP * F.addNewStageHPRecovery, false, nullptr);
}

void StageController::SubEnemyCount(Monster* targetMonster) {
    iEnemyTotalCount -= 1;
    if (targetMonster->isLeader)
        iBossCnt -= 1;
    else
        iEnemyCnt -= 1;

    BattleMain* battle = BM();
    if (battle) {
        if (ChapterController* chain = battle->chapterController.get()) chain->MonsterItemDrop(targetMonster);
        if (SC_Hero* hero = battle->scHero.get()) {
            hero->Set_Exp(1);
            if (hero->isLive && battle->learnSkill_Drain)
                hero->Heal(hero->finalStat.maxHP * DRAIN_HEAL_RATE, false, nullptr);
        }
    }
    if (iEnemyTotalCount < 1) StageClear();
    ReaminingEnemyCheck();
}

void StageController::StageClear() {
    BattleMain* battle = BM();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (!hero || !hero->isLive) return;
    if (battle->stageHitCount == 0) {
        for (const auto& buff : battle->InGameBuffSkillList) {
            if (!buff || !IsPerfectBattleBuff(buff->skill_ID) || buff->skillLevel >= buff->maxSkillLevel)
                continue;
            buff->skillUsageStatus = SkillSystem::SKILL_USAGE_STATUS::CREATE;
            buff->skillLevel += 1;
        }
    }
    battle->stageHitCount = 0;
    if (ChapterController* chain = battle->chapterController.get()) chain->ChapterStageClear();
}

bool StageController::Clear() {
    if (!isClear && gameObject().activeInHierarchy() && iEnemyTotalCount < 1) {
        if (BattleMain* battle = BM()) {
            battle->GameDataTempSave();
            if (battle->learnSkill_Shiled)
                battle->setHeroShieldPoint(static_cast<float>(battle->scheroMaxShieldPoint));
        }
        isClear = true;
    }
    return isClear;
}

void StageController::ReaminingEnemyCheck() {
    std::string sb = "[b]";
    if (iEnemyTotalCount < 1) sb += "[ff0000][s]";
    sb += std::to_string(iEnemyTotalCount);
    sb += "/";
    sb += std::to_string(iEnemyTotalMaxCount);
    BattleMain* battle = BM();
    if (battle && battle->Label_RemainingEnemyCount) battle->Label_RemainingEnemyCount->text = sb;
}
