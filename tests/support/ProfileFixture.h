#pragma once
// A fresh scene with the profile on memory stores under the user id "U1".
#include <string>

#include "core/DB_PlayerGameData.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferencesStore.h"
#include "platform/OS_Support.h"
#include "support/SceneFixture.h"

namespace testing_support {

class ProfileTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        OS_Support::UID = "U1";
        DB_PlayerGameData::UseStores(&store, &plain);
    }
    void TearDown() override {
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        OS_Support::UID = "null";
        SceneTest::TearDown();
    }
    DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    // The account key of KEY, as the store holds it.
    static std::string key(std::string_view KEY) { return "U1" + std::string(KEY); }
    // Switches an object on as a run has it, which the battle controller allows
    // only once the profile is loaded (isLoaded is left as it was).
    void SwitchOnInARun(engine::GameObject* host) {
        profile();
        const bool loaded = DB_PlayerGameData::isLoaded;
        DB_PlayerGameData::isLoaded = true;
        host->SetActive(true);
        DB_PlayerGameData::isLoaded = loaded;
    }
    // A battle controller added to an object, on as in a run.
    template <class Battle>
    Battle* BattleInARun(engine::GameObject* host) {
        host->SetActive(false);
        Battle* battle = host->AddComponent<Battle>();
        SwitchOnInARun(host);
        return battle;
    }
    // A new launch: the profile object is made again, the store keeps what it saved.
    void relaunch() {
        store.reopen();
        scene().DestroyImmediate(&profile().gameObject());
    }

    engine::MemoryPreferencesStore store;
    engine::MemoryPreferencesStore plain;
};

}  // namespace testing_support
