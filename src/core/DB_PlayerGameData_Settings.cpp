/*
 * Keeps the game settings as pairs of a cached member and a stored value. The volumes live in the
 * plain preferences and are read from there only while their cache holds the not-loaded mark; the
 * other values go through the profile's own preference helpers. Setting the music, effect or
 * master volume also changes what is heard at once, and each of these setters fetches the other
 * factor of the product through its getter. The auto-save counter alone carries logic of its own:
 * it falls back to zero at its limit, but only while the server time is connected.
 */
#include <optional>

#include "catalogue/DB_Item.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SCGlobal.h"
#include "core/SaturatingInt.h"
#include "engine/PreferencesStore.h"
#include "engine/ui/UISound.h"
#include "platform/QVManagerBGM.h"
#include "server/QVServerAction.h"

// Sound, vibration, notification and graphic settings, the inventory sort order,
// the auto-save counter, the attendance state and the server registration.

namespace {

// Lies outside the range of real volumes. -1 has an exact float form, so the equality test in
// LoadVolume is reliable.
constexpr float VOLUME_NOT_LOADED = -1.0f;
constexpr std::string_view SERVER_REGISTERED_KEY = "SERVER_REGISTERED";

// The cache is passed by reference, so the first call fills the member itself and later calls skip
// the preferences. A key that was never stored gives 1.0, full volume.
float LoadVolume(float& cache, std::string_view KEY) {
    if (cache == VOLUME_NOT_LOADED) cache = DB_PlayerGameData::PlainPreferences().getFloat(KEY, 1.0f);
    return cache;
}

// For volumes that are only remembered. Those that must also be heard have setters that write the
// preference themselves and then adjust the sound.
void StoreVolume(float& cache, std::string_view KEY, float value) {
    DB_PlayerGameData::PlainPreferences().setFloat(KEY, value);
    cache = value;
}

// The music plays at its track's own base volume scaled by the two settings.
void SetMusicLoudness(float music, float master) {
    QVManagerBGM& bgm = QVManagerBGM::Ins();
    // An empty result leaves the music's maximum volume as it was.
    if (std::optional<float> loudness = bgm.CurrentTrackLoudness(music, master))
        bgm.setBGM_MAX_VOLUME(*loudness);
}

}  // namespace

// ---- Volumes ---------------------------------------------------------------------

float DB_PlayerGameData::getUserGameSettingBGM() {
    return LoadVolume(userGameSettingBGM, QVConfig::USER_GAME_SETTING_BGM);
}

void DB_PlayerGameData::setUserGameSettingBGM(float value) {
    PlainPreferences().setFloat(QVConfig::USER_GAME_SETTING_BGM, value);
    // Uses the parameter, not the getter, because userGameSettingBGM still holds the old volume
    // until the last line.
    SetMusicLoudness(value, getUserGameSettingMasterVolume());
    userGameSettingBGM = value;
}

float DB_PlayerGameData::getUserGameSettingEffectSound() {
    return LoadVolume(userGameSettingEffectSound, QVConfig::USER_GAME_SETTING_EFFECT_SOUND);
}

void DB_PlayerGameData::setUserGameSettingEffectSound(float value) {
    PlainPreferences().setFloat(QVConfig::USER_GAME_SETTING_EFFECT_SOUND, value);
    // The two volumes multiply: a master volume of 0.5 and an effect volume of 0.8 play effects at
    // 0.4. Either one at 0 silences them.
    engine::UISound::setSoundVolume(getUserGameSettingMasterVolume() * value);
    userGameSettingEffectSound = value;
}

float DB_PlayerGameData::getUserGameSettingMasterVolume() {
    return LoadVolume(userGameSettingMasterVolume, QVConfig::USER_GAME_SETTING_MASTER_VOULUME);
}

// The master volume is a factor of both products, so effects and music are both recalculated here.
// The new value is handed on directly, since the cache is updated last.
void DB_PlayerGameData::setUserGameSettingMasterVolume(float value) {
    PlainPreferences().setFloat(QVConfig::USER_GAME_SETTING_MASTER_VOULUME, value);
    engine::UISound::setSoundVolume(getUserGameSettingEffectSound() * value);
    SetMusicLoudness(getUserGameSettingBGM(), value);
    userGameSettingMasterVolume = value;
}

float DB_PlayerGameData::getUserGameSettingBeforeBGM() {
    return LoadVolume(userGameSettingBeforeBGM, QVConfig::USER_GAME_SETTING_BEFORE_BGM);
}

// Changes nothing that is heard; the value is only kept for a later read.
void DB_PlayerGameData::setUserGameSettingBeforeBGM(float value) {
    StoreVolume(userGameSettingBeforeBGM, QVConfig::USER_GAME_SETTING_BEFORE_BGM, value);
}

float DB_PlayerGameData::getUserGameSettingBeforeEffectSound() {
    return LoadVolume(userGameSettingBeforeEffectSound, QVConfig::USER_GAME_SETTING_EFFECT_BEFORE_SOUND);
}

void DB_PlayerGameData::setUserGameSettingBeforeEffectSound(float value) {
    StoreVolume(userGameSettingBeforeEffectSound, QVConfig::USER_GAME_SETTING_EFFECT_BEFORE_SOUND, value);
}

float DB_PlayerGameData::getUserGameSettingBeforeMasterVolume() {
    return LoadVolume(userGameSettingBeforeMasterVolume, QVConfig::USER_GAME_SETTING_MASTER_BEFORE_VOULUME);
}

