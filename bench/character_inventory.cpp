// One refresh of the character tab's inventory with 200 owned items, on the
// game's own scene with the tab shown: every cell is named by its sort key,
// hidden and shown again (each showing refills the cell from its record and
// runs the eight upgrade marks), worn ones hidden, the grid laid out and the
// divider moved. Prints the median over repetitions and its share of a
// 16.7 ms frame; the run fails above 5 %.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>

#include "BenchSupport.h"
#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "engine/Scene.h"
#include "engine/data/DataLibrary.h"
#include "engine/ui/UIGrid.h"
#include "lobby/UIManagerMain.h"
#include "lobby/UIManagerMainCharacter.h"
#include "platform/OS_Support.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxShare = 0.05;
constexpr int kOwned = 200;
bool gridHidden = false;  // the measure could not be trusted

struct Lobby {
    engine::MemoryPreferencesStore store, plain;

    Lobby() {
        OS_Support::UID = "BENCH";
        DB_PlayerGameData::UseStores(&store, &plain);
        engine::Scene::reset();
        engine::data::loadGameScene(engine::Scene::current());
        UIManagerMain& lobby = *UIManagerMain::Ins();
        lobby.Panel_MainScreen->SetActive(true);
        lobby.PressTabButton_Character();
        // Seven kinds over six grades, some worn, with scrolls for the marks to read.
        DB_PlayerGameData& profile = DB_PlayerGameData::Ins();
        for (int i = 0; i < kOwned; ++i) {
            const int32_t kind = 100000 + i % 7, grade = 1 + (i / 7) % 6;
            const int32_t codes = kind == 100000 ? 6 : 4;
            const int32_t state = i < 7 ? (kind == 100002 ? DB_Item::EQUIPED_LEFT : DB_Item::EQUIPED) : 0;
            profile.MakeInventoryItem(state, kind, grade, 1 + i % codes, 1 + i % 20, true, false);
        }
        profile.setUser_Scroll_Weapon(500);
        profile.setUser_Scroll_Ring(500);
        for (int i = 0; i < 3; ++i) engine::Scene::current().Step(static_cast<float>(kFrameSeconds));
    }
    ~Lobby() {
        engine::Scene::reset();
        DB_PlayerGameData::UseStores(nullptr, nullptr);
    }
};

void InventoryRefresh200(benchmark::State& state) {
    Lobby lobby;
    UIManagerMainCharacter& tab = *UIManagerMainCharacter::Ins();
    // A hidden grid would skip the cells' refills and make the refresh look cheap.
    if (!tab.Grid_Character_Inventory || !tab.Grid_Character_Inventory->gameObject().activeInHierarchy()) {
        gridHidden = true;
        state.SkipWithError("the inventory grid is not shown");
        return;
    }
    for (auto _ : state) tab.ViewInventoryEquipmentItemEuqip();
    state.counters["shown"] = tab.iTotalCntInInventory;
}
BENCHMARK(InventoryRefresh200)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench_support::RecordingReporter reporter;
    if (!bench_support::runAll(argc, argv, reporter)) return 1;
    const std::optional<double> median = reporter.median("InventoryRefresh200");
    if (gridHidden) return 1;
    if (!median) return 0;  // filtered out
    const double share = *median / kFrameSeconds;
    std::printf("one refresh of %d owned items: %.3f ms, %.1f %% of a 16.7 ms frame (limit %.0f %%)\n",
                kOwned, *median * 1e3, share * 100, kMaxShare * 100);
    return share <= kMaxShare ? 0 : 1;
}
