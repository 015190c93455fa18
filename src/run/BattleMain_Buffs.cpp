#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/DB_Skill.h"
#include "catalogue/SkillSkills.h"
#include "core/DB_PlayerGameData.h"
#include "core/GControl.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UIGrid.h"
#include "run/BattleMain.h"
#include "run/SC_BuffIcon.h"

// The buffs of a run: their lifecycle tasks, the stats they add and the hit
// bookkeeping that drives the patience buffs.

namespace {

using Buff = SkillSystem::BuffSkillSkills;
using Status = SkillSystem::SKILL_USAGE_STATUS;
using SkillSystem::OPERATOR;
using SkillSystem::SKILL_EFFECT;

constexpr std::string_view PREFAB_BUFF_ICON = "Bramblekeep/Prefabs/InGame/Skill/PrefabBuffSkillIcon";
constexpr float PASSIVE_BUFF_PERIOD = 1;  // seconds between two evaluations of a PASSIVE buff

void Report(std::string_view action, const std::string& details) {
    engine::DiagnosticLog::error(engine::DiagnosticLog::line("BattleMain", action, details));
}

// The stat effects: the field of the profile's stats the operator works on,
// which is also the field written, and whether the value is written negated
// (an attack interval shrinks as attack speed grows).
struct StatEffect {
    SKILL_EFFECT effect;
    float Stat::*field;
    bool negated;
};
constexpr StatEffect STAT_EFFECTS[] = {
    {SKILL_EFFECT::ADD_ALL_DAMAGE, &Stat::damage, false},
    {SKILL_EFFECT::ATTACK_SPEED, &Stat::attackSpeed, true},
    {SKILL_EFFECT::CRITICAL, &Stat::critical, false},
    {SKILL_EFFECT::CRITICAL_DAMAGE, &Stat::criticalDamage, false},
    {SKILL_EFFECT::MOVE_SPEED, &Stat::moveSpeed, false},
    {SKILL_EFFECT::MAX_HP, &Stat::maxHP, false},
};

// The elemental hit effects and the field of the blow they deal.
struct HitEffect {
    SKILL_EFFECT effect;
    float Stat::*field;
};
constexpr HitEffect HIT_EFFECTS[] = {
    {SKILL_EFFECT::HIT_LIGHTNING_DAMAMGE, &Stat::lightningDamage},
    {SKILL_EFFECT::HIT_FIRE_DAMAMGE, &Stat::fireDamage},
    {SKILL_EFFECT::HIT_ICE_DAMAMGE, &Stat::iceDamage},
    {SKILL_EFFECT::HIT_POISON_DAMAMGE, &Stat::poisonDamage},
};

// x of a stat effect from the profile's field S, the effect's value v and the
// buff's level L, one float step at a time.
float ByOperator(OPERATOR op, float S, float v, float L) {
    const float vL = v * L;
    switch (op) {
        case OPERATOR::PLUS:
            return vL;
        case OPERATOR::MINUS:
            return -vL;
        case OPERATOR::MUL:
            return S * (vL - 1);
        case OPERATOR::DIV:
            // A value of 0 divides by nothing; the buff then adds nothing.
            return vL != 0 ? -(S / vL) : 0.0f;
        case OPERATOR::PERCENT:
            return S * v * L;
        default:
            return 0;
    }
}

bool IsRunnable(SKILL_EFFECT_TYPE type) {
    return type == SKILL_EFFECT_TYPE::PASSIVE || type == SKILL_EFFECT_TYPE::BUFF ||
           type == SKILL_EFFECT_TYPE::AURA;
}

// An HP_PER_LESS buff holds while its caster's HP ratio is at most the value.
bool CasterAtOrBelow(const BuffSkill& buff) {
    const Character* caster = buff.buffCaster.get();
    if (!caster || caster->finalStat.maxHP <= 0) return false;
    return caster->finalStat.hp / caster->finalStat.maxHP <= buff.retentionValue;
}

}  // namespace

