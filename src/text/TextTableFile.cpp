/*
 * Parses a language file of KEY = value lines into assignments, collecting errors instead of
 * stopping. Parse splits the content into lines, checks each as UTF-8 and lets a LineParser read
 * it from left to right; a faulty line is reported and skipped as a whole. Accepted values become
 * expressions of literals, settings and key references, and an array grows by one entry per line.
 * Once all lines are read, a second pass checks the references, which needs the final positions
 * and array lengths.
 */
#include "text/TextTableFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "core/TD.h"

std::string TextTableError::ToString() const {
    std::string s = file + ":" + std::to_string(line) + ": ";
    if (!key.empty()) s += key + ": ";
    return s + message;
}

namespace {

// The cast matters: isalpha is undefined for negative values, and the bytes of non-ASCII text are
// negative where char is signed.
bool IsIdentStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Decodes each sequence and checks its value. The bytes E2 82 AC give 2, then 0x82, then 0x20AC,
// which is above the minimum 0x800 for three bytes and passes.
bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        // The smallest code point that needs this many bytes; a lower result is an overlong form,
        // as C0 80 for 0.
        unsigned min = 0;
        unsigned cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // The last byte of the sequence is at i + extra, so that index must lie inside the line.
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Besides overlong forms this refuses values above the Unicode range and the surrogates
        // D800 to DFFF.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Reads one line; reports the first problem it meets.
class LineParser {
  public:
    // Keeps a view, so the line must outlive the parser; the strings it returns are copies.
    explicit LineParser(std::string_view line) : s_(line) {}

    struct Failure {
        std::string message;
    };

    // Carriage returns are not skipped, which is why Parse removes one from the line end first.
    void SkipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    bool AtEnd() {
        SkipSpace();
        return pos_ >= s_.size();
    }
    bool Consume(char c) {
        SkipSpace();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::optional<std::string> Identifier() {
        SkipSpace();
        if (pos_ >= s_.size() || !IsIdentStart(s_[pos_])) return std::nullopt;
        const size_t start = pos_;
        while (pos_ < s_.size() && IsIdentChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }
    // "[n]" after a name, if present; a malformed index fails.
    std::optional<int> Index(std::optional<Failure>& failure) {
        // No space is skipped before the bracket, so "KEY [0]" counts as a name without an index.
        // Null with no failure means no index; callers must look at failure to tell that from a
        // malformed one.
        if (pos_ >= s_.size() || s_[pos_] != '[') return std::nullopt;
        ++pos_;
        const size_t start = pos_;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        // At most 4 digits are allowed, so the value stays within 0 to 9999 and stoi cannot
        // overflow.
        if (pos_ == start || pos_ - start > 4 || pos_ >= s_.size() || s_[pos_] != ']') {
            failure = Failure{"malformed index: expected [number]"};
            return std::nullopt;
        }
        const int value = std::stoi(std::string(s_.substr(start, pos_ - start)));
        ++pos_;
        return value;
    }
    // Returns null without a failure when no quote starts here, so that Parse can try a setting or
    // a key next. An empty pair of quotes is a valid, empty text.
    std::optional<std::string> Literal(std::optional<Failure>& failure) {
        SkipSpace();
        if (pos_ >= s_.size() || s_[pos_] != '"') return std::nullopt;
        ++pos_;
        std::string out;
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character ends in the missing-quote failure below.
            if (pos_ >= s_.size()) break;
            const char e = s_[pos_++];
            if (e == 'n') {
                out += '\n';
            } else if (e == '"' || e == '\\') {
                out += e;
            } else {
                failure = Failure{std::string("unknown escape \\") + e + " (use \\n, \\\" or \\\\)"};
                return std::nullopt;
            }
        }
        failure = Failure{"text has no closing quote"};
        return std::nullopt;
    }

  private:
    std::string_view s_;
    size_t pos_ = 0;
};

bool IsSetting(std::string_view name) {
    return std::find(std::begin(TextTableFile::SETTINGS), std::end(TextTableFile::SETTINGS), name) !=
           std::end(TextTableFile::SETTINGS);
}

}  // namespace

// Returns a pointer into this file's assignments, valid only while they stay unchanged, or null
// for a key the file does not set.
const TextAssignment* TextTableFile::Find(std::string_view key) const {
    for (const TextAssignment& a : assignments_)
        if (a.key == key) return &a;
    return nullptr;
}

TextTableFile TextTableFile::Parse(std::string_view fileName, std::string_view content) {
    TextTableFile file;
    file.name_ = std::string(fileName);
    auto fail = [&](int line, std::string key, std::string message) {
        file.errors_.push_back({file.name_, line, std::move(key), std::move(message)});
    };
    // Drops a UTF-8 byte order mark; left in place, it would keep the first line from starting
    // with a key or a '#'.
    if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);

