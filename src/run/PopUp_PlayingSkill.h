#pragma once
// The in-run skill choice: the blessing at a fresh run's start and the
// level-up choice at a room start. It pauses the game, deals up to three
// cards of distinct passive skills (each a short reel of icons that comes to
// rest on its skill) and closes when a card is pressed; closing destroys the
// cards and resumes the game.
//
// It is modal for the interface: a full-screen touch catcher of its own lies
// under the cards, so no touch area of the play screen (the pause button)
// takes a touch while a choice is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/SkillBase.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

class BattleMain;
class SC_Skill_Upgrade;
namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class PopUp_PlayingSkill : public engine::Component {
  public:
    // Only BLESSING and LEVEL_UP are ever asked for; both deal the same cards.
    enum class PlayingSkillType : int32_t { BLESSING = 0, LEVEL_UP = 1, ANGEL = 2, DEVIL = 3 };

    static constexpr int32_t SHOWING_COUNT = 3;            // cards of a choice
    static constexpr int32_t SELECT_SKILL_MAX_COUNT = 10;  // reel elements of a card
    static constexpr float CARD_INTERVAL = 0.1f;           // real seconds between cards

    // ---- Scene references (by node name) --------------------------------------------
    std::vector<engine::Ref<engine::UILabel>> Label_PopUp_PalyingSkill_Title;  // the title and its shadow
    engine::Ref<engine::UILabel> Label_Popup_PlayingSkill_NewSkill;            // the sub-title
    engine::data::TemplateRef Prefab_SkillUpgrade;                             // the card
    engine::Ref<engine::UIGrid> GridSort;           // outer layout, back at the origin on every show
    engine::Ref<engine::UIGrid> GridSkills;         // the cards' parent
    engine::Ref<engine::GameObject> Obj_Devil_Btn;  // hidden on every show
    engine::Ref<engine::UILabel> Label_Tips;        // emptied on every show

    // ---- The current showing ---------------------------------------------------------
    std::vector<engine::Ref<SC_Skill_Upgrade>> skillUpgradeList;           // index = card number
    std::string sb;                                                        // the title being built
    std::vector<std::shared_ptr<SkillSystem::SkillBase>> selectSkillList;  // the candidates
    // The choice the popup was last opened with.
    PlayingSkillType shownType = PlayingSkillType::BLESSING;
    int32_t shownLevel = 0;

    // Opens the choice; `inGameLevel` is the hero's level and only feeds the
    // title. Pauses only from PLAY (another pause in force stays as it is).
    // False when nothing opened: the choice is already open, or no skill is
    // left to offer (then nothing is paused either), so the caller keeps
    // whatever it would have spent on it. With fewer than three candidates
    // there are as many cards as candidates.
    bool Show(PlayingSkillType skilType, int32_t inGameLevel);
    // Closes the choice (the deactivation resumes the game).
    void Dismiss();
    void Devil_Cancle();
    void Devil_Ok() {}
    void CreateSkillLet() {}
    // Types a random tip into Label_Tips, one character every 0.033 real
    // seconds (a space without a wait). Nothing starts it.
    engine::Task GameTipSetting();

    BattleMain* BM();

    // Stops the card task, destroys the cards and resumes play, whatever the
    // time status was.
    void OnDisable() override;

  private:
    // Draws `count` distinct candidates with the general random source and
    // deals their cards 0.1 real seconds apart.
    engine::Task ShowLevelUpPlayingSkill(std::vector<std::shared_ptr<SkillSystem::SkillBase>> list,
                                         PlayingSkillType type, int32_t count);

    bool isThisBM = false;
    engine::Ref<BattleMain> _bm;
};