std::shared_ptr<BuffSkill> BattleMain::StartBuffSkill(int32_t skillID,
                                                      const std::function<void(BuffSkill&)>& adjust) {
    std::shared_ptr<BuffSkill> buff = DB_Skill::getBuffSkill(skillID);
    if (!buff) {
        Report("StartBuffSkill", "no buff definition has the id " + std::to_string(skillID));
        return nullptr;
    }
    buff->skillLevel = 1;
    if (adjust) adjust(*buff);
    InGameBuffSkillList.push_back(buff);
    // Outside a run the controller runs no task, and a buff without one would
    // stay listed for good.
    if (!StartCoroutine(BuffSkillActive(buff))) {
        const auto at = std::find(InGameBuffSkillList.begin(), InGameBuffSkillList.end(), buff);
        if (at != InGameBuffSkillList.end()) InGameBuffSkillList.erase(at);
        return nullptr;
    }
    return buff;
}

void BattleMain::StartBuffSkillOnce(int32_t skillID) {
    if (!ISBuffSkillContains(skillID)) StartBuffSkill(skillID);
}

bool BattleMain::ISBuffSkillContains(int32_t skillID) const {
    return std::any_of(InGameBuffSkillList.begin(), InGameBuffSkillList.end(),
                       [skillID](const auto& buff) { return buff && buff->skill_ID == skillID; });
}

std::shared_ptr<BuffSkill> BattleMain::GetUsingBuffSkill(int32_t skillID) const {
    std::shared_ptr<BuffSkill> found;
    for (const auto& buff : InGameBuffSkillList)
        if (buff && buff->skill_ID == skillID) found = buff;
    return found;
}

void BattleMain::RenewPatienceBuff(int32_t skillID) {
    if (std::shared_ptr<BuffSkill> running = GetUsingBuffSkill(skillID))
        running->retentionTimer = 0;
    else
        StartBuffSkill(skillID);
}

void BattleMain::CountHeroHit() {
    stageHitCount = SaturatingSum(stageHitCount, 1);
    if (learnSkillPatienceAttackSpeed) RenewPatienceBuff(static_cast<int32_t>(Buff::PATIENCE_ATTACK_SPEED));
    if (learnSkillPatienceMoveSpeed) RenewPatienceBuff(static_cast<int32_t>(Buff::PATIENCE_MOVE_SPEED));
}

void BattleMain::BuffStatActvation(BuffSkill& targetBuffSkill) {
    switch (targetBuffSkill.skillUsageStatus) {
        case Status::CREATE:
        case Status::ACTIVE:
            BuffActive(targetBuffSkill);
            buffSkillStat += targetBuffSkill.buffActualStat;
            BattleStatManager();
            break;
        case Status::DELETE:
            buffSkillStat -= targetBuffSkill.buffActualStat;
            BattleStatManager();
            break;
    }
}

void BattleMain::BuffActive(BuffSkill& targetBuffSkill) {
    const SkillSystem::SkillEffect* E = targetBuffSkill.buffSkillEffect.get();
    if (!E) return;
    const Stat P = DB_PlayerGameData::Ins().FinalStat(false);
    const float L = static_cast<float>(targetBuffSkill.skillLevel);
    const float v = E->skillValue;
    Stat& actual = targetBuffSkill.buffActualStat;

    for (const StatEffect& row : STAT_EFFECTS) {
        if (row.effect != E->skillEffect) continue;
        const float x = ByOperator(E->skillOperator, P.*row.field, v, L);
        actual.*row.field = row.negated ? -x : x;
    }
    SC_Hero* hero = scHero.get();
    if (E->skillEffect == SKILL_EFFECT::MAX_HP && hero &&
        targetBuffSkill.beforeSkillLevel < targetBuffSkill.skillLevel) {
        // The heal comes once per level, not at every activation.
        targetBuffSkill.beforeSkillLevel = targetBuffSkill.skillLevel;
        hero->finalStat.hp = hero->finalStat.hp + P.maxHP * v;
    }
    if (E->skillEffect == SKILL_EFFECT::HP_LOWER_DAMAGE_UP && hero && hero->finalStat.maxHP > 0) {
        const Stat& H = hero->finalStat;
        const float hpPercent = H.hp / H.maxHP * 100;
        const float bonus = (100 - hpPercent) * v * P.damage;
        actual.damage = static_cast<float>(TruncatedInt32(bonus));
    }
    for (const HitEffect& row : HIT_EFFECTS) {
        if (row.effect != E->skillEffect) continue;
        Character* target = targetBuffSkill.buffTarget.get();
        if (!target) continue;
        Stat blow;
        if (E->skillOperator == OPERATOR::PERCENT) blow.*row.field = P.damage * v;
        target->Hit(blow, ObjectBody::DIRECTION::LEFT, {0, 0}, nullptr, false);
    }
}