    std::map<std::string, size_t, std::less<>> position;  // key -> index in assignments_
    int lineNo = 0;
    size_t start = 0;
    // With <=, content that ends in a newline gives one more, empty line, which is skipped. For
    // "A\nB" the lines start at 0 and 2, then start becomes 4 and the loop ends.
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view raw = content.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (!IsValidUtf8(raw)) {
            fail(lineNo, "", "line is not valid UTF-8");
            continue;
        }
        LineParser p(raw);
        // A '#' opens a comment only as the first visible character; after a value it is an
        // unexpected character.
        if (p.AtEnd() || p.Consume('#')) continue;

        // Left side: KEY or KEY[n].
        std::optional<LineParser::Failure> failure;
        const std::optional<std::string> key = p.Identifier();
        if (!key) {
            fail(lineNo, "", "expected KEY = value");
            continue;
        }
        // Tested through failure, since a null index is also the normal result for a text key.
        const std::optional<int> index = p.Index(failure);
        if (failure) {
            fail(lineNo, *key, failure->message);
            continue;
        }
        const TD::KeyInfo* info = TD::FindKey(*key);
        if (!info) {
            fail(lineNo, *key, "unknown key");
            continue;
        }
        // Only the left side is limited to table keys; a value may also read keys with another
        // owner.
        if (info->owner != TD::KeyOwner::TABLE) {
            fail(lineNo, *key, "this key is not set by language tables");
            continue;
        }
        if (info->isArray && !index) {
            fail(lineNo, *key, "array key needs an index, as " + *key + "[0]");
            continue;
        }
        if (!info->isArray && index) {
            fail(lineNo, *key, "text key takes no index");
            continue;
        }
        if (!p.Consume('=')) {
            fail(lineNo, *key, "expected '=' after the key");
            continue;
        }

        // Right side: pieces joined by '+'.
        TextExpression expr;
        bool ok = true;
        // At least one piece is required, so an empty value or a trailing '+' fails in the last
        // branch.
        do {
            TextPiece piece;
            // The order of the tests matters: a literal that began but is malformed must end in
            // its own failure before a setting or key is tried.
            if (std::optional<std::string> lit = p.Literal(failure)) {
                piece.value = std::move(*lit);
            } else if (failure) {
                ok = false;
            } else if (p.Consume('@')) {
                std::optional<std::string> name = p.Identifier();
                if (!name || !IsSetting(*name)) {
                    failure = LineParser::Failure{"unknown setting @" + name.value_or("")};
                    ok = false;
                } else {
                    piece.kind = TextPiece::Kind::SETTING;
                    piece.value = std::move(*name);
                }
            } else if (std::optional<std::string> ref = p.Identifier()) {
                std::optional<int> refIndex = p.Index(failure);
                const TD::KeyInfo* refInfo = TD::FindKey(*ref);
                if (failure) {
                    ok = false;
                } else if (!refInfo) {
                    failure = LineParser::Failure{"unknown key " + *ref + " in the value"};
                    ok = false;
                } else if (refInfo->isArray != refIndex.has_value()) {
                    // An array can be read only one entry at a time, and a text only as a whole.
                    failure = LineParser::Failure{refInfo->isArray ? *ref + " is an array: name an entry"
                                                                   : *ref + " is a text: it takes no index"};
                    ok = false;
                } else {
                    piece.kind = refIndex ? TextPiece::Kind::ARRAY_ENTRY : TextPiece::Kind::TEXT_KEY;
                    piece.value = std::move(*ref);
                    piece.index = refIndex.value_or(0);
                }
            } else {
                failure = LineParser::Failure{"expected a \"text\", a KEY or an @SETTING"};
                ok = false;
            }
            if (!ok) break;
            expr.push_back(std::move(piece));
        } while (p.Consume('+'));
        // Catches leftovers such as two texts without a '+' between them.
        if (ok && !p.AtEnd()) {
            failure = LineParser::Failure{"unexpected characters after the value (join pieces with +)"};
            ok = false;
        }
        if (!ok) {
            fail(lineNo, *key, failure ? failure->message : "malformed value");
            continue;
        }

