// The room contract's example (tests/run/rooms/, quoted in the rooms' README
// under assets/templates/Bramblekeep/Prefabs/InGame/Chapter/): given the file,
// when it is instantiated by its stage path, then the room finds its gates,
// polygon, ally point, monsters and traps and counts its enemies.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "enemies/MonsterData.h"
#include "engine/data/DataLibrary.h"
#include "support/RoomChainFixture.h"

namespace {

// A walker that never attacks.
struct ExampleMonster : Walking_Monster {
    bool CanUseSkill(Character*, const ActiveSkill*) override { return false; }
};
// A namespace-scope object is built before the tests run, so the type is tied to its name before
// SetUp installs the library.
const auto kExampleMonster = WalkingMonsterFields<ExampleMonster>("ExampleMonster");

// Used twice: as the key the scene instantiates by, and, with ".json" added, as the file's place
// under tests/run/rooms/templates/.
constexpr const char* kPath = "Bramblekeep/Prefabs/InGame/Chapter/Chapter001/Chapter_01_Stage_05_A";

// The path is taken from the source directory, so the working directory does not matter. A file
// that cannot be opened gives an empty string, which then fails the caller's fence search or makes
// the JSON parse throw.
std::string ReadFile(const std::string& file) {
    std::ifstream in(std::string(VELLMOOR_SOURCE_DIR) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RoomContractTest : public testing_support::RoomChainTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, as the library is installed into the scene it sets up.
        RoomChainTest::SetUp();
        library.install(scene());
    }
    engine::data::DataLibrary library{std::string(VELLMOOR_SOURCE_DIR) + "/tests/run/rooms"};
};

TEST_F(RoomContractTest, TheExampleRoomLoadsToTheContract) {
    engine::GameObject* object = scene().Instantiate(kPath, &chain->gameObject());
    ASSERT_NE(object, nullptr);
    auto* room = object->GetComponent<StageController>();
    ASSERT_NE(room, nullptr);
    // Init is called by hand, before the getters below are read.
    room->Init();

    ASSERT_NE(room->getConfinerPolygon(), nullptr);
    EXPECT_EQ(room->getConfinerPolygon()->points[0].x, 20) << "point 0: the right extent";
    EXPECT_EQ(room->getConfinerPolygon()->points[1].x, -20) << "point 1: the left extent";
    ASSERT_TRUE(room->leftConfinerBoxColider2d);
    ASSERT_TRUE(room->rightConfinerBoxColider2d);
    // The side colliders sit half a unit inside the extents: 20 - 0.5 = 19.5, and the same
    // mirrored on the left.
    EXPECT_EQ(room->leftConfinerBoxColider2d->offset.x, -19.5f);
    EXPECT_EQ(room->rightConfinerBoxColider2d->offset.x, 19.5f);
    EXPECT_EQ(room->trsAlly->name(), "Ally");
    EXPECT_EQ(room->getStageMonsters().size(), 2u) << "inactive monsters are the room's too";
    EXPECT_EQ(room->getStageTraps().size(), 1u);

    // The room becomes the chain's only stage before it starts; the enemy and boss counts are read
    // after StartStage.
    chain->targetChapterStageList = {room};
    room->StartStage(true);
    EXPECT_EQ(room->iEnemyCnt, 1);
    EXPECT_EQ(room->iBossCnt, 1);
    EXPECT_TRUE(bossBar->activeSelf());
    EXPECT_TRUE(room->getStageTraps()[0]->gameObject().activeInHierarchy());
}

// The README quotes the example whole, so the two stay one.
TEST_F(RoomContractTest, TheReadmeQuotesTheExampleRoom) {
    const std::string readme = ReadFile("assets/templates/Bramblekeep/Prefabs/InGame/Chapter/README.md");
    const size_t start = readme.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    // The opening fence with its line break is 8 characters long. Searching from start + 8 skips
    // it, so the closing fence is the one found. With start 100 and end 300 the JSON begins at 108
    // and is 192 characters long.
    const size_t end = readme.find("```", start + 8);
    ASSERT_NE(end, std::string::npos);
    const auto quoted = nlohmann::json::parse(readme.substr(start + 8, end - start - 8));
    const auto file =
        nlohmann::json::parse(ReadFile(std::string("tests/run/rooms/templates/") + kPath + ".json"));
    // Parsed values are compared, not text, so indentation and key order may differ between the
    // two.
    EXPECT_EQ(quoted, file);
}

}  // namespace
