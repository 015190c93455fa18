#pragma once
// The goods info popup of the character screen: one counted good with its
// picture, name, description and count. So far: opening it for a good.
#include <cstdint>
#include <memory>

#include "engine/Component.h"

namespace ItemSystem {
class ItemBase;
}

class PopUpMainCharacterEtcItemInfo : public engine::Component {
  public:
    std::shared_ptr<ItemSystem::ItemBase> itemEtc;  // the good shown
    int32_t itemCount = 0;

    // Remembers the good and shows the popup; without a good nothing happens.
    void ShowPopUp(std::shared_ptr<ItemSystem::ItemBase> _itemEtc, int32_t _itemCount);
};
