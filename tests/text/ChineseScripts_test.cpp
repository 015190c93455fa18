// No Chinese text written here mixes the two scripts: a traditional text holds
// no character that only simplified Chinese writes, and a simplified text none
// that only traditional Chinese writes. OpenCC's conversion tables decide which
// characters those are: a character that the conversion into the text's own
// script changes does not belong to that script. The texts the tables take as
// given keep their mixed scripts and are held exactly elsewhere.

#include <gtest/gtest.h>
#include <opencc/opencc.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/TD.h"
#include "engine/ui/Fonts.h"
#include "support/GivenChineseTexts.h"
#include "support/LanguageTableChecks.h"
#include "support/TextSingletonFixture.h"

namespace {

using LT = TD::LANGUAGE_TYPE;

// One OpenCC conversion, by the name of its configuration in the system's
// OpenCC data folder.
class Conversion {
  public:
    explicit Conversion(const char* config) : handle_(opencc_open(config)) {}
    ~Conversion() {
        if (ok()) opencc_close(handle_);
    }
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    // The library marks a failed open with the handle -1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    bool ok() const { return handle_ != reinterpret_cast<opencc_t>(-1); }

    std::string operator()(std::string_view text) const {
        char* converted = opencc_convert_utf8(handle_, text.data(), text.size());
        if (converted == nullptr) return {};
        std::string out(converted);
        opencc_convert_utf8_free(converted);
        return out;
    }

  private:
    opencc_t handle_;
};

struct ChineseTable {
    LT value;
    const char* conversion;  // into the table's own script
    // Characters the conversion changes that the table's script writes all
    // the same, each reviewed: character -> why it stays.
    std::map<std::string_view, std::string_view> allowed;
    std::map<std::string, std::string> (*given)(const TD&);
};

const ChineseTable kTables[] = {
    {LT::CHN, "t2s.json", {}, given_chinese::Simplified},
    {LT::TWN,
     "s2tw.json",
     {{"祕", "the standard form in Taiwan (神祕); the conversion prefers the variant 秘"}},
     given_chinese::Traditional},
};

// The characters of a UTF-8 text, each as its own UTF-8 text.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        engine::decodeUtf8(text, i);
        out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

class ChineseScriptsTest : public TextSingletonTest, public ::testing::WithParamInterface<ChineseTable> {};

std::string_view Code(const ChineseTable& table) {
    return table.value == LT::CHN ? "CHN" : "TWN";
}

void PrintTo(const ChineseTable& table, std::ostream* out) {
    *out << Code(table);
}

std::string TableName(const ::testing::TestParamInfo<ChineseTable>& info) {
    return std::string(Code(info.param));
}

INSTANTIATE_TEST_SUITE_P(Tables, ChineseScriptsTest, ::testing::ValuesIn(kTables), TableName);

TEST_P(ChineseScriptsTest, NoTextWrittenHereHoldsACharacterOfTheOtherScript) {
    const ChineseTable& table = GetParam();
    const Conversion convert(table.conversion);
    ASSERT_TRUE(convert.ok()) << table.conversion << ": " << opencc_error();
    device().stored = static_cast<int>(table.value);
    const TD& td = TD::Ins();
    const std::map<std::string, std::string> given = table.given(td);
    std::set<std::string_view> allowedSeen;
    int checked = 0;
    for (const auto& [key, texts] : text_checks::TextsOf(td)) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const std::string name = texts.size() > 1 ? key + "[" + std::to_string(i) + "]" : key;
            if (given.count(name) || given.count(key)) continue;
            const std::string converted = convert(texts[i]);
            const std::vector<std::string> own = Characters(texts[i]), other = Characters(converted);
            ++checked;
            if (own.size() != other.size()) {
                ADD_FAILURE() << name << ": the conversion rewrites " << texts[i] << " as " << converted;
                continue;
            }
            for (size_t c = 0; c < own.size(); ++c) {
                if (own[c] == other[c]) continue;
                if (const auto allowed = table.allowed.find(own[c]); allowed != table.allowed.end()) {
                    allowedSeen.insert(allowed->first);
                    continue;
                }
                ADD_FAILURE() << name << ": " << own[c] << " belongs to the other script (there " << other[c]
                              << ") in " << texts[i];
            }
        }
    }
    EXPECT_GT(checked, 500);
    // Every allowed character is still needed, so the list stays short.
    for (const auto& [c, why] : table.allowed) EXPECT_TRUE(allowedSeen.count(c)) << c << " is no longer used";
}

// The given texts are where the tables do mix: the check would catch them.
TEST(ChineseScriptsCheck, CatchesTheSimplifiedCharactersOfTheGivenTraditionalTexts) {
    const Conversion toTraditional("s2tw.json");
    ASSERT_TRUE(toTraditional.ok()) << opencc_error();
    EXPECT_EQ(toTraditional("剩余時間："), "剩餘時間：");
    EXPECT_EQ(toTraditional("免费"), "免費");
    EXPECT_EQ(toTraditional("装备"), "裝備");
    const Conversion toSimplified("t2s.json");
    ASSERT_TRUE(toSimplified.ok()) << opencc_error();
    EXPECT_EQ(toSimplified("寶石"), "宝石");
}

}  // namespace
