#pragma once
// The battle controller: the one scene component that holds the run in
// progress. It starts a run fresh or restores it from the checkpoint kept in
// the profile, resets the run state, hands a finished run to the result popup
// once, collects the loot, keeps the hero's HP and shield labels and the boss
// bar, owns the pools of floating numbers and hit effects, writes and re-reads
// the checkpoint as the application loses and regains focus, and answers the
// back key in a run with the exit dialog.
//
// It lives for the whole application in the one scene, but its object is
// active only while a run is shown: it switches itself off while the profile
// is not loaded (the scene's start), BattleStart switches it on and BattleEnd
// off again. Its step-wise tasks (buffs, shake) belong to the run and all stop
// at a reset and at the end of a run.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "characters/BuffSkill.h"
#include "characters/ObjectBody.h"
#include "characters/SC_Hero.h"
#include "characters/SkillBase.h"
#include "characters/Stat.h"
#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

class ChapterController;
class DamageLebel;
class PopUpPlayingRouletteRobot;
class PopUp_PlayingSkill;
class SC_BuffIcon;
class SC_MiniMap;
class SC_SpriteRenderer_Animation;
namespace engine {
class CameraNoise;
class GameObject;
class Transform;
class UIGrid;
class UILabel;
class UIProgressBar;
class VirtualCamera;
}  // namespace engine

class BattleMain : public engine::Component {
  public:
    // How a run is played; only NORMAL runs are continued from a checkpoint.
    enum class BATTLE_MODE : int32_t { NORMAL = 0, HARDCORE = 1, HELL = 2 };
    enum class BATTLE_PAUSE_TYPE : int32_t { HIT = 0, ATTACK = 1, SKILL = 2 };

    // ---- Scene references (set in the scene) ----------------------------------------
    engine::Ref<ChapterController> chapterController;
    engine::Ref<SC_MiniMap> chapterMiniMap;
    engine::Ref<PopUp_PlayingSkill> popupPlayingSkill;
    engine::Ref<PopUpPlayingRouletteRobot> popUpPlayingRoulette;
    engine::Ref<SC_Hero> scHero;                              // the run's hero
    engine::Ref<engine::VirtualCamera> lensrigVirtualCamera;  // follows the hero inside the chain's shape
    engine::Ref<engine::UIGrid> grid_SkillIcon;               // one icon per running buff
    // The HUD.
    engine::Ref<engine::UILabel> Label_Hero_Level;
    engine::Ref<engine::UIProgressBar> progressBarHeroShieldPoint;
    engine::Ref<engine::UIProgressBar> progressBarHeroHP;
    engine::Ref<engine::UILabel> Label_HeroHP;
    engine::Ref<engine::UIProgressBar> progressBarHeroEXP;
    engine::Ref<engine::UILabel> Label_HeroEXP;
    engine::Ref<engine::UILabel> Label_InGame_Looting_Gold;
    engine::Ref<engine::GameObject> Obj_BossHpBar;  // shown by a boss room
    engine::Ref<engine::UIProgressBar> progressBarBossHP;
    engine::Ref<engine::UILabel> Label_BossHP;
    engine::Ref<engine::UILabel> Label_RemainingEnemyCount;

    // ---- Run state --------------------------------------------------------------------
    // The skills learned in this run, in the order they were learned.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGamelearnedSkillList;
    std::vector<std::shared_ptr<BuffSkill>> InGameBuffSkillList;  // the buffs running
    int32_t scheroMaxShieldPoint = 0;                             // the hero's full shield
    std::vector<AcheiveItem> playingAcheiveItemList;              // the loot: one entry per item code
    Stat passiveSkillStat;                                        // sum of the passive-skill bonuses
    Stat buffSkillStat;                                           // sum of the running buffs' stats
    bool learnSkill_Shiled = false;  // the shield skill: read on every hit on the hero
    bool learnSkill_Drain = false;   // a kill heals the hero
    bool learnSkill_InstantKill = false;
    float learnSkillRangedObjectSpeed = 1;  // enemies' ranged objects and fire traps
    bool learnSkill_Explosion = false;
    bool learnSkillPatienceAttackSpeed = false;
    bool learnSkillPatienceMoveSpeed = false;
    int32_t stageHitCount = 0;  // hits taken in the room being fought

    // ---- Starting, resetting and ending a run -----------------------------------------
    // The scene's controller, taken from the profile's link while it has none.
    static BattleMain* Ins();

