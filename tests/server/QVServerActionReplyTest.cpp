// Reply classification against the local game server over HTTP, and the
// reading rules on their own.
#include <gtest/gtest.h>

#include <optional>

#include "LocalServerFixture.h"
#include "server/CS_ServerAction_ErrorMessage.h"
#include "server/QVReply.h"
#include "support/LogCapture.h"

namespace {

using localserver::ScriptedReply;
using server_testing::LocalServerTest;
using server_testing::Wrapped;
using Json = nlohmann::ordered_json;

// What one request came to. The outcome is 1 for success, 0 for a refusal and 2 for a reply that
// failed or could not be used; -1 means that none has been read yet. The root is empty when no
// reply was kept.
struct Classified {
    int outcome = -1;
    std::optional<Json> root;
};

// Builds, sends and classifies one request as the game's own actions do. The action is taken by
// value so that the coroutine holds its own copy across the wait; out and done are written after
// it, so what they point to has to live until then.
engine::Task PostAndRefine(std::string action, Classified* out, bool* done) {
    QVServerAction& sa = QVServerAction::Ins();
    Json json = sa.MakeSendingJsonClass(action);
    QVHttpPost post = sa.MakeHttpPost(json);
    QVHttpTransfer transfer = post.connectToServer_IE();
    engine::WaitAwaitable finished = QVWaitForTransfer(transfer);
    co_await finished;
    // RefineData comes first because it is what keeps the decrypted reply; getJsonData then hands
    // that reply over and clears it. In the other order the root would belong to an earlier
    // request.
    out->outcome = sa.RefineData(post.getResult());
    out->root = sa.getJsonData();
    *done = true;
}

class ReplyTest : public LocalServerTest {
  protected:
    // Starts the coroutine and steps frames until it sets done, which it does last, so both
    // members are filled in when the wait ends. The default action serves tests that care about
    // the reply and not about the request.
    Classified post(const std::string& action = "game_supply_get") {
        Classified c;
        bool done = false;
        QVServerAction::Ins().StartCoroutine(PostAndRefine(action, &c, &done));
        EXPECT_TRUE(framesUntil([&] { return done; })) << "request did not end";
        return c;
    }
    // The reply is scripted directly before the post, so the request that follows is the one it
    // answers.
    Classified postScripted(ScriptedReply reply) {
        server->script("", std::move(reply));
        return post();
    }
};

TEST_F(ReplyTest, EachScriptedAnswerGivesItsOutcomeAndPopup) {
    const TD& td = TD::Ins();
    struct Case {
        const char* name;
        ScriptedReply reply;
        int outcome;
        std::string popup;  // "" for none
    };
    // Outcome 2 covers both the failures with a popup and the silent "SE". The 3725 seconds of
    // maintenance are one hour, two minutes and five seconds, shown as 01:02:05s. For HTTP 500 the
    // status decides, although the body carries the payload marker. The cipher case loses three
    // characters at each end of "abc!!!!xyz", and the "!!!!" left over does not decrypt.
    const std::vector<Case> cases = {
        {"success", ScriptedReply::Ok({{"st", "5"}}), 1, ""},
        {"refusal", ScriptedReply::Refused("korvane_champs_developing"), 0, ""},
        {"maintenance", ScriptedReply::MaintenanceFor(3725), 2,
         td.SERVER + "|" + td.SERVER_MAINTAINANCE + "\n" + td.SERVER_MAINTAINANCE_PLAYABLE + "\n" +
             td.SERVER_MAINTAINANCE_REST_OF_TIME + " ● 01:02:05s"},
        {"new version", ScriptedReply::NewVersionGame(), 2, td.UPDATE_NEEDED + "|" + td.UPDATE_GOTO_MARKET},
        {"SE", ScriptedReply::ServerSE(), 2, ""},
        {"empty body", ScriptedReply::Empty(), 2,
         td.SERVER + "|" + td.MESSAGE_SERVER_CONNECT_FAIL_NETWORK_NOT_GOOD},
        {"HTTP 500", ScriptedReply::Http(500, "D:::ignored"), 2,
         td.SERVER + "|" + td.MESSAGE_INTERNAL_SERVER_ERROR},
        {"HTTP 504", ScriptedReply::Http(504), 2, td.SERVER + "|" + td.MESSAGE_NETWORK_501_GATEWAY_TIMEOUT},
        {"script failure", ScriptedReply::GarbageBody("SERVER_ERROR in /var/www/api/game_supply.php line 3"),
         2, td.SERVER + "|" + td.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG + "game_supply"},
        {"unknown failure", ScriptedReply::GarbageBody("DRAVOSK_ERROR x"), 2,
         td.SERVER + "|" + td.MESSAGE_NETWORK_UNKNOWN_ERROR + "DRAVOSK_ERROR x"},
        {"cipher error", ScriptedReply::GarbageBody("D:::abc!!!!xyz"), 2,
         td.SERVER + "|" + td.MESSAGE_NETWORK_UNKNOWN_ERROR + "CRY ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups are counted per case, while opened and quits add up over the loop; the checks
        // after it therefore speak for the whole table, in the order of its cases.
        popups.clear();
        const Classified got = postScripted(c.reply);
        EXPECT_EQ(got.outcome, c.outcome);
        EXPECT_EQ(popups, c.popup.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.popup});
    }
    // OK of the fixture is pressed at once: the new version opens the store page
    // and quits, the gateway time-out opens the community page.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].rfind("market://", 0), 0u) << opened[0];
    EXPECT_EQ(opened[1], OS_Support::URL_CAFE());
    EXPECT_EQ(quits, 1);
}

TEST_F(ReplyTest, RefusalHandsOverItsReplyForTheErrorPopup) {
    const TD& td = TD::Ins();
    const Classified got = postScripted(ScriptedReply::Refused("korvane_champs_developing"));
    ASSERT_EQ(got.outcome, 0);
    ASSERT_TRUE(got.root.has_value());
    // Classifying a refusal shows no popup by itself. The caller passes the reply on to
    // showErrorLog, which turns its message code into the text.
    QVServerAction::Ins().showErrorLog(*got.root);
    EXPECT_EQ(popups, (std::vector<std::string>{td.SERVER + "|" + td.FUNCTION_DEVELOPING}));
    // Handed over once.
    EXPECT_FALSE(QVServerAction::Ins().getJsonData().has_value());
}

TEST_F(ReplyTest, ServedActionSucceedsWithItsMembers) {
    draws = {3};
    const Classified got = post("game_start_checker");
    ASSERT_EQ(got.outcome, 1);
    const Json* result = QVReply::LastChild(*got.root);
    // LastChild answers with a pointer that can be null, so this has to stop the test before the
    // pointer is dereferenced below.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(QVReply::Text(*result, "lk").size(), 32u);
}

TEST_F(ReplyTest, MalformedRepliesFailWithoutPopupOrCrash) {
    // The first group fails before there is a text to parse: three characters go from each end
    // after the marker, so five are too few and "abcxyz" leaves nothing. Without a marker six and
    // three are dropped, more than the eight of "abcdefgh". The wrapped bodies decrypt properly,
    // but their text is no JSON or has no object as its last child.
    const std::vector<std::pair<const char*, std::string>> bodies = {
        {"nothing after the marker", "D:::"},
        {"five characters after the marker", "D:::abcde"},
        {"short without marker", "abcdefgh"},
        {"plain text, not JSON", Wrapped("hello there")},
        {"empty plain text", "D:::abcxyz"},
        {"JSON cut short", Wrapped("{\"r\":{\"RESULT\":\"tr")},
        {"root without children", Wrapped("{}")},
        {"empty array root", Wrapped("[]")},
        {"scalar root", Wrapped("\"true\"")},
        {"last child not an object", Wrapped("{\"r\":{\"RESULT\":\"true\"},\"n\":5}")},
        {"array whose last child is a number", Wrapped("[{\"RESULT\":\"true\"},1]")},
    };
    for (const auto& [name, body] : bodies) {
        SCOPED_TRACE(name);
        popups.clear();
        const Classified got = postScripted(ScriptedReply::GarbageBody(body));
        EXPECT_EQ(got.outcome, 2);
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(popups.empty()) << popups.front();
    }
    // A script name that cannot be cut out shows the popup without one.
    const TD& td = TD::Ins();
    // The first text has no ".php" to end a name; in the second the last "/" comes after ".php",
    // so nothing lies between the two. Both still count as script failures, and the popup text
    // simply ends where the name would stand.
    for (const char* body : {"SERVER_ERROR no script here", "SERVER_ERROR x.php/after"}) {
        SCOPED_TRACE(body);
        popups.clear();
        EXPECT_EQ(postScripted(ScriptedReply::GarbageBody(body)).outcome, 2);
        EXPECT_EQ(popups,
                  (std::vector<std::string>{td.SERVER + "|" + td.MESSAGE_INTERNAL_SERVER_ERROR_WITH_LOG}));
    }
}

TEST_F(ReplyTest, KeptReplyIsTheLastDecryptedOneAndHandedOverOnce) {
    QVServerAction& sa = QVServerAction::Ins();
    // The empty node of creation.
    std::optional<Json> first = sa.getJsonData();
    // An empty optional and a null node mean different things: the first says that nothing is
    // kept, the second that something is kept but has no content. A new object starts with the
    // second, and handing it over leads to the first.
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->is_null());
    EXPECT_FALSE(sa.getJsonData().has_value());

