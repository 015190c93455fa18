/*
 * Holds the talent levels and the counters of a player's progress, which follow two different
 * schemes. Talent setters here change only the member, and the limits are applied on reading, so
 * the raw member may lie outside the range its getter reports. Counters are cached with -1 as the
 * not-loaded mark, loaded on first read and written to preferences by their setters. The methods
 * that add an amount start from the getter, so they build on a clamped level or a loaded counter,
 * and they saturate instead of wrapping.
 */
#include <string>

#include "catalogue/DB_Talent.h"
#include "core/DB_PlayerGameData.h"
#include "core/QVConfig.h"
#include "core/SaturatingInt.h"
#include "engine/DiagnosticLog.h"
#include "platform/OS_Support.h"

// Progress counters and talent levels.

namespace {

// These texts are the store keys themselves; changing one would leave the saved count behind under
// the old key.
constexpr std::string_view PLAY_CNT = "PLAY_CNT";
constexpr std::string_view DIE_CNT = "DIE_CNT";

// Brings a level into 0 to the talent's maximum. With a maximum of 20, a level of 25 reads as 20
// and -3 reads as 0.
int32_t Clamped(int32_t level, DB_Talent::TALENT_TYPE type) {
    const int32_t max = DB_Talent::MaxLevel(type);
    return level < 0 ? 0 : (level > max ? max : level);
}

// Shared by the getter and setter of chapterStageCleared, which are switched on by different
// flags.
void LogStagesCleared(int32_t value) {
    engine::DiagnosticLog::error("chapterStageClear : " + std::to_string(value));
}

}  // namespace

// ---- Talent levels -----------------------------------------------------------------

int32_t DB_PlayerGameData::getUserTalentHP() const {
    return Clamped(user_talent_hp, DB_Talent::TALENT_TYPE::USER_TALENT_HP);
}

void DB_PlayerGameData::setUserTalentHP(int32_t level) {
    // Stored as given, with no clamp and no preference write; getUserTalentHP applies the limits.
    user_talent_hp = level;
}

void DB_PlayerGameData::plusUserTalentHP(int32_t amount) {
    // Adding starts from the clamped level, so an excess does not build up. With a maximum of 20
    // and a member of 25, adding 1 stores 21, which still reads as 20.
    user_talent_hp = SaturatingSum(getUserTalentHP(), amount);
}

int32_t DB_PlayerGameData::getUserTalentPower() const {
    return Clamped(user_talent_power, DB_Talent::TALENT_TYPE::USER_TALENT_POWER);
}

void DB_PlayerGameData::setUserTalentPower(int32_t level) {
    user_talent_power = level;
}

void DB_PlayerGameData::plusUserTalentPower(int32_t amount) {
    user_talent_power = SaturatingSum(getUserTalentPower(), amount);
}

int32_t DB_PlayerGameData::getUserTalentCharge() const {
    // The charge talent takes its maximum from the USER_TALENT_RECOVERY entry; the two names
    // belong to the same talent here.
    return Clamped(user_talent_charge, DB_Talent::TALENT_TYPE::USER_TALENT_RECOVERY);
}

void DB_PlayerGameData::setUserTalentCharge(int32_t level) {
    user_talent_charge = level;
}

void DB_PlayerGameData::plusUserTalentCharge(int32_t amount) {
    user_talent_charge = SaturatingSum(getUserTalentCharge(), amount);
}

int32_t DB_PlayerGameData::getUserTalentEvasion() const {
    return Clamped(user_talent_evasion, DB_Talent::TALENT_TYPE::USER_TALENT_EVASION);
}

void DB_PlayerGameData::setUserTalentEvasion(int32_t level) {
    user_talent_evasion = level;
}

void DB_PlayerGameData::plusUserTalentEvasion(int32_t amount) {
    user_talent_evasion = SaturatingSum(getUserTalentEvasion(), amount);
}

int32_t DB_PlayerGameData::getUserTalentBooster() const {
    return Clamped(user_talent_booster, DB_Talent::TALENT_TYPE::USER_TALENT_BOOSTER);
}

void DB_PlayerGameData::setUserTalentBooster(int32_t level) {
    user_talent_booster = level;
}

void DB_PlayerGameData::plusUserTalentBooster(int32_t amount) {
    // The sum may pass the maximum by the amount added; the next read brings it back, so callers
    // should use the getter and not the member.
    user_talent_booster = SaturatingSum(getUserTalentBooster(), amount);
}

