// The local game server's cloud saves: what it keeps of a save, how it finds a
// save for a signing-in device and how it hands the record back.
#include <gtest/gtest.h>

#include "local/LocalServerCloudSave.h"
#include "local/LocalServerStore.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace localserver;

Json SaveEnvelope(const std::string& uid, const std::string& gamesId) {
    return Json{{"cv", "1.2.3"},
                {"lk", "key"},
                {"uidGPGS", gamesId},
                {"uid", uid},
                {"uidGPGSnew", "0"},
                {"gsv", "0"},
                {"os", "ETC"},
                {"lt", "ENG"},
                {"action", "game_cloud_save"},
                {"sum", "4"},
                {"nickname", "Ria"},
                {"gold", "12"},
                {"scrollRing", "13"},
                {"scrollWatch", "14"},
                {"specialRouletteCnt", "25"},
                {"chk", "0123456789abcdef0123456789abcdef"}};
}

TEST(LocalServerCloudSave, ASaveKeepsTheRecordWithTheEnvelopesIdentity) {
    const Json record = CloudSaveRecord(SaveEnvelope("uid-a", "g-1"));
    EXPECT_EQ(record, (Json{{"uid", "uid-a"},
                            {"uidGPGS", "g-1"},
                            {"nickname", "Ria"},
                            {"gold", "12"},
                            {"scrollRing", "13"},
                            {"scrollWatch", "14"},
                            {"specialRouletteCnt", "25"}}));
}

TEST(LocalServerCloudSave, TheRestoreRecordUsesTheRestoresNamesAndTakesTheRouletteOffsetOff) {
    const Json restore = CloudRestoreRecord(CloudSaveRecord(SaveEnvelope("uid-a", "g-1")));
    EXPECT_EQ(restore, (Json{{"uid", "uid-a"},
                             {"uidGPGS", "g-1"},
                             {"nickname", "Ria"},
                             {"gold", "12"},
                             {"scrollAccessory", "13"},
                             {"scrollHelmet", "14"},
                             {"specialRouletteCnt", "15"}}));
    const std::pair<const char*, const char*> roulette[] = {{"10", "0"}, {"3", "0"}, {"x", "0"}, {"", "0"}};
    for (const auto& [sent, back] : roulette)
        EXPECT_EQ(CloudRestoreRecord(Json{{"specialRouletteCnt", sent}})["specialRouletteCnt"], back) << sent;
}

TEST(LocalServerCloudSave, AStartCheckFindsTheNewestSaveOfItsGamesServiceIdElseOfItsUid) {
    LocalServerStore store(":memory:");
    ASSERT_TRUE(store.ok()) << store.error();
    auto save = [&](const std::string& uid, const std::string& gamesId, const char* gold, int64_t at) {
        Json envelope = SaveEnvelope(uid, gamesId);
        envelope["gold"] = gold;
        ASSERT_TRUE(store.SaveRecord(uid, CloudSaveRecord(envelope).dump(), at));
    };
    save("uid-a", "g-1", "1", 100);
    save("uid-b", "g-1", "2", 200);  // the same player on a second device, later
    save("uid-c", "null", "3", 300);

    struct Case {
        const char* uid;
        const char* gamesId;
        const char* gold;  // nullptr: none found
    };
    const Case cases[] = {{"uid-new", "g-1", "2"},    {"uid-a", "g-1", "2"}, {"uid-a", "null", "1"},
                          {"uid-c", "", "3"},         {"uid-c", "g-9", "3"}, {"uid-new", "null", nullptr},
                          {"uid-new", "g-9", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " / " + c.gamesId);
        const std::optional<Json> found = FindCloudSave(store, SaveEnvelope(c.uid, c.gamesId));
        ASSERT_EQ(found.has_value(), c.gold != nullptr);
        if (found) {
            EXPECT_EQ((*found)["gold"], c.gold);
        }
    }

    ASSERT_TRUE(store.SaveRecord("uid-d", "not json", 400));
    EXPECT_FALSE(FindCloudSave(store, SaveEnvelope("uid-d", "null")).has_value());
}

TEST(LocalServerCloudSave, SavedMembersNeverReplaceTheServersOwnAnswer) {
    Json result = Json{{"RESULT", "true"}, {"lk", "fresh-key"}, {"nup", "0"}, {"gsv", "2"}};
    Json saved = CloudSaveRecord(SaveEnvelope("uid-a", "g-1"));
    saved["RESULT"] = "false";
    saved["lk"] = "old-key";
    saved["save"] = "0";
    saved["nup"] = "1";
    AddCloudRestore(result, saved);
    EXPECT_EQ(result["RESULT"], "true");
    EXPECT_EQ(result["lk"], "fresh-key");
    EXPECT_EQ(result["nup"], "0");
    EXPECT_EQ(result["gsv"], "2");
    EXPECT_EQ(result["save"], "1");
    EXPECT_EQ(result["scrollAccessory"], "13");
}

}  // namespace
