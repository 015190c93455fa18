/*
 * Drives the chapter panel and its drag-to-choose carousel. Init puts the profile's stored chapter
 * on screen. From then on LateUpdate turns the carousel's x into selectedChapter and has
 * ChapterPlanetSelect redraw locks, colours and texts whenever the chapter changes. A drag changes
 * only selectedChapter; ChapterSelect_OK writes it to the profile, from which MainPlanetInit and
 * PanelPalnetSelectReposition read it back. Lists are read through bounds-checked helpers, so
 * short lists and empty references are skipped.
 */
#include "lobby/UIManagerMainChapter.h"

#include "chapters/DB_Chapter.h"
#include "core/DB_PlayerGameData.h"
#include "core/TD.h"
#include "enemies/SkeinAction.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "lobby/SC_UIChapterAnimation.h"
#include "lobby/UIManagerMain.h"

namespace {

using M = UIManagerMainChapter;
// A namespace-scope constant, so the table is built by static initialisation with no explicit
// call. The keys are plain strings, independent of the C++ names: renaming a member leaves its key
// as it was, and odd spellings such as "StageInfomation" are part of the key.
const auto kMainChapterData =
    engine::data::ComponentClass<M>("UIManagerMainChapter")
        .required("PanelChapterSelect", &M::PanelChapterSelect)
        .field("Sprite_Chapter_Planets", &M::Sprite_Chapter_Planets)
        .field("Obj_ChapterLock", &M::Obj_ChapterLock)
        .field("uiChapterAnimation", &M::uiChapterAnimation)
        .required("Label_Chapter_No", &M::Label_Chapter_No)
        .field("Label_Chapter_Planet_Select_Title", &M::Label_Chapter_Planet_Select_Title)
        .field("Label_Chapter_Planet_Main_Title", &M::Label_Chapter_Planet_Main_Title)
        .field("Label_Chapter_Planet_StageInfomation", &M::Label_Chapter_Planet_StageInfomation)
        .field("Label_Chapter_Planet_Main_TopStageClear", &M::Label_Chapter_Planet_Main_TopStageClear)
        .required("Button_Planet_Select", &M::Button_Planet_Select)
        .field("Label_Chapter_Planet_Select", &M::Label_Chapter_Planet_Select)
        .field("Chapter_Planets", &M::Chapter_Planets)
        .required("Obj_BattlePass", &M::Obj_BattlePass)
        .required("Label_BattlePass_Level", &M::Label_BattlePass_Level)
        .required("Label_BattlePass_Season", &M::Label_BattlePass_Season)
        .required("Label_BattlePass_Buy_Button", &M::Label_BattlePass_Buy_Button)
        .required("Label_BattlePass_Buy", &M::Label_BattlePass_Buy)
        .required("Label_BattlePass_Buy_Infomation", &M::Label_BattlePass_Buy_Infomation)
        .required("Label_BattlePass_Price", &M::Label_BattlePass_Price)
        .required("Label_BattlePass_Price_Discount", &M::Label_BattlePass_Price_Discount)
        .required("Slider_BattlePass_Exp", &M::Slider_BattlePass_Exp)
        .required("Label_BattlePass_Exp_Percent", &M::Label_BattlePass_Exp_Percent)
        .required("Obj_BattlePass_Get_Star", &M::Obj_BattlePass_Get_Star)
        .required("Obj_BattlePass_Get_Effect", &M::Obj_BattlePass_Get_Effect)
        .handler("ChapterSelect_OK", &M::ChapterSelect_OK)
        .handler("ChapterPlanet_Exit", &M::ChapterPlanet_Exit);

using engine::kWhite;
using engine::kGray;
// Tints the animations of locked planets, whose sprites go gray instead; alpha 1 keeps them
// opaque.
constexpr engine::Color kBlack{0, 0, 0, 1};

// The text of a chapter from one of the per-chapter tables; empty past its end.
const std::string& ChapterText(const std::vector<std::string>& table, int32_t chapter) {
    // Static because the function returns a reference, which must outlive the call. Both arms of
    // the conditional are const lvalues, so no temporary copy is made.
    static const std::string none;
    return chapter >= 0 && chapter < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(chapter)]
                                                                        : none;
}