int32_t DB_PlayerGameData::getUserTalentEnerge() const {
    return Clamped(user_talent_energe, DB_Talent::TALENT_TYPE::USER_TALENT_ENERGE);
}

void DB_PlayerGameData::setUserTalentEnerge(int32_t level) {
    user_talent_energe = level;
}

void DB_PlayerGameData::plusUserTalentEnerge(int32_t amount) {
    user_talent_energe = SaturatingSum(getUserTalentEnerge(), amount);
}

int32_t DB_PlayerGameData::getUserTalentRepair() const {
    return Clamped(user_talent_repair, DB_Talent::TALENT_TYPE::USER_TALENT_REPAIR);
}

void DB_PlayerGameData::setUserTalentRepair(int32_t level) {
    user_talent_repair = level;
}

void DB_PlayerGameData::plusUserTalentRepair(int32_t amount) {
    user_talent_repair = SaturatingSum(getUserTalentRepair(), amount);
}

int32_t DB_PlayerGameData::getUserTalentSupply() const {
    return Clamped(user_talent_supply, DB_Talent::TALENT_TYPE::USER_TALENT_SUPPLY);
}

void DB_PlayerGameData::setUserTalentSupply(int32_t level) {
    user_talent_supply = level;
}

void DB_PlayerGameData::plusUserTalentSupply(int32_t amount) {
    // A negative amount can take the member below 0, but the next addition starts from 0 again:
    // level 2 with -5 stores -3, reads as 0, and adding 1 then gives 1.
    user_talent_supply = SaturatingSum(getUserTalentSupply(), amount);
}

int32_t DB_PlayerGameData::getUserTalentAttackSpeed() const {
    return Clamped(user_talent_attack_speed, DB_Talent::TALENT_TYPE::USER_TALENT_ATTACK_SPEED);
}

void DB_PlayerGameData::setUserTalentAttackSpeed(int32_t level) {
    user_talent_attack_speed = level;
}

void DB_PlayerGameData::plusUserTalentAttackSpeed(int32_t amount) {
    user_talent_attack_speed = SaturatingSum(getUserTalentAttackSpeed(), amount);
}

int32_t DB_PlayerGameData::getUserTalentBlessing() const {
    return Clamped(user_talent_blessing, DB_Talent::TALENT_TYPE::USER_TALENT_BLESSING);
}

void DB_PlayerGameData::setUserTalentBlessing(int32_t level) {
    user_talent_blessing = level;
}

void DB_PlayerGameData::plusUserTalentBlessing(int32_t amount) {
    user_talent_blessing = SaturatingSum(getUserTalentBlessing(), amount);
}

// ---- Stored progress ---------------------------------------------------------------

int32_t DB_PlayerGameData::getUserTalentTotalLevel() {
    // -1 is the not-loaded mark, so it cannot also serve as a real total.
    return LoadOnce(user_talent_total_level, -1, QVConfig::USER_TALETN_TOTAL_LEVEL,
                    QVConfig::USER_FIRST_ACCOUNT_TALENT_SKILL_LEVEL);
}

int32_t DB_PlayerGameData::getUserTalentNextTotalLevel() const {
    // Reads the member without loading it, as this method is const and the loading getter is not.
    // Call getUserTalentTotalLevel or its setter first: while the member is still -1 the result is
    // 0, whatever the store holds.
    return SaturatingSum(user_talent_total_level, 1);
}

void DB_PlayerGameData::setUserTalentTotalLevel(int32_t value) {
    WriteThrough(user_talent_total_level, QVConfig::USER_TALETN_TOTAL_LEVEL, value);
}

void DB_PlayerGameData::plusUserTalentTotalLevel(int32_t amount) {
    // The getter must supply the starting value, since it loads the stored total first; adding to
    // the bare member could count from the -1 mark.
    setUserTalentTotalLevel(SaturatingSum(getUserTalentTotalLevel(), amount));
}

int32_t DB_PlayerGameData::getUserGamePlayCount() {
    return LoadOnce(user_game_play_count, -1, QVConfig::USER_GAME_PLAY_COUNT,
                    QVConfig::USER_FIRST_ACCOUNT_GAME_PLAY_COUNT);
}

