// The device services of the platform-support object: version, links,
// vibration and quit.
#include <string>
#include <utility>

#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/TD.h"
#include "engine/DiagnosticLog.h"
#include "engine/PreferencesStore.h"
#include "engine/Time.h"
#include "platform/DeviceServices.h"
#include "platform/OS_Support.h"
#include "platform/PlatformServices.h"
#include "server/CS_Crypto.h"

namespace {

// The object is built on the first call, so code that runs during static initialisation can
// already read the settings.
OS_SupportSettings& currentSettings() {
    static OS_SupportSettings settings;
    return settings;
}

// The switch in URL_CAFE() works on a plain int32_t, so the enum values are converted once here to
// constants usable as case labels.
constexpr auto LANGUAGE_KOREAN = static_cast<int32_t>(TD::LANGUAGE_TYPE::KOR);
constexpr auto LANGUAGE_JAPANESE = static_cast<int32_t>(TD::LANGUAGE_TYPE::JPN);

}  // namespace

const OS_SupportSettings& OS_Support::Settings() {
    return currentSettings();
}

// Replaces the whole settings object, so a caller that changes one address starts from a copy of
// Settings(). A version text already deciphered by GetGameVersion() stays cached and does not
// follow the new settings.
void OS_Support::SetSettings(OS_SupportSettings settings) {
    currentSettings() = std::move(settings);
}

// ---- Version ------------------------------------------------------------------------

CS_Crypto OS_Support::cryptoGameServer() {
    // A new cipher object is built on each call, so the pair in force at that moment is used.
    return CS_Crypto(CS_Crypto::Settings().cryptoGameServer);
}

std::string OS_Support::GetGameVersion() {
    // The empty text doubles as "not deciphered yet". After a failure it stays empty, so the
    // caller gets an empty string and the next call tries, and reports, again.
    if (gameVersionString.empty()) {
        CS_CryptoResult version = cryptoGameServer().decrypt(Settings().gameVersionEnciphered);
        if (version) {
            gameVersionString = std::move(version.text);
        } else {
            engine::DiagnosticLog::error(
                "[ OS_Support ] -> GetGameVersion() - the stored version text does not decipher");
        }
    }
    return gameVersionString;
}

// ---- Links --------------------------------------------------------------------------

void OS_Support::GoToMarket() {
    // Every platform other than the iPhone player takes the Android market link, the desktop
    // included.
    if (PlatformServices::Device().Platform() == RuntimePlatform::IPhonePlayer) {
        URL_APP_STORE();
    } else {
        OPEN_GOOGLEPLAY_ANDROID();
    }
}

void OS_Support::OPEN_GOOGLEPLAY_ANDROID() {
    PlatformServices::Device().OpenURL(Settings().androidMarketUrl);
}

void OS_Support::URL_APP_STORE() {
    PlatformServices::Device().OpenURL(Settings().iosAppStoreUrl);
}

std::string OS_Support::URL_CAFE() {
    return URL_CAFE(static_cast<int32_t>(TD::LANGUAGE));
}

std::string OS_Support::URL_CAFE(int32_t language) {
    switch (language) {
        case LANGUAGE_KOREAN:
            return Settings().cafeKoreanUrl;
        case LANGUAGE_JAPANESE:
            return Settings().cafeJapaneseUrl;
        default:
            return Settings().cafeGlobalUrl;
    }
}

// ---- Vibration ------------------------------------------------------------------------

void OS_Support::DoVibration(HapticTypes hapticType) {
    DoVibration(hapticType, 1, 0.0f, 0.0f);
}

// The single float of this overload is the wait before the vibration, not the delay between
// repeats.
void OS_Support::DoVibration(HapticTypes hapticType, float PRE_WAIT) {
    DoVibration(hapticType, 1, 0.0f, PRE_WAIT);
}

void OS_Support::DoVibration(HapticTypes hapticType, int32_t LOOP, float LOOP_DELAY, float PRE_WAIT) {
    StartCoroutine(DoVibrationCoroutine(hapticType, LOOP, LOOP_DELAY, PRE_WAIT));
}

engine::Task OS_Support::DoVibrationCoroutine(HapticTypes hapticType, int32_t LOOP, float LOOP_DELAY,
                                              float PRE_WAIT) {
    // The setting is read after the wait, so switching vibration off during PRE_WAIT still
    // suppresses it. A zero or negative wait does not suspend at all.
    if (PRE_WAIT > 0) co_await engine::WaitForSeconds(PRE_WAIT);
    if (!QVConfig::SETTING_VIBRATION_ON) co_return;
    StartCoroutine(DoVibration_Do(hapticType, LOOP, LOOP_DELAY));
}

engine::Task OS_Support::DoVibration_Do(HapticTypes VIBRATION_TYPE, int32_t LOOP, float LOOP_DELAY) {
    // With LOOP 3 and LOOP_DELAY 0.2 the triggers come at about 0, 0.2 and 0.4 seconds, and the
    // task ends at 0.6 because the last trigger is followed by a wait too. Without a delay all
    // triggers happen in one go; a LOOP of 0 or less triggers nothing. The setting is not read
    // again between repeats.
    for (int32_t i = 0; i < LOOP; ++i) {
        PlatformServices::Haptics().Trigger(VIBRATION_TYPE);
        if (LOOP_DELAY > 0) co_await engine::WaitForSeconds(LOOP_DELAY);
    }
}

// ---- Quit ------------------------------------------------------------------------------

void OS_Support::GameExit_Tollwick() {
    // The quit's waits must run at normal speed, also from a paused battle.
    engine::Time::setTimeScale(1.0f);
    StartCoroutine(SaveAndClose());
}

engine::Task OS_Support::SaveAndClose() {
    // Both stores are saved before the first wait, so the data is handed over even if the process
    // ends during the pause.
    DB_PlayerGameData::ProfileStore().save();
    DB_PlayerGameData::PlainPreferences().save();
    co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5f);
    Quit_Tollwick_AN_QuitHelper();
}

void OS_Support::Quit_Tollwick_AN_QuitHelper() {
    engine::DiagnosticLog::step(LOG_SYSTEM.name(), "OS_Support", "Quit_Tollwick_AN_QuitHelper()", "START");
    PlatformServices::Device().Quit();
    // This step is logged only when Quit() returns to its caller.
    engine::DiagnosticLog::step(LOG_SYSTEM.name(), "OS_Support", "Quit_Tollwick_AN_QuitHelper()", "END");
}