void DB_PlayerGameData::setUserGameSettingBeforeMasterVolume(float value) {
    StoreVolume(userGameSettingBeforeMasterVolume, QVConfig::USER_GAME_SETTING_MASTER_BEFORE_VOULUME, value);
}

// ---- Vibration and notifications -------------------------------------------------

bool DB_PlayerGameData::getUserGameSettingVibration() {
    // Read from the preferences on each call, unlike the volumes, so the member merely mirrors the
    // last read. A setting that was never stored counts as on.
    userGameSettingVibration = GetPrefBool(QVConfig::USER_GAME_SETTING_VIBRATION, true);
    return userGameSettingVibration;
}

void DB_PlayerGameData::setUserGameSettingVibration(bool value) {
    // The static flag and the stored setting must change together, because the getter refreshes
    // only the member and not this flag.
    QVConfig::SETTING_VIBRATION_ON = value;
    WriteThrough(userGameSettingVibration, QVConfig::USER_GAME_SETTING_VIBRATION, value);
}

bool DB_PlayerGameData::getUserGameSettingNotification() {
    userGameSettingNotification = GetPrefBool(QVConfig::USER_GAME_SETTING_NOTIFICATION, true);
    return userGameSettingNotification;
}

void DB_PlayerGameData::setUserGameSettingNotification(bool value) {
    // Kept in step with the stored value for the same reason as the vibration flag.
    QVConfig::SETTING_NOTIFICATION_ON = value;
    WriteThrough(userGameSettingNotification, QVConfig::USER_GAME_SETTING_NOTIFICATION, value);
}

// ---- Plain per-user values ---------------------------------------------------------

int32_t DB_PlayerGameData::getUserGameSettingGraphic() {
    // -1 is the not-loaded mark here and in the getters below that pass it, so it must not be used
    // as a real setting.
    return LoadOnce(userGameSettingGraphic, -1, QVConfig::USER_GAME_SETTING_GRAPHIC,
                    QVConfig::USER_FIRST_GAME_SETTING_GRAPHIC);
}

void DB_PlayerGameData::setUserGameSettingGraphic(int32_t value) {
    WriteThrough(userGameSettingGraphic, QVConfig::USER_GAME_SETTING_GRAPHIC, value);
}

int32_t DB_PlayerGameData::getEquipemntItemSortType() {
    return LoadOnce(equipemntItemSortType, -1, QVConfig::EQUIPMENTITEM_SORT_TYPE, DB_Item::ITEM_SORT_SLOT);
}

void DB_PlayerGameData::setEquipemntItemSortType(int32_t value) {
    WriteThrough(equipemntItemSortType, QVConfig::EQUIPMENTITEM_SORT_TYPE, value);
}

int32_t DB_PlayerGameData::getUserGameAutoSaveCount() {
    return LoadOnce(userGameAutoSaveCount, -1, QVConfig::USER_GAME_AUTOSAVE,
                    QVConfig::USER_FIRST_ACCOUNT_SCROLL_AUTO_SAVE_COUNT);
}

void DB_PlayerGameData::setUserGameAutoSaveCount(int32_t value) {
    WriteThrough(userGameAutoSaveCount, QVConfig::USER_GAME_AUTOSAVE, value);
}

void DB_PlayerGameData::plusUserGameAutoSaveCount(int32_t amount) {
    // The sum saturates, so a counter near the 32-bit maximum stays there instead of wrapping to a
    // negative number below the limit.
    setUserGameAutoSaveCount(SaturatingSum(getUserGameAutoSaveCount(), amount));
    // Without a server time connection the count goes on past the limit, which is why the test is
    // >= and not ==. With a limit of 10, a count that reached 12 offline returns to 0 at the first
    // call made once connected.
    if (getUserGameAutoSaveCount() >= QVConfig::AUTO_SAVE_COUNT &&
        QVServerAction::TIME_SERVER_STATUS == QVConfig::SERVER_TIME_CONNECTED) {
        setUserGameAutoSaveCount(0);
    }
}

int32_t DB_PlayerGameData::getDailyAttendanceReward() {
    return LoadOnce(daily_attendance_reward, -1, QVConfig::DAILY_ATTENDANCE_REWARD, 0);
}

void DB_PlayerGameData::setDailyAttendanceReward(int32_t value) {
    WriteThrough(daily_attendance_reward, QVConfig::DAILY_ATTENDANCE_REWARD, value);
}

int64_t DB_PlayerGameData::getDailyAttendanceRewardTimer() {
    // If nothing is stored, the timer starts one day in the past, so a check for a full day
    // elapsed succeeds immediately. The result is cached, so the default does not move with the
    // clock on later calls.
    if (daily_attendance_reward_timer == -2) {
        daily_attendance_reward_timer = GetPrefLong(QVConfig::DAILY_ATTENDANCE_REWARD_TIMER,
                                                    SCGlobal::getTimeNowSec() - SCGlobal::ONE_DAY_SECOND);
    }
    return daily_attendance_reward_timer;
}

void DB_PlayerGameData::setDailyAttendanceRewardTimer(int64_t value) {
    WriteThrough(daily_attendance_reward_timer, QVConfig::DAILY_ATTENDANCE_REWARD_TIMER, value);
}

int32_t DB_PlayerGameData::SERVER_REGISTERED() {
    return LoadOnce(iServerRegistered, -1, SERVER_REGISTERED_KEY, 0);
}

void DB_PlayerGameData::SERVER_REGISTERED(int32_t value) {
    // Compares with the cache, not the store. While the cache still holds its -1 mark, a 0 differs
    // from it and is written.
    if (value == iServerRegistered) return;
    WriteThrough(iServerRegistered, SERVER_REGISTERED_KEY, value);
}
