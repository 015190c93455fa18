#pragma once
// Tests that run on the catalogue files of assets/catalogue/. Each test starts
// and ends with nothing loaded and no cached lists, so tests that swap in
// their own definitions leave nothing behind.
#include <gtest/gtest.h>

#include "catalogue/AssetReader.h"
#include "catalogue/DB_Item.h"
#include "catalogue/DB_Skill.h"
#include "catalogue/ItemSystemUtility.h"
#include "catalogue/SkillSystemUtility.h"
#include "engine/RandomSource.h"

namespace catalogue_testing {

inline void ForgetCatalogue() {
    catalogue::SetAssetRootOverride({});
    ItemSystem::ItemSystemUtility::UnloadItemDatabase();
    SkillSystem::SkillSystemUtility::UnloadSkillDatabase();
    DB_Item::ClearCatalogueLists();
    DB_Skill::ClearSkillLists();
    engine::SetGeneralRandom(nullptr);
}

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override { ForgetCatalogue(); }
    void TearDown() override { ForgetCatalogue(); }

    // Scripted draws for the general random source; returns the script.
    engine::ScriptedRandomSource& ScriptRandom() {
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        engine::ScriptedRandomSource& script = *source;
        engine::SetGeneralRandom(std::move(source));
        return script;
    }
};

}  // namespace catalogue_testing
