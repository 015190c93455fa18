// Given the server client and the local game server over HTTP, when a purchase
// reports to the server, then the payload object carries its 22 keys in order
// with the check over them, the two payload reports reach the server one at a
// time in start order, the client-complete report waits behind the validation
// gate, and each store failure reason has its popup message.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CloudSaveFixture.h"
#include "engine/crypto/Md5.h"
#include "harness/PlatformRecorder.h"

namespace server_testing {
namespace {

using Json = nlohmann::ordered_json;

// Runs each test as the games-service player g-7 on a device that reports Android. The helpers
// read key order and the requests the server has received.
class PurchaseReportsTest : public CloudSaveTest {
  protected:
    // The base set-up runs first, so that the player id and the device set here are the ones the
    // test sees.
    void SetUp() override {
        CloudSaveTest::SetUp();
        OS_Support::UID_GPGS = "g-7";
        auto device = std::make_unique<ui_harness::RecordingDeviceServices>();
        device->platform = RuntimePlatform::Android;
        // Ownership passes to the platform services here, which is why the platform is set on the
        // device beforehand.
        PlatformServices::SetDevice(std::move(device));
    }
    // Relies on ordered_json, which iterates in insertion order; a plain json object would give
    // the keys sorted.
    std::vector<std::string> keysOf(const Json& json) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : json.items()) keys.push_back(key);
        return keys;
    }
    // The last request of the action as the server received it; null when none came.
    const Json* lastReceived(std::string_view action) {
        // Kept in a member so that the returned pointer outlives the call. Each further call
        // replaces the list, so an earlier pointer must not be used after it; copy the envelope if
        // it is needed longer.
        received = server->received();
        // Searches from the newest request back, so a repeated action yields its latest envelope.
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->action == action) return &it->envelope;
        return nullptr;
    }
};

// Builds the payload objects directly, without sending them, and compares keys, values and check
// one by one.
TEST_F(PurchaseReportsTest, ThePayloadObjectCarriesItsKeysInOrderAndTheCheckOverThem) {
    QVServerAction& sa = QVServerAction::Ins();
    sa.LK = "lk-1";
    profile->setInt("GAME_SETTING_VERSION", 7);
    DB_PlayerGameData& p = DB_PlayerGameData::Ins();
    p.setGem(321);
    p.setCoin(4567);
    draws = {4};
    const std::string token = "purchase-token-9";
    const Json verify = sa.MakePayloadJsonClass("payload/payload_verify_v2", "diamond_3", &token, "Android");

    // The order is part of the contract, because the check is taken over the values in this order.
    // The token sits between sku and gsv, and chk comes last, after everything it covers.
    const std::vector<std::string> keys = {
        "cv",  "lt", "userNo",   "uidGPGS", "uid", "lk", "action", "publish", "sum", "sku", "token",
        "gsv", "os", "nickname", "lv",      "pc",  "mc", "ms",     "di",      "gl",  "in",  "chk"};
    ASSERT_EQ(keysOf(verify), keys);
    const std::string lt = QVServerAction::LanguageTypeName(TD::GetLanguageType());
    const std::vector<std::pair<std::string, std::string>> fixed = {{"cv", "1.2.3"},
                                                                    {"lt", lt},
                                                                    {"userNo", "-1"},
                                                                    {"uidGPGS", "g-7"},
                                                                    {"uid", "uid-1"},
                                                                    {"lk", "lk-1"},
                                                                    {"action", "payload/payload_verify_v2"},
                                                                    {"publish", "HALVEN"},
                                                                    {"sum", "4"},
                                                                    {"sku", "diamond_3"},
                                                                    {"token", token},
                                                                    {"gsv", "10001000"},
                                                                    {"os", "Android"},
                                                                    {"nickname", "Ria"},
                                                                    {"di", "321"},
                                                                    {"gl", "4567"},
                                                                    {"in", "[]"}};
    // The "?" default makes a missing key show up as a plain mismatch under its name.
    for (const auto& [key, value] : fixed) EXPECT_EQ(verify.value(key, std::string("?")), value) << key;
    // These four follow the player's progress, so they are compared with the live getters; the
    // numbers travel as decimal text.
    for (const char* key : {"lv", "pc", "mc", "ms"})
        EXPECT_EQ(verify[key], std::to_string(key == std::string("lv")   ? p.getUserLevel()
                                              : key == std::string("pc") ? p.PlayCnt()
                                              : key == std::string("mc") ? p.getOpenChapter()
                                                                         : p.getChapterStageCleared()))
            << key;
    // Recomputes the check by hand: the values are joined in key order with no separator, leaving
    // out chk itself, then the secret and the client version "1.2.3" are appended and the whole is
    // hashed with MD5. The get call also requires each joined value to be a string, since it
    // throws on another type.
    std::string joined;
    for (const auto& [key, value] : verify.items())
        if (key != "chk") joined += value.get<std::string>();
    EXPECT_EQ(verify["chk"], engine::Md5Hex(joined + kSecret + "1.2.3"));
    EXPECT_EQ(profile->getInt("GAME_SETTING_VERSION", 0), 7)
        << "the settings version is neither read nor reset";
    EXPECT_FALSE(profile->hasKey("BEFORE_GAME_VERSION_FOR_SETTING_VERION"));

    // The generate report: no token, the envelope's platform name, an empty login key kept.
    sa.LK.clear();
    // A null token pointer leaves the key out altogether, unlike the empty login key, which stays
    // as "". A verify and a generate therefore differ by one key.
    const Json generate = sa.MakePayloadJsonClass("payload/payload_generate_v2", "diamond_3", nullptr,
                                                  QVServerAction::PlatformName());
    std::vector<std::string> generateKeys = keys;
    std::erase(generateKeys, "token");
    EXPECT_EQ(keysOf(generate), generateKeys);
    // The os value is whatever the caller passes: "ANDROID" from PlatformName here, "Android" in
    // the verify above.
    EXPECT_EQ(generate["os"], "ANDROID");
    EXPECT_EQ(generate["lk"], "");
}