    // A failure before decryption keeps nothing.
    EXPECT_EQ(sa.RefineData("SERVER_CONNECT_FAIL"), 2);
    EXPECT_FALSE(sa.getJsonData().has_value());
    // A decrypted text that is not JSON leaves an empty node, not an older reply.
    EXPECT_EQ(sa.RefineData(Wrapped("{\"r\":{\"RESULT\":\"true\"}}")), 1);
    EXPECT_EQ(sa.RefineData(Wrapped("not json")), 2);
    std::optional<Json> kept = sa.getJsonData();
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->is_null());
}

// ---- Reading rules ---------------------------------------------------------------------

TEST(ReplyReading, ResultReadsAsBooleanFromTheLastChildOnly) {
    const CS_Crypto crypto;
    // Goes through Read with a properly wrapped text, so unwrapping and decryption take part and
    // just the plain JSON varies.
    auto outcomeOf = [&](const std::string& plain) {
        return QVReply::Read(Wrapped(plain), crypto).outcome();
    };
    struct Case {
        const char* plain;
        int outcome;
    };
    // The words true and false are matched in either case and with blanks around them. Other text
    // counts as success, even "0", while an empty or missing RESULT is a refusal. With several
    // children the last one decides, so "true" followed by "false" gives 0, for objects and arrays
    // alike.
    for (const Case& c : {
             Case{R"({"r":{"RESULT":"TRUE"}})", 1}, Case{R"({"r":{"RESULT":"  true  "}})", 1},
             Case{R"({"r":{"RESULT":"FaLsE"}})", 0}, Case{R"({"r":{"RESULT":" false\t"}})", 0},
             Case{R"({"r":{"RESULT":"1"}})", 1}, Case{R"({"r":{"RESULT":"0"}})", 1},
             Case{R"({"r":{"RESULT":""}})", 0}, Case{R"({"r":{}})", 0}, Case{R"({"r":{"RESULT":true}})", 1},
             Case{R"({"r":{"RESULT":false}})", 0},
             Case{R"({"a":{"RESULT":"true"},"b":{"RESULT":"false"}})", 0},
             Case{R"({"a":{"RESULT":"false"},"b":{"RESULT":"true"}})", 1},
             Case{R"([{"RESULT":"false"},{"RESULT":"true"}])", 1},
             Case{R"({"r":{"RESULT":"gm_server_maintainance"}})", 1},  // exact, case-sensitive
         }) {
        EXPECT_EQ(outcomeOf(c.plain), c.outcome) << c.plain;
    }
}

