/*
 * Checks the reward record, its JSON mirror and the reading and writing of lists as text. The
 * mirror uses a shifted set of names, so conversion has to go through ToJson and the constructor
 * and not by matching member names. Reading either yields the whole list or refuses it with a
 * message that names the faulty place.
 */
#include "core/AcheiveItem.h"

#include <gtest/gtest.h>

namespace {

// The record's acheiveItemType travels as ItemType and its acheiveItemSubType as acheiveItemType.
// The same name therefore means different things on the two sides, and copying by name would lose
// the kind.
TEST(AcheiveItem, MirrorShiftsTheNamesAndTheRoundTripUndoesIt) {
    const AcheiveItem coins(100000000, 0, 150);
    const AcheiveItem_Json mirror = coins.ToJson();
    EXPECT_EQ(mirror.ItemType, 100000000);
    EXPECT_EQ(mirror.acheiveItemType, 0);
    EXPECT_EQ(mirror.value, 150);
    const AcheiveItem back(mirror);
    EXPECT_EQ(back.acheiveItemType, 100000000);
    EXPECT_EQ(back.acheiveItemSubType, 0);
    EXPECT_EQ(back.value, 150);
}

TEST(AcheiveItem, CloneKeepsTheOldAmountWhenTheSourceChanges) {
    AcheiveItem source(100000000, 1, 30);
    const AcheiveItem copy = source.Clone();
    source.value = 99;
    EXPECT_EQ(copy.value, 30);
}

TEST(AcheiveItem, ListJsonTextIsCompactWithMembersInOrder) {
    EXPECT_EQ(AcheiveItem_Json::ListToJson({}), "[]");
    std::vector<AcheiveItem_Json> list = {AcheiveItem(100000000, 0, 150).ToJson(),
                                          AcheiveItem(100003, 20113, -1).ToJson()};
    // Compared as exact text, so a change in member order or spacing fails as well.
    EXPECT_EQ(AcheiveItem_Json::ListToJson(list),
              R"([{"ItemType":100000000,"acheiveItemType":0,"value":150},)"
              R"({"ItemType":100003,"acheiveItemType":20113,"value":-1}])");
}

TEST(AcheiveItem, ReadingAListGivesRecordsOfKindCodeAndAmount) {
    auto list = AcheiveItem_Json::ListFromJson(R"([{"ItemType":100000000,"acheiveItemType":1,"value":30}])");
    // Stops here on a refused text, since the lines below dereference the result.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 1u);
    const AcheiveItem gems((*list)[0]);
    EXPECT_EQ(gems.acheiveItemType, 100000000);
    EXPECT_EQ(gems.acheiveItemSubType, 1);
    EXPECT_EQ(gems.value, 30);
    EXPECT_EQ(AcheiveItem_Json::ListFromJson("[]")->size(), 0u);
}

// The message gives the element's index and the member. 4294967296 is 2 to the power 32 and would
// become 0 if cut to 32 bits, so it is refused. An element that is no object, such as 7, is
// reported through its first member.
TEST(AcheiveItem, MalformedListTextIsRefusedWithTheFaultyPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"ItemType\":1}", "not an array"},
        {R"([{"ItemType":1,"acheiveItemType":2}])", "[0].value: missing or not an integer"},
        {R"([{"ItemType":1,"acheiveItemType":2,"value":3},{"ItemType":"x","acheiveItemType":2,"value":3}])",
         "[1].ItemType: missing or not an integer"},
        {R"([{"ItemType":1,"acheiveItemType":2,"value":4294967296}])", "[0].value: out of 32-bit range"},
        {R"([{"ItemType":1,"acheiveItemType":2,"value":1.5}])", "[0].value: missing or not an integer"},
        {"[7]", "[0].ItemType: missing or not an integer"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AcheiveItem_Json::ListFromJson(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
