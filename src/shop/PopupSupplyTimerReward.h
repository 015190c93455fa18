#pragma once
// The lobby's idle supply popup: what the supply talent has piled up since the
// supply time (coins and upgrade scrolls, as reward cells), the time counted up
// to its 72-hour cap, and the two claims, plain or times 1.5 after a rewarded
// video, both carried out by the server client. The claims open once a whole
// hour has passed; until then the ad button counts down to that moment.
//
// The preview is the claim's own computation (SupplyReward) at the current time:
// it replays the supply streams from their stored counts into the profile's
// working counters and stores nothing, so every preview shows the same draws
// and a claim with times 1 grants exactly what it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/data/TemplateRef.h"

class SCGlobal;
class SC_EtcItem;
namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class PopupSupplyTimerReward : public engine::Component {
  public:
    using Labels = std::vector<engine::Ref<engine::UILabel>>;

    engine::Ref<SCGlobal> scGlobal;  // taken in Show
    // Every text of the popup goes to each label of its pair.
    Labels Label_Supply_Time_Reward_Title;
    Labels Label_Supply_Time_Reward_Timer;
    Labels Label_Button_Supply_Time_Ads_Reward_Get;  // carries the countdown while the claim is closed
    Labels Label_Button_Supply_Time_Reward_Get;
    Labels Label_Button_Supply_Time_Reward_Coin;  // coins per minute
    Labels Label_Button_Supply_Time_Reward_Scroll;
    engine::Ref<engine::UIGrid> Grid_AcheivementItemList;  // the reward cells
    engine::Ref<engine::UISprite> Sprite_Button_BG;        // white while the claim is open, else gray
    engine::Ref<engine::GameObject> Obj_Ads_Icon;          // shown while the claim is open
    engine::Ref<engine::UIGrid> Grid_Button;
    engine::data::TemplateRef etcItme;  // the cell template, loaded at the first need
    // The reward cells, made under Grid_AcheivementItemList in this order.
    engine::Ref<SC_EtcItem> scEtcItemCoin, scEtcItemScrollWeapon, scEtcItemScrollArmor, scEtcItemScrollRing,
        scEtcItemScrollHelmet, scEtcItemScrollBracelet, scEtcItemScrollNecklace, scEtcItemScrollSubWeapon;
    std::string sb;  // scratch text

    int64_t supplyTime = 0;        // seconds since the supply time, at most 72 hours
    int32_t supplyHour = 0;        // its whole hours: the claims are open while it is not 0
    int32_t supplyBeforeMin = -1;  // the minute of the last refresh; kept while closed
    int32_t supplyMin = 0;
    int32_t supplySec = 0;
    bool isPressGet = false;  // a claim is under way: the presses and the per-frame refresh wait
    int32_t initCount = 0;    // how often the popup was rebuilt

    // Opens the popup; a supply talent whose supply time never started starts it now.
    void Show();
    // Releases the presses and rebuilds the texts and the reward cells.
    void Init();
    // The coin preview.
    int32_t GetCoin();
    // The scroll preview into the scroll cells; none at supply level 0 (bGet has no effect).
    void GetScroll(bool bGet);
    void LC();
    // Unless a claim is under way: the title and the timer.
    void Update() override;
    // The time since the supply time and the claim buttons' state; the timer text.
    // Rebuilds the popup when the minute changed since the last call.
    std::string SupplyTimer();

    // The claims. With the claim open, no claim under way and the server clock not
    // disconnected (else NETWORK_ERROR_RETRY for 3 s), the plain one asks the
    // server client for times 1 and the ad one shows the rewarded video of the
    // supply, whose reward asks for times 1.5.
    void Press_Reward_Get();
    void Press_Ads_Reward_Get();
    // Destroys the reward cells: they are gone while a claim runs.
    void PressReward();
    // Hides the popup.
    void Exit();
    // A popup that closes keeps no cells; the next Init makes them again.
    void OnDisable() override;

  private:
    std::vector<engine::Ref<SC_EtcItem>*> cells();
    std::vector<engine::Ref<SC_EtcItem>*> scrollCells();
    void MakeCells();
    void DestroyCells();
    // The gates both claims share; true when the claim may go on.
    bool MayClaim();
};
