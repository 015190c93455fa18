#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/TDKeys.h"
#include "core/TDPrices.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
enum class FontLanguage;
}

// The text singleton: every user-visible text, one field per text key (the
// list is core/TDKeys.h), plus the current language, the price texts of the
// store tiers and the UI font per language. A language table fills the fields;
// a language switch replaces them in place, so screens that re-read their
// labels show the new language. A component on the scene object "TD".
class TD : public engine::Component {
  public:
    enum class LANGUAGE_TYPE : int {
        NONE = -1,
        ENG = 0,
        KOR = 1,
        JPN = 2,
        CHN = 3,  // simplified Chinese
        TWN = 4,  // traditional Chinese
        IDN = 5,
        THA = 6,
        VNM = 7,
        SPA = 8,
        GER = 9,
        ITA = 10,
        FRA = 11,
        RUS = 12,
        ARA = 13,
        POR = 14,
        RUM = 15,
        BEL = 16,
        SWE = 17,
        UKR = 18,
        LIT = 19,
        HUN = 20,
        NOT_INIT = 99,
    };
    // Values 0 to 20 can become current; each has a font.
    static constexpr int LANGUAGE_COUNT = 21;
    static bool IsSelectableLanguage(int value) { return value >= 0 && value < LANGUAGE_COUNT; }

    // ---- Texts -------------------------------------------------------------
#define TD_DECLARE_TEXT(KEY, OWNER) std::string KEY;
#define TD_DECLARE_ARRAY(KEY, LENGTH, OWNER) std::vector<std::string> KEY;
    TD_TEXT_KEYS(TD_DECLARE_TEXT, TD_DECLARE_ARRAY)
#undef TD_DECLARE_TEXT
#undef TD_DECLARE_ARRAY

    // Sets the grade colours, the constructor's empty arrays and the one
    // preset text; every other field stays empty until a table sets it.
    TD();

    // ---- Singleton and language --------------------------------------------
    // The one instance: the TD of the scene, else a new scene object "TD".
    // Whenever it has just found or created the instance it runs Init, so the
    // texts are loaded before the first caller reads them; the instance is
    // held before Init runs, so the tables' own calls reach the same object.
    static TD& Ins();
    // Destroys the instance and restores every class-wide start value
    // (language, codes, prices, font), as a fresh process has them.
    static void Release();

    // Start-up language: the device-wide stored "GAME_LANGUAGE" when it names
    // a language (0 to 20), else the device's language.
    void Init();
    // The language value of the device's system language; ENG when unmapped.
    static LANGUAGE_TYPE GetLanguageType();
    // Maps an IETF language tag ("ko-KR", "zh-Hant-TW", "pt_BR") to a language
    // value. Chinese needs its script subtag; without it the tag maps to ENG.
    static LANGUAGE_TYPE LanguageFromTag(std::string_view tag);
    // Makes a language current: runs its table when it differs from the last
    // loaded one (and stores it), then always applies codes, prices and font.
    // IS_FIRST_INIT has no effect.
    void ResetLanguage(LANGUAGE_TYPE languageTYPE, bool IS_FIRST_INIT);

    static inline LANGUAGE_TYPE languageType = LANGUAGE_TYPE::NOT_INIT;  // table loaded last
    static inline LANGUAGE_TYPE LANGUAGE = LANGUAGE_TYPE::KOR;           // current language
    static inline int LANGUAGE_CODE = 0;
    static inline int CURRENCY_CODE = 0;  // 0 US dollars, 1 Korean won, 2 Japanese yen

    // Derives LANGUAGE_CODE and CURRENCY_CODE from LANGUAGE, applies the
    // prices and returns LANGUAGE_CODE.
    static int LC_Init();

    // ---- Prices ------------------------------------------------------------
#define TD_DECLARE_PRICE(T, USA, KOR, JPN)       \
    static inline std::string PRICE_##T = (USA); \
    static inline std::string PRICE_##T##_USA = (USA), PRICE_##T##_KOR = (KOR), PRICE_##T##_JPN = (JPN);
    TD_PRICE_TIERS(TD_DECLARE_PRICE)
#undef TD_DECLARE_PRICE

    // Copies one currency's strings into PRICE_<t> (1 won, 2 yen, else dollars).
    static void InitPrice(int COUNTRY_CODE);
    static void InitPrice() {
        InitPrice(CURRENCY_CODE);
    }
    // Tier 0: the FREE text; a known tier: its current price; else "null".
    static std::string GetPriceString(int TIER);

    // ---- Lookups -----------------------------------------------------------
    // Name of an in-run passive skill by its kind and id (PassiveSkill is kind
    // 1); empty for any other skill.
    std::string FIND_PASSIVE_SKILL_NAME(int skillType, int skill_ID) const;
    // Name of a goods or other non-equipment item; "null" for equipment kinds
    // and unknown codes.
    std::string FIND_ITEM_ETC_NAME(int _itemType, int _itemID) const;
    // Description of a goods or other non-equipment item; "null" when it has none.
    std::string FIND_ITEM_ETC_INFOMATION(int _itemID) const;

    // ---- Fonts -------------------------------------------------------------
    // Font family for a language value: Noto Sans CJK for Korean, Japanese and
    // Chinese, DejaVu Sans for the rest. Any value outside 0..20 gets the
    // English entry, so the list is never indexed past its end.
    static std::string_view FontName(LANGUAGE_TYPE language);
    // The shared UI font's current family, switched by ResetLanguage; the UI
    // loads the font file for this name.
    static const std::string& UiFontName();
    // The renderer's face for a language: the CJK form for Korean, Japanese and
    // the two Chinese scripts, the Latin face for every other value.
    static engine::FontLanguage FontLanguageOf(LANGUAGE_TYPE language);

    // ---- Settings ----------------------------------------------------------
    // Support address that three server messages end with, the same in every
    // language. Read when a table runs.
    static inline std::string supportMailAddress = "support@vellmoor.example";

    // ---- Platform ----------------------------------------------------------
    enum class LogLevel { WARNING, ERROR };
    // What TD needs from outside; every member has a working default.
    struct Services {
        // Device-wide integer "GAME_LANGUAGE" (default given), and its write.
        std::function<int(int def)> getStoredLanguage;
        std::function<void(int value)> setStoredLanguage;
        // The device's system language as an IETF tag, such as "en-US".
        std::function<std::string()> systemLanguage;
        // The general and the native diagnostic log switches.
        std::function<bool()> logOn;
        std::function<bool()> nativeLogOn;
        std::function<void(LogLevel, std::string_view)> writeLog;
    };
    // The profile store's device-wide "GAME_LANGUAGE" (written without a save:
    // the profile's next save makes it durable), the system language the
    // engine's device reports (on the desktop, from the locale), the log
    // switches of OS_Support, lines to the engine's diagnostic log.
    static Services DefaultServices();
    static void SetServices(Services services);
    static const Services& services();
    // Writes a log line when the general log switch is on.
    static void LogIfOn(LogLevel level, std::string_view line);

    // ---- Key registry ------------------------------------------------------
    enum class KeyOwner { TABLE, FIXED };  // set by the language tables, or only by the constructor
    struct KeyInfo {
        std::string_view name;
        KeyOwner owner;
        bool isArray;
        int constructorLength;  // arrays only
        std::string TD::*text;
        std::vector<std::string> TD::*array;
    };
    // Every key, in declaration order.
    static std::span<const KeyInfo> Keys();
    static const KeyInfo* FindKey(std::string_view name);

  private:
    static void RunTable(LANGUAGE_TYPE language);
    static inline engine::Ref<TD> _instance;
};
