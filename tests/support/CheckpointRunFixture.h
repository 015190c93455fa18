#pragma once
// Runs on the real run flow started from a checkpoint, so that the room under
// test is the one fought: the whole scene, the game's rooms and hero, and a
// general random source on a seed, so that a play can be repeated.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DB_PlayerGameData.h"
#include "engine/RandomSource.h"
#include "harness/UIHarness.h"
#include "run/BattleMain.h"

namespace testing_support {

class CheckpointRunFixture : public testing::Test {
  protected:
    void TearDown() override {
        DB_PlayerGameData::isLoaded = false;
        engine::SetGeneralRandom(nullptr);
    }

    // Seeds the general source, opens the play screen and starts a run of
    // chapter row `row` continued from the checkpoint of room `checkpoint`,
    // `profile` (if any) having set the profile up first. Null (with a
    // failure added) when the run does not start.
    static BattleMain* StartFromCheckpoint(ui_harness::UIHarness& ui, int row, int32_t checkpoint,
                                           int32_t seed,
                                           const std::function<void(DB_PlayerGameData&)>& profile = {}) {
        engine::SetGeneralRandom(std::make_unique<engine::SeededRandomSource>(seed));
        DB_PlayerGameData::isLoaded = true;
        if (profile) profile(DB_PlayerGameData::Ins());
        DB_PlayerGameData::Ins().selectedChapter = row;
        ui.find("UI Root/Title").SetActive(false);
        ui.find("UI Root/Panel_PlayScreen").SetActive(true);
        BattleMain& battle = *DB_PlayerGameData::Ins().BM;
        if (!battle.BattleStart(false, checkpoint, BattleMain::BATTLE_MODE::NORMAL)) {
            ADD_FAILURE() << "the run does not start";
            return nullptr;
        }
        return &battle;
    }
};

}  // namespace testing_support
