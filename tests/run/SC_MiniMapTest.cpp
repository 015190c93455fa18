// The minimap: progress clearStage / finalStage and the four boss-room
// markers, filled at cleared rooms 0, 9, 19 and 29 only; Init empties it.
#include <gtest/gtest.h>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "run/SC_MiniMap.h"
#include "support/SceneFixture.h"

namespace {

// Drives a minimap wired by hand to one progress bar, a grid and four marker bars. SetMiniMap
// takes the cleared stage and the final stage, sets the bar to their quotient and may fill one
// marker; a filled marker stays filled until Init. The tests therefore call Init before each run
// of stages.
class SC_MiniMapTest : public testing_support::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject* o = scene().CreateGameObject("MiniMap");
        map = o->AddComponent<SC_MiniMap>();
        map->progressbarMinimap =
            scene().CreateGameObject("Progress", o)->AddComponent<engine::UIProgressBar>();
        map->gridBossRoom = scene().CreateGameObject("Grid", o)->AddComponent<engine::UIGrid>();
        // The order of this list matters: index 0 to 3 answer to cleared rooms 0, 9, 19 and 29.
        for (int i = 0; i < 4; ++i)
            map->progressbarBossRoom.emplace_back(scene()
                                                      .CreateGameObject("Boss_" + std::to_string(i), o)
                                                      ->AddComponent<engine::UIProgressBar>());
    }
    std::vector<float> Markers() const {
        std::vector<float> out;
        for (const auto& bar : map->progressbarBossRoom) out.push_back(bar->value);
        return out;
    }
    SC_MiniMap* map = nullptr;
};

TEST_F(SC_MiniMapTest, InitEmptiesTheBarAndTheMarkers) {
    // Grid and values start out wrong on purpose, so that Init has something to put right.
    map->gridBossRoom->setEnabled(false);
    map->miniMapValue = map->beforeMiniMapValue = 0.5f;
    map->Init();
    EXPECT_EQ(map->gridBossRoom->cellWidth, 116.666664f);
    EXPECT_TRUE(map->gridBossRoom->enabled());
    EXPECT_EQ(map->miniMapValue, 0);
    EXPECT_EQ(map->beforeMiniMapValue, 0);
    EXPECT_EQ(map->progressbarMinimap->value, 0);
    EXPECT_EQ(Markers(), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(SC_MiniMapTest, MarkersFillOnlyAtTheirRooms) {
    map->Init();
    // Marker 0 stays empty because stage 0 was never reported: a marker needs its exact room, and
    // later progress does not fill the earlier ones.
    map->SetMiniMap(9, 30);
    EXPECT_EQ(Markers(), (std::vector<float>{0, 1, 0, 0}));
    EXPECT_FLOAT_EQ(map->progressbarMinimap->value, 0.3f);
    map->SetMiniMap(10, 30);
    EXPECT_EQ(Markers(), (std::vector<float>{0, 1, 0, 0}));

    map->Init();
    for (int stage = 0; stage <= 30; ++stage) {
        map->SetMiniMap(static_cast<float>(stage), 30);
        EXPECT_EQ(map->miniMapValue, static_cast<float>(stage) / 30.0f);
        // Running total of filled markers: stage 8 gives 1, stage 9 gives 2, stage 29 gives 4, and
        // stage 30 adds none.
        const float filled = stage >= 29 ? 4 : stage >= 19 ? 3 : stage >= 9 ? 2 : 1;
        float sum = 0;
        for (float v : Markers()) sum += v;
        EXPECT_EQ(sum, filled) << "after stage " << stage;
    }
}

}  // namespace