    // Starts (or, for a NORMAL isLoad, restores) a run and lays the chain out
    // from the stage: STAGE_ORDER, or 0 for HARDCORE and HELL. A restore whose
    // stored stage lies outside the chapter is corrupt: the checkpoint is kept
    // under backup keys, reported, and the run starts fresh at 0. False when the
    // chain could not be laid out (a missing or broken room template, already
    // logged): the controller is switched off again and the run does not start.
    bool BattleStart(bool isLoad, int32_t STAGE_ORDER, BATTLE_MODE _battleMode);
    // Empties the run state: the hero set up anew, every task stopped, the
    // loot, skills, buffs, their stats and icons and every learned-skill flag
    // cleared, the equipment buffs started.
    void Reset();
    // A fresh start: Reset, a whole fresh checkpoint, the opening popup, the
    // run flag.
    void DoResetFirstStart();
    // Ends the run once: the tasks stop and the result popup opens with the
    // loot; later calls in the same run do nothing.
    void GameOver();
    void BattleEnd();  // switches the controller off; the return to the lobby is elsewhere
    // Adds a pickup to the loot, merged by item code alone (the kind is not compared).
    void InGameGetDropItem(const AcheiveItem& targetDropAcheiveItem);
    // The run checkpoint: a room's first clear and every focus loss; read back at
    // a continued start and every focus regain.
    void GameDataTempSave();
    void GameDataTempLoad();

    // ---- Skills ------------------------------------------------------------------------
    // Learns (addSkillLevel: one level more, appended) or re-applies a skill,
    // rebuilds the hero's stats, saves the checkpoint and refreshes the HP label.
    // With isRecovery the skill is applied once more on top and never listed,
    // so its heal happens once.
    void InGameSkillLearn(const std::shared_ptr<SkillSystem::SkillBase>& targetSkill, bool addSkillLevel,
                          bool isRecovery);
    // One passive skill's effect: a bonus into passiveSkillStat, a flag, a
    // heal, the shield, the resurrection or a buff started once.
    void SkillApplication(SkillSystem::SkillBase& targetSkill);
    // The hero's stats from the profile's final stats, the passive bonuses and
    // the buffs; the current HP survives.
    void BattleStatManager();
    // The bracelet's and necklace's buffs, by the hero's equipment bonuses; the
    // hero is their caster, whose HP ratio the low-HP buffs read.
    void EuiqpmentPassiveSkill();
    static float InGameNextLevelExp(int32_t nowLevel) { return 10.0f * static_cast<float>(nowLevel); }

    // ---- Buffs -----------------------------------------------------------------------
    // The lifecycle of one running buff, started as a task of the controller:
    // a PASSIVE buff is re-evaluated every second for the rest of the run; a
    // BUFF is active until its SEC retention runs out and then ends; an AURA is
    // active for its retention, then off for its cool-down and casting delay,
    // and on again. The task advances the buff's retentionTimer on game time;
    // a hit that renews a patience buff sets it back to 0. A buff of any other
    // type ends at once without effect (logged).
    engine::Task BuffSkillActive(std::shared_ptr<BuffSkill> targetBuffSkill);
    // Adds the buff's stats (status CREATE or ACTIVE, computed afresh) or takes
    // them back (DELETE) and rebuilds the hero's stats.
    void BuffStatActvation(BuffSkill& targetBuffSkill);
    // Writes the buff's stats into its buffActualStat by its effect, from the
    // profile's final stats and the buff's level; the elemental hit effects
    // strike the buff's target instead.
    void BuffActive(BuffSkill& targetBuffSkill);
    bool ISBuffSkillContains(int32_t skillID) const;
    // The last running buff with the id in list order, or null.
    std::shared_ptr<BuffSkill> GetUsingBuffSkill(int32_t skillID) const;

    // ---- The hero's shield --------------------------------------------------------------
    // The getter loads the points from the checkpoint while they are unset; the
    // setter also writes them there, in whole points.
    float getHeroShieldPoint();
    void setHeroShieldPoint(float value);

    // ---- HUD -----------------------------------------------------------------------------
    // With isDamage the hit is counted for the room and renews (or starts)
    // the learned patience buffs. Then the hero's HP bar (or, while a learned
    // shield holds points, the shield bar) and label: "450 / 600", or
    // " (450 / 600)  (120 / 120) " with a shield.
    void ShowHpLable(bool isDamage);
    // The boss bar and label of a leader's stats: "hp / maxHP".
    void ShowBossHpLabel(const Stat& targetStat, bool isDamage);