// The chapter row, or null for a chapter the table does not have.
const Chapter* ChapterRow(int32_t chapter) {
    // The result points into this vector, so it holds only while the table is not resized.
    const std::vector<Chapter>& rows = DB_Chapter::Ins().CHAPTER;
    return chapter >= 0 && chapter < static_cast<int32_t>(rows.size()) ? &rows[static_cast<size_t>(chapter)]
                                                                       : nullptr;
}

// A chapter without a row counts as not openable, so planets beyond the table show as locked.
bool Openable(int32_t chapter) {
    const Chapter* row = ChapterRow(chapter);
    return row && row->chapterStatus == ChapterStatus::OPENABLE;
}

// Null both for an index outside the list and for an empty reference. The lists may thus differ in
// length: with five planets and three locks, indices 3 and 4 simply have no lock to switch.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

UIManagerMainChapter* UIManagerMainChapter::Ins() {
    return engine::FindSingleton<UIManagerMainChapter>();
}

// Looks the transform up early; the result is not needed here, because carousel() keeps it in
// planetSelectTrs.
void UIManagerMainChapter::Awake() {
    carousel();
}

// Finds the scroll view's content once and remembers it. While either is absent the pointer stays
// null and each call tries again, so callers must test the result.
engine::Transform* UIManagerMainChapter::carousel() {
    if (!planetSelectTrs)
        if (engine::UIScrollView* view = PanelChapterSelect.get())
            if (engine::GameObject* content = view->contentObject()) planetSelectTrs = &content->transform();
    return planetSelectTrs;
}

// Both chapter steps start from the stored chapter, so a drag that was not confirmed is dropped.
// The carousel is moved as well, otherwise the next LateUpdate would read the old position and
// select that chapter again.
void UIManagerMainChapter::Init() {
    BattlePassInit();
    PanelPalnetSelectReposition();
    ChapterPlanetSelect(DB_PlayerGameData::Ins().getSelectedChapter());
    MainPlanetInit();
}

// Chapter 3 puts the content at x = -1500, which LateUpdate's windows map back to chapter 3.
void UIManagerMainChapter::PanelPalnetSelectReposition() {
    const auto s = static_cast<float>(DB_PlayerGameData::Ins().getSelectedChapter());
    // The engine's scroll view moves its content and leaves the clip region in
    // place, so the content alone carries the position.
    if (engine::Transform* t = carousel()) t->setLocalPosition({-PLANET_SPACING * s, 0, 0});
}

// Redraws the chapter select for a chapter without storing it in the profile. It leaves
// beforeSelectChapter alone, so after Init LateUpdate may repeat the redraw once.
void UIManagerMainChapter::ChapterPlanetSelect(int32_t _selectedChapter) {
    selectedChapter = _selectedChapter;
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t openChapter = profile.getOpenChapter();
    for (int32_t i = 0; i < planetCount(); ++i) {
        // Needs both the player's progress and the chapter's own status: with openChapter 2 and
        // row 2 still DEVELOPING, planet 2 stays gray and locked.
        const bool open = i <= openChapter && Openable(i);
        if (engine::UISprite* planet = At(Sprite_Chapter_Planets, i)) planet->color = open ? kWhite : kGray;
        if (engine::GameObject* lock = At(Obj_ChapterLock, i)) lock->SetActive(!open);
        SC_UIChapterAnimation* animation = At(uiChapterAnimation, i);
        // An animation that is inactive in the hierarchy keeps its old colour until a later call
        // finds it active.
        if (animation && animation->gameObject().activeInHierarchy())
            if (SkeinAction* action = animation->SkeinAction.get())
                action->SetRendererColor(open ? kWhite : kBlack);
    }
    const int32_t c = _selectedChapter;
    // The same test as for the planets, so the confirm button is shown only on an unlocked
    // chapter.
    if (engine::GameObject* confirm = Button_Planet_Select.get())
        confirm->SetActive(c <= openChapter && Openable(c));
    TD& td = TD::Ins();
    // Chapters count from 0 but are shown from 1: chapter 0 reads "1. " and its name. Past the end
    // of the table only the number remains.
    Array_Label_Setting(Label_Chapter_Planet_Select_Title,
                        std::to_string(c + 1) + ". " + ChapterText(td.CHAPTER_PLANETS, c));
    const Chapter* row = ChapterRow(c);
    Array_Label_Setting(Label_Chapter_Planet_StageInfomation,
                        row && row->chapterStatus == ChapterStatus::DEVELOPING
                            ? td.CHAPTER_DEVELOPING
                            : ChapterText(td.CHAPTER_PLANETS_INFOMATION, c));
}