// Starts both reports in the same frame and watches that the second holds back until the first has
// ended, then runs the failure paths.
TEST_F(PurchaseReportsTest, AVerifyWaitsForTheGenerateStartedBeforeIt) {
    passStartCheck();
    // The 300 ms delay keeps the generate open over many frames, long enough for a verify sent too
    // early to be noticed.
    server->script("payload/payload_generate_v2",
                   localserver::ScriptedReply::Ok({{"sku", "diamond_3"}}).after(300));
    QVServerAction& sa = QVServerAction::Ins();
    // The tasks write their results through shared pointers after StartCoroutine has returned.
    // "none" and -1 are start values that mean the task has not ended yet.
    auto sku = std::make_shared<std::string>("none");
    auto verified = std::make_shared<int>(-1);
    sa.StartCoroutine(sa.payload_generate("diamond_3", sku));
    sa.StartCoroutine(sa.payload_verify("Android", "diamond_3", "t-1", verified));
    bool verifyBeforeGenerateEnded = false;
    ASSERT_TRUE(framesUntil([&] {
        // Checked on each frame, because afterwards the list of requests alone would not tell
        // whether the verify had overlapped the waiting generate.
        if (lastReceived("payload/payload_verify_v2") && *sku == "none") verifyBeforeGenerateEnded = true;
        return *verified != -1;
    }));
    EXPECT_FALSE(verifyBeforeGenerateEnded) << "the verify went out while the generate waited for its reply";
    EXPECT_EQ(*sku, "diamond_3");
    EXPECT_EQ(*verified, 1);
    std::vector<std::string> order;
    // The start check is in the list as well, so only the payload actions are picked out.
    for (const auto& r : server->received())
        if (r.action.rfind("payload/", 0) == 0) order.push_back(r.action);
    EXPECT_EQ(order, (std::vector<std::string>{"payload/payload_generate_v2", "payload/payload_verify_v2"}));
    const Json* sent = lastReceived("payload/payload_verify_v2");
    ASSERT_TRUE(sent);
    // lastReceived has just refreshed the list, so its last entry is the verify.
    EXPECT_TRUE(received.back().chkValid);
    EXPECT_EQ(sent->value("token", ""), "t-1");

    // A refusal shows the server's error popup and ends in 0; a stopped server in 0 too.
    server->script("payload/payload_verify_v2", localserver::ScriptedReply::Refused("payload_invalid"));
    *verified = -1;
    // The result was put back to -1 first; otherwise the wait would end at once on the 1 of the
    // earlier verify.
    sa.StartCoroutine(sa.payload_verify("Android", "diamond_3", "t-2", verified));
    ASSERT_TRUE(framesUntil([&] { return *verified != -1; }));
    EXPECT_EQ(*verified, 0);
    EXPECT_EQ(popups.size(), 1u);
    server.reset();
    *verified = -1;
    // A start value other than "", so that the empty sku checked at the end is known to be written
    // by the failed generate. Waiting for the verify is enough, as it runs after the generate.
    sku->assign("x");
    sa.StartCoroutine(sa.payload_generate("diamond_3", sku));
    sa.StartCoroutine(sa.payload_verify("Android", "diamond_3", "t-3", verified));
    ASSERT_TRUE(framesUntil([&] { return *verified != -1; }));
    EXPECT_EQ(*verified, 0);
    EXPECT_EQ(*sku, "");
}

