/*
 * Keeps the game's texts in step with one chosen language, along with the fonts, currency and
 * price strings. Ins finds or creates the instance and runs Init, which takes the stored language
 * or else the system's and passes it to ResetLanguage, where the text table is run and the rest
 * follows. Language, price and font state is static and outlives an instance until Release puts it
 * back. Storage, system language and logging go through replaceable Services. The lookups at the
 * end map skill and item codes to text members, so their answers follow the loaded language.
 */
#include "core/TD.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "catalogue/DB_Item.h"
#include "catalogue/SkillSkills.h"
#include "characters/SkillBase.h"
#include "core/DB_PlayerGameData.h"
#include "engine/DiagnosticLog.h"
#include "engine/GameObject.h"
#include "engine/PreferencesStore.h"
#include "engine/Scene.h"
#include "engine/device/Device.h"
#include "engine/ui/Fonts.h"
#include "platform/OS_Support.h"
#include "text/TD_CHN.h"
#include "text/TD_ENG.h"
#include "text/TD_JPN.h"
#include "text/TD_KOR.h"
#include "text/TD_TWN.h"

using LT = TD::LANGUAGE_TYPE;

namespace {

// Built on first use, so it is ready whenever the first caller comes, whatever the order in which
// static objects start. SetServices overwrites this same object.
TD::Services& CurrentServices() {
    static TD::Services current = TD::DefaultServices();
    return current;
}

// Empty until ResetLanguage first sets it, and again after Release.
std::string& UiFont() {
    static std::string font;
    return font;
}

}  // namespace

// ---- Construction and registry ---------------------------------------------

TD::TD() {
    GRADE_COLOR = {"[cccccc]", "[00ff00]", "[0081cc]", "[a840ff]", "[ff0000]", "[ff8100]"};
// The key list is expanded with a macro that does nothing for single texts and gives an empty
// array its full length of empty strings. Indexing an array text within its length therefore works
// before a table has run. Arrays that already hold something are left alone.
#define TD_SIZE_TEXT(KEY, OWNER)
#define TD_SIZE_ARRAY(KEY, LENGTH, OWNER) \
    if ((KEY).empty()) (KEY).assign((LENGTH), std::string());
    TD_TEXT_KEYS(TD_SIZE_TEXT, TD_SIZE_ARRAY)
#undef TD_SIZE_TEXT
#undef TD_SIZE_ARRAY
    KORVANE_GAME_RATE_CONTENTS_2 = "어떤점이 아쉬우셨나요?\n의견을 부탁드려요.";
}

// Expands the key list into one record per key, holding its name, its owner and a pointer to the
// member. A record has one of its two member pointers set: the first for a single text, the second
// for an array. The table is static, so the returned span stays valid.
std::span<const TD::KeyInfo> TD::Keys() {
#define TD_INFO_TEXT(KEY, OWNER) KeyInfo{#KEY, KeyOwner::OWNER, false, 0, &TD::KEY, nullptr},
#define TD_INFO_ARRAY(KEY, LENGTH, OWNER) KeyInfo{#KEY, KeyOwner::OWNER, true, LENGTH, nullptr, &TD::KEY},
    static const KeyInfo keys[] = {TD_TEXT_KEYS(TD_INFO_TEXT, TD_INFO_ARRAY)};
#undef TD_INFO_TEXT
#undef TD_INFO_ARRAY
    return keys;
}

// Finds a key by its exact, case-sensitive name, or gives null. The sorted index is built on the
// first call and holds pointers into the static table of Keys, so results stay valid for the whole
// run.
const TD::KeyInfo* TD::FindKey(std::string_view name) {
    static const std::vector<const KeyInfo*> sorted = [] {
        std::vector<const KeyInfo*> v;
        for (const KeyInfo& k : Keys()) v.push_back(&k);
        std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->name < b->name; });
        return v;
    }();
    // The search stops at the first name that is not less than the one asked for. For an unknown
    // name that is a neighbour or the end, hence the test for both below.
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const KeyInfo* k, std::string_view n) { return k->name < n; });
    return (it != sorted.end() && (*it)->name == name) ? *it : nullptr;
}