        // Place the value.
        auto found = position.find(*key);
        // A text key, or entry [0] of an array, starts a new assignment; higher indexes extend the
        // last one.
        if (!index || *index == 0) {
            if (found != position.end()) {
                fail(lineNo, *key,
                     "set twice (first on line " + std::to_string(file.assignments_[found->second].line) +
                         ")");
                continue;
            }
            TextAssignment a;
            a.key = *key;
            a.isArray = info->isArray;
            // This is the line of entry [0]; the second pass reports array problems with it,
            // whichever entry is concerned.
            a.line = lineNo;
            a.entries.push_back(std::move(expr));
            // The index is taken before the push, so it is the place the new assignment is about
            // to get.
            position.emplace(*key, file.assignments_.size());
            file.assignments_.push_back(std::move(a));
        } else {
            // Entry [2] is accepted only if the last assignment has the same key and already holds
            // 2 entries. When line [1] was rejected, [2] therefore fails as well and the array
            // stays at one entry.
            const bool continues = !file.assignments_.empty() && file.assignments_.back().key == *key &&
                                   static_cast<int>(file.assignments_.back().entries.size()) == *index;
            if (!continues) {
                const int expected = (!file.assignments_.empty() && file.assignments_.back().key == *key)
                                         ? static_cast<int>(file.assignments_.back().entries.size())
                                         : 0;
                fail(lineNo, *key,
                     "entry [" + std::to_string(*index) + "] out of order: an array is written on " +
                         "consecutive lines from [0]; expected [" + std::to_string(expected) + "]");
                continue;
            }
            file.assignments_.back().entries.push_back(std::move(expr));
        }
    }

    // A piece may only read a key of this file that is already set.
    for (size_t i = 0; i < file.assignments_.size(); ++i) {
        const TextAssignment& a = file.assignments_[i];
        for (const TextExpression& e : a.entries) {
            for (const TextPiece& piece : e) {
                if (piece.kind != TextPiece::Kind::TEXT_KEY && piece.kind != TextPiece::Kind::ARRAY_ENTRY)
                    continue;
                auto found = position.find(piece.value);
                // Equal positions fail too, so an array entry cannot read another entry of its own
                // array. The assignment is kept despite the error, and TextTable's Build still
                // orders keys by dependency.
                if (found != position.end() && found->second >= i) {
                    fail(a.line, a.key, "uses " + piece.value + " before the file sets it");
                    continue;
                }
                if (piece.kind != TextPiece::Kind::ARRAY_ENTRY) continue;
                const TD::KeyInfo* refInfo = TD::FindKey(piece.value);
                // The length comes from this file if it sets the array, else from TD for a fixed
                // array. Otherwise it is -1 and the check is skipped.
                const int length = found != position.end()
                                       ? static_cast<int>(file.assignments_[found->second].entries.size())
                                   : refInfo->owner == TD::KeyOwner::FIXED ? refInfo->constructorLength
                                                                           : -1;
                // With a length of 3, index 2 passes and index 3 is reported.
                if (length >= 0 && piece.index >= length)
                    fail(a.line, a.key,
                         piece.value + "[" + std::to_string(piece.index) + "] is past the end of the array");
            }
        }
    }
    return file;
}