TEST_F(PurchaseReportsTest, TheClientCompleteReportWaitsBehindTheValidationGate) {
    QVServerAction& sa = QVServerAction::Ins();
    // No start check has passed yet, so the call ends in the popup and nothing reaches the server.
    sa.korvane_payload_client_complete_doing("diamond_3");
    frames(2);
    EXPECT_FALSE(lastReceived("payload/payload_client_complete_v2"));
    EXPECT_EQ(popups, std::vector<std::string>{"Server|not validated"});

    passStartCheck();
    popups.clear();
    sa.korvane_payload_client_complete_doing("diamond_3");
    // The call hands back no task to wait on, so its end is seen by what the server has received.
    ASSERT_TRUE(framesUntil([&] { return lastReceived("payload/payload_client_complete_v2") != nullptr; }));
    // A copy, so it stays valid if lastReceived is called again.
    const Json sent = *lastReceived("payload/payload_client_complete_v2");
    const std::vector<std::string> keys = keysOf(sent);
    // Must hold before the next line steps back three places from the end.
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{"sku", "nickname", "chk"}));
    EXPECT_EQ(sent.value("sku", ""), "diamond_3");
    EXPECT_EQ(sent.value("nickname", ""), "Ria");
    EXPECT_TRUE(received.back().chkValid);
    EXPECT_EQ(received.back().refusal, "");
}

TEST_F(PurchaseReportsTest, EachStoreFailureReasonHasItsMessage) {
    TD& td = TD::Ins();
    // Indexed by reason + 1, so that -1 lands on entry 0 and 8 on entry 9. Both lie outside the
    // reasons 0 to 7 and get the same text as reason 2, ProductUnavailable.
    const std::vector<std::string> messages = {
        td.IAP_ERROR_ProductUnavailable,  // -1: not a reason
        td.IAP_ERROR_PurchasingUnavailable, td.IAP_ERROR_ExistingPurchasePending,
        td.IAP_ERROR_ProductUnavailable,    td.IAP_ERROR_SignatureInvalid,
        td.IAP_ERROR_UserCancelled,         td.IAP_ERROR_PaymentDeclined,
        td.IAP_ERROR_DuplicateTransaction,  td.IAP_ERROR_Unknown,
        td.IAP_ERROR_ProductUnavailable,  // 8: not a reason
    };
    for (int p = -1; p <= 8; ++p)
        EXPECT_EQ(QVServerAction::IAPFailureMessage(p), messages[static_cast<size_t>(p + 1)]) << p;
    // The texts differ, so the table above tells the rows apart.
    EXPECT_NE(td.IAP_ERROR_UserCancelled, td.IAP_ERROR_ProductUnavailable);
}

}  // namespace
}  // namespace server_testing