TEST(ReplyReading, NestingFarDeeperThanAnyReplyIsUnreadableNotACrash) {
    const CS_Crypto crypto;
    // Puts the given number of arrays inside each other, in a member next to a valid RESULT, so
    // that depth alone separates the readable reply from the unreadable one.
    auto nested = [](int depth) {
        return R"({"r":{"RESULT":"true","x":)" + std::string(depth, '[') + std::string(depth, ']') + "}}";
    };
    EXPECT_EQ(QVReply::Read(Wrapped(nested(20)), crypto).kind, QVReplyKind::Success);
    // A text such as "[[[ ..." inside a string is no nesting.
    const std::string inText = R"({"r":{"RESULT":"true","x":"\")" + std::string(100000, '[') + R"("}})";
    EXPECT_EQ(QVReply::Read(Wrapped(inText), crypto).kind, QVReplyKind::Success);
    // Deep enough to exhaust the stack when the reply is copied or written out.
    const QVReplyReading deep = QVReply::Read(Wrapped(nested(100000)), crypto);
    EXPECT_EQ(deep.kind, QVReplyKind::Unreadable);
    // Decryption worked and only the reading was refused, so decrypted is true while the root
    // stays null.
    EXPECT_TRUE(deep.decrypted);
    EXPECT_TRUE(deep.root.is_null());
}

