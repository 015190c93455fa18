#pragma once
// The shop's box-opening popup, on the gacha panel's own object. So far only
// the opening's bookkeeping, without its box animation and reveal: it pays the
// price, draws the items into the inventory and sets the kind the re-open
// button opens next.
#include <cstdint>

#include "core/AcheiveItem.h"
#include "engine/Component.h"

class PopUpMainShopGacha : public engine::Component {
  public:
    bool isGachaPlaying = false;  // an opening is under way

    // Opens boxes of the kind TYPE for the price consumeItem: the kind becomes the
    // shop's gachaType; the price is paid first, and only a paid opening draws
    // (ten items for the ten-box kind, else one). After a free or key opening the
    // shop's gachaType becomes the key kind while a key of that box is left, else
    // the gem kind.
    void OpenGachaOpenProcess(int32_t TYPE, const AcheiveItem& consumeItem);
};
