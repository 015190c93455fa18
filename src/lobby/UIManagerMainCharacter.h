#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

class PopUpAcheiveItem;
class PopUpMainActionPoint;

// The lobby's character screen: equipment slots, inventory grid, talents and the
// goods cells. Only the goods-cell rebuilds exist so far; the profile's goods
// setters call them.
class UIManagerMainCharacter : public engine::Component {
  public:
    static constexpr std::string_view OBJECT_NAME = "UIManager (Main Character)";

    // The screen on its scene object, or null while the scene has none.
    static UIManagerMainCharacter* Ins();

    // Rebuild the goods cells from the profile: the seven scroll kinds; the
    // silver and gold keys; the resurrection kits; the silver-key, random-scroll
    // and gem pieces.
    void EtcItem_Scroll();
    void EtcItem_Key();
    void EtcItem_ResurrectionKit();
    void EtcPiece();

    // The popups the screen holds, assigned in the scene; either may be absent.
    engine::Ref<PopUpAcheiveItem> popUpAcheiveItemList;      // the acquired-items popup
    engine::Ref<PopUpMainActionPoint> popUpMainActionPoint;  // the action-point purchase popup

    // How often each group of cells was rebuilt, until the cells themselves exist.
    int32_t etcItemScrollRebuilds = 0;
    int32_t etcItemKeyRebuilds = 0;
    int32_t etcItemResurrectionKitRebuilds = 0;
    int32_t etcPieceRebuilds = 0;
};
