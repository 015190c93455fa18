#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"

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

    // Refreshes the left-hand button column, whose first-purchase and attendance
    // buttons depend on the server clock; counted until the column exists.
    void InitLeftButton();
    int32_t leftButtonRefreshes = 0;

    // How often each group of cells was rebuilt, until the cells themselves exist.
    int32_t etcItemScrollRebuilds = 0;
    int32_t etcItemKeyRebuilds = 0;
    int32_t etcItemResurrectionKitRebuilds = 0;
    int32_t etcPieceRebuilds = 0;
};
