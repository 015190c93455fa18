#pragma once
// The shop's package page: the chapter-limited package the player may buy
// next, then today's daily packages still open (the free supply pack through
// an ad, growth, advance), each one cell from "Prefabs/UI/Prefab_Pakage1".
// The cells are built anew whenever the page shows, right after each buy
// press and after each granted package or free-pack reward, and destroyed when
// the page hides.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class UIGrid;
}
class DB_PlayerGameData;
class PakageDeals;

class SC_ShopPakageSetting : public engine::Component {
  public:
    static constexpr int32_t CHAPTER_LIMITED_PAKAGE_COUNT = 9;

    bool initDBPlayer = false;
    engine::Ref<DB_PlayerGameData> _dbPlayerData;
    engine::Ref<engine::UIGrid> pakageGrid;
    int32_t rebuilds = 0;  // how often the page was rebuilt

    DB_PlayerGameData& dbPlayerData();  // the profile, fetched on first use and kept

    void OnEnable() override { Rebuild(); }
    void OnDisable() override { DestroyCells(); }
    // Every cell destroyed, the chapter-limited offer, then the daily offers, laid out.
    void Rebuild();
    void Init_ChapterLimitedPakageSetting();
    void Init_DailyPakageSetting();

  private:
    void DestroyCells();
    void AddCell(const char* name, const PakageDeals& deal);
};
