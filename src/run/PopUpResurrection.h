#pragma once
// The offer of one more life to a defeated hero, opened by the hero's death
// check. It counts down five seconds of game time (the game runs on behind
// it) and offers two of three ways back: gems after a confirmation, a
// resurrection kit at once, or a free revival for a rewarded video while the
// server clock is connected and free revivals are left. The first press
// freezes the number for the rest of the showing; the decline button ends the
// run at once, so a player who cannot or will not pay is never left waiting on
// a dead hero. Untouched, the run ends one second after 0 shows.
//
// The run's result closes the offer, and a death after the result opens none:
// a revival that arrives after that (a late video payout, a gem confirmation
// answered late) revives nothing and takes nothing.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
}  // namespace engine

class PopUpResurrection : public engine::Component {
  public:
    // How the hero was revived; SC_Hero::Revive tells a popup revival from the skill's.
    static constexpr int32_t RESURRECTION_TYPE_GEM = 0;
    static constexpr int32_t RESURRECTION_TYPE_KIT = 1;
    static constexpr int32_t RESURRECTION_TYPE_FREE = 2;
    static constexpr int32_t RESURRECTION_TYPE_SKILL = 3;

    static constexpr float NETWORK_MESSAGE_SECONDS = 3;

    // ---- Scene references (by node name) --------------------------------------------
    engine::Ref<engine::GameObject> Obj_Resurrection_Cash;  // the gem button
    engine::Ref<engine::GameObject> Obj_Resurrection_Kit;
    engine::Ref<engine::GameObject> Obj_Resurrection_Free;  // the rewarded-video button
    engine::Ref<engine::UILabel> Label_Resurrection, Label_Resurrection_Shadow;
    engine::Ref<engine::UILabel> Label_Resurrection_Timer;
    engine::Ref<engine::UILabel> Label_Resurrection_Gem_Price, Label_Resurrection_Gem_Price_Shadow;
    engine::Ref<engine::UILabel> Label_Consumer_Resurrection_Kit, Label_Consumer_Resurrection_Kit_Shadow;
    engine::Ref<engine::UILabel> Label_Resurrection_Free, Label_Resurrection_Free_Shadow;
    engine::Ref<engine::UILabel> Label_Resurrection_Cancel;  // the decline button's caption
    engine::Ref<engine::UIGrid> btnGrid;  // the shown buttons; its reposition flag lays them out again

    bool isPressResurrecion = false;  // a press is being handled; others are ignored meanwhile
    bool isPress = false;             // a button was pressed in this showing: the number stays
    std::string sb;                   // the price captions' scratch

    int32_t shownCount = 0;  // openings since the scene began

    // Opens the offer, unless the run's result has opened.
    void Show();
    // The captions, from the texts of the current language.
    void LC();
    // The three buttons, each with its own type.
    void PressResurrection(int _ressurectionType);
    // The gem confirmation's two answers.
    void ResurrectionOK();
    void ResurrectionCancle();
    // Revives the hero with the type and closes; a free revival uses up one of
    // the player's free revivals first. Nothing once the offer is closed or the
    // run's result has opened.
    void Resurrection(int32_t resurrectionType);
    // Ends the run as lost and closes: the end of the countdown and the decline button.
    void Exit();
    // The countdown: 5 … 0 a second of game time apart, then Exit.
    engine::Task ResurrectionTimer();

    // The countdown stops with the offer, and a gem question still open goes with it.
    void OnDisable() override;

  private:
    void ShowButton(const engine::Ref<engine::GameObject>& button, bool shown);
    bool Offered() const;
    void CancelOpenGemQuestion();
    engine::TaskHandle countdown_;
    engine::TaskHandle adTask_;  // the rewarded video asked for by the free button
};
