/*
 * Points the profile at two in-memory stores under the user id "U1" and puts the static server
 * clock values back to their start both before and after a test, since statics outlive the fixture
 * object. A test can then call ServerTimeFetched to stand in for a server answer, and check
 * results through the profile or straight in the store.
 */
#pragma once
// A fresh scene, manual clock, memory profile store and server clock state per
// test, with short unit words for the countdown texts.
#include <cstdint>

#include "core/DB_PlayerGameData.h"
#include "core/SCGlobal.h"
#include "core/TD.h"
#include "engine/MemoryPreferencesStore.h"
#include "platform/OS_Support.h"
#include "server/QVServerAction.h"
#include "support/SceneFixture.h"

namespace testing_support {

class ProfileClockTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        OS_Support::UID = "U1";
        DB_PlayerGameData::UseStores(&store, &plain);
        ResetServerClock();
        TD& td = TD::Ins();
        td.DAY = "d";
        td.HOUR = "h";
        td.MINUTE = "m";
        td.SECOND = "s";
    }
    void TearDown() override {
        TD::Release();
        // The scene goes while the stores are still attached, so profile access during its reset
        // still reaches them.
        SceneTest::TearDown();
        ResetServerClock();
        // Both stores are members of this fixture, so their addresses must be dropped before it is
        // destroyed.
        DB_PlayerGameData::UseStores(nullptr, nullptr);
        OS_Support::UID = "null";
    }

    static void ResetServerClock() {
        SCGlobal::SERVER_CLIENT_TIME_SEC_DIFF = 0.0;
        QVServerAction::TIME_SERVER_STATUS = -1;
        QVServerAction::TIME_SERVER_DATETIME = QVServerAction::MIN_DATETIME_SEC;
    }
    // What a good server-time fetch leaves behind.
    static void ServerTimeFetched(int64_t serverSec) {
        QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
        QVServerAction::TIME_SERVER_DATETIME = serverSec;
        SCGlobal::Ins().setDiffServerClientTimeSec(static_cast<double>(serverSec));
    }
    static int64_t now() { return SCGlobal::getTimeNowSec(); }

    DB_PlayerGameData& profile() { return DB_PlayerGameData::Ins(); }
    // The literal prefix must match the UID set in SetUp: "Gold" is looked up as "U1Gold", in
    // store and not in plain.
    int64_t storedLong(const char* key, int64_t base) { return store.getLong(std::string("U1") + key, base); }
    bool stored(const char* key) { return store.hasKey(std::string("U1") + key); }

    engine::MemoryPreferencesStore store;
    engine::MemoryPreferencesStore plain;
};

}  // namespace testing_support
