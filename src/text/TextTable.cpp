/*
 * Turns a parsed language file into an ordered list of assignments and writes them into TD.
 * Construction loads the files and calls Build, which merges own and English definitions and sorts
 * them by dependency; Apply then walks that order and evaluates each expression against the TD
 * being filled. Problems are collected on the way and never stop the work, so Run logs them and
 * still applies what could be built.
 */
#include "text/TextTable.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/TD.h"
#include "text/EmbeddedTexts.h"

namespace {

constexpr std::string_view kEnglish = "ENG";

TextTableFile LoadFile(std::string_view code, std::vector<TextTableError>& problems) {
    const std::string name = std::string(code) + ".txt";
    const std::optional<std::string_view> content = FindEmbeddedText(name);
    if (!content) {
        problems.push_back({name, 0, "", "no such text file"});
        return TextTableFile::Parse(name, "");
    }
    TextTableFile file = TextTableFile::Parse(name, *content);
    problems.insert(problems.end(), file.errors().begin(), file.errors().end());
    return file;
}

bool Contains(std::span<const std::string_view> keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Evaluate(const TD& td, const TextExpression& expr) {
    std::string out;
    for (const TextPiece& piece : expr) {
        switch (piece.kind) {
            case TextPiece::Kind::LITERAL:
                out += piece.value;
                break;
            case TextPiece::Kind::SETTING:
                out += TD::supportMailAddress;
                break;
            // FindKey cannot return null here, because Parse rejects a value that names an unknown
            // key.
            case TextPiece::Kind::TEXT_KEY:
                out += td.*(TD::FindKey(piece.value)->text);
                break;
            case TextPiece::Kind::ARRAY_ENTRY: {
                const std::vector<std::string>& array = td.*(TD::FindKey(piece.value)->array);
                // An index past the end adds nothing. Parse cannot check the length of a table
                // array that its own file does not set, so the test is needed here.
                if (static_cast<size_t>(piece.index) < array.size()) out += array[piece.index];
                break;
            }
        }
    }
    return out;
}

}  // namespace

TextTable::TextTable(std::string_view code, std::span<const std::string_view> leftUnset) {
    // Loaded in the body, not in the initializer list: LoadFile appends to problems_, which is
    // declared after own_ and would not exist yet.
    own_ = LoadFile(code, problems_);
    if (code != kEnglish) fallback_ = LoadFile(kEnglish, problems_);
    Build(leftUnset);
}

TextTable::TextTable(TextTableFile own, std::optional<TextTableFile> fallback,
                     std::span<const std::string_view> leftUnset)
    : own_(std::move(own)), fallback_(std::move(fallback)) {
    problems_ = own_.errors();
    if (fallback_) problems_.insert(problems_.end(), fallback_->errors().begin(), fallback_->errors().end());
    Build(leftUnset);
}

void TextTable::Build(std::span<const std::string_view> leftUnset) {
    // The table's definitions: its own, then English ones for what it lacks.
    std::vector<const TextAssignment*> defs;
    // order_ will point into own_ and fallback_, so neither may change after Build.
    for (const TextAssignment& a : own_.assignments()) {
        if (Contains(leftUnset, a.key)) {
            problems_.push_back({own_.name(), a.line, a.key, "this table leaves the key unset"});
            continue;
        }
        defs.push_back(&a);
    }
    // A key whose own line was rejected by Parse also counts as lacking, and so gets the English
    // text.
    for (const TD::KeyInfo& k : TD::Keys()) {
        if (k.owner != TD::KeyOwner::TABLE || Contains(leftUnset, k.name) || own_.Find(k.name)) continue;
        const TextAssignment* fallback = fallback_ ? fallback_->Find(k.name) : nullptr;
        if (fallback) {
            defs.push_back(fallback);
        } else {
            problems_.push_back({own_.name(), 0, std::string(k.name), "key is never set"});
        }
    }

    // Order them so every key is set before a joined text reads it.
    std::map<std::string_view, const TextAssignment*> byKey;
    // Holds only the keys this table sets. A piece naming another key finds nothing here and later
    // reads what TD already holds.
    for (const TextAssignment* a : defs) byKey.emplace(a->key, a);
    std::map<std::string_view, int> state;  // 1 visiting, 2 placed
    // Depth-first: a key is placed after the keys it reads. If A joins B, visiting A places B
    // first, giving the order B, A.
    auto visit = [&](auto&& self, const TextAssignment* a) -> void {
        int& s = state[a->key];
        if (s == 2) return;
        // Reached again while still being visited. If A and B join each other, A leads to B and
        // back to A: the circle is reported once, then B and A are both placed.
        if (s == 1) {
            problems_.push_back({own_.name(), a->line, a->key, "keys join each other in a circle"});
            return;
        }
        s = 1;
        for (const TextExpression& e : a->entries)
            for (const TextPiece& piece : e)
                if (auto it = byKey.find(piece.value);
                    it != byKey.end() &&
                    (piece.kind == TextPiece::Kind::TEXT_KEY || piece.kind == TextPiece::Kind::ARRAY_ENTRY))
                    self(self, it->second);
        state[a->key] = 2;
        order_.push_back(a);
    };
    for (const TextAssignment* a : defs) visit(visit, a);
}

std::vector<std::string> TextTable::keys() const {
    std::vector<std::string> out;
    for (const TextAssignment* a : order_) out.push_back(a->key);
    return out;
}

void TextTable::Apply(TD& td) const {
    for (const TextAssignment* a : order_) {
        const TD::KeyInfo* info = TD::FindKey(a->key);
        if (info->isArray) {
            std::vector<std::string> array;
            array.reserve(a->entries.size());
            for (const TextExpression& e : a->entries) array.push_back(Evaluate(td, e));
            // Replaces the whole array, so entries of a longer earlier language do not remain.
            td.*(info->array) = std::move(array);  // a new array of the table's own length
        } else {
            // Parse creates each assignment with its first entry, so front() exists.
            td.*(info->text) = Evaluate(td, a->entries.front());
        }
    }
}

void TextTable::Run(std::string_view code, std::span<const std::string_view> leftUnset) {
    TD::LogIfOn(TD::LogLevel::WARNING, "Language - TD -> Init() - " + std::string(code));
    const TextTable table(code, leftUnset);
    for (const TextTableError& e : table.problems())
        TD::services().writeLog(TD::LogLevel::ERROR, e.ToString());
    table.Apply(TD::Ins());
}
