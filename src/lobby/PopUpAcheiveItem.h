#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"

class SC_EquipmentItem;

// The acquired-items popup: one cell per granted good (seven for the all-scroll
// code) and one per item of equipment made, with the title GAIN.
class PopUpAcheiveItem : public engine::Component {
  public:
    // One cell of the grid, in the order shown.
    struct Cell {
        int32_t itemCode = 0;  // a goods code; unused for equipment
        int32_t amount = 0;
        std::shared_ptr<SC_EquipmentItem> equipment;  // set for an equipment cell
        bool showsPurchaseEffect = false;             // a cash purchase's goods cell
    };

    std::string title;
    std::string thankYouLabel;
    bool thankYouShown = false;
    float backgroundWidth = 0;
    float backgroundHeight = 0;
    bool cellsTouchable = false;
    std::vector<Cell> cells;
    int32_t layouts = 0;  // how often the grid laid its cells out

    // Fills and (with popUpActive) shows the popup; two empty lists leave it as it
    // was apart from the hidden thank-you note.
    void ShowPopUp(const std::vector<AcheiveItem>& acheiveItemList,
                   const std::vector<std::shared_ptr<SC_EquipmentItem>>& acheiveEquipmentItemList,
                   bool popUpActive, bool isTouch, bool isCashItem);

    // Whether a goods code has a cell of its own (the all-scroll code shows seven).
    static bool HasGoodsCell(int32_t itemCode);
};