// ---- Services ----------------------------------------------------------------

TD::Services TD::DefaultServices() {
    Services s;
    // The caller's default comes back when no language has been stored.
    s.getStoredLanguage = [](int def) {
        return DB_PlayerGameData::ProfileStore().getInt("GAME_LANGUAGE", def);
    };
    s.setStoredLanguage = [](int value) { DB_PlayerGameData::ProfileStore().setInt("GAME_LANGUAGE", value); };
    s.systemLanguage = [] { return engine::device().systemLanguage(); };
    s.logOn = [] { return OS_Support::LOG; };
    s.nativeLogOn = [] { return OS_Support::LOG_NATIVE; };
    // Warnings get here only while a log switch is on, so both are written.
    s.writeLog = [](LogLevel, std::string_view line) { engine::DiagnosticLog::error(line); };
    return s;
}

// Fills each empty function with its default, so the rest of the class can call them without
// testing. The whole set is replaced: a function left empty goes back to the default, not to an
// earlier replacement, and an empty Services restores all defaults.
void TD::SetServices(Services services) {
    Services d = DefaultServices();
    if (!services.getStoredLanguage) services.getStoredLanguage = d.getStoredLanguage;
    if (!services.setStoredLanguage) services.setStoredLanguage = d.setStoredLanguage;
    if (!services.systemLanguage) services.systemLanguage = d.systemLanguage;
    if (!services.logOn) services.logOn = d.logOn;
    if (!services.nativeLogOn) services.nativeLogOn = d.nativeLogOn;
    if (!services.writeLog) services.writeLog = d.writeLog;
    CurrentServices() = std::move(services);
}

const TD::Services& TD::services() {
    return CurrentServices();
}

// The switch is read at each call, so turning logging on takes effect at once.
void TD::LogIfOn(LogLevel level, std::string_view line) {
    if (services().logOn()) services().writeLog(level, line);
}

// ---- Singleton -----------------------------------------------------------------

TD& TD::Ins() {
    // The held object may have been destroyed with its scene, so a non-null pointer alone is not
    // enough to reuse it.
    if (TD* held = _instance.get(); held && !held->isDestroyed()) return *held;
    engine::Scene& scene = engine::Scene::current();
    TD* found = scene.FindObjectOfType<TD>(true);
    if (!found) found = scene.CreateGameObject("TD")->AddComponent<TD>();
    // Set before Init runs, so that a call to Ins from inside it returns this object instead of
    // starting the search again.
    _instance = found;
    // An instance met for the first time may hold no texts (a scene reset
    // between runs made a new one), so its Init always loads a table.
    languageType = LT::NOT_INIT;
    found->Init();
    return *found;
}

// Destroys the instance if there is one and returns the static state to its starting values,
// including the price strings in all currencies. The stored language choice is untouched, so the
// next Ins picks it up again.
void TD::Release() {
    if (TD* held = _instance.get(); held && !held->isDestroyed())
        engine::Scene::current().DestroyImmediate(&held->gameObject());
    _instance.reset();
    languageType = LT::NOT_INIT;
    LANGUAGE = LT::KOR;
    LANGUAGE_CODE = 0;
    CURRENCY_CODE = 0;
#define TD_RESTORE_PRICE(T, USA, KOR, JPN) \
    PRICE_##T = USA;                       \
    PRICE_##T##_USA = USA;                 \
    PRICE_##T##_KOR = KOR;                 \
    PRICE_##T##_JPN = JPN;
    TD_PRICE_TIERS(TD_RESTORE_PRICE)
#undef TD_RESTORE_PRICE
    UiFont().clear();
    engine::fonts().setLanguage(engine::FontLanguage::Latin);
}

// ---- Language ------------------------------------------------------------------

