/*
 * Turns a reply text into a QVReplyReading by ruling out one failure after another. Read first
 * checks the plain failure markers, then unwraps and decrypts the payload, limits its nesting,
 * parses it and classifies the RESULT of the last child. The number and boolean readers work on
 * the text that Text returns, and give 0 or false instead of throwing. No state is kept between
 * calls.
 */
#include "server/QVReply.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view t) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!t.empty() && space(t.front())) t.remove_prefix(1);
    while (!t.empty() && space(t.back())) t.remove_suffix(1);
    return t;
}

// Replies nest a few levels; the JSON library copies and writes values
// recursively, so a far deeper text would exhaust the stack.
constexpr int kMaxNesting = 64;

// Counts open brackets without parsing, so the depth is known before any recursive work starts.
// Brackets inside strings do not count: with limit 1, "[[" is too deep but ["["] is not.
bool NestsDeeperThan(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            // Skips the escaped character, or an escaped quote would seem to end the string.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string TwoDigits(int64_t v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

}  // namespace

int QVReplyReading::outcome() const {
    switch (kind) {
        case QVReplyKind::Refused:
            return 0;
        case QVReplyKind::Success:
            return 1;
        // Every kind other than Refused and Success counts as failed, and so would a newly added
        // one.
        default:
            return 2;
    }
}

bool QVReply::IsFailureText(std::string_view text) {
    return Contains(text, "DRAVOSK_ERROR") || Contains(text, "SERVER_ERROR");
}

int QVReply::FailureRow(std::string_view text) {
    // Order matters, as the first match wins: the longer "Connect failed : Too many connections"
    // must precede "Connect failed", and "SERVER_ERROR500" must precede "SERVER_ERROR".
    // "SERVER_ERROR502" therefore gives row 9.
    static constexpr std::array<std::string_view, 9> kRows = {
        "Cannot resolve destination host",
        "Connect failed : Too many connections",
        "Can't connect to MySQL server",
        "Connect failed",
        "Could not resolve host",
        "504 Gateway Time-out",
        "couldn't connect to host",
        "SERVER_ERROR500",
        "SERVER_ERROR",
    };
    for (size_t i = 0; i < kRows.size(); ++i)
        if (Contains(text, kRows[i])) return static_cast<int>(i) + 1;
    return 10;
}

std::string QVReply::ScriptName(std::string_view text) {
    // Starting at 0 lets "/login.php" give "login" although the search begins at 1. In "at
    // /game/login.php" the last slash is at 8 and ".php" at 14, so five characters are cut out.
    size_t s = 0;
    size_t from = 1;
    for (int i = 0; i < 100 && from < text.size(); ++i) {
        const size_t p = text.find('/', from);
        if (p == std::string_view::npos) break;
        s = p;
        from = p + 1;
    }
    const size_t e = text.find(".php");
    // A ".php" before the last "/" (or none at all) leaves no name to cut out.
    if (e == std::string_view::npos || e < s + 1) return "";
    return std::string(text.substr(s + 1, e - s - 1));
}

// 3725 gives "01:02:05s" and 90 gives "01:30s".
std::string QVReply::MaintenanceTimeText(int64_t scd) {
    if (scd <= 0) return "";
    const int64_t h = scd / 3600, m = (scd / 60) % 60, s = scd % 60;
    if (scd >= 3600) return TwoDigits(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s) + "s";
    if (scd >= 60) return TwoDigits(m) + ":" + TwoDigits(s) + "s";
    return TwoDigits(s) + "s";
}

std::string QVReply::Text(const nlohmann::ordered_json& object, std::string_view key) {
    if (!object.is_object()) return "";
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return "";
    if (it->is_string()) return it->get_ref<const std::string&>();
    // The replace handler swaps invalid UTF-8 for a substitute character; the default handler
    // would throw.
    return it->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool QVReply::AsBool(std::string_view text) {
    const std::string_view t = Trim(text);
    if (t.size() == 4 || t.size() == 5) {
        std::string lower(t);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    // Only the word false and the empty text read as false, so "0" is true.
    return !text.empty();
}

int64_t QVReply::AsLong(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars stops at the first character it can't use, so the end is compared as well:
    // "12abc" gives 0, not 12.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty()) return 0;
    return v;
}

int32_t QVReply::AsInt(std::string_view text) {
    const int64_t v = AsLong(text);
    const bool fits = v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
    // 2147483648 gives 0 instead of wrapping to a negative number.
    return fits ? static_cast<int32_t>(v) : 0;
}

bool QVReply::IsNonZeroWholeNumber(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // Looks at digits without converting them, so no length overflows. "-7" is true, "000" false.
    return t.find_first_not_of('0') != std::string_view::npos;
}

float QVReply::AsFloat(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    float v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // from_chars accepts "inf" and "nan", hence the test for a finite value.
    if (ec != std::errc() || end != t.data() + t.size() || t.empty() || !std::isfinite(v)) return 0;
    return v;
}

const nlohmann::ordered_json* QVReply::LastChild(const nlohmann::ordered_json& root) {
    // back() on an empty container is undefined, so emptiness is ruled out first. The pointer
    // leads into `root` and lasts only as long as it.
    if (!(root.is_object() || root.is_array()) || root.empty()) return nullptr;
    return &root.back();
}

QVReplyReading QVReply::Read(std::string_view text, const CS_Crypto& crypto) {
    QVReplyReading r;
    if (text == "SERVER_CONNECT_FAIL") {
        r.kind = QVReplyKind::ConnectFail;
        return r;
    }
    if (IsFailureText(text)) {
        r.kind = QVReplyKind::FailureText;
        r.failureRow = FailureRow(text);
        return r;
    }
    // Unwrap: from the first marker (or, without one, from position 3), less
    // three fillers at each end.
    const size_t p = text.find("D:::");
    const size_t start = p == std::string_view::npos ? 3 : p + 4;
    // The first test keeps the unsigned subtraction in the second from wrapping round. In
    // "D:::abcQUJDxyz" start is 4 and 10 characters remain, which leaves the four of "QUJD".
    if (text.size() < start || text.size() - start < 6) return r;  // Unreadable
    const std::string_view cipher = text.substr(start + 3, text.size() - start - 6);

    const CS_CryptoResult plain = crypto.decrypt(cipher);
    if (!plain.ok()) {
        r.kind = QVReplyKind::CryptoError;
        return r;
    }
    r.decrypted = true;
    if (NestsDeeperThan(plain.text, kMaxNesting)) return r;  // Unreadable, root stays an empty node
    // With exceptions switched off, bad JSON comes back as a discarded value.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(plain.text, nullptr, false);
    if (parsed.is_discarded()) return r;
    r.root = std::move(parsed);

    const nlohmann::ordered_json* result = LastChild(r.root);
    if (!result || !result->is_object()) return r;

    // The named results must be compared before AsBool, which would read each of them as true. A
    // missing RESULT is the empty text and ends as Refused.
    const std::string value = Text(*result, "RESULT");
    if (value == "GM_SERVER_MAINTAINANCE") {
        r.kind = QVReplyKind::Maintenance;
        r.scd = AsLong(Text(*result, "scd"));
    } else if (value == "NEW_VERSION_GAME") {
        r.kind = QVReplyKind::NewVersion;
    } else if (value == "SE") {
        r.kind = QVReplyKind::SE;
    } else {
        r.kind = AsBool(value) ? QVReplyKind::Success : QVReplyKind::Refused;
    }
    return r;
}
