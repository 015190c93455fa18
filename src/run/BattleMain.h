#pragma once

#include <array>
#include <cstdint>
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

// The battle controller of one run.
class ChapterController;
class DamageLebel;
class PopUp_PlayingSkill;
class SC_MiniMap;
class SC_SpriteRenderer_Animation;
namespace engine {
class GameObject;
class Transform;
class UILabel;
class VirtualCamera;
}  // namespace engine

class BattleMain : public engine::Component {
  public:
    std::vector<AcheiveItem> playingAcheiveItemList;  // picked up in the run
    // The skills learned in this run, in the order they were learned.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGamelearnedSkillList;
    engine::Ref<SC_Hero> scHero;  // the run's hero
    engine::Ref<ChapterController> chapterController;

    // Learned in this run: the shield skill, read on every hit on the hero.
    bool learnSkill_Shiled = false;

    // What the rooms and the chain use.
    engine::Ref<SC_MiniMap> chapterMiniMap;
    engine::Ref<PopUp_PlayingSkill> popupPlayingSkill;
    engine::Ref<engine::VirtualCamera> lensrigVirtualCamera;  // follows the hero inside the chain's shape
    engine::Ref<engine::GameObject> Obj_BossHpBar;
    engine::Ref<engine::UILabel> Label_RemainingEnemyCount;
    std::vector<std::shared_ptr<BuffSkill>> InGameBuffSkillList;  // the buffs running
    int32_t scheroMaxShieldPoint = 0;                             // the hero's full shield
    bool learnSkill_Drain = false;                                // a kill heals the hero
    int32_t stageHitCount = 0;                                    // hits taken in the room being fought
    // The boss bar of a leader's stats; until the bar exists it is counted.
    void ShowBossHpLabel(const Stat& targetStat, bool isDamage);
    int32_t bossHpLabelRefreshes = 0;
    // Ends the run (the last room cleared, or the hero lost); until the result
    // popup exists it is counted.
    void GameOver();
    int32_t gameOverRequests = 0;
    // The run checkpoint: a room's first clear and every focus loss.
    void GameDataTempSave();

    // The hero's shield points. The getter loads them from the checkpoint while they
    // are unset; the setter also writes them there, in whole points.
    float getHeroShieldPoint();
    void setHeroShieldPoint(float value);
    // Refreshes the hero's health and shield bars; until the bars exist it is counted.
    void ShowHpLable(bool isDamage);
    int32_t hpLabelRefreshes = 0;
    // The battle is active only during a run: losing focus then saves the checkpoint.
    void OnApplicationFocus(bool hasFocus) override;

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

    void Awake() override;

    // The scene's controller, taken from the profile's link the first time.
    static BattleMain* Ins();

    // How a run is played; only NORMAL runs are continued from a checkpoint.
    enum class BATTLE_MODE : int32_t { NORMAL = 0, HARDCORE = 1, HELL = 2 };

  private:
    float heroShieldPoint_ = -1;  // -1: not loaded
};
