/*
 * Shows one skill's icon with a draining bar and a label, and removes the icon once its buff has
 * ended. Init copies status, type and timings from the skill and sets the look; LateUpdate then
 * refreshes the remaining time of timed effects. Removal does not depend on the displayed time: it
 * happens when the battle's list of running buffs no longer holds the skill.
 */
#include "run/SC_BuffIcon.h"

#include <algorithm>

#include "core/GControl.h"
#include "core/SaturatingInt.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "run/BattleMain.h"

static const auto kBuffIconData = engine::data::ComponentClass<SC_BuffIcon>("SC_BuffIcon")
                                      .field("Obj_BuffActive", &SC_BuffIcon::Obj_BuffActive)
                                      .field("spriteBuffIconBG", &SC_BuffIcon::spriteBuffIconBG)
                                      .field("spriteBuffIconFG", &SC_BuffIcon::spriteBuffIconFG)
                                      .field("progressBarBuffIcon", &SC_BuffIcon::progressBarBuffIcon)
                                      .field("labelBuffCount", &SC_BuffIcon::labelBuffCount);

namespace {

using Status = SkillSystem::SKILL_USAGE_STATUS;

constexpr engine::Color WHITE{1, 1, 1, 1};
constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1};  // the engine's one grey

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void Paint(const engine::Ref<engine::UISprite>& sprite, const BuffSkill& buff, engine::Color colour) {
    engine::UISprite* s = sprite.get();
    if (!s) return;
    s->atlas = buff.skillIconAtlas;
    s->spriteName = buff.skillIcon;
    s->color = colour;
}

// Both types show a countdown, but Init marks just BUFF icons for removal at the end.
bool IsTimed(SKILL_EFFECT_TYPE type) {
    return type == SKILL_EFFECT_TYPE::BUFF || type == SKILL_EFFECT_TYPE::AURA;
}

}  // namespace

// With a null buff the target is emptied and LateUpdate returns at once.
void SC_BuffIcon::Init(const std::shared_ptr<BuffSkill>& buff) {
    Show(Obj_BuffActive, false);
    // Switched back on because an earlier Init for a passive skill of level 1 may have hidden it.
    if (engine::UILabel* label = labelBuffCount.get()) label->gameObject().SetActive(true);
    targetBuffSkill = buff;
    if (!buff) return;
    // A copy taken now: LateUpdate tests this value, not the skill's current status.
    skillStatus = buff->skillUsageStatus;
    skillEffectType = buff->buffSkillType;
    buffCoolDownTimer = 0;
    buffCastingDelayTimer = 0;
    buffCoolDown = buff->skillCooltime;
    buffCastingDelay = buff->castingDelay;

    const bool active = skillStatus == Status::CREATE || skillStatus == Status::ACTIVE;
    // Background and foreground carry the same picture in opposite shades: while the skill is
    // active the front is white over grey, otherwise grey over white.
    Paint(spriteBuffIconBG, *buff, active ? GREY : WHITE);
    Paint(spriteBuffIconFG, *buff, active ? WHITE : GREY);
    if (active && IsTimed(skillEffectType)) Show(Obj_BuffActive, true);

    if (skillEffectType == SKILL_EFFECT_TYPE::PASSIVE) {
        engine::UILabel* label = labelBuffCount.get();
        // A passive skill shows its level in the label, but level 1 is left out: level 3 reads
        // "3", level 1 shows no label.
        if (label && buff->skillLevel == 1) {
            label->gameObject().SetActive(false);
        } else if (label) {
            sb = std::to_string(buff->skillLevel);
            label->text = sb;
        }
    }
    if (skillEffectType == SKILL_EFFECT_TYPE::BUFF) retentionTimeEndDestroy = true;
}

void SC_BuffIcon::LateUpdate() {
    if (!targetBuffSkill) return;
    if (IsTimed(skillEffectType)) {
        // In this status the icon counts the cooldown itself, from 0 up towards buffCoolDown. In
        // any other status the skill's own retention timer is read, and the icon advances nothing.
        if (skillStatus == Status::DELETE) {
            buffCoolDownTimer = buffCoolDownTimer + GControl::deltaTime();
            ShowTimeLeft(buffCoolDown, buffCoolDownTimer);
        } else {
            ShowTimeLeft(targetBuffSkill->retentionValue, targetBuffSkill->retentionTimer);
        }
    }
    if (retentionTimeEndDestroy && !IsBuffRunning()) {
        // The parent grid is flagged to lay itself out again, so the remaining icons can close the
        // gap this one leaves.
        if (engine::GameObject* parent = gameObject().parent())
            if (engine::UIGrid* grid = parent->GetComponent<engine::UIGrid>()) grid->repositionNow = true;
        scene().Destroy(&gameObject());
    }
}

void SC_BuffIcon::ShowTimeLeft(float total, float spent) {
    // With 10 seconds in total and 4 spent the bar stands at 0.6. A total of 0 or less gives an
    // empty bar and avoids the division.
    if (engine::UIProgressBar* bar = progressBarBuffIcon.get())
        bar->setValue(total > 0 ? 1 - spent / total : 0.0f);
    if (engine::UILabel* label = labelBuffCount.get()) {
        // The fraction is cut off and one is added, so a running second counts as a full one: 10
        // total and 3.5 spent leave 6.5, shown as "7s".
        sb = std::to_string(SaturatingSum(TruncatedInt32(total - spent), 1)) + "s";
        label->text = sb;
    }
}

bool SC_BuffIcon::IsBuffRunning() const {
    const BattleMain* battle = BattleMain::Ins();
    // Without a battle no buff counts as running, so a BUFF icon is removed at its next
    // LateUpdate.
    if (!battle) return false;
    const auto& running = battle->InGameBuffSkillList;
    // Compares pointers, not contents: another object with the same skill data does not keep this
    // icon alive.
    return std::find(running.begin(), running.end(), targetBuffSkill) != running.end();
}
