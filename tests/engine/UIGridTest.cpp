/*
 * Checks which cell each child of a grid gets, how lines wrap, how the pivot shifts the block and
 * when a layout runs. Tests add children to a grid with cells of 100 by 50, call Reposition or set
 * repositionNow and run a frame, then read the local positions.
 */
#include "engine/ui/UIGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"

using namespace engine;

namespace {

class Grid : public ViewTest {
  protected:
    UIGrid* grid = nullptr;
    void SetUp() override {
        ViewTest::SetUp();
        grid = make("Grid")->AddComponent<UIGrid>();
        grid->cellWidth = 100;
        grid->cellHeight = 50;
    }
    // The odd starting place makes a child that was not laid out stand out, and z 3 shows whether
    // the depth is kept.
    GameObject* child(const std::string& name) { return make(name, {7, 7, 3}, &grid->gameObject()); }
    Vec3 at(GameObject* o) { return o->transform().localPosition(); }
};

TEST_F(Grid, ChildrenAreLaidOutInTheOrderOfTheirNames) {
    GameObject* c = child("Slot_2");
    GameObject* a = child("Slot_0");
    GameObject* b = child("Slot_1");
    grid->Reposition();
    EXPECT_EQ(at(a), (Vec3{0, 0, 3}));  // depth (z) is kept
    EXPECT_EQ(at(b), (Vec3{100, 0, 3}));
    EXPECT_EQ(at(c), (Vec3{200, 0, 3}));

    // Unsorted, the child order holds; inactive children take no cell.
    grid->sorting = UIGrid::Sorting::None;
    // Slot_2 was created first, so it now gets the first cell.
    a->SetActive(false);
    grid->Reposition();
    EXPECT_EQ(at(c), (Vec3{0, 0, 3}));
    EXPECT_EQ(at(b), (Vec3{100, 0, 3}));
}

TEST_F(Grid, LinesWrapAtMaxPerLineAndThePivotPlacesTheBlock) {
    std::vector<GameObject*> cells;
    for (const char* n : {"a", "b", "c", "d", "e"}) cells.push_back(child(n));
    grid->maxPerLine = 2;
    grid->Reposition();
    EXPECT_EQ(at(cells[2]), (Vec3{0, -50, 3}));
    EXPECT_EQ(at(cells[4]), (Vec3{0, -100, 3}));

    // The cell places run from 0 to 100 in x and 0 to -100 in y, so centring adds (-50, 50): the
    // fourth cell goes from (100, -50) to (50, 0).
    grid->pivot = Pivot::Center;  // a 2 × 3 block centred on the grid
    grid->Reposition();
    EXPECT_EQ(at(cells[0]), (Vec3{-50, 50, 3}));
    EXPECT_EQ(at(cells[3]), (Vec3{50, 0, 3}));
}

TEST_F(Grid, EachLayoutEndsWithTheCallbacksInTheOrderTheyWereAdded) {
    GameObject* a = child("a");
    std::vector<std::string> calls;
    grid->onReposition.push_back(
        [&] { calls.push_back("first at " + std::to_string(static_cast<int>(at(a).x))); });
    // This callback grows the list that is being run; the size check limits it to one addition.
    grid->onReposition.push_back([&] {
        calls.push_back("second");
        // One added while they run waits for the next layout.
        if (grid->onReposition.size() == 2) grid->onReposition.push_back([&] { calls.push_back("third"); });
    });
    grid->cellWidth = 40;
    child("0");  // sorts before "a", which moves to the second cell
    grid->Reposition();
    EXPECT_EQ(calls, (std::vector<std::string>{"first at 40", "second"})) << "after the children moved";
    grid->Reposition();
    EXPECT_EQ(calls.back(), "third");
}

TEST_F(Grid, RepositionNowLaysOutAtTheNextUpdate) {
    GameObject* b = child("b");
    frames(1);  // the grid lays out when it starts
    GameObject* a = child("a");
    grid->cellWidth = 197;
    grid->repositionNow = true;
    frames(1);
    EXPECT_EQ(at(a).x, 0);
    EXPECT_EQ(at(b).x, 197);
}

}  // namespace