// Fills the main panel from the stored chapter and resets selectedChapter to it, so a new choice
// must be saved before this runs.
void UIManagerMainChapter::MainPlanetInit() {
    DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
    const int32_t s = profile.getSelectedChapter();
    selectedChapter = s;
    TD& td = TD::Ins();
    if (engine::UILabel* label = Label_Chapter_No.get())
        label->text = td.CHAPTER + " " + std::to_string(s + 1);
    Array_Label_Setting(Label_Chapter_Planet_Main_Title,
                        std::to_string(s + 1) + ". " + ChapterText(td.CHAPTER_PLANETS, s));
    const Chapter* row = ChapterRow(s);
    // Reads as cleared/total, for example "12/50"; without a chapter row the total is 0.
    Array_Label_Setting(Label_Chapter_Planet_Main_TopStageClear,
                        std::to_string(profile.GetSelectChapterClearStage(s)) + "/" +
                            std::to_string(row ? row->totlaStageCnt : 0));
    // Switches on the stored chapter's art and the rest off; an index outside the list leaves them
    // all off.
    for (int32_t i = 0; i < static_cast<int32_t>(Chapter_Planets.size()); ++i)
        if (engine::GameObject* art = At(Chapter_Planets, i)) art->SetActive(i == s);
}

// Works out from the content's x which planet is selected and redraws only when that changes.
void UIManagerMainChapter::LateUpdate() {
    engine::Transform* t = carousel();
    if (!t) return;
    const engine::Vec3 pos = t->localPosition();
    // beforePos moves only along with the selection, so this skips the work only while the content
    // rests exactly where the last change happened.
    if (pos == beforePos) return;
    const float x = pos.x;
    for (int32_t i = 0; i < planetCount(); ++i) {
        const auto fi = static_cast<float>(i);
        // Planet 0 covers -50 < x < 50, planet 1 covers -550 < x < -50, planet 2 covers -1050 < x
        // < -550. So x = -300 already selects planet 1, which is centred at -500. On a boundary or
        // outside all windows nothing matches and the selection stays.
        const bool under = i == 0 ? -PLANET_WINDOW < x && x < PLANET_WINDOW
                                  : -PLANET_SPACING * fi - PLANET_WINDOW < x &&
                                        x < -PLANET_SPACING * (fi - 1) - PLANET_WINDOW;
        if (under) {
            selectedChapter = i;
            break;
        }
    }
    if (selectedChapter != beforeSelectChapter) {
        ChapterPlanetSelect(selectedChapter);
        beforeSelectChapter = selectedChapter;
        beforePos = pos;
    }
}

void UIManagerMainChapter::Array_Label_Setting(const std::vector<engine::Ref<engine::UILabel>>& _label,
                                               const std::string& _str) {
    for (const engine::Ref<engine::UILabel>& label : _label)
        if (engine::UILabel* l = label.get()) l->text = _str;
}

// The order matters: MainPlanetInit and the reposition inside ChapterPlanet_Exit both read the
// stored chapter, so it has to be written first.
void UIManagerMainChapter::ChapterSelect_OK() {
    DB_PlayerGameData::Ins().setSelectedChapter(selectedChapter);
    MainPlanetInit();
    ChapterPlanet_Exit();
}

// Also serves as cancel: the carousel returns to the stored chapter, and LateUpdate then follows
// the moved content back to it.
void UIManagerMainChapter::ChapterPlanet_Exit() {
    PanelPalnetSelectReposition();
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->PressTabButton_Main();
}