TEST(ReplyReading, UnwrapTakesTheFirstMarkerOrDropsSixAndThree) {
    const CS_Crypto crypto;
    const std::string c = CS_Crypto().encrypt(R"({"r":{"RESULT":"true"}})").text;
    // Whatever precedes the marker is dropped, then three characters on each side of the payload:
    // "abc" in front and "xyz" behind.
    EXPECT_EQ(QVReply::Read("junk D:::abc" + c + "xyz", crypto).kind, QVReplyKind::Success);
    // A second marker belongs to the part after the first.
    EXPECT_EQ(QVReply::Read("D:::abc" + c + "xyzD:::abc" + c + "xyz", crypto).kind, QVReplyKind::CryptoError);
    // Without a marker the first six characters, "123abc", and the last three, "xyz", are cut off,
    // which leaves the same payload.
    EXPECT_EQ(QVReply::Read("123abc" + c + "xyz", crypto).kind, QVReplyKind::Success);
    // A failure marker wins over a proper payload.
    QVReplyReading r = QVReply::Read("SERVER_ERROR500 D:::abc" + c + "xyz", crypto);
    // The text is taken as a failure before the payload is looked at, hence decrypted is false
    // although the payload is valid. Row 8 is the one for "500 Internal Server Error".
    EXPECT_EQ(r.kind, QVReplyKind::FailureText);
    EXPECT_EQ(r.failureRow, 8);
    EXPECT_FALSE(r.decrypted);
}

TEST(ReplyReading, FailureRowsAreSearchedInOrder) {
    struct Case {
        const char* text;
        int row;
    };
    // Nine of these texts start with SERVER_ERROR, so the prefix alone does not pick the row; what
    // follows it does. "500 Internal Server Error" gives 8, for instance, and a bare "503" gives
    // 9.
    for (const Case& c :
         {Case{"SERVER_ERRORCannot resolve destination host", 1},
          Case{"SERVER_ERRORConnect failed : Too many connections", 2},
          Case{"SERVER_ERROR Can't connect to MySQL server on x", 3},
          Case{"SERVER_ERRORConnect failed: no reply", 4}, Case{"SERVER_ERRORCould not resolve host: a", 5},
          Case{"SERVER_ERROR504 Gateway Time-out", 6}, Case{"SERVER_ERRORcouldn't connect to host", 7},
          Case{"SERVER_ERROR500 Internal Server Error", 8}, Case{"SERVER_ERROR503", 9},
          Case{"DRAVOSK_ERROR", 10}}) {
        EXPECT_EQ(QVReply::FailureRow(c.text), c.row) << c.text;
    }
    // The name runs from behind the last "/" up to ".php", so the folders and the query are left
    // out.
    EXPECT_EQ(QVReply::ScriptName("SERVER_ERROR /a/b/game_cloud_save.php?x=1"), "game_cloud_save");
    EXPECT_EQ(QVReply::ScriptName("SERVER_ERROR game.php"), "ERVER_ERROR game");  // no "/": from position 1
    EXPECT_EQ(QVReply::ScriptName("/"), "");
}

TEST(ReplyReading, MaintenanceTimeAndNumbers) {
    struct Case {
        int64_t scd;
        const char* text;
    };
    // Hours appear from 3600 seconds on and minutes from 60, so 3599 reads 59:59s and 7 reads 07s.
    // Hours are not turned into days: 360000 seconds are 100 hours. Zero and negative times give
    // no text at all.
    for (const Case& c : {Case{36000, "10:00:00s"}, Case{3599, "59:59s"}, Case{60, "01:00s"}, Case{7, "07s"},
                          Case{0, ""}, Case{-5, ""}, Case{3725, "01:02:05s"}, Case{360000, "100:00:00s"}}) {
        EXPECT_EQ(QVReply::MaintenanceTimeText(c.scd), c.text) << c.scd;
    }
    // Blanks around the number are accepted, but the rest must be a number as a whole: "12abc"
    // gives 0 and not 12. Twenty digits of nine do not fit 64 bits and give 0 as well, not the
    // largest value.
    EXPECT_EQ(QVReply::AsLong(" 42 "), 42);
    EXPECT_EQ(QVReply::AsLong("12abc"), 0);
    EXPECT_EQ(QVReply::AsLong(""), 0);
    EXPECT_EQ(QVReply::AsLong("99999999999999999999"), 0);
}

