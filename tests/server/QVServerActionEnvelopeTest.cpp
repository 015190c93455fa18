/*
 * Checks how the client turns an action name into a request, one stage at a time.
 * MakeSendingJsonClass fills the common members, the caller adds its own, and GenerateChkString
 * digests the values in member order. MakeHttpPost then adds that digest as chk, writes the text,
 * encrypts it and wraps the result in fillers as the single form field d. The random numbers come
 * from the fixture's draws list in the order they are used, so a test sets it just before the call
 * that consumes it. Members must be added before the digest is taken, because their values and
 * order are part of it.
 */
#include <gtest/gtest.h>

#include "ServerClientFixture.h"
#include "server/CS_Crypto.h"

namespace {

using server_testing::ServerClientTest;

class EnvelopeTest : public ServerClientTest {};

TEST_F(EnvelopeTest, FixedInputsGiveExactMembersDigestAndText) {
    draws = {4};  // sum
    QVServerAction& sa = QVServerAction::Ins();
    nlohmann::ordered_json json = sa.MakeSendingJsonClass("game_talent_check");
    json["tl"] = "5";
    const std::string chk = sa.GenerateChkString(json);
    // md5("1.2.3" "null" "uid-1" "0" "0" "ETC" "ENG" "game_talent_check" "4" "5" "test-secret" "1.2.3")
    EXPECT_EQ(chk, "5ab07eae7bf48f5e5706731e9cc41ac4");

    // Six positions in the cipher text: the first three characters go in front and the next three
    // behind, which is the wrapped form expected at the end of the test.
    draws = {0, 1, 2, 3, 4, 5};  // fillers
    // Adds chk to the json passed in, so the text written from it afterwards already ends with the
    // digest.
    QVHttpPost post = sa.MakeHttpPost(json);
    EXPECT_EQ(
        QVServerAction::WriteEnvelopeText(json),
        "{\"cv\":\"1.2.3\", \"uidGPGS\":\"null\", \"uid\":\"uid-1\", \"uidGPGSnew\":\"0\", \"gsv\":\"0\", "
        "\"os\":\"ETC\", \"lt\":\"ENG\", \"action\":\"game_talent_check\", \"sum\":\"4\", \"tl\":\"5\", "
        "\"chk\":\"5ab07eae7bf48f5e5706731e9cc41ac4\"}");

    ASSERT_EQ(post.form.fields.size(), 1u);
    EXPECT_EQ(post.form.fields[0].first, "d");
    const std::string& d = post.form.fields[0].second;
    // Encrypting the same text again must give the same cipher text, or this comparison could not
    // hold.
    const std::string c = CS_Crypto().encrypt(QVServerAction::WriteEnvelopeText(json)).text;
    EXPECT_EQ(d, c.substr(0, 3) + c + c.substr(3, 3));
}

TEST_F(EnvelopeTest, LoginKeyAddsTenthMemberAndValuesEnterDigestUnescaped) {
    // The stored game version on the next line equals the client's, so settings version 3 is kept
    // and not reset.
    profile->setInt("GAME_SETTING_VERSION", 3);
    profile->setString("BEFORE_GAME_VERSION_FOR_SETTING_VERION", "1.2.3");
    draws = {8};
    QVServerAction& sa = QVServerAction::Ins();
    // Must be set before the envelope is made; the key then goes in second place, right after cv.
    sa.LK = "LK-77";
    nlohmann::ordered_json json = sa.MakeSendingJsonClass("game_cloud_save");
    // A quote, backslashes and a newline: the digest takes them as they are, and the writer
    // escapes them only in the text.
    json["note"] = "say \"hi\" C:\\dir\nend";

    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"cv", "lk", "uidGPGS", "uid", "uidGPGSnew", "gsv", "os", "lt",
                                              "action", "sum", "note"}));
    EXPECT_EQ(sa.GenerateChkString(json), "4f00655edd1b60a8af9ce673edbd8201");
    const std::string text = QVServerAction::WriteEnvelopeText(json);
    // The closing brace is part of the search, so note must be the last member: taking the digest
    // did not add chk.
    EXPECT_NE(text.find("\"note\":\"say \\\"hi\\\" C:\\\\dir\\nend\"}"), std::string::npos) << text;
}

TEST_F(EnvelopeTest, WriterEscapesOnlyTheSevenCharacters) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // The slash, the control character 1 and the Korean letter are outside the seven and must pass
    // unchanged. The quote in the member name is escaped just like one in a value.
    json["k\""] = std::string("\\\"\n\r\t\b\f/\x01") + "한";
    EXPECT_EQ(QVServerAction::WriteEnvelopeText(json),
              std::string("{\"k\\\"\":\"\\\\\\\"\\n\\r\\t\\b\\f/\x01") + "한\"}");
    EXPECT_EQ(QVServerAction::WriteEnvelopeText(nlohmann::ordered_json::object()), "{}");
}

TEST_F(EnvelopeTest, DigestJoinsValuesWithoutSeparators) {
    QVServerAction& sa = QVServerAction::Ins();
    nlohmann::ordered_json a = sa.MakeSendingJsonClass("x");
    // Copied rather than made anew, so both hold the same sum. The added values differ in their
    // split, ab + c against a + bc, yet both join to abc.
    nlohmann::ordered_json b = a;
    a["p"] = "ab";
    a["q"] = "c";
    b["p"] = "a";
    b["q"] = "bc";
    EXPECT_EQ(sa.GenerateChkString(a), sa.GenerateChkString(b));
}