void TD::Init() {
    LogIfOn(LogLevel::WARNING, "[ TD ] -> Init()");
    int value = services().getStoredLanguage(static_cast<int>(LT::NONE));
    // A stored value that no language has (a damaged store, a value from a
    // later version) would load no table or index past the font list; it is
    // treated as no choice.
    if (!IsSelectableLanguage(value)) value = static_cast<int>(GetLanguageType());
    // Coming from Ins, this also stores the value. A language taken from the system on the first
    // run thus becomes the stored choice, and later changes of the system language do not alter
    // it.
    ResetLanguage(static_cast<LT>(value), false);
}

LT TD::GetLanguageType() {
    const std::string tag = services().systemLanguage();
    if (services().nativeLogOn())
        services().writeLog(LogLevel::ERROR,
                            "[ TD ] - <Color=Yellow>System Language : " + tag + "\n</Color>");
    return LanguageFromTag(tag);
}

// Splits a tag such as ko_KR or zh-Hant-TW at hyphens and underscores and lowers its letters, so
// the last one becomes zh, hant, tw. Outside Chinese the first part alone decides: ko_KR gives
// KOR. An unknown language gives ENG.
LT TD::LanguageFromTag(std::string_view tag) {
    // Starts with one empty part, so parts[0] exists even for an empty tag, which then ends as
    // ENG.
    std::vector<std::string> parts(1);
    for (char c : tag) {
        if (c == '-' || c == '_') {
            parts.emplace_back();
        } else {
            // tolower is undefined for negative values other than EOF, and a plain char may be
            // negative, hence the cast to unsigned char first.
            parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    const std::string& lang = parts[0];
    if (lang == "zh") {
        // The script part chooses between the two Chinese tables and may stand anywhere after the
        // language: zh-Hant-HK gives TWN.
        for (size_t i = 1; i < parts.size(); ++i) {
            if (parts[i] == "hans") return LT::CHN;
            if (parts[i] == "hant") return LT::TWN;
        }
        return LT::ENG;
    }
    // Indonesian appears twice because some systems still report its older code, in, instead of
    // id.
    static const std::pair<std::string_view, LT> map[] = {
        {"en", LT::ENG}, {"ko", LT::KOR}, {"ja", LT::JPN}, {"id", LT::IDN}, {"in", LT::IDN},
        {"th", LT::THA}, {"vi", LT::VNM}, {"es", LT::SPA}, {"de", LT::GER}, {"it", LT::ITA},
        {"fr", LT::FRA}, {"ru", LT::RUS}, {"ar", LT::ARA}, {"pt", LT::POR}, {"ro", LT::RUM},
        {"be", LT::BEL}, {"sv", LT::SWE}, {"uk", LT::UKR}, {"lt", LT::LIT}, {"hu", LT::HUN},
    };
    for (const auto& [code, value] : map)
        if (lang == code) return value;
    return LT::ENG;
}

// Builds the language's table object just long enough to run its Init. A language without a table
// of its own gets the English texts, while LANGUAGE still keeps its own value.
void TD::RunTable(LT language) {
    switch (language) {
        case LT::KOR:
            TD_KOR().Init();
            break;
        case LT::JPN:
            TD_JPN().Init();
            break;
        case LT::CHN:
            TD_CHN().Init();
            break;
        case LT::TWN:
            TD_TWN().Init();
            break;
        default:
            TD_ENG().Init();
            break;
    }
}

// LANGUAGE is set first because the currency, price and font steps below read it. Those steps run
// on every call, even if the language stays the same.
void TD::ResetLanguage(LT languageTYPE, bool /*IS_FIRST_INIT*/) {
    LANGUAGE = languageTYPE;
    // The table is run and the choice stored only on a real change. Ins sets languageType to
    // NOT_INIT to force this branch for a new instance.
    if (languageTYPE != languageType) {
        languageType = languageTYPE;
        RunTable(languageTYPE);
        services().setStoredLanguage(static_cast<int>(languageTYPE));
    }
    LC_Init();
    UiFont() = std::string(FontName(LANGUAGE));
    // The renderer's font follows, so a language's own script is drawn first
    // with its own face rather than through the Latin one's fallback.
    engine::fonts().setLanguage(FontLanguageOf(LANGUAGE));
}

// Groups the languages by the face that draws their script; those without a case share the Latin
// one.
engine::FontLanguage TD::FontLanguageOf(LT language) {
    switch (language) {
        case LT::KOR:
            return engine::FontLanguage::Korean;
        case LT::JPN:
            return engine::FontLanguage::Japanese;
        case LT::CHN:
            return engine::FontLanguage::ChineseSimplified;
        case LT::TWN:
            return engine::FontLanguage::ChineseTraditional;
        default:
            return engine::FontLanguage::Latin;
    }
}

// Derives the two codes from LANGUAGE and refreshes the prices. KOR gives 1 and 1, JPN gives 2 and
// 2; the rest keep currency 0, the USA prices.
int TD::LC_Init() {
    CURRENCY_CODE = 0;
    const int value = static_cast<int>(LANGUAGE);
    if (LANGUAGE == LT::KOR) {
        LANGUAGE_CODE = 1;
        CURRENCY_CODE = 1;
    } else if (LANGUAGE == LT::JPN) {
        LANGUAGE_CODE = 2;
        CURRENCY_CODE = 2;
    } else if (value >= 3 && value <= 14) {
        // These languages use their own enum value as the code: 9 stays 9, while 15 falls through
        // to 0.
        LANGUAGE_CODE = value;
    } else {
        LANGUAGE_CODE = 0;
    }
    InitPrice(CURRENCY_CODE);
    return LANGUAGE_CODE;
}

// ---- Prices --------------------------------------------------------------------

void TD::InitPrice(int COUNTRY_CODE) {
// Copies one of a tier's three fixed prices into the current one: code 1 takes KOR, 2 takes JPN,
// and other codes take USA. The fixed prices are not changed, so the currency can be switched
// again at will.
#define TD_APPLY_PRICE(T, USA, KOR, JPN) \
    PRICE_##T = COUNTRY_CODE == 1 ? PRICE_##T##_KOR : COUNTRY_CODE == 2 ? PRICE_##T##_JPN : PRICE_##T##_USA;
    TD_PRICE_TIERS(TD_APPLY_PRICE)
#undef TD_APPLY_PRICE
}

// Tier 0 is the translated word for free and goes through Ins, which may load a language first.
// The other tiers read the static prices as InitPrice last left them. An unknown tier gives the
// text "null", not an empty string.
std::string TD::GetPriceString(int TIER) {
    if (TIER == 0) return Ins().FREE;
#define TD_PRICE_CASE(T, USA, KOR, JPN) \
    if (TIER == (T)) return PRICE_##T;
    TD_PRICE_TIERS(TD_PRICE_CASE)
#undef TD_PRICE_CASE
    return "null";
}

// ---- Lookups -------------------------------------------------------------------

namespace {

using Text = std::string TD::*;
using SkillSystem::PassiveSkillSkills;

// Passive skill ids of the skill catalogue and the name each one shows.
struct SkillName {
    int id;
    // A pointer to the member rather than the text itself, so the same row gives the name in
    // whichever language is loaded.
    Text name;
};
constexpr int kPassiveSkillKind = static_cast<int>(SkillSystem::SkillType::PassiveSkill);
// A skill missing from this table shows an empty name, so a new passive skill needs a row here.
const SkillName kPassiveSkillNames[] = {
    {static_cast<int>(PassiveSkillSkills::SHIELD), &TD::BATTLE_SKILL_SHILED},
    {static_cast<int>(PassiveSkillSkills::RESURRECTION), &TD::BATTLE_SKILL_RESURRECTION},
    {static_cast<int>(PassiveSkillSkills::ATTACK_01), &TD::BATTLE_SKILL_ATTACK_01},
    {static_cast<int>(PassiveSkillSkills::ATTACK_02), &TD::BATTLE_SKILL_ATTACK_02},
    {static_cast<int>(PassiveSkillSkills::ATTACK_SPEED_01), &TD::BATTLE_SKILL_ATTACK_SPEED_01},
    {static_cast<int>(PassiveSkillSkills::ATTACK_SPEED_02), &TD::BATTLE_SKILL_ATTACK_SPEED_02},
    {static_cast<int>(PassiveSkillSkills::SPEED_01), &TD::BATTLE_SKILL_MOVE_SPEED_01},
    {static_cast<int>(PassiveSkillSkills::SPEED_02), &TD::BATTLE_SKILL_MOVE_SPEED_02},
    {static_cast<int>(PassiveSkillSkills::CRITICAL_01), &TD::BATTLE_SKILL_CRITICAL_01},
    {static_cast<int>(PassiveSkillSkills::CRITICAL_02), &TD::BATTLE_SKILL_CRITICAL_02},
    {static_cast<int>(PassiveSkillSkills::MAX_HP), &TD::BATTLE_SKILL_MAX_HP_INCREASE_01},
    {static_cast<int>(PassiveSkillSkills::HP_RECOVERY), &TD::BATTLE_SKILL_HP_RECOVERY},
    {static_cast<int>(PassiveSkillSkills::HP_STRENGTHEN_RECOVERY), &TD::BATTLE_SKILL_HP_STRENGTHEN_RECOVERY},
    {static_cast<int>(PassiveSkillSkills::EFFORT), &TD::BATTLE_SKILL_EFFORT},
    {static_cast<int>(PassiveSkillSkills::ANGER), &TD::BATTLE_SKILL_ANGER},
    {static_cast<int>(PassiveSkillSkills::DRAIN), &TD::BATTLE_SKILL_DRAIN},
    {static_cast<int>(PassiveSkillSkills::INSTANTKILL), &TD::BATTLE_SKILL_INSTANT_DEATH},
    {static_cast<int>(PassiveSkillSkills::NUCK_BACK), &TD::BATTLE_SKILL_KNOCKBACK},
    {static_cast<int>(PassiveSkillSkills::ATTACK_AURA), &TD::BATTLE_SKILL_ATTACK_AURA},
    {static_cast<int>(PassiveSkillSkills::CRITICAL_AURA), &TD::BATTLE_SKILL_CRITICAL_AURA},
    {static_cast<int>(PassiveSkillSkills::CRITICAL_DAMAGE_AURA), &TD::BATTLE_SKILL_CRITICAL_DAMAGE_AURA},
    {static_cast<int>(PassiveSkillSkills::ATACK_SPEED_AURA), &TD::BATTLE_SKILL_ATTACK_SPEED_AURA},
    {static_cast<int>(PassiveSkillSkills::MOVE_SPEED_AURA), &TD::BATTLE_SKILL_MOVE_SPEED_AURA},
    {static_cast<int>(PassiveSkillSkills::DASH_COOL_DOWN_REDUCE), &TD::BATTLE_SKILL_DASH_COLL_DOWN_REDUCE},
    {static_cast<int>(PassiveSkillSkills::GRAVITY_FIELD), &TD::BATTLE_SKILL_GRAVITY_FIELD},
    {static_cast<int>(PassiveSkillSkills::IRON_WALL), &TD::BATTLE_SKILL_IRON_WALL},
    {static_cast<int>(PassiveSkillSkills::GIANTIZATION), &TD::BATTLE_SKILL_GIANTIZATION},
    {static_cast<int>(PassiveSkillSkills::DASH_DISTANCE_INCREASE), &TD::BATTLE_SKILL_DASH_DISTANCE_INCREASE},
    {static_cast<int>(PassiveSkillSkills::EXPLOSION), &TD::BATTLE_SKILL_EXPLOSION},
    {static_cast<int>(PassiveSkillSkills::SHADOW), &TD::BATTLE_SKILL_SHADOW},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_ATTACK), &TD::BATTLE_SKILL_PERFECT_BATTLE_ATTACK},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_CRITICAL),
     &TD::BATTLE_SKILL_PERFECT_BATTLE_CRITICAL},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_CRITICAL_DAMAGE),
     &TD::BATTLE_SKILL_PERFECT_BATTLE_CRITICAL_DAMAGE},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_HEALTH_POINT),
     &TD::BATTLE_SKILL_PERFECT_BATTLE_HEALTH_POINT},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_ATTACK_SPEED),
     &TD::BATTLE_SKILL_PERFECT_BATTLE_ATTACK_SPEED},
    {static_cast<int>(PassiveSkillSkills::PERFECT_BATTLE_MOVE_SPEED),
     &TD::BATTLE_SKILL_PERFECT_BATTLE_MOVE_SPEED},
    {static_cast<int>(PassiveSkillSkills::PATIENCE_ATTACK_SPEED), &TD::BATTLE_SKILL_PATIENCE_ATTACK_SPEED},
    {static_cast<int>(PassiveSkillSkills::PATIENCE_MOVE_SPEED), &TD::BATTLE_SKILL_PATIENCE_MOVE_SPEED},
    {static_cast<int>(PassiveSkillSkills::EVASION), &TD::BATTLE_SKILL_EVASION},
};