TEST(ReplyReading, IntegersAndFloatsOfTheirWidthOrZero) {
    struct Case {
        const char* text;
        int32_t asInt;
        float asFloat;
    };
    // 2147483647 is the largest 32-bit integer; one more gives 0 as an integer but is still a
    // valid float. Fractions and exponents are read for floats alone. 1e39 lies beyond the float
    // range and gives 0, as do "inf", "nan" and hexadecimal text.
    for (const Case& c : {Case{" 42 ", 42, 42.0f}, Case{"-7", -7, -7.0f}, Case{"+3", 3, 3.0f},
                          Case{"2147483647", 2147483647, 2147483647.0f}, Case{"2147483648", 0, 2147483648.0f},
                          Case{"0.15", 0, 0.15f}, Case{"1e3", 0, 1000.0f}, Case{" -2.5\t", 0, -2.5f},
                          Case{"1e39", 0, 0.0f}, Case{"inf", 0, 0.0f}, Case{"nan", 0, 0.0f},
                          Case{"1.5x", 0, 0.0f}, Case{"", 0, 0.0f}, Case{"0x10", 0, 0.0f}}) {
        EXPECT_EQ(QVReply::AsInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(QVReply::AsFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(ReplyReading, ANonZeroWholeNumberOfAnyLengthIsToldFromOtherText) {
    // The number is judged by its text and not by converting it, so 23 digits still count, where
    // AsLong would give 0 as it does for nonsense. Leading zeros, a sign and blanks such as form
    // feed are allowed.
    for (const char* text : {"7", " -42 ", "+3", "\f3000000000\v", "99999999999999999999999", "007"})
        EXPECT_TRUE(QVReply::IsNonZeroWholeNumber(text)) << text;
    // Zero is refused in each spelling, with a sign or several digits too, and so are a lone sign,
    // two signs and a number followed by letters.
    for (const char* text : {"0", "-000", "", " ", "+", "1e3", "1.5", "12abc", "+-5", "0x10"})
        EXPECT_FALSE(QVReply::IsNonZeroWholeNumber(text)) << text;
}

class ErrorTextTest : public server_testing::ServerClientTest {};

TEST_F(ErrorTextTest, CodesOfTheTableAndOthers) {
    const TD& td = TD::Ins();
    auto text = [](const std::string& plain) {
        return CS_ServerAction_ErrorMessage::Instance().getErrorText(Json::parse(plain));
    };
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(text(R"({"r":{"MESSAGE":"korvane_champs_checking_server"}})"),
              P(td.SERVER, td.SERVER_MAINTAINANCE));
    EXPECT_EQ(text(R"({"r":{"MESSAGE":"korvane_register_null_id_error"}})").second,
              "Your user ID is null, Please restart game or check your device state to be right.");
    // TEST has a text of its own but keeps the general error title and the code line. The unknown
    // x_9 appears twice, as the text and as the code.
    EXPECT_EQ(text(R"({"r":{"MESSAGE":"TEST"}})"), P(td.TITLE_ERROR, "JUST TESTING\nERROR CODE : TEST"));
    EXPECT_EQ(text(R"({"r":{"MESSAGE":"x_9"}})"), P(td.TITLE_ERROR, "x_9\nERROR CODE : x_9"));
    EXPECT_EQ(text(R"({"r":{}})"), P(td.TITLE_ERROR, "\nERROR CODE : "));
    // A null root is treated like a reply without MESSAGE: the code is empty, and the popup text
    // still has its fixed part.
    EXPECT_EQ(text("null"), P(td.TITLE_ERROR, "\nERROR CODE : "));
}

TEST_F(ErrorTextTest, TheCodeIsLoggedUnderTheGeneralSwitchOnly) {
    testing_support::LogCapture log;
    const Json root = Json::parse(R"({"r":{"MESSAGE":"x_9"}})");
    // The system switch goes on alone first. The capture keeps what it has seen, so the check for
    // the missing line has to come before the general switch lets it through.
    OS_Support::LOG_SYSTEM = true;
    CS_ServerAction_ErrorMessage::Instance().getErrorText(root);
    EXPECT_FALSE(log.contains("x_9"));
    OS_Support::LOG = true;
    CS_ServerAction_ErrorMessage::Instance().getErrorText(root);
    EXPECT_TRUE(log.contains("code : x_9"));
}

}  // namespace
