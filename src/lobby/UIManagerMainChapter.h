#pragma once
// The Dungeon tab's chapter panel and its chapter select: the selected
// chapter's number, name, cleared stages and planet art; a carousel of one
// planet per chapter that the player drags to a chapter and confirms; and the
// battle-pass summary box.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace engine
class SC_UIChapterAnimation;

class UIManagerMainChapter : public engine::Component {
  public:
    // Carousel geometry: planet i is under the centre at carousel x = -PLANET_SPACING * i.
    static constexpr float PLANET_SPACING = 500;
    static constexpr float PLANET_WINDOW = 50;

    // The carousel. It scrolls by moving its content, so the content's local x
    // is the carousel position.
    engine::Ref<engine::UIScrollView> PanelChapterSelect;
    std::vector<engine::Ref<engine::UISprite>> Sprite_Chapter_Planets;  // one per planet, by chapter
    std::vector<engine::Ref<engine::GameObject>> Obj_ChapterLock;
    std::vector<engine::Ref<SC_UIChapterAnimation>> uiChapterAnimation;
    engine::Ref<engine::UILabel> Label_Chapter_No;
    // Label lists: a text and its outline copies, all given the same text.
    std::vector<engine::Ref<engine::UILabel>> Label_Chapter_Planet_Select_Title;
    std::vector<engine::Ref<engine::UILabel>> Label_Chapter_Planet_Main_Title;
    std::vector<engine::Ref<engine::UILabel>> Label_Chapter_Planet_StageInfomation;
    std::vector<engine::Ref<engine::UILabel>> Label_Chapter_Planet_Main_TopStageClear;
    engine::Ref<engine::GameObject> Button_Planet_Select;                   // confirm
    std::vector<engine::Ref<engine::UILabel>> Label_Chapter_Planet_Select;  // set in the layout only
    std::vector<engine::Ref<engine::GameObject>> Chapter_Planets;  // the Dungeon panel's big planet art
    engine::Transform* planetSelectTrs = nullptr;                  // the carousel's moving transform

    engine::Ref<engine::GameObject> Obj_BattlePass;
    engine::Ref<engine::UILabel> Label_BattlePass_Level;
    engine::Ref<engine::UILabel> Label_BattlePass_Season;
    engine::Ref<engine::UILabel> Label_BattlePass_Buy_Button;
    engine::Ref<engine::UILabel> Label_BattlePass_Buy;
    engine::Ref<engine::UILabel> Label_BattlePass_Buy_Infomation;
    engine::Ref<engine::UILabel> Label_BattlePass_Price;
    engine::Ref<engine::UILabel> Label_BattlePass_Price_Discount;
    engine::Ref<engine::UIProgressBar> Slider_BattlePass_Exp;
    engine::Ref<engine::UILabel> Label_BattlePass_Exp_Percent;
    engine::Ref<engine::GameObject> Obj_BattlePass_Get_Star;
    engine::Ref<engine::GameObject> Obj_BattlePass_Get_Effect;

    int32_t selectedChapter = 0;  // under the carousel's centre, or the stored one
    engine::Vec3 beforePos{};     // carousel position when the selection last changed
    int32_t beforeSelectChapter = 0;

    // The chapter panel of the scene, or null.
    static UIManagerMainChapter* Ins();

    void Awake() override;
    // Carousel tracking, after the drags of the frame.
    void LateUpdate() override;

    // The full refresh: battle-pass box, carousel back on the stored chapter,
    // planet marks and both panels' texts.
    void Init();
    void PanelPalnetSelectReposition();
    void ChapterPlanetSelect(int32_t _selectedChapter);
    void MainPlanetInit();
    static void Array_Label_Setting(const std::vector<engine::Ref<engine::UILabel>>& _label,
                                    const std::string& _str);
    // Confirm and close of the chapter select.
    void ChapterSelect_OK();
    void ChapterPlanet_Exit();

  private:
    void BattlePassInit();
    engine::Transform* carousel();
    int32_t planetCount() const { return static_cast<int32_t>(Sprite_Chapter_Planets.size()); }
};
