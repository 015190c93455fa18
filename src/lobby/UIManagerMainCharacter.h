#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class SC_Talent_Slot;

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

    // ---- Talent panel ----------------------------------------------------------------
    // The ten talent cells in talent-kind order, assigned in the scene.
    std::vector<engine::Ref<SC_Talent_Slot>> talentSlot;
    int32_t needUpgradeCoin = 0;   // price of the next talent, or one of DB_Talent's markers
    bool isTalentUpgrade = false;  // set by the upgrade button while an upgrade runs
    // Refreshes the talent panel: for now only the price of the next talent, from the
    // profile's talent total and account level.
    void Init_Talent();
    int32_t initTalentCount = 0;  // how often the panel was refreshed

    // How often each group of cells was rebuilt, until the cells themselves exist.
    int32_t etcItemScrollRebuilds = 0;
    int32_t etcItemKeyRebuilds = 0;
    int32_t etcItemResurrectionKitRebuilds = 0;
    int32_t etcPieceRebuilds = 0;
};
