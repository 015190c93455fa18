/*
 * Checks writing and parsing of JSON text, and the lookups that walk a parsed value. Values are
 * built in memory and compared with the exact text written, so member order, spacing and number
 * form are all fixed here. Parsing answers with a result that tests as true or false and carries a
 * value or an error text. The lookups answer a miss, or the wrong kind of container, with a null
 * pointer.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using engine::Json;

TEST(Json, RecordsAreWrittenCompactInMemberOrder) {
    Json pickUps = Json::array();
    pickUps.push_back({{"ItemType", 100000000}, {"acheiveItemType", 0}, {"value", 150}});
    pickUps.push_back({{"ItemType", 100000}, {"acheiveItemType", -1}, {"value", 20101}});
    EXPECT_EQ(engine::WriteJson(pickUps), R"([{"ItemType":100000000,"acheiveItemType":0,"value":150},)"
                                          R"({"ItemType":100000,"acheiveItemType":-1,"value":20101}])");

    Json inventory = Json::array();
    Json item = Json::object();
    for (const char* key : {"T", "E", "G", "C", "U"}) item[key] = 1;
    // Assigning to a key that exists changes its value in place, so T stays the first member.
    item["T"] = 100000;
    inventory.push_back(item);
    EXPECT_EQ(engine::WriteJson(inventory), R"([{"T":100000,"E":1,"G":1,"C":1,"U":1}])");
    EXPECT_EQ(engine::WriteJson(Json::array()), "[]");
    EXPECT_EQ(engine::WriteJson(Json::object()), "{}");
}

TEST(Json, NumbersAndTextsTakeTheirStoredForm) {
    Json record = Json::object();
    record["hp"] = engine::JsonFloat(99.9f);
    // A float is written in its own short form, 0.1, while the same float widened to double shows
    // the digits it really holds, 0.100000001490116.
    record["rate"] = engine::JsonFloat(0.1f);
    record["whole"] = engine::JsonFloat(150.0f);
    record["double"] = 0.1;
    record["widened"] = static_cast<double>(0.1f);
    record["big"] = std::int64_t{-9000000000};
    record["nan"] = std::numeric_limits<double>::quiet_NaN();
    record["flag"] = true;
    record["none"] = nullptr;
    record["text"] = "\"quoted\"\n\tb\\ \xea\xb2\x80";
    // The byte 0xff can't occur in UTF-8; it is written as the replacement character, the bytes ef
    // bf bd, and the rest of the text is kept.
    record["bad utf8"] = "a\xff";
    EXPECT_EQ(engine::WriteJson(record),
              R"({"hp":99.9,"rate":0.1,"whole":150,"double":0.1,"widened":0.100000001490116,)"
              R"("big":-9000000000,"nan":null,"flag":true,"none":null,)"
              "\"text\":\"\\\"quoted\\\"\\n\\tb\\\\ \xea\xb2\x80\",\"bad utf8\":\"a\xef\xbf\xbd\"}");

    const auto reread = engine::ParseJson(engine::WriteJson(record));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread.value->at("hp").get<float>(), 99.9f);
    EXPECT_EQ(reread.value->at("rate").get<float>(), 0.1f);
}

TEST(Json, ParseNeverThrowsAndSaysWhy) {
    // Empty and blank texts count as errors too, and so does a number too large for a double, as
    // in the last entry.
    const char* bad[] = {"", "   ", "{", "[1,]", "[{\"T\":1}] trailing", "{'T':1}", "nul", "[1e999999]"};
    for (const char* text : bad) {
        const engine::JsonParseResult result = engine::ParseJson(text);
        EXPECT_FALSE(result) << text;
        EXPECT_FALSE(result.error.empty()) << text;
    }
    const auto nullText = engine::ParseJson("null");
    ASSERT_TRUE(nullText) << "the text null is JSON; callers decide what it means";
    EXPECT_TRUE(nullText.value->is_null());
}

TEST(Json, ParsedTextKeepsItsOrderAndGivesChildren) {
    // Member b stands before a on purpose: a container sorted by key would write them the other
    // way round.
    const auto parsed = engine::ParseJson(R"( {"b":1, "a":[10, {"x":"y"}], "c":2.5} )");
    ASSERT_TRUE(parsed) << parsed.error;
    const Json& root = *parsed.value;
    EXPECT_EQ(engine::WriteJson(root), R"({"b":1,"a":[10,{"x":"y"}],"c":2.5})");

    const Json* list = engine::JsonChild(root, "a");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(engine::JsonElement(*list, 0), nullptr);
    EXPECT_EQ(*engine::JsonElement(*list, 0), 10);
    const Json* inner = engine::JsonElement(*list, 1);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(engine::JsonChild(*inner, "x"), nullptr);
    EXPECT_EQ(*engine::JsonChild(*inner, "x"), "y");

    EXPECT_EQ(engine::JsonChild(root, "missing"), nullptr);
    EXPECT_EQ(engine::JsonElement(*list, 2), nullptr);
    EXPECT_EQ(engine::JsonChild(*list, "a"), nullptr) << "an array has no members";
    EXPECT_EQ(engine::JsonElement(root, 0), nullptr) << "an object has no elements";
}
