#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/SC_Hero.h"
#include "characters/SkillBase.h"
#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

// The battle controller of one run.
class ChapterController;

class BattleMain : public engine::Component {
  public:
    std::vector<AcheiveItem> playingAcheiveItemList;  // picked up in the run
    // The skills learned in this run, in the order they were learned.
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> InGamelearnedSkillList;
    engine::Ref<SC_Hero> scHero;  // the run's hero
    engine::Ref<ChapterController> chapterController;

    // Learned in this run: the shield skill, read on every hit on the hero.
    bool learnSkill_Shiled = false;

    // The hero's shield points. The getter loads them from the checkpoint while they
    // are unset; the setter also writes them there, in whole points.
    float getHeroShieldPoint();
    void setHeroShieldPoint(float value);
    // Refreshes the hero's health and shield bars; until the bars exist it is counted.
    void ShowHpLable(bool isDamage);
    int32_t hpLabelRefreshes = 0;
    // A floating number at a point of the UI's world: the value, critical,
    // damage (or a heal) and instant kill. Until the pool of numbers exists
    // the requests are kept here, in order.
    void HP_Label_Controller(float x, float y, float z, int32_t value, bool isCritical, bool isDamage,
                             bool isInstantKill);
    struct HpLabelRequest {
        engine::Vec3 position;
        int32_t value = 0;
        bool isCritical = false, isDamage = false, isInstantKill = false;
    };
    std::vector<HpLabelRequest> hpLabelRequests;

    // The battle is active only during a run: losing focus then saves the checkpoint.
    void OnApplicationFocus(bool hasFocus) override;

    // The scene's controller, taken from the profile's link the first time.
    static BattleMain* Ins();

    // How a run is played; only NORMAL runs are continued from a checkpoint.
    enum class BATTLE_MODE : int32_t { NORMAL = 0, HARDCORE = 1, HELL = 2 };

  private:
    float heroShieldPoint_ = -1;  // -1: not loaded
};
