#pragma once
// The ad-free offer popup: the one purchase that turns every rewarded video into
// an immediate grant, with a bonus of goods. It shows the offer (the price asked
// beside the regular one) until the status is owned, then the purchased state,
// and it carries the grant the purchase flow calls once the store has sold it.
#include <array>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
}

class PopUpADFree : public engine::Component {
  public:
    engine::Ref<engine::UILabel> Label_AD_Free_Title;
    engine::Ref<engine::UILabel> Label_AD_Free_Price;           // the regular price
    engine::Ref<engine::UILabel> Label_AD_Free_Discount_Price;  // the price asked, or the purchased text

    // The offer's sound as the popup shows: three plays, at these delays, this loud.
    static constexpr std::array<float, 3> SHOW_SOUND_DELAYS = {0.2f, 0.3f, 0.8f};
    static constexpr float SOUND_VOLUME = 1.5f;
    static constexpr float GRANT_SPINNER_SECONDS = 0.5f;

    // The goods that come with the status, in grant order.
    static std::vector<AcheiveItem> BonusList();

    void OnEnable() override;
    // Fills the popup for the status (offer or purchased), stores that the offer
    // was seen, opens it and hides the lobby's ad-free mark.
    void Show();
    // The buy button: starts the store purchase while the status is not owned.
    void BuyADFree();
    // The grant of a sold status: the status first, then the purchased state, the
    // lobby's left buttons and the action-point popup's hint, the bonus in one
    // reward popup, the sound, and the popup closes.
    void AD_Free_Purchased();
    // The close button.
    void Exit();

  private:
    void ShowPurchasedState();
};
