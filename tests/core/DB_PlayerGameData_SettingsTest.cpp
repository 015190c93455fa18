/*
 * Covers device and account settings: volumes, vibration, notifications, attendance, the autosave
 * counter and the server registration flag. Volumes are kept in the plain device store under bare
 * keys, while the other settings checked by key sit in the profile store behind the user id.
 * Setters do more than save, since they also pass the new value to the music manager, the sound
 * class or the QVConfig switches. Those targets are static, so the fixture puts them back after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "engine/ui/UISound.h"
#include "platform/QVManagerBGM.h"
#include "server/QVServerAction.h"
#include "support/ProfileClockFixture.h"

namespace {

using P = DB_PlayerGameData;

class SettingsTest : public testing_support::ProfileClockTest {
  protected:
    // The statics are restored before the base fixture is torn down; without this, a muted or
    // switched-off setting would carry over into the next test.
    void TearDown() override {
        engine::UISound::setSoundVolume(1);
        QVConfig::SETTING_VIBRATION_ON = true;
        QVConfig::SETTING_NOTIFICATION_ON = true;
        QVConfig::RestoreBuiltInRemoteSettings();
        ProfileClockTest::TearDown();
    }
    static std::string key(std::string_view KEY) { return "U1" + std::string(KEY); }
};

TEST_F(SettingsTest, VolumesAreDeviceWideAndStartAtFull) {
    // Pointers to members let one loop cover six getters that share a signature.
    float (P::*const getters[])() = {
        &P::getUserGameSettingBGM,
        &P::getUserGameSettingEffectSound,
        &P::getUserGameSettingMasterVolume,
        &P::getUserGameSettingBeforeBGM,
        &P::getUserGameSettingBeforeEffectSound,
        &P::getUserGameSettingBeforeMasterVolume,
    };
    for (auto get : getters) EXPECT_EQ((profile().*get)(), 1.0f);

    profile().setUserGameSettingBeforeBGM(0.25f);
    EXPECT_EQ(plain.getFloat("USER_GAME_SETTING_BEFORE_BGM", -1), 0.25f) << "bare key, no user id";
    // Changing the user id alone would still leave the old profile object with its cached volume.
    // Destroying it makes the next call start afresh, so the 0.25 must come from the device store.
    OS_Support::UID = "U2";
    scene().DestroyImmediate(&profile().gameObject());
    EXPECT_EQ(profile().getUserGameSettingBeforeBGM(), 0.25f) << "another account on the device";
}

TEST_F(SettingsTest, VolumeSettersPassTheLoudnessOnAtOnce) {
    QVManagerBGM& bgm = QVManagerBGM::Ins();
    bgm.PLAY_BGM_ID = 2;
    // The loudest the music may get is the product of track, master and music volumes: 0.8 * 1.0 *
    // 0.5 = 0.4.
    bgm.BGM[2].volume = 0.8f;
    profile().setUserGameSettingMasterVolume(1.0f);
    profile().setUserGameSettingBGM(0.5f);
    EXPECT_FLOAT_EQ(bgm.getBGM_MAX_VOLUME(), 0.4f);
    profile().setUserGameSettingEffectSound(0.5f);
    EXPECT_EQ(engine::UISound::soundVolume(), 0.5f);

    // Master volume scales music and effects alike, so zero silences both although their own
    // settings remain at 0.5.
    profile().setUserGameSettingMasterVolume(0);
    EXPECT_EQ(bgm.getBGM_MAX_VOLUME(), 0);
    EXPECT_EQ(engine::UISound::soundVolume(), 0);
    // The fallback of -1 tells a stored zero from a missing key; a fallback of 0 would pass either
    // way.
    EXPECT_EQ(plain.getFloat("USER_GAME_SETTING_MASTER_VOULUME", -1), 0);
    EXPECT_FALSE(store.hasKey(key(QVConfig::USER_GAME_SETTING_MASTER_VOULUME))) << "not a profile value";
}

TEST_F(SettingsTest, VibrationAndNotificationsSwitchTheGameAndFollowTheStore) {
    EXPECT_TRUE(profile().getUserGameSettingVibration());
    profile().setUserGameSettingVibration(false);
    EXPECT_FALSE(QVConfig::SETTING_VIBRATION_ON);
    // The fallback is true, so false can only be a value that was really stored.
    EXPECT_FALSE(store.getBool(key(QVConfig::USER_GAME_SETTING_VIBRATION), true));
    store.setBool(key(QVConfig::USER_GAME_SETTING_VIBRATION), true);  // another writer
    EXPECT_TRUE(profile().getUserGameSettingVibration()) << "read on every call";

    profile().setUserGameSettingNotification(false);
    EXPECT_FALSE(QVConfig::SETTING_NOTIFICATION_ON);
    EXPECT_FALSE(profile().getUserGameSettingNotification());
}

TEST_F(SettingsTest, PlainValuesHaveTheirDefaults) {
    EXPECT_EQ(profile().getUserGameSettingGraphic(), QVConfig::USER_FIRST_GAME_SETTING_GRAPHIC);
    EXPECT_EQ(profile().getEquipemntItemSortType(), 0) << "by slot";
    EXPECT_EQ(profile().getUserGameAutoSaveCount(), 0);
    EXPECT_EQ(profile().getDailyAttendanceReward(), 0);
    EXPECT_EQ(profile().SERVER_REGISTERED(), 0);
    profile().setEquipemntItemSortType(1);
    profile().setDailyAttendanceReward(3);
    // With the store reopened and the profile object gone, no cached value is left to answer the
    // two reads below.
    store.reopen();
    scene().DestroyImmediate(&profile().gameObject());
    EXPECT_EQ(profile().getEquipemntItemSortType(), 1);
    EXPECT_EQ(profile().getDailyAttendanceReward(), 3);
}

// With a limit of 3, the count goes 2, 3, 4 while disconnected, passing the limit without a
// restart. The first add after the clock connects finds the limit reached and sets the counter to
// 0, which is stored as well.
TEST_F(SettingsTest, AutoSaveCounterStartsAgainOnlyWhileTheServerClockIsConnected) {
    QVConfig::AUTO_SAVE_COUNT = 3;
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_DISCONNECTED;
    profile().plusUserGameAutoSaveCount(2);
    profile().plusUserGameAutoSaveCount(1);
    EXPECT_EQ(profile().getUserGameAutoSaveCount(), 3);
    profile().plusUserGameAutoSaveCount(1);
    EXPECT_EQ(profile().getUserGameAutoSaveCount(), 4);
    QVServerAction::TIME_SERVER_STATUS = QVConfig::SERVER_TIME_CONNECTED;
    profile().plusUserGameAutoSaveCount(1);
    EXPECT_EQ(profile().getUserGameAutoSaveCount(), 0);
    EXPECT_EQ(store.getInt(key(QVConfig::USER_GAME_AUTOSAVE), -1), 0);
}

TEST_F(SettingsTest, MissingAttendanceTimeReadsADayAgoWithoutStoringIt) {
    // The default is worked out from the server time, so a known time has to be in place before
    // the read. A day back from it is a full attendance period.
    ServerTimeFetched(1'800'000'000);
    EXPECT_EQ(profile().getDailyAttendanceRewardTimer(), 1'800'000'000 - SCGlobal::ONE_DAY_SECOND);
    EXPECT_FALSE(store.hasKey(key(QVConfig::DAILY_ATTENDANCE_REWARD_TIMER)));
    profile().setDailyAttendanceRewardTimer(1'800'000'500);
    EXPECT_EQ(store.getLong(key(QVConfig::DAILY_ATTENDANCE_REWARD_TIMER), 0), 1'800'000'500);
}

// Commits are counted because the value alone can't show a skipped write: the second 0 equals the
// cached one and adds no save, and the change to 1 adds exactly one.
TEST_F(SettingsTest, ServerRegisteredWritesOnlyAChange) {
    profile().SERVER_REGISTERED(0);
    EXPECT_EQ(store.commitCount(), 1) << "the cache was not loaded, so 0 is a change";
    profile().SERVER_REGISTERED(0);
    EXPECT_EQ(store.commitCount(), 1);
    profile().SERVER_REGISTERED(1);
    EXPECT_EQ(store.commitCount(), 2);
    EXPECT_EQ(store.getInt(key("SERVER_REGISTERED"), 0), 1);
}

}  // namespace
