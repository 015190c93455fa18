/*
 * Exercises the platform layer against recorded device activity: the enciphered client version,
 * the store and community links, vibration, quitting and the per-install device id. A test calls
 * OS_Support or a device id function, lets time pass with seconds() where a wait is involved, then
 * reads what the fixture's device, haptics and preference stores recorded. Settings and the
 * deciphered version are held process-wide, so replaced settings stay in force until TearDown puts
 * the defaults back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlatformFixture.h"
#include "core/TD.h"
#include "engine/device/Device.h"
#include "server/CS_Crypto.h"
#include "support/LogCapture.h"

namespace {

using platform_testing::PlatformTest;

class DeviceServicesTest : public PlatformTest {
  protected:
    void TearDown() override {
        OS_Support::SetSettings({});
        PlatformTest::TearDown();
    }
};

// ---- Client version ------------------------------------------------------------------------

TEST_F(DeviceServicesTest, VersionIsDecipheredOnceAndThenCached) {
    EXPECT_EQ(OS_Support::GetGameVersion(), "1.0.0");

    // A different version is enciphered with the same crypto object that deciphers it, so an
    // unchanged "1.0.0" can only come from the cache and not from a failed decipher.
    OS_SupportSettings other;
    other.gameVersionEnciphered = OS_Support::cryptoGameServer().encrypt("2.3.4").text;
    OS_Support::SetSettings(other);
    EXPECT_EQ(OS_Support::GetGameVersion(), "1.0.0");

    // Dropping the process state empties the cache but leaves the replaced settings, so the next
    // read deciphers "2.3.4".
    OS_Support::ResetProcessState();
    EXPECT_EQ(OS_Support::GetGameVersion(), "2.3.4");
}

TEST_F(DeviceServicesTest, StoredVersionIsOneCipherBlockUnderTheGameServerPair) {
    const std::string& stored = OS_Support::Settings().gameVersionEnciphered;
    // 44 base64 characters with one padding sign carry 32 bytes, so the five characters of "1.0.0"
    // are padded up to a full block.
    EXPECT_EQ(stored.size(), 44u);
    EXPECT_EQ(CS_Crypto(CS_CryptoSettings{}.cryptoGameServer).decrypt(stored).text, "1.0.0");
}

TEST_F(DeviceServicesTest, VersionThatDoesNotDecipherIsReportedAndNotCached) {
    testing_support::LogCapture log;
    OS_SupportSettings broken;
    broken.gameVersionEnciphered = "not base64 !";
    OS_Support::SetSettings(broken);
    EXPECT_EQ(OS_Support::GetGameVersion(), "");
    EXPECT_TRUE(log.contains("GetGameVersion"));

    // Had the empty result been cached, this read would still give "" although the settings now
    // decipher.
    OS_Support::SetSettings({});
    EXPECT_EQ(OS_Support::GetGameVersion(), "1.0.0");
}

// ---- Store and community links -------------------------------------------------------------

TEST_F(DeviceServicesTest, StoreLinkFollowsThePlatform) {
    const struct {
        RuntimePlatform platform;
        std::string url;
    } cases[] = {
        {RuntimePlatform::IPhonePlayer, OS_Support::Settings().iosAppStoreUrl},
        {RuntimePlatform::Android, OS_Support::Settings().androidMarketUrl},
        {RuntimePlatform::WindowsEditor, OS_Support::Settings().androidMarketUrl},
        {RuntimePlatform::Desktop, OS_Support::Settings().androidMarketUrl},
    };
    for (const auto& c : cases) {
        // The comparison below is with the whole list, so links opened by the previous case must
        // go first.
        device->opened.clear();
        device->platform = c.platform;
        OS_Support::Ins().GoToMarket();
        EXPECT_EQ(device->opened, std::vector<std::string>{c.url}) << static_cast<int>(c.platform);
    }
}

// Only 1 and 2 have a page of their own; every other number tried, including the negative -1 and
// the large 12, falls back to the global page.
TEST_F(DeviceServicesTest, CommunityLinkFollowsTheLanguage) {
    const OS_SupportSettings& s = OS_Support::Settings();
    const struct {
        int32_t language;
        std::string url;
    } cases[] = {
        {0, s.cafeGlobalUrl}, {1, s.cafeKoreanUrl},  {2, s.cafeJapaneseUrl}, {3, s.cafeGlobalUrl},
        {4, s.cafeGlobalUrl}, {12, s.cafeGlobalUrl}, {-1, s.cafeGlobalUrl},
    };
    for (const auto& c : cases) EXPECT_EQ(OS_Support::URL_CAFE(c.language), c.url) << c.language;

    // The form without an argument reads the static TD::LANGUAGE, which outlives the test and is
    // therefore put back afterwards.
    const TD::LANGUAGE_TYPE before = TD::LANGUAGE;
    TD::LANGUAGE = TD::LANGUAGE_TYPE::JPN;
    EXPECT_EQ(OS_Support::URL_CAFE(), s.cafeJapaneseUrl);
    TD::LANGUAGE = TD::LANGUAGE_TYPE::TWN;
    EXPECT_EQ(OS_Support::URL_CAFE(), s.cafeGlobalUrl);
    TD::LANGUAGE = before;
    // URL_CAFE only returns the address; opening it is left to the caller.
    EXPECT_TRUE(device->opened.empty());
}

TEST_F(DeviceServicesTest, LinksAreSettings) {
    OS_SupportSettings s;
    s.androidMarketUrl = "market://details?id=test.build";
    s.cafeKoreanUrl = "https://forum.test/ko";
    OS_Support::SetSettings(s);
    OS_Support::OPEN_GOOGLEPLAY_ANDROID();
    EXPECT_EQ(device->opened, std::vector<std::string>{"market://details?id=test.build"});
    EXPECT_EQ(OS_Support::URL_CAFE(1), "https://forum.test/ko");
}

// ---- Vibration -------------------------------------------------------------------------------

class VibrationTest : public DeviceServicesTest {
  protected:
    // Trigger times in firing order, so a test can compare them with the schedule it asked for.
    std::vector<double> times() const {
        std::vector<double> t;
        for (const auto& h : haptics->triggered) t.push_back(h.time);
        return t;
    }
};

TEST_F(VibrationTest, PreparedWhenThePlatformObjectIsCreated) {
    OS_Support::Ins();
    EXPECT_TRUE(haptics->prepared);
}

TEST_F(VibrationTest, LoopAfterAPreWaitWithTheSettingOn) {
    // Three haptics 0.2 s apart after a 1 s wait fall due at 1.0, 1.2 and 1.4 s. A haptic fires on
    // a frame, hence the tolerance of one and a half frames at 60 per second, 0.025 s.
    OS_Support::Ins().DoVibration(HapticTypes::HeavyImpact, 3, 0.2f, 1.0f);
    seconds(2);
    const std::vector<double> t = times();
    ASSERT_EQ(t.size(), 3u);
    const double expected[] = {1.0, 1.2, 1.4};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(t[i], expected[i], 1.5 / 60) << i;
    EXPECT_EQ(haptics->triggered[0].kind, HapticTypes::HeavyImpact);
}

TEST_F(VibrationTest, SettingIsTestedOnceAfterThePreWait) {
    OS_Support::Ins().DoVibration(HapticTypes::Success, 3, 0.2f, 1.0f);
    seconds(0.5);
    // Switched off at 0.5 s, inside the 1 s wait, so the test made at its end fails and the whole
    // loop is dropped.
    QVConfig::SETTING_VIBRATION_ON = false;
    seconds(2);
    EXPECT_TRUE(haptics->triggered.empty());

    QVConfig::SETTING_VIBRATION_ON = true;
    OS_Support::Ins().DoVibration(HapticTypes::Success, 3, 0.2f, 1.0f);
    seconds(1.1);
    ASSERT_EQ(haptics->triggered.size(), 1u);
    // At 1.1 s the first haptic has fired and the second is due at 1.2 s. Switching off now comes
    // too late: the setting is not read again inside the loop, so all three fire.
    QVConfig::SETTING_VIBRATION_ON = false;
    seconds(1);
    EXPECT_EQ(haptics->triggered.size(), 3u);
}

TEST_F(VibrationTest, ShortFormsAndEdgeCounts) {
    OS_Support& os = OS_Support::Ins();
    os.DoVibration(HapticTypes::Selection);  // one haptic, this frame
    EXPECT_EQ(haptics->triggered.size(), 1u);

    os.DoVibration(HapticTypes::Warning, 4, 0.0f, 0.0f);  // no delay: all at once
    EXPECT_EQ(haptics->triggered.size(), 5u);

    // Zero and negative counts fire nothing, and the total stays at 5.
    os.DoVibration(HapticTypes::Failure, 0, 0.1f, 0.0f);
    os.DoVibration(HapticTypes::Failure, -2, 0.1f, 0.0f);
    EXPECT_EQ(haptics->triggered.size(), 5u);

    // With two arguments the number is a delay before a single haptic: nothing at 0.4 s, one by
    // 0.6 s.
    os.DoVibration(HapticTypes::LightImpact, 0.5f);
    seconds(0.4);
    EXPECT_EQ(haptics->triggered.size(), 5u);
    seconds(0.2);
    ASSERT_EQ(haptics->triggered.size(), 6u);
    EXPECT_EQ(haptics->triggered.back().kind, HapticTypes::LightImpact);
}

// ---- Quit --------------------------------------------------------------------------------------

TEST_F(DeviceServicesTest, ExitFromAPausedRunFlushesTheStoreAndQuitsHalfASecondLater) {
    OS_Support& os = OS_Support::Ins();
    prefs.setInt("SOME_SETTING", 3);
    plain.setFloat("USER_GAME_SETTING_BGM", 0.5f);
    // At this scale a half-second wait in game time would last 50000 real seconds, so the exit has
    // to restore the scale to 1 before it starts waiting.
    engine::Time::setTimeScale(0.00001f);

    os.GameExit_Tollwick();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // No frame has passed since the call, so both stores are flushed at once and not after the
    // delay.
    EXPECT_FALSE(prefs.hasPendingChanges());
    EXPECT_EQ(prefs.saved().count("SOME_SETTING"), 1u);
    EXPECT_FALSE(plain.hasPendingChanges());

    seconds(0.45);
    EXPECT_EQ(device->quits, 0);
    seconds(0.1);
    EXPECT_EQ(device->quits, 1);
}

TEST_F(DeviceServicesTest, DefaultDeviceServicesGoToTheEngineDevice) {
    // The engine device is shared by the whole process; it is reset before and after so that
    // recorded links and the quit request do not cross between tests.
    engine::device().reset();
    DeviceServices defaults;
    defaults.OpenURL(OS_Support::Settings().androidMarketUrl);
    defaults.OpenURL(OS_Support::Settings().iosAppStoreUrl);
    defaults.Quit();
    EXPECT_EQ(engine::device().openedURLs(),
              (std::vector<std::string>{OS_Support::Settings().androidMarketUrl,
                                        OS_Support::Settings().iosAppStoreUrl}));
    EXPECT_TRUE(engine::device().quitRequested());
    engine::device().reset();
}

// ---- Device id ---------------------------------------------------------------------------------

TEST_F(DeviceServicesTest, DeviceIdIsARandomUuidMadeOncePerInstall) {
    const std::string id = DeviceUniqueIdentifier(plain);
    EXPECT_TRUE(IsUuidText(id));
    // Index 14 opens the third group (8 + 1 + 4 + 1) and index 19 the fourth. The fourth opens
    // with 8, 9, a or b because its top two bits are fixed at binary 10.
    EXPECT_EQ(id[14], '4');  // version 4
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
    EXPECT_EQ(std::get<std::string>(plain.saved().at("DEVICE_UNIQUE_ID")), id);

    // Reopening leaves what was saved, so the same id shows that it was written during the first
    // call; the count of 1 shows that no second id was made.
    plain.reopen();
    EXPECT_EQ(DeviceUniqueIdentifier(plain), id);
    EXPECT_EQ(deviceIdsMade, 1);
}

TEST_F(DeviceServicesTest, SystemSourceGivesDifferentIds) {
    SetDeviceIdRandomBytes(nullptr);
    // Two empty stores are needed, since a second call on one store would return its saved id.
    engine::MemoryPreferencesStore a, b;
    const std::string first = DeviceUniqueIdentifier(a);
    EXPECT_TRUE(IsUuidText(first));
    EXPECT_NE(first, DeviceUniqueIdentifier(b));
}

TEST_F(DeviceServicesTest, DamagedStoredDeviceIdIsKeptAsideAndReplaced) {
    testing_support::LogCapture log;
    plain.setString("DEVICE_UNIQUE_ID", "garbage");
    const std::string id = DeviceUniqueIdentifier(plain);
    EXPECT_EQ(id, deviceId(1));
    EXPECT_EQ(plain.getString("DEVICE_UNIQUE_ID_BACKUP", ""), "garbage");
    EXPECT_TRUE(log.contains("not a UUID"));

    // Later damage keeps every earlier copy, and the same damage is kept once.
    for (const char* damaged : {"rubbish", "garbage", "rubbish"}) {
        // "rubbish" takes the first free slot, BACKUP_1. The second "garbage" matches BACKUP and
        // the second "rubbish" matches BACKUP_1, so no BACKUP_2 appears.
        plain.setString("DEVICE_UNIQUE_ID", damaged);
        DeviceUniqueIdentifier(plain);
    }
    EXPECT_EQ(plain.getString("DEVICE_UNIQUE_ID_BACKUP", ""), "garbage");
    EXPECT_EQ(plain.getString("DEVICE_UNIQUE_ID_BACKUP_1", ""), "rubbish");
    EXPECT_FALSE(plain.hasKey("DEVICE_UNIQUE_ID_BACKUP_2"));
}

TEST(UuidTextTest, FormAndBits) {
    std::array<std::uint8_t, 16> bytes{};
    // All ones and all zeros expose the fixed bits: the version byte turns 0xFF into 0x4F and 0x00
    // into 0x40, the variant byte into 0xBF and 0x80.
    bytes.fill(0xFF);
    EXPECT_EQ(FormatUuidV4(bytes), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    bytes.fill(0x00);
    EXPECT_EQ(FormatUuidV4(bytes), "00000000-0000-4000-8000-000000000000");
    // Either letter case passes, and so does a third group starting with 6: the check covers the
    // form, not the version.
    EXPECT_TRUE(IsUuidText("ABCDEF01-2345-6789-abcd-ef0123456789"));
    EXPECT_FALSE(IsUuidText("ABCDEF01-2345-6789-abcd-ef012345678"));
    EXPECT_FALSE(IsUuidText("ABCDEF01x2345-6789-abcd-ef0123456789"));
    EXPECT_FALSE(IsUuidText("null"));
}

}  // namespace
