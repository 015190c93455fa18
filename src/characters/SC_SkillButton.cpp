/*
 * Runs a skill button's cooldown, visibility and press. ButtonUpdate settles this frame's cooldown
 * in actioveSillCoolDown, matches the button to the hero's running skill, then advances
 * coolDownTimer and draws both. Click compares the same two numbers, so it judges readiness by the
 * latest update. The timer counts up to the cooldown instead of down to 0, and a press takes the
 * cooldown off it.
 */
#include "characters/SC_SkillButton.h"

#include <algorithm>

#include "catalogue/DB_Skill.h"
#include "characters/SC_Hero.h"
#include "core/GControl.h"
#include "engine/GameObject.h"
#include "engine/TextFormat.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "platform/QVManagerSound.h"
#include "run/BattleMain.h"

namespace {

using Skill = SkillSystem::ActiveSkillSkills;
using SOUND = QVManagerSound::SOUND_ID;

// The hero skills a button can start.
const engine::data::EnumType<Skill> kHeroSkillNames(
    "ActiveSkillSkills",
    {{"None", Skill::None},
     {"HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01", Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01},
     {"HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02", Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02},
     {"HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03", Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03},
     {"HERO_ARMING_SWORD_SKILL_JUMP", Skill::HERO_ARMING_SWORD_SKILL_JUMP},
     {"HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER", Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER},
     {"HERO_ARMING_SWORD_SKILL_GROUND_HIT", Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT},
     {"HERO_ARMING_SWORD_SKILL_SWORD_WAVE", Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE},
     {"HERO_ARMING_SWORD_SKILL_DASH", Skill::HERO_ARMING_SWORD_SKILL_DASH}});

const auto kSkillButtonData =
    SC_ButtonFields<SC_SkillButton>("SC_SkillButton")
        .field("activeSkillSkills", &SC_SkillButton::activeSkillSkills)
        .field("coolDownDuration", &SC_SkillButton::coolDownDuration)
        .field("progressBarSkillColltime", &SC_SkillButton::progressBarSkillColltime)
        .field("Label_CoolDown", &SC_SkillButton::Label_CoolDown);

// Hidden while no combo step or upper attack asks for them.
bool HiddenByDefault(Skill s) {
    return s == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02 ||
           s == Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03 ||
           s == Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT;
}

// One step of the visibility table: while the hero runs `running`, `shown`
// shows and the two `hidden` hide; every other button stays as it is.
struct ComboStep {
    Skill running;
    Skill shown;
    // Both slots are compared, so a step that hides one button repeats its skill.
    Skill hidden[2];
};
// The third base attack has no row: while it runs the buttons fall back to Show_Automatic, which
// brings the first one back.
constexpr ComboStep COMBO_STEPS[] = {
    {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
     Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02,
     {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03}},
    {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02,
     Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03,
     {Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02}},
    {Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER,
     Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
     {Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER, Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER}},
};

// One sound per weapon from `first` on; a hero without a weapon has none.
void PlayWeaponSound(SOUND first, WEAPON_TYPE weapon) {
    // The weapon's value is the offset from first, so the sound ids must follow the order of
    // WEAPON_TYPE. Outside this range the sum could name an unrelated sound.
    if (weapon < WEAPON_TYPE::RAPIER || weapon > WEAPON_TYPE::PIKE) return;
    QVManagerSound::Ins().PlaySound(
        static_cast<SOUND>(static_cast<int32_t>(first) + static_cast<int32_t>(weapon)));
}

}  // namespace

void SC_SkillButton::Start() {
    SC_Button::Start();
    // Without a record the icons stay as they are and Click refuses each press.
    activeSkill = DB_Skill::getActiveSkill(activeSkillSkills);
    if (activeSkill) {
        for (const engine::Ref<engine::UISprite>& icon : {iconSpriteBG, iconSpriteFG}) {
            if (!icon) continue;
            icon->atlas = activeSkill->skillIconAtlas;
            icon->spriteName = activeSkill->skillIcon;
        }
        coolDownTimer = coolDownDuration;
        // A press in the first frame, before the first update, spends the cooldown too.
        actioveSillCoolDown = coolDownDuration;
    }
    if (Label_CoolDown) Label_CoolDown->text.clear();
}

