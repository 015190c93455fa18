#pragma once
// The event shop panel: the chapter-limited package the player can buy next,
// as a row of reward cells, a one-line list of its contents, its price and its
// price before the sale. Its buy button is UIManagerMainShop.Buy_Event_Item.
// It is rebuilt each time the panel is shown (a binding in the scene).
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/data/TemplateRef.h"

namespace engine {
class UIGrid;
class UILabel;
}  // namespace engine

class SC_ShopEvent : public engine::Component {
  public:
    static constexpr float REPOSITION_DELAY = 0.1f;  // real seconds before the cells are laid out

    engine::Ref<engine::UILabel> Label_Main_Shop_Event_Sale;
    engine::Ref<engine::UILabel> Label_Main_Shop_Event_Title;
    engine::Ref<engine::UILabel> Label_Main_Shop_Event_Info;
    engine::Ref<engine::UILabel> Label_Main_Shop_Event_Price;
    engine::Ref<engine::UILabel> Label_Main_Shop_Event_Price_Sale;
    engine::data::TemplateRef eventItem;  // the reward cell, "Prefabs/Shop/EventItem"
    engine::Ref<engine::UIGrid> itemGrid;

    // Starts the rebuild for the package at the current buy count.
    void Init();

  private:
    engine::Task Rebuild();
};