TEST_F(EnvelopeTest, VersionChangeResetsSettingsVersion) {
    struct Case {
        const char* client;
        const char* storedVersion;  // nullptr: never written (fresh install)
        int storedGsv;
        const char* wantGsv;
    };
    // Settings version 7 survives an equal stored game version and falls to 0 after 1.0.0. The
    // last case shows that a missing version does not always count as a change: client 1.1.1 keeps
    // 5.
    for (const Case& c : {Case{"1.2.3", "1.2.3", 7, "7"}, Case{"1.2.3", "1.0.0", 7, "0"},
                          Case{"1.2.3", nullptr, 0, "0"}, Case{"1.1.1", nullptr, 5, "5"}}) {
        freshPreferences();
        OS_Support::gameVersionString = c.client;
        // Left unwritten for nullptr, since an empty text would be a stored version and a
        // different case.
        if (c.storedVersion) profile->setString("BEFORE_GAME_VERSION_FOR_SETTING_VERION", c.storedVersion);
        profile->setInt("GAME_SETTING_VERSION", c.storedGsv);
        nlohmann::ordered_json json = QVServerAction::Ins().MakeSendingJsonClass("x");
        EXPECT_EQ(json["gsv"], c.wantGsv)
            << c.client << " after " << (c.storedVersion ? c.storedVersion : "fresh");
        EXPECT_EQ(json["uidGPGSnew"], "0");
        // Making the envelope also records the client's version, so the next one sees no change.
        EXPECT_EQ(profile->getString("BEFORE_GAME_VERSION_FOR_SETTING_VERION", ""), c.client);
    }
    // Where sign-in marks a new games-service player.
    profile->setInt("UID_GPGS_NEW", 1);
    EXPECT_EQ(QVServerAction::Ins().MakeSendingJsonClass("x")["uidGPGSnew"], "1");
}

TEST_F(EnvelopeTest, WrapAddsThreeFillersEachEndFromCipherTextNeverItsLastCharacter) {
    QVServerAction& sa = QVServerAction::Ins();
    nlohmann::ordered_json json = sa.MakeSendingJsonClass("x");
    const std::string c = CS_Crypto().encrypt(QVServerAction::WriteEnvelopeText(json)).text;
    const int last = static_cast<int>(c.size()) - 2;  // highest position the draw may give
    // The highest position is used once at the front and once at the back, to test the limit at
    // both ends. With a cipher text of 64 characters it would be 62, the last but one.
    draws = {last, 0, 7, last, 1, 2};
    const std::string d = sa.GenerateEncryptData(json);
    ASSERT_EQ(d.size(), c.size() + 6);
    EXPECT_EQ(d.substr(3, c.size()), c);
    const std::string expected = {c[size_t(last)], c[0], c[7], c[size_t(last)], c[1], c[2]};
    EXPECT_EQ(d.substr(0, 3) + d.substr(d.size() - 3), expected);
}

TEST_F(EnvelopeTest, AddressesJoinBaseAndPath) {
    QVServerSettings s = QVServerSettings::Current();
    s.baseUrl = "http://127.0.0.1:8080";
    s.actionPath = "/game_action.php";
    QVServerSettings::Set(s);
    QVServerAction& sa = QVServerAction::Ins();
    EXPECT_NE(sa.url_SERVER_HALVEN, s.baseUrl);  // kept enciphered
    EXPECT_EQ(sa.url_SERVER_HALVEN.size(), 44u);
    nlohmann::ordered_json json = sa.MakeSendingJsonClass("x");
    EXPECT_EQ(sa.MakeHttpPost(json).url, "http://127.0.0.1:8080/game_action.php");
    // This path has no leading slash and the join supplies one, while actionPath above brings its
    // own.
    QVHttpPost free = sa.MakeHttpPostFree("server_time_check.php");
    EXPECT_EQ(free.url, "http://127.0.0.1:8080/server_time_check.php");
    EXPECT_TRUE(free.form.fields.empty());
}

TEST_F(EnvelopeTest, SumIsDrawnFirstFromZeroToEight) {
    draws = {8};
    EXPECT_EQ(QVServerAction::Ins().MakeSendingJsonClass("x")["sum"], "8");
    // Exactly one draw is made for an envelope. The upper bound 9 is exclusive, so 8 is the
    // highest sum.
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0], std::make_pair(0, 9));
}

TEST_F(EnvelopeTest, LanguageAndPlatformNames) {
    EXPECT_EQ(QVServerAction::LanguageTypeName(TD::LANGUAGE_TYPE::ENG), "ENG");
    EXPECT_EQ(QVServerAction::LanguageTypeName(TD::LANGUAGE_TYPE::KOR), "KOR");
    EXPECT_EQ(QVServerAction::LanguageTypeName(TD::LANGUAGE_TYPE::HUN), "HUN");
    struct FixedPlatform final : DeviceServices {
        RuntimePlatform platform;
        explicit FixedPlatform(RuntimePlatform p) : platform(p) {}
        RuntimePlatform Platform() const override { return platform; }
    };
    struct Case {
        RuntimePlatform platform;
        bool editorAndroid;
        const char* os;
    };
    for (const Case& c :
         {Case{RuntimePlatform::Android, false, "ANDROID"}, Case{RuntimePlatform::IPhonePlayer, false, "iOS"},
          Case{RuntimePlatform::WindowsEditor, false, "EDITOR"},
          Case{RuntimePlatform::WindowsEditor, true, "ANDROID"},
          Case{RuntimePlatform::Desktop, false, "ETC"}}) {
        PlatformServices::SetDevice(std::make_unique<FixedPlatform>(c.platform));
        // Set on each pass, so the true of the fourth case does not carry over to the fifth. The
        // flag turns EDITOR into ANDROID for the editor platform.
        OS_Support::Ins().EDITOR_TEST_OS_TYPE_ANDROID = c.editorAndroid;
        EXPECT_EQ(QVServerAction::Ins().MakeSendingJsonClass("x")["os"], c.os);
    }
}

}  // namespace
