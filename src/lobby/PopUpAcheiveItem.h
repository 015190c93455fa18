#pragma once
// The acquired-items popup: what the player has just received, one goods cell
// per granted goods entry (seven for the all-scrolls code) and one equipment
// cell per piece made, under the title GAIN. The reward grant opens it.
//
// Cells stay until Exit: a second grant before it appends its cells after the
// first grant's, and the background is sized for the second list alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/AcheiveItem.h"
#include "engine/Component.h"
#include "engine/Object.h"

class SC_EquipmentItem;
namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class PopUpAcheiveItem : public engine::Component {
  public:
    engine::Ref<engine::UISprite> Sprite_PopUp_BG;        // resized to the goods entries
    engine::Ref<engine::UILabel> Label_PopUp_Title;       // TD::GAIN
    engine::Ref<engine::GameObject> Obj_AcheiveItemGrid;  // the cells' parent, with a grid
    engine::Ref<engine::GameObject> Obj_Thankyou;         // a thank-you line, kept hidden
    engine::Ref<engine::UILabel> Label_Thankyou;          // TD::THANK_YOU

    // The background: n goods entries (equipment and the all-scrolls expansion
    // not counted) give n x 160 + 160 wide within 320 … 1000 and
    // ((n - 1) / 6) x 160 + 320 high within 320 … 640.
    static constexpr int32_t CELL_SIZE = 160;
    static constexpr int32_t BG_MIN = 320, BG_MAX_WIDTH = 1000, BG_MAX_HEIGHT = 640;
    static constexpr int32_t CELLS_PER_ROW = 6;
    static constexpr int32_t TITLE_INSET = 45;  // from the background's top edge to the title

    // Adds the cells of the two lists and, with popUpActive, shows the popup; two
    // empty lists leave it as it was. isTouch false switches off every touch
    // area of the new cells (no info popup from them); isCashItem is the goods
    // cells' highlight. Goods codes without a cell (experience, gold-key pieces,
    // boxes ...) add none.
    void ShowPopUp(const std::vector<AcheiveItem>& acheiveItemList,
                   const std::vector<std::shared_ptr<SC_EquipmentItem>>& acheiveEquipmentItemList,
                   bool popUpActive, bool isTouch, bool isCashItem);
    // The close control: destroys every cell and hides the popup.
    void Exit();

    // Whether a goods code shows one cell (the all-scrolls code shows seven, others none).
    static bool HasGoodsCell(int32_t itemCode);

  private:
    // A new cell from the template under the grid, its touch areas off unless
    // isTouch; null when the template gives none.
    engine::GameObject* AddCell(std::string_view templatePath, bool isTouch);
    void AddGoodsCell(int32_t itemCode, int32_t amount, bool isTouch, bool isEffect);
};