void SC_SkillButton::ButtonUpdate() {
    BattleMain* battle = getBattleMain();
    const SC_Hero* hero = battle ? battle->scHero.get() : nullptr;

    // Started afresh from the setting in each update, so the dash's reduction does not pile up. A
    // 5 s cooldown with a reduction of 0.2 becomes 4 s; a reduction of 1 or more gives 0 instead
    // of a negative time.
    actioveSillCoolDown = coolDownDuration;
    if (hero && activeSkillSkills == Skill::HERO_ARMING_SWORD_SKILL_DASH) {
        const float reduce = hero->finalStat.addRollingCooltimeReduce;
        if (reduce > 0) actioveSillCoolDown = actioveSillCoolDown * std::max(1.0f - reduce, 0.0f);
    }

    // Without a hero the button keeps its present visibility.
    if (hero) {
        const ComboStep* step = nullptr;
        for (const ComboStep& s : COMBO_STEPS)
            if (s.running == hero->state) step = &s;
        if (!step) {
            Show_Automatic();
        } else if (activeSkillSkills == step->shown) {
            Show_Manual(true);
        } else if (activeSkillSkills == step->hidden[0] || activeSkillSkills == step->hidden[1]) {
            Show_Manual(false);
        }
    }

    if (coolDownTimer < 0) coolDownTimer = 0;
    // The last step may pass the cooldown by part of a frame, and the timer then stops there.
    if (coolDownTimer < actioveSillCoolDown) coolDownTimer = coolDownTimer + GControl::deltaTime();

    // Keeps a zero cooldown out of the division below; the bar and label are then left alone. With
    // a cooldown of 2 s and the timer at 0.5, the bar gets 0.25 and the label shows 1.5s.
    if (actioveSillCoolDown > 0) {
        if (progressBarSkillColltime) progressBarSkillColltime->setValue(coolDownTimer / actioveSillCoolDown);
        if (Label_CoolDown) {
            if (coolDownTimer >= actioveSillCoolDown)
                Label_CoolDown->text.clear();
            else
                Label_CoolDown->text = engine::Format("[b]{0:f1}s", actioveSillCoolDown - coolDownTimer);
        }
    }
}

void SC_SkillButton::Click() {
    // Show_Manual turns a hidden button's collider off, so this also turns down presses on it.
    if (!boxCollider2D || !boxCollider2D->enabled() || !activeSkill) return;
    if (actioveSillCoolDown > coolDownTimer) return;
    BattleMain* battle = getBattleMain();
    SC_Hero* hero = battle ? battle->scHero.get() : nullptr;
    if (hero) {
        const WEAPON_TYPE weapon = hero->getWeaponType();
        // The sound starts before the hero is asked, so it plays even when the skill is refused.
        if (activeSkillSkills == Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE)
            PlayWeaponSound(SOUND::BATTLE_WEAPON_RAPIER_SWORDWAVE, weapon);
        else if (activeSkillSkills == Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT)
            PlayWeaponSound(SOUND::BATTLE_WEAPON_RAPIER_GROUND_ATTACK, weapon);
        hero->UseActiveSkill(activeSkillSkills, nullptr);
    }
    // Subtracting instead of zeroing keeps the overshoot: a timer at 2.01 with a cooldown of 2
    // starts again at 0.01.
    coolDownTimer = coolDownTimer - actioveSillCoolDown;
}

void SC_SkillButton::Show_Manual(bool visible) {
    gameObject().SetActive(visible);
    // The collider is switched too because Click checks it and not whether the object is active.
    if (boxCollider2D) boxCollider2D->setEnabled(visible);
}

void SC_SkillButton::Show_Automatic() {
    Show_Manual(!HiddenByDefault(activeSkillSkills));
}
