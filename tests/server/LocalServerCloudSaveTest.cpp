// The local game server's cloud saves: what it keeps of a save, how it finds a
// save for a signing-in device and how it hands the record back.
#include <gtest/gtest.h>

#include "local/LocalServerCloudSave.h"
#include "local/LocalServerStore.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace localserver;

// Mixes members that belong to the request alone, such as cv, lk and chk, with ones a save keeps,
// so the exact comparisons below show which are dropped.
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
    // The envelope has uidGPGS ahead of uid, but the record starts with uid. ordered_json compares
    // member order too, so this pins the order as well as the selection.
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
    // The restore renames scrollRing to scrollAccessory and scrollWatch to scrollHelmet, and
    // lowers the roulette count by 10: 25 comes back as 15.
    const Json restore = CloudRestoreRecord(CloudSaveRecord(SaveEnvelope("uid-a", "g-1")));
    EXPECT_EQ(restore, (Json{{"uid", "uid-a"},
                             {"uidGPGS", "g-1"},
                             {"nickname", "Ria"},
                             {"gold", "12"},
                             {"scrollAccessory", "13"},
                             {"scrollHelmet", "14"},
                             {"specialRouletteCnt", "15"}}));
    // The result never drops below zero: "10" gives 0 and "3" also gives 0 rather than -7. Text
    // that is no number, or empty, counts as 0 instead of failing.
    const std::pair<const char*, const char*> roulette[] = {{"10", "0"}, {"3", "0"}, {"x", "0"}, {"", "0"}};
    for (const auto& [sent, back] : roulette)
        EXPECT_EQ(CloudRestoreRecord(Json{{"specialRouletteCnt", sent}})["specialRouletteCnt"], back) << sent;
}

TEST(LocalServerCloudSave, AStartCheckFindsItsOwnSaveElseThatOfItsPlayersAccount) {
    LocalServerStore store(":memory:");
    ASSERT_TRUE(store.ok()) << store.error();
    // Gives each save its own gold amount, by which the cases below tell whose record was found.
    auto save = [&](const std::string& uid, const std::string& gamesId, const char* gold) {
        Json envelope = SaveEnvelope(uid, gamesId);
        envelope["gold"] = gold;
        ASSERT_TRUE(store.SaveRecord(uid, CloudSaveRecord(envelope).dump(), 100));
    };
    ASSERT_TRUE(store.RememberAccount("g-1", "uid-a"));  // the player's first sign-in
    ASSERT_TRUE(store.RememberAccount("g-2", "uid-e"));  // a player who never saved
    save("uid-a", "g-1", "1");
    save("uid-c", "null", "3");

    struct Case {
        const char* uid;
        const char* gamesId;
        const char* gold;  // nullptr: none found
        const char* restoredUid;
    };
    // A save under the device's own uid wins: uid-c with g-1 gets gold 3, not uid-a's 1. Without
    // one, the remembered account decides: uid-new with g-1 gets uid-a's save. "null" and the
    // unknown g-9 lead to no account, and g-2 leads to uid-e, who has no save.
    const Case cases[] = {{"uid-new", "g-1", "1", "uid-a"}, {"uid-a", "g-1", "1", "uid-a"},
                          {"uid-c", "g-1", "3", "uid-c"},   {"uid-c", "", "3", "uid-c"},
                          {"uid-new", "null", nullptr, ""}, {"uid-new", "g-9", nullptr, ""},
                          {"uid-new", "g-2", nullptr, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.uid) + " / " + c.gamesId);
        const std::optional<Json> found = FindCloudSave(store, SaveEnvelope(c.uid, c.gamesId));
        ASSERT_EQ(found.has_value(), c.gold != nullptr);
        if (found) {
            EXPECT_EQ((*found)["gold"], c.gold);
            EXPECT_EQ((*found)["uid"], c.restoredUid);
        }
    }

    // A record kept without the identity members, and one that is not JSON.
    ASSERT_TRUE(store.SaveRecord("uid-old", "{\"gold\":\"7\"}", 200));
    // The kept text holds only gold, so the uid checked below must be filled in from the user the
    // account leads to.
    ASSERT_TRUE(store.RememberAccount("g-7", "uid-old"));
    const std::optional<Json> old = FindCloudSave(store, SaveEnvelope("uid-new", "g-7"));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ((*old)["uid"], "uid-old");
    // Text that does not parse counts as no save, so a damaged row ends in an empty result and not
    // in an exception.
    ASSERT_TRUE(store.SaveRecord("uid-d", "not json", 400));
    EXPECT_FALSE(FindCloudSave(store, SaveEnvelope("uid-d", "null")).has_value());
}

TEST(LocalServerCloudSave, SavedMembersNeverReplaceTheServersOwnAnswer) {
    Json result = Json{{"RESULT", "true"}, {"lk", "fresh-key"}, {"nup", "0"}, {"gsv", "2"}};
    // The record is given members that clash with the answer's.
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
    // The answer had no save member and the record says "0", so the "1" is set by AddCloudRestore
    // itself.
    EXPECT_EQ(result["save"], "1");
    EXPECT_EQ(result["scrollAccessory"], "13");
}

}  // namespace