    // Floating numbers and hit effects come from two fixed pools made when the
    // controller wakes, so combat makes no objects for them. Each show takes the
    // next slot in turn, even one that is still showing.
    static constexpr int32_t POOL_SIZE = 50;
    engine::Ref<engine::GameObject> OBJ_PANEL_DAMAGE;  // parent of the numbers
    engine::Ref<engine::GameObject> PANEL_EFFECT;      // parent of the hit effects and other effects
    std::array<engine::Ref<DamageLebel>, POOL_SIZE> ARRAY_DAMAGE_LABEL;
    int32_t hpLabelCount = 0;
    std::array<engine::Ref<SC_SpriteRenderer_Animation>, POOL_SIZE> ARRAY_HIT_EFFECT;
    int32_t hitEffectCount = 0;

    // Shows the next pooled number at a point of the UI camera's world space:
    // the value, critical, damage (or a heal) and instant kill. The fighters
    // give the point as its three coordinates.
    void HP_Label_Controller(engine::Vec3 targetPos, int32_t hpValue, bool isCritical, bool isDamage,
                             bool isInstantKill);
    void HP_Label_Controller(float x, float y, float z, int32_t value, bool isCritical, bool isDamage,
                             bool isInstantKill) {
        HP_Label_Controller(engine::Vec3{x, y, z}, value, isCritical, isDamage, isInstantKill);
    }
    // Shows the next pooled hit effect on the target, facing the direction.
    void Hit_Effect_Contoroller(engine::Transform* targetTrs, ObjectBody::DIRECTION _characterDirection);

    // ---- Combat feedback -------------------------------------------------------------
    // The rig's noise at `intensity` for `time` game seconds, then still again
    // (also when the run's end stops the shake early).
    void ShakeCamera(float intensity, float time);
    // The hit-stop, on real time. ATTACK: a shake of 2 for 0.1 s, then after
    // 0.3 s the hit slow motion for battlePauseTimer seconds, then full speed.
    // HIT and SKILL change nothing. Nothing in the run calls it.
    void BattlePause(BATTLE_PAUSE_TYPE battlePauseType, float battlePauseTimer);
    static constexpr float HIT_STOP_SHAKE_INTENSITY = 2;
    static constexpr float HIT_STOP_SHAKE_SECONDS = 0.1f;
    static constexpr float HIT_STOP_DELAY_SECONDS = 0.3f;  // real seconds before the slow motion

    // ---- Lifecycle -------------------------------------------------------------------
    void Awake() override;
    // Off at once while the profile is not loaded; else takes the camera's shake.
    void OnEnable() override;
    // The back key, after every other update: the exit dialog unless one is open.
    void LateUpdate() override;
    void OnApplicationFocus(bool hasFocus) override;

    engine::Ref<engine::CameraNoise> cameraNoise;  // the rig's shake, taken when switched on
    bool isGameOver() const { return isGameOver_; }

  private:
    // A buff by id: a clone of its definition at level 1, adjusted by the
    // caller before it is listed, then its task started. Null (and logged)
    // when no definition has the id.
    std::shared_ptr<BuffSkill> StartBuffSkill(int32_t skillID,
                                              const std::function<void(BuffSkill&)>& adjust = {});
    // Only while no running buff has the id.
    void StartBuffSkillOnce(int32_t skillID);
    // Starts the patience buff, or renews the running one's retention.
    void RenewPatienceBuff(int32_t skillID);
    // A hit on the hero: counted for the room, and the patience buffs.
    void CountHeroHit();
    // A new buff icon under the buff grid; null without the grid or the template.
    SC_BuffIcon* MakeBuffIcon();
    // The passive bonuses and the flags the passive skills set, back to a run's start.
    void ClearPassiveEffects();
    engine::Task ShakeCameraTask(float intensity, float time);
    engine::Task BattlePauseTask(BATTLE_PAUSE_TYPE battlePauseType, float battlePauseTimer);
    // A continued NORMAL run: the checkpoint read back, its skills applied again.
    void RestoreRun();
    // A stored stage the chapter has a room for; a corrupt one is kept aside and reported.
    bool IsStoredStageValid(int32_t stage);
    void WriteFreshCheckpoint();

    float heroShieldPoint_ = -1;  // -1: not loaded
    bool isGameOver_ = false;     // the result of this run has been asked for
};
