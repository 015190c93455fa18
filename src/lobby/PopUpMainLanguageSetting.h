#pragma once
// The settings tab's language popup: five language buttons, the current one
// white, the others gray. A choice makes the language current, keeps it for
// the next launch and writes every lobby screen again in it.
#include <cstdint>

#include "core/TD.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PopUpMainLanguageSetting : public engine::Component {
  public:
    // The languages of the five buttons; the buttons' handlers pass them as values.
    TD::LANGUAGE_TYPE LANGUAGE_KOREAN = TD::LANGUAGE_TYPE::KOR;
    TD::LANGUAGE_TYPE LANGUAGE_ENGLISH = TD::LANGUAGE_TYPE::ENG;
    TD::LANGUAGE_TYPE LANGUAGE_JAPANESE = TD::LANGUAGE_TYPE::JPN;
    TD::LANGUAGE_TYPE LANGUAGE_CHINESE = TD::LANGUAGE_TYPE::CHN;
    TD::LANGUAGE_TYPE LANGUAGE_TAIWANESE = TD::LANGUAGE_TYPE::TWN;

    // ---- Scene references (any may be absent) --------------------------------------
    engine::Ref<engine::UILabel> Label_Language;  // the title
    engine::Ref<engine::UISprite> Sprite_Language_Korean_BG;
    engine::Ref<engine::UISprite> Sprite_Language_English_BG;
    engine::Ref<engine::UISprite> Sprite_Language_Japanese_BG;
    engine::Ref<engine::UISprite> Sprite_Language_Chinese_BG;
    engine::Ref<engine::UISprite> Sprite_Language_Taiwanese_BG;

    void OnEnable() override;  // the title, then LanguageSelectColorChange

    // Every background gray but the current language's, white; a current
    // language outside the five leaves none white.
    void LanguageSelectColorChange();
    // A language button: the language made current and stored, then Init.
    void SelectLanguage(TD::LANGUAGE_TYPE _lnagugeType);
    // The buttons' form: a language value of TD::LANGUAGE_TYPE.
    void SelectLanguage(int32_t languageValue);
    // Writes the popup, then the settings captions, the talent tab (and with it
    // the character tab's captions), the quest panel, the chapter panels, the
    // settings panel and the lobby's own captions in the current language.
    void Init();
    // Closes the popup.
    void Exit();
};