// Goods and other non-equipment item codes, in lookup order, with their name
// and description (nullptr: the item has no description).
struct ItemText {
    int code;
    Text name;
    Text info;
};
constexpr int kItemKindEtc = DB_Item::ITEM_TYPE_ETC;
// FIND_ITEM_ETC_NAME accepts this kind and kItemKindEtc alike; both share the table below.
constexpr int kItemKindGoods = DB_Item::ITEM_TYPE_OLD_ACHIVEMENT;
const ItemText kItemTexts[] = {
    {DB_Item::ITEM_TYPE_COIN, &TD::COIN, &TD::COIN_INFOMATION},
    {DB_Item::ITEM_TYPE_GEM, &TD::GEM, &TD::GEM_INFOMATION},
    {DB_Item::ITEM_TYPE_GEM_PIECE, &TD::GEM_PIECE, &TD::GEM_PIECE_INFOMATION},
    {DB_Item::ITEM_TYPE_RESURRECTION_KIT, &TD::ITEM_RESURRECTION_KIT, &TD::ITEM_RESURRECTION_KIT_INFOMATION},
    {DB_Item::ITEM_TYPE_ACTIONPOINT, &TD::ACTIONPOINT, &TD::ACTIONPOINT_INFOMATION},
    {DB_Item::ITEM_TYPE_NORMAL_GACHA_GEM, &TD::MENU_SHOP_TREASURE_BOX_BASIC_NAME, nullptr},
    {DB_Item::ITEM_TYPE_PRIMIUM_GACHA_GEM, &TD::MENU_SHOP_TREASURE_BOX_PRIMIUM_NAME, nullptr},
    {DB_Item::ITEM_TYPE_RANDOM_EPIC_EQUIPMENT_ITEM_CODE, &TD::MENU_SHOP_TREASURE_BOX_EFIC_NAME, nullptr},
    {DB_Item::ITEM_TYPE_SCROLL_WEAPON, &TD::ITEM_SCROLL_WEAPON, &TD::ITEM_SCROLL_WEAPON_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_ARMOR, &TD::ITEM_SCROLL_ARMOR, &TD::ITEM_SCROLL_ARMOR_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_RING, &TD::ITEM_SCROLL_RING, &TD::ITEM_SCROLL_RING_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_HELMET, &TD::ITEM_SCROLL_HELMET, &TD::ITEM_SCROLL_HELMET_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_BRACELET, &TD::ITEM_SCROLL_BRACELET, &TD::ITEM_SCROLL_BRACELET_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_NECKLACE, &TD::ITEM_SCROLL_NECKLACE, &TD::ITEM_SCROLL_NECKLACE_INFOMATION},
    {DB_Item::ITEM_TYPE_SCROLL_SUB_WEAPON, &TD::ITEM_SCROLL_SUB_WEAPON,
     &TD::ITEM_SCROLL_SUB_WEAPON_INFOMATION},
    {DB_Item::ITEM_TYPE_RANDOM_SCROLL_PIECE, &TD::ITEM_RANDOM_SCROLL_PIECE,
     &TD::ITEM_RANDOM_SCROLL_PIECE_INFOMATION},
    // The random scroll shows its name as its description too.
    {DB_Item::ITEM_TYPE_ALL_RANDOM_SCROLL, &TD::ITEM_SCROLL_RANDOM, &TD::ITEM_SCROLL_RANDOM},
    {DB_Item::ITEM_TYPE_ALL_SCROLL, &TD::ITEM_SCROLL_ALL, nullptr},
    {DB_Item::ITEM_TYPE_SILVER_KEY, &TD::SILVER_KEY, &TD::SILVER_KEY_INFOMATION},
    {DB_Item::ITEM_TYPE_SILVER_KEY_PIECE, &TD::SILVER_KEY_PIECE, &TD::SILVER_KEY_PIECE_INFOMATION},
    {DB_Item::ITEM_TYPE_GOLD_KEY, &TD::GOLD_KEY, &TD::GOLD_KEY_INFOMATION},
    {DB_Item::ITEM_TYPE_RANDOM_RARE_WEAPON_CODE, &TD::ITEM_RARE_WEAPON_GACHA_PAKAGE,
     &TD::ITEM_RARE_WEAPON_GACHA_PAKAGE_INFOMATION},
    {DB_Item::ITEM_TYPE_RANDOM_EPIC_WEAPON_CODE, &TD::ITEM_EPIC_WEAPON_GACHA_PAKAGE,
     &TD::ITEM_EPIC_WEAPON_GACHA_PAKAGE_INFOMATION},
    {DB_Item::ITEM_TYPE_RANDOM_EPIC_ARMOR_CODE, &TD::ITEM_EPIC_ARMOR_GACHA_PAKAGE,
     &TD::ITEM_EPIC_ARMOR_GACHA_PAKAGE_INFOMATION},
};