void DB_PlayerGameData::setUserGamePlayCount(int32_t value) {
    WriteThrough(user_game_play_count, QVConfig::USER_GAME_PLAY_COUNT, value);
}

void DB_PlayerGameData::plusUserGamePlayCount(int32_t amount) {
    // Each addition also writes the new count to the store, through the setter.
    setUserGamePlayCount(SaturatingSum(getUserGamePlayCount(), amount));
}

int32_t DB_PlayerGameData::getOpenChapter() {
    return LoadOnce(openChapter, -1, QVConfig::OPEN_CHAPTER, 0);
}

void DB_PlayerGameData::setOpenChapter(int32_t value) {
    WriteThrough(openChapter, QVConfig::OPEN_CHAPTER, value);
}

void DB_PlayerGameData::plusOpenChapter(int32_t amount) {
    // At the top of the 32-bit range the chapter stays put; a wrapped sum would be negative and
    // could even equal the -1 mark.
    setOpenChapter(SaturatingSum(getOpenChapter(), amount));
}

int32_t DB_PlayerGameData::getSelectedChapter() {
    return LoadOnce(selectedChapter, -1, QVConfig::SELECTED_CHAPTER, 0);
}

void DB_PlayerGameData::setSelectedChapter(int32_t value) {
    WriteThrough(selectedChapter, QVConfig::SELECTED_CHAPTER, value);
}

int32_t DB_PlayerGameData::getBeforeSelectedChapter() const {
    // This value lives only in memory: neither its getter nor its setter touches the store, unlike
    // the selected chapter itself.
    return beforeSelectedChapter;
}

void DB_PlayerGameData::setBeforeSelectedChapter(int32_t value) {
    beforeSelectedChapter = value;
}

int32_t DB_PlayerGameData::getChapterStageCleared() {
    // Called for its effect of filling the member; the log and the return below both read the
    // member, so this must come first.
    LoadOnce(chapterStageCleared, -1, QVConfig::CHAPTER_STAGE_CLEARED, 0);
    // Reads are logged under LOG_DB and writes under LOG_PLAY, so either can be traced without the
    // other.
    if (OS_Support::LOG_DB) LogStagesCleared(chapterStageCleared);
    return chapterStageCleared;
}

void DB_PlayerGameData::setChapterStageCleared(int32_t value) {
    WriteThrough(chapterStageCleared, QVConfig::CHAPTER_STAGE_CLEARED, value);
    if (OS_Support::LOG_PLAY) LogStagesCleared(value);
}

int32_t DB_PlayerGameData::getChapterStageQuestClearCount() {
    return LoadOnce(chapterStageQuestClearCount, -1, QVConfig::CHAPTER_STAGE_QUEST_CLEAR_COUNT, 0);
}

void DB_PlayerGameData::setChapterStageQuestClearCount(int32_t value) {
    WriteThrough(chapterStageQuestClearCount, QVConfig::CHAPTER_STAGE_QUEST_CLEAR_COUNT, value);
}

void DB_PlayerGameData::plusChapterStageQuestClearCount(int32_t amount) {
    setChapterStageQuestClearCount(SaturatingSum(getChapterStageQuestClearCount(), amount));
}

int32_t DB_PlayerGameData::PlayCnt() {
    return LoadOnce(iPlayCnt, -1, PLAY_CNT, 0);
}

// These two counters take the value before the store write; the store holds the
// same value once the write returns, so no reader can tell the difference.
void DB_PlayerGameData::PlayCnt(int32_t value) {
    iPlayCnt = value;
    SetPrefInt(PLAY_CNT, value);
}

int32_t DB_PlayerGameData::DieCnt() {
    return LoadOnce(iDieCnt, -1, DIE_CNT, 0);
}

void DB_PlayerGameData::DieCnt(int32_t value) {
    iDieCnt = value;
    SetPrefInt(DIE_CNT, value);
}

int32_t DB_PlayerGameData::PlayingTotalCountNormal() {
    return LoadOnce(playingTotalCountNormal, -1, QVConfig::USER_PLAY_TOTAL_COUNT_NORMAL, 0);
}

// The value is the new total, not an increment; it replaces both the cached and the stored count.
void DB_PlayerGameData::PlayingTotalCountNormal(int32_t value) {
    WriteThrough(playingTotalCountNormal, QVConfig::USER_PLAY_TOTAL_COUNT_NORMAL, value);
}
