/*
 * Produces the remote settings of a start check as texts that depend only on each key's kind and
 * position. GlobalKeys and ChapterPrefixes hold the format's order; Find turns a key name into a
 * Place, and GameSettingText makes the value from it. AddGameSettings walks the full key list and
 * lets the script leave out or replace single values. Since positions feed the values, inserting
 * or moving a key changes the texts of those after it.
 */
#include "local/LocalServerGameSettings.h"

#include <cstdio>
#include <optional>

namespace localserver {

namespace {

// What kind of text a key carries.
enum class Kind {
    // Has no text of its own: GameSettingText returns the empty text, and AddGameSettings fills it
    // from the script.
    Scripted,
    Integer,
    Float,
    Price,
    Reward,
    Date,
    CrossMarketing,
    ControllerType,
    ChapterState
};

// name is the whole key in GlobalKeys but only the part before the four digits in ChapterPrefixes.
struct Key {
    std::string name;
    Kind kind;
};

// Pads with zeros to at least width and never cuts: 7 at width 3 gives "007", 12345 at width 4
// stays "12345".
std::string Digits(int64_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// The keys before the chapters, in the format's order.
const std::vector<Key>& GlobalKeys() {
    // Built once, on first use. The 148 keys take positions 0 to 147, so chapter keys begin at
    // 148.
    static const std::vector<Key> keys = [] {
        using K = Kind;
        std::vector<Key> k = {
            {"gsv", K::Scripted}, {"noticeOrder", K::Scripted}, {"notice", K::Scripted},
            {"tpn", K::Integer},  {"tcs", K::Integer},          {"fct", K::ControllerType},
            {"rrpc", K::Integer}, {"rrsc", K::Integer},         {"asavec", K::Integer},
            {"bmr", K::Float},    {"aprs", K::Integer},         {"cnap", K::Integer},
            {"csar", K::Float},   {"cmsp", K::Float},           {"sdcb", K::Float},
            {"sdcs", K::Float},   {"sdct", K::Float},
        };
        // Three currencies by twelve tiers make 36 keys, from "pt001u" at position 17 to "pt060j"
        // at 52.
        for (const char currency : {'u', 'k', 'j'})
            for (const int tier : {1, 2, 4, 5, 7, 10, 15, 19, 20, 32, 50, 60})
                k.push_back({"pt" + Digits(tier, 3) + currency, K::Price});
        for (const char* name : {"bp_sn", "bp_pt"}) k.push_back({name, K::Integer});
        k.push_back({"bp_et", K::Date});
        for (const char* name : {"bp_dt", "bp_nd"}) k.push_back({name, K::Integer});
        // Gives "bp_nr01" to "bp_nr30", then "bp_pr01" to "bp_pr30", at positions 58 to 117.
        for (const char* track : {"bp_nr", "bp_pr"})
            for (int i = 1; i <= 30; ++i) k.push_back({track + Digits(i, 2), K::Reward});
        for (const char* name : {"npdi", "npsc", "npks", "npkg", "adfp"}) k.push_back({name, K::Integer});
        for (int grade = 1; grade <= 10; ++grade) k.push_back({"eg" + Digits(grade, 2), K::Integer});
        k.push_back({"eprp", K::Integer});
        for (const char* name : {"gars", "ghrs", "ghbs", "gare", "ghrb", "ghre", "lbid", "fsdr", "sifn",
                                 "sifb", "sifs", "sfdc", "spdc"})
            k.push_back({name, K::Float});
        k.push_back({"normalChapterCnt", K::Scripted});
        return k;
    }();
    return keys;
}

// The prefixes of the 41 keys of each chapter, in the format's order.
const std::vector<Key>& ChapterPrefixes() {
    using K = Kind;
    static const std::vector<Key> prefixes = {
        {"cst", K::ChapterState}, {"cpr", K::Float},      {"cbd", K::Integer},    {"cbg", K::Float},
        {"csr", K::Float},        {"cad", K::Integer},    {"cebs", K::Float},     {"cbm", K::Float},
        {"cdr", K::Integer},      {"cbs", K::Float},      {"cbsf", K::Float},     {"cbsr", K::Float},
        {"cbgs", K::Integer},     {"cbgp", K::Float},     {"cbgl", K::Integer},   {"cden", K::Float},
        {"cdeb", K::Float},       {"cdebm", K::Integer},  {"cdsn", K::Float},     {"cdsb", K::Float},
        {"cdsbm", K::Integer},    {"cdpdn", K::Float},    {"cdpdb", K::Float},    {"cdpdbm", K::Integer},
        {"cdpsn", K::Float},      {"cdpsb", K::Float},    {"cdpsbm", K::Integer}, {"cdpkn", K::Float},
        {"cdpkb", K::Float},      {"cdpkbm", K::Integer}, {"cdprn", K::Float},    {"cdprb", K::Float},
        {"cdprbm", K::Integer},   {"cgbn", K::Integer},   {"cgbx", K::Integer},   {"cgen", K::Integer},
        {"cgex", K::Integer},     {"cgsn", K::Integer},   {"cgsx", K::Integer},   {"cdhn", K::Float},
        {"cdhb", K::Float},
    };
    return prefixes;
}

// The format's four-digit chapter numbers end here.
constexpr int64_t kLastChapterNumber = 9999;

struct Place {
    Kind kind;
    int64_t index;    // position in the whole set, from 0
    int64_t chapter;  // 0 for a global key
};

std::optional<Place> Find(std::string_view key) {
    const std::vector<Key>& globals = GlobalKeys();
    for (size_t i = 0; i < globals.size(); ++i)
        if (globals[i].name == key) return Place{globals[i].kind, static_cast<int64_t>(i), 0};
    // Stands outside the numbering, hence index -1; the text for its kind does not use the index.
    if (key == "cro") return Place{Kind::CrossMarketing, -1, 0};
    // A chapter key: the prefix, then the chapter number as four digits.
    if (key.size() < 5) return std::nullopt;
    // The last four characters are cut off first and the rest compared whole, so "cbg" and "cbgs"
    // cannot be mixed up.
    const std::string_view prefix = key.substr(0, key.size() - 4);
    int64_t chapter = 0;
    for (const char c : key.substr(key.size() - 4)) {
        if (c < '0' || c > '9') return std::nullopt;
        chapter = chapter * 10 + (c - '0');
    }
    const std::vector<Key>& prefixes = ChapterPrefixes();
    // Chapters count from 1, so "cst0000" matches nothing.
    for (size_t j = 0; j < prefixes.size() && chapter >= 1; ++j) {
        if (prefixes[j].name != prefix) continue;
        // Whole chapters come before this one: "cpr0002" has prefix position 1 and lands at 148 +
        // 41 + 1 = 190.
        const auto index = static_cast<int64_t>(globals.size() + (chapter - 1) * prefixes.size() + j);
        return Place{prefixes[j].kind, index, chapter};
    }
    return std::nullopt;
}

}  // namespace

// The position makes most values distinct, so a mixed-up key shows. "tpn" at 3 gives "1003",
// "pt001u" at 17 gives "17.99", "bp_nr01" at 58 gives "GOL:1058" and "cpr0002" at 190 gives
// "0.0190". An unknown key gives the empty text.
std::string GameSettingText(std::string_view replyKey) {
    const std::optional<Place> place = Find(replyKey);
    if (!place) return "";
    switch (place->kind) {
        case Kind::Scripted:
            return "";
        case Kind::Integer:
            return std::to_string(1000 + place->index);
        case Kind::Float:
            // Below 1 for the first ten thousand keys: a rate that needs no clamp.
            return "0." + Digits(place->index, 4);
        case Kind::Price:
            return std::to_string(place->index) + ".99";
        case Kind::Reward:
            return "GOL:" + std::to_string(1000 + place->index);
        case Kind::Date:
            return "2031-05-06 07:08:09";
        case Kind::CrossMarketing:
            return "3/5";
        case Kind::ControllerType:
            return "3";
        case Kind::ChapterState:
            // Odd chapters open, even ones in development.
            return place->chapter % 2 == 1 ? "1" : "2";
    }
    return "";
}

// Two chapters give 148 + 82 + 1 = 231 keys; zero or fewer give the 148 global ones and "cro".
std::vector<std::string> GameSettingKeys(int64_t chapters) {
    std::vector<std::string> keys;
    for (const Key& key : GlobalKeys()) keys.push_back(key.name);
    for (int64_t n = 1; n <= chapters && n <= kLastChapterNumber; ++n)
        for (const Key& prefix : ChapterPrefixes()) keys.push_back(prefix.name + Digits(n, 4));
    keys.emplace_back("cro");
    return keys;
}

// A left-out key wins over a given value, and a given value over the script's own fields and the
// derived text. Names in values that are not in the key list have no effect.
void AddGameSettings(nlohmann::ordered_json& result, const GameSettingsScript& script) {
    for (const std::string& key : GameSettingKeys(script.chapters)) {
        if (script.leftOut.contains(key)) continue;
        if (auto given = script.values.find(key); given != script.values.end()) {
            result[key] = given->second;
        } else if (key == "gsv") {
            result[key] = std::to_string(script.gsv);
        } else if (key == "noticeOrder") {
            result[key] = std::to_string(script.noticeOrder);
        } else if (key == "notice") {
            result[key] = script.notice;
        } else if (key == "normalChapterCnt") {
            // Sends the count as scripted, even above 9999 where the list of chapter keys ends.
            result[key] = std::to_string(script.chapters);
        } else {
            result[key] = GameSettingText(key);
        }
    }
}

}  // namespace localserver