// Searches in table order, so the first row wins if a code occurs twice. Null means that the code
// has no row; otherwise the pointer stays valid, as the table is static.
const ItemText* FindItem(int code) {
    for (const ItemText& item : kItemTexts)
        if (item.code == code) return &item;
    return nullptr;
}

}  // namespace

// Another skill kind or an unknown id gives an empty string, where the item lookups give "null".
// The text is returned as a copy, so it does not follow a later language change.
std::string TD::FIND_PASSIVE_SKILL_NAME(int skillType, int skill_ID) const {
    if (skillType != kPassiveSkillKind) return "";
    for (const SkillName& s : kPassiveSkillNames)
        if (s.id == skill_ID) return this->*s.name;
    return "";
}

// The kind is tested before the code, so a listed code passed with another item kind still gives
// "null".
std::string TD::FIND_ITEM_ETC_NAME(int _itemType, int _itemID) const {
    if (_itemType != kItemKindEtc && _itemType != kItemKindGoods) return "null";
    const ItemText* item = FindItem(_itemID);
    return item ? this->*item->name : "null";
}

// Takes no item kind, unlike the name lookup. An unknown code and a known item without a
// description both give "null", so callers cannot tell the two apart.
std::string TD::FIND_ITEM_ETC_INFOMATION(int _itemID) const {
    const ItemText* item = FindItem(_itemID);
    return item && item->info ? this->*item->info : "null";
}

// ---- Fonts ---------------------------------------------------------------------

std::string_view TD::FontName(LT language) {
    static constexpr std::string_view kLatin = "DejaVu Sans";
    // Indexed by the value of LANGUAGE_TYPE, so the rows must keep the enum's order. The array's
    // length is fixed by LANGUAGE_COUNT: a row left out at the end would compile and give an empty
    // font name.
    static constexpr std::array<std::string_view, LANGUAGE_COUNT> kFonts = {
        kLatin,              // ENG
        "Noto Sans CJK KR",  // KOR
        "Noto Sans CJK JP",  // JPN
        "Noto Sans CJK SC",  // CHN
        "Noto Sans CJK TC",  // TWN
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
        kLatin,
    };
    const int value = static_cast<int>(language);
    // A value that is no selectable language would index outside the array, so it gets the Latin
    // face instead.
    return IsSelectableLanguage(value) ? kFonts[static_cast<size_t>(value)] : kFonts[0];
}

// Returns a reference to the shared name, not a copy: its content changes with the next
// ResetLanguage and is emptied by Release.
const std::string& TD::UiFontName() {
    return UiFont();
}
