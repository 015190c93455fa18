#pragma once

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TD.h"
#include "engine/ui/Fonts.h"
#include "text/EmbeddedTexts.h"
#include "text/TextTableFile.h"

// What a translated text has to keep of its English row, measured the same
// way for every language table: the placeholders the screens fill, the bold
// and subscript tags, the line breaks, the numbers, the colour spans, and the
// script it is written in. The checks of each table apply these to every key.
namespace text_checks {

inline bool Listed(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A language table's file as the program embeds it.
inline TextTableFile ParsedFile(std::string_view code) {
    const std::string name = std::string(code) + ".txt";
    return TextTableFile::Parse(name, FindEmbeddedText(name).value_or(""));
}

// Every text that the language tables set, by key: the one text of a text
// key, or the entries of an array.
using TableTexts = std::map<std::string, std::vector<std::string>>;

inline TableTexts TextsOf(const TD& td) {
    TableTexts out;
    for (const TD::KeyInfo& k : TD::Keys()) {
        if (k.owner != TD::KeyOwner::TABLE) continue;
        out[std::string(k.name)] = k.isArray ? td.*(k.array) : std::vector<std::string>{td.*(k.text)};
    }
    return out;
}

inline std::multiset<std::string> Matches(std::string_view text, const std::regex& pattern) {
    std::multiset<std::string> out;
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), pattern); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// "{0}", "{1}", "{2}": what the showing screen fills in.
inline std::multiset<std::string> Placeholders(std::string_view text) {
    static const std::regex kPattern(R"(\{\d+\})");
    return Matches(text, kPattern);
}

// "[b]", "[B]", "[sub]" and "[/sub]".
inline std::multiset<std::string> EmphasisTags(std::string_view text) {
    static const std::regex kPattern(R"(\[(b|B|sub|/sub)\])");
    return Matches(text, kPattern);
}

// Every markup tag of the text, lower-cased, as a set: a translation may order
// and repeat its colour spans differently, but uses the same colours.
inline std::set<std::string> MarkupTagSet(std::string_view text) {
    static const std::regex kPattern(R"(\[([0-9a-fA-F]{6}|b|B|sub|/sub)\])");
    std::set<std::string> out;
    for (std::string tag : Matches(text, kPattern)) {
        std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
        out.insert(std::move(tag));
    }
    return out;
}

inline int LineBreaks(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The digit runs a reader sees: placeholders and colour tags removed.
inline std::multiset<std::string> Numbers(std::string_view text) {
    static const std::regex kMarkup(R"(\{\d+\}|\[[0-9a-fA-F]{6}\])");
    static const std::regex kDigits(R"(\d+)");
    return Matches(std::regex_replace(std::string(text), kMarkup, " "), kDigits);
}

// How often an English text counts one in words ("once", "one"), which a
// translation may write as the digit 1 with its counter.
inline int WordsForOne(std::string_view english) {
    static const std::regex kPattern(R"(\b(once|one|One|Once)\b)");
    return static_cast<int>(Matches(english, kPattern).size());
}

// Empty when the text states the English text's numbers; allows the digit 1
// for each "once" or "one" of the English text.
inline std::string NumbersFault(std::string_view english, std::string_view own) {
    const std::multiset<std::string> want = Numbers(english);
    std::multiset<std::string> have = Numbers(own);
    for (const std::string& n : want) {
        auto it = have.find(n);
        if (it == have.end()) return "does not state " + n;
        have.erase(it);
    }
    const auto ones = static_cast<int>(have.count("1"));
    if (have.size() != static_cast<size_t>(ones) || ones > WordsForOne(english))
        return "states a number the English text does not: " + *have.begin();
    return {};
}

// Empty when every colour span is closed by "[ffffff]" before the text ends
// or another colour begins, and the text does not begin with "[ffffff]".
inline std::string ColourSpanFault(std::string_view text) {
    static const std::regex kTag(R"(\[[0-9a-fA-F]{6}\])");
    const std::string s(text);
    std::string open;
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kTag); it != std::sregex_iterator(); ++it) {
        std::string tag = it->str();
        std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
        if (tag == "[ffffff]") {
            if (it->position() == 0) return "begins with [ffffff]";
            open.clear();
        } else if (!open.empty()) {
            return it->str() + " begins inside the open " + open;
        } else {
            open = it->str();
        }
    }
    return open.empty() ? std::string() : open + " is never closed";
}

inline std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) out.push_back(engine::decodeUtf8(text, i));
    return out;
}

enum class Script { HANGUL, KANA_OR_KANJI, HAN, LATIN, CYRILLIC, THAI };

inline bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
inline bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
inline bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}
// Letters of the Latin alphabet, accented ones included.
inline bool IsLatin(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}
inline bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x4FF;
}
inline bool IsThai(char32_t c) {
    return c >= 0xE00 && c <= 0xE7F;
}

// Whether the text holds at least one letter of the script.
inline bool WrittenIn(std::string_view text, Script script) {
    const std::u32string cps = CodePoints(text);
    return std::any_of(cps.begin(), cps.end(), [script](char32_t c) {
        switch (script) {
            case Script::HANGUL:
                return IsHangul(c);
            case Script::KANA_OR_KANJI:
                return IsKana(c) || IsHan(c);
            case Script::HAN:
                return IsHan(c);
            case Script::LATIN:
                return IsLatin(c);
            case Script::CYRILLIC:
                return IsCyrillic(c);
            case Script::THAI:
                return IsThai(c);
        }
        return false;
    });
}

}  // namespace text_checks
