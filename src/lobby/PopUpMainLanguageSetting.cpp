#include "lobby/PopUpMainLanguageSetting.h"

#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "engine/data/ComponentClass.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainChapter.h"
#include "lobby/UIManagerMainCharacter.h"
#include "lobby/UIManagerMainQuest.h"
#include "lobby/UIManagerMainSetting.h"

namespace {

using P = PopUpMainLanguageSetting;

const auto kLanguagePopupData =
    engine::data::ComponentClass<P>("PopUpMainLanguageSetting")
        .field("Label_Language", &P::Label_Language)
        .field("Sprite_Language_Korean_BG", &P::Sprite_Language_Korean_BG)
        .field("Sprite_Language_English_BG", &P::Sprite_Language_English_BG)
        .field("Sprite_Language_Japanese_BG", &P::Sprite_Language_Japanese_BG)
        .field("Sprite_Language_Chinese_BG", &P::Sprite_Language_Chinese_BG)
        .field("Sprite_Language_Taiwanese_BG", &P::Sprite_Language_Taiwanese_BG)
        .handler("SelectLanguage", static_cast<void (P::*)(int32_t)>(&P::SelectLanguage))
        .handler("Exit", &P::Exit);

using engine::kWhite;
using engine::kGray;

void Tint(const engine::Ref<engine::UISprite>& sprite, engine::Color color) {
    if (sprite) sprite->color = color;
}

}  // namespace

void PopUpMainLanguageSetting::OnEnable() {
    // The title too: the layout has no text of its own for it, and only a
    // choice would write it otherwise.
    if (Label_Language) Label_Language->text = TD::Ins().OPTION_LANGUAGE;
    LanguageSelectColorChange();
}

void PopUpMainLanguageSetting::LanguageSelectColorChange() {
    const std::pair<const engine::Ref<engine::UISprite>*, TD::LANGUAGE_TYPE> buttons[] = {
        {&Sprite_Language_English_BG, TD::LANGUAGE_TYPE::ENG},
        {&Sprite_Language_Korean_BG, TD::LANGUAGE_TYPE::KOR},
        {&Sprite_Language_Japanese_BG, TD::LANGUAGE_TYPE::JPN},
        {&Sprite_Language_Chinese_BG, TD::LANGUAGE_TYPE::CHN},
        {&Sprite_Language_Taiwanese_BG, TD::LANGUAGE_TYPE::TWN},
    };
    for (const auto& [sprite, language] : buttons) Tint(*sprite, TD::LANGUAGE == language ? kWhite : kGray);
}

void PopUpMainLanguageSetting::SelectLanguage(TD::LANGUAGE_TYPE _lnagugeType) {
    TD::Ins().ResetLanguage(_lnagugeType, false);
    // The choice is kept in the profile's store without a save of its own;
    // saved now, it outlives a launch that ends before the next write.
    DB_PlayerGameData::ProfileStore().save();
    Init();
}

void PopUpMainLanguageSetting::SelectLanguage(int32_t languageValue) {
    if (!TD::IsSelectableLanguage(languageValue)) return;
    SelectLanguage(static_cast<TD::LANGUAGE_TYPE>(languageValue));
}

void PopUpMainLanguageSetting::Init() {
    if (Label_Language) Label_Language->text = TD::Ins().OPTION_LANGUAGE;
    for (const auto* sprite :
         {&Sprite_Language_Korean_BG, &Sprite_Language_English_BG, &Sprite_Language_Japanese_BG,
          &Sprite_Language_Chinese_BG, &Sprite_Language_Taiwanese_BG})
        Tint(*sprite, kGray);
    LanguageSelectColorChange();
    UIManagerMainSetting* settings = UIManagerMainSetting::Ins();
    if (settings) settings->UIManagerMainSetting_LC();
    if (UIManagerMainCharacter* character = UIManagerMainCharacter::Ins()) character->Init_Talent();
    if (UIManagerMainQuest* quest = UIManagerMainQuest::Ins()) quest->Init();
    if (UIManagerMainChapter* chapter = UIManagerMainChapter::Ins()) chapter->Init();
    if (settings) settings->Init();
    if (UIManagerMain* lobby = UIManagerMain::Ins()) lobby->LC();
}

void PopUpMainLanguageSetting::Exit() {
    UIManagerMainSetting* settings = UIManagerMainSetting::Ins();
    if (settings && settings->Obj_PopupLanguageSetting) {
        settings->Obj_PopupLanguageSetting->SetActive(false);
    } else {
        gameObject().SetActive(false);
    }
}