SC_BuffIcon* BattleMain::MakeBuffIcon() {
    engine::UIGrid* grid = grid_SkillIcon.get();
    if (!grid) return nullptr;  // no HUD: the buff runs without an icon
    engine::GameObject* made = scene().Instantiate(PREFAB_BUFF_ICON, &grid->gameObject());
    SC_BuffIcon* icon = made ? made->GetComponent<SC_BuffIcon>() : nullptr;
    if (made && !icon) {
        Report("BuffSkillActive", "\"" + std::string(PREFAB_BUFF_ICON) + "\" has no SC_BuffIcon");
        scene().Destroy(made);
    }
    grid->repositionNow = true;
    return icon;
}

engine::Task BattleMain::BuffSkillActive(std::shared_ptr<BuffSkill> targetBuffSkill) {
    BuffSkill& buff = *targetBuffSkill;
    const auto ended = [this, &targetBuffSkill] {
        const auto at = std::find(InGameBuffSkillList.begin(), InGameBuffSkillList.end(), targetBuffSkill);
        if (at != InGameBuffSkillList.end()) InGameBuffSkillList.erase(at);
    };
    if (!IsRunnable(buff.buffSkillType)) {
        // No lifecycle fits it: it ends before it adds anything.
        Report("BuffSkillActive", "buff " + std::to_string(buff.skill_ID) + " has the type " +
                                      std::to_string(static_cast<int32_t>(buff.buffSkillType)) +
                                      ", which no lifecycle runs; it ends at once");
        ended();
        co_await engine::NextFrame();
        co_return;
    }

    bool isBuffActive = true;
    engine::Ref<SC_BuffIcon> buffIcon;
    if (engine::UIGrid* grid = grid_SkillIcon.get()) grid->setEnabled(true);
    buff.skillUsageStatus = Status::CREATE;
    const auto showIcon = [&buffIcon, &targetBuffSkill] {
        if (SC_BuffIcon* icon = buffIcon.get()) icon->Init(targetBuffSkill);
    };
    const auto activate = [this, &buff, &showIcon] {
        BuffStatActvation(buff);
        showIcon();
    };

    while (isBuffActive) {
        if (!buffIcon) buffIcon = MakeBuffIcon();
        if (buff.buffSkillType == SKILL_EFFECT_TYPE::PASSIVE) {
            if (buff.skillRetentionType == SKILL_MAINTENANCE_TYPE::HP_PER_LESS) {
                showIcon();
                if (CasterAtOrBelow(buff)) activate();
            } else {
                activate();
            }
            co_await engine::WaitForSeconds(PASSIVE_BUFF_PERIOD);
        } else {
            activate();
            // The task is the buff's clock: it advances the retention on game
            // time and ends the buff in the same step, so no frame passes in
            // which a hit could renew a buff that is already over.
            while (true) {
                co_await engine::NextFrame();
                buff.retentionTimer = buff.retentionTimer + GControl::deltaTime();
                if (buff.skillRetentionType == SKILL_MAINTENANCE_TYPE::SEC &&
                    buff.retentionTimer >= buff.retentionValue) {
                    buff.retentionTimer = 0;
                    break;
                }
            }
        }

        buff.skillUsageStatus = Status::DELETE;
        BuffStatActvation(buff);
        if (buff.buffSkillType == SKILL_EFFECT_TYPE::BUFF) {
            isBuffActive = false;
        } else if (buff.buffSkillType == SKILL_EFFECT_TYPE::AURA) {
            showIcon();  // the cool-down
            co_await engine::WaitForSeconds(buff.skillCooltime);
            co_await engine::WaitForSeconds(buff.castingDelay);
        }
        buff.buffActualStat = Stat();
        buff.skillUsageStatus = Status::ACTIVE;
    }
    ended();
    co_await engine::NextFrame();
}
