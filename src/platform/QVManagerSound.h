#pragma once
// The one player of short sound effects. Screens, fighters, bullets, traps and
// popups ask for a sound by its id; the player maps the id to a clip through
// the sound path table (assets/sound/), loads each clip once and keeps it,
// scales the request by the player's effect and master volumes and plays the
// clip as a one-shot on the next of ten pooled sources, optionally after a
// delay of real time. Around that: a burst whose size grows with an amount,
// loops by duration or by count, coin ticks, the hero's weapon sounds and the
// release of cached clips.
//
// The source is taken when a clip starts, not when it is asked for, and no
// source is ever tested for being busy: a one-shot mixes with whatever the
// source already plays.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/SkillSkills.h"
#include "characters/WEAPON_TYPE.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
class AudioSource;
}
class SoundPathTable;

class QVManagerSound : public engine::Component {
  public:
    // Fixed values: data files and other parts of the game store them.
    enum class SOUND_ID : int32_t {
        NONE = -1,

        // 0 to 10: buttons, title and lobby screens
        SOUND_BUTTON_1 = 0,
        SOUND_UI_CANCEL = 1,
        SOUND_TITLE_OPEN_DOOR = 2,
        SOUND_TITLE_OPEN_DOOR_1 = 3,
        SOUND_TITLE_TOUCH_TO_START = 4,
        SOUND_ATTENDANCE_CHECK_SCREW = 5,
        SOUND_ACHIEVEMENT_CLEAR = 6,
        SOUND_QUEST_CLEAR = 7,
        SOUND_SETTING = 8,
        SOUND_ACHIEVEMENT_START = 9,
        SOUND_ACHIEVEMENT_LEVEL_UP = 10,

        // 11 to 20: elevator and roulette
        SOUND_ELEVATOR_1 = 11,
        SOUND_ELEVATOR_2 = 12,
        SOUND_GEAR_SPIN = 13,
        SOUND_ELEVATOR_MOVING = 14,
        SOUND_ELEVATOR_5 = 15,
        SOUND_ELEVATOR_BRAKING = 16,
        SOUND_ROULETTE_START = 17,
        SOUND_ROULETTE_MOVE = 18,
        SOUND_ROULETTE_FINISH = 19,
        SOUND_ROULETTE_EXIT = 20,

        // 21 to 31: gacha box, shop, fusion, talents
        SOUND_GACHA_BOX_OPEN_JUMP = 21,
        SOUND_GACHA_BOX_OPEN_OPEN = 22,
        SOUND_GACHA_BOX_OPEN_SHOWUP = 23,
        SOUND_GACHA_BOX_OPEN_FINISH = 24,
        SOUND_BUY_ITEM = 25,
        SOUND_EQUIPMENT_FUSION_START = 26,
        SOUND_EQUIPMENT_FUSION_COMPLETE = 27,
        SOUND_TALENT_RANDOM_SELECT = 28,
        SOUND_AD_FREE = 29,
        SOUND_CLICK_JOYSTICK_CONTROLLER = 30,
        SOUND_CONGRATULATION = 31,

        // 32 to 45: run start, hits and stage ends
        SOUND_SMASH_HIT_4 = 32,
        SOUND_QUILLFANG_MOVE = 33,
        SOUND_QUILLFANG_PUNCH = 34,
        SOUND_SMASH_RACKET = 35,
        SOUND_HERO_BE_SHOT = 36,
        SOUND_PLAY_START = 37,
        SOUND_START_BATTLE = 38,
        SOUND_ELEVATOR_END = 39,
        SOUND_PLAY_WIN = 40,
        SOUND_STAGE_CLEAR_NORMAL = 41,
        SOUND_STAGE_CLEAR_EVENT = 42,
        SOUND_STAGE_CLEAR_BOSS_NORMAL = 43,
        SOUND_STAGE_CLEAR_BOSS = 44,
        SOUND_STAGE_PERFECT_DIE = 45,

        // 46 to 63: the hero's death, angel and devil, pickups, boss meetings
        SOUND_PLAY_DIE = 46,
        SOUND_PLAY_DIE_2 = 47,
        SOUND_PLAY_DIE_3 = 48,
        SOUND_PLAY_DIE_4 = 49,
        SOUND_STAGE_MEET_ANGEL = 50,
        SOUND_STAGE_MEET_DEVIL = 51,
        SOUND_STAGE_CRASH_ANGEL = 52,
        SOUND_STAGE_CRASH_DEVIL = 53,
        SOUND_GET_GOLD = 54,
        SOUND_GET_DIAMOND = 55,
        SOUND_GET_SCROLL = 56,
        SOUND_GET_HEALTHKIT = 57,
        SOUND_GET_EQUIPMENT = 58,
        SOUND_BOSS_MEET = 59,
        SOUND_BOSS_MEET_2 = 60,
        SOUND_RESURRECTION = 61,
        SOUND_DEBUFF = 62,
        SOUND_KEYBOARD = 63,

        // 64 to 78: bullets, elements and explosions
        SOUND_BULLET_LASER_01 = 64,
        SOUND_BULLET_LASER_02 = 65,
        SOUND_BULLET_LASER_03 = 66,
        SOUND_BULLET_LASER_04 = 67,
        SOUND_BULLET_LASER_05 = 68,
        SOUND_BULLET_LASER_06 = 69,
        SOUND_BULLET_BALL_LASER_01 = 70,
        SOUND_DASHABLE = 71,
        SOUND_FIRE_01 = 72,
        SOUND_ICE_01 = 73,
        SOUND_ELECTRIC_01 = 74,
        SOUND_ELECTRIC_02 = 75,
        SOUND_POISON_01 = 76,
        SOUND_EXPLOSION_CUBE_01 = 77,
        SOUND_EXPLOSION_CUBE_02 = 78,

        // 79 to 95: monster deaths
        SOUND_DIE_OCTOPUS_01 = 79,
        SOUND_DIE_FROG_01 = 80,
        SOUND_DIE_CHICKEN_01 = 81,
        SOUND_DIE_CHICK_EGG_01 = 82,
        SOUND_DIE_RABBIT_ROBIT_01 = 83,
        SOUND_DIE_BEAR_01 = 84,
        SOUND_DIE_SQUIRREL_01 = 85,
        SOUND_DIE_CAT_01 = 86,
        SOUND_DIE_MONKEY_01 = 87,
        SOUND_DIE_PENGUIN_01 = 88,
        SOUND_DIE_SHIBA_01 = 89,
        SOUND_DIE_CHIHUAHUA_01 = 90,
        SOUND_DIE_DUCK_01 = 91,
        SOUND_DIE_LIZARD_01 = 92,
        SOUND_DIE_ETC_CHICKEN_01 = 93,
        SOUND_DIE_ETC_DUCK_01 = 94,
        SOUND_EXPLOSION_BIG_BOSS = 95,

        // 96 to 111: boss voices and a ground hit
        SOUND_BOSS_ANGRY_A_01 = 96,
        SOUND_BOSS_ANGRY_A_02 = 97,
        SOUND_BOSS_ANGRY_A_03 = 98,
        SOUND_BOSS_ANGRY_B_01 = 99,
        SOUND_BOSS_ANGRY_B_02 = 100,
        SOUND_BOSS_ANGRY_B_03 = 101,
        SOUND_BOSS_ANGRY_C_01 = 102,
        SOUND_BOSS_ANGRY_C_02 = 103,
        SOUND_BOSS_ANGRY_C_03 = 104,
        SOUND_BOSS_TEASE_01 = 105,
        SOUND_BOSS_TEASE_02 = 106,
        SOUND_BOSS_TEASE_03 = 107,
        SOUND_BOSS_TEASE_04 = 108,
        SOUND_BOSS_TEASE_05 = 109,
        SOUND_BOSS_TEASE_06 = 110,
        SOUND_HIT_GROUND = 111,

        // 112 to 122: enemy firing
        SOUND_ENEMY_FIRING_40 = 112,
        SOUND_ENEMY_FIRING_41 = 113,
        SOUND_ENEMY_FIRING_42 = 114,
        SOUND_ENEMY_FIRING_43 = 115,
        SOUND_ENEMY_FIRING_44 = 116,
        SOUND_ENEMY_FIRING_45 = 117,
        SOUND_ENEMY_FIRING_46 = 118,
        SOUND_ENEMY_FIRING_47 = 119,
        SOUND_ENEMY_FIRING_48 = 120,
        SOUND_ENEMY_FIRING_49 = 121,
        SOUND_ENEMY_FIRING_50 = 122,

        // 123 to 132: enemy bullets
        SOUND_ENEMY_BULLET_01 = 123,
        SOUND_ENEMY_BULLET_02 = 124,
        SOUND_ENEMY_BULLET_03 = 125,
        SOUND_ENEMY_BULLET_04 = 126,
        SOUND_ENEMY_BULLET_05 = 127,
        SOUND_ENEMY_BULLET_06 = 128,
        SOUND_ENEMY_BULLET_FUN_02 = 129,
        SOUND_ENEMY_BULLET_FUN_03 = 130,
        SOUND_ENEMY_BULLET_FUN_04 = 131,
        SOUND_ENEMY_BULLET_FUN_05 = 132,

        // 133 to 168: the hero's base attacks, six per weapon (effect and hit of steps 1 to 3)
        BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01 = 133,
        BATTLE_WEAPON_RAPIER_HIT_EFFECT_SOUND_01 = 134,
        BATTLE_WEAPON_RAPIER_EFFECT_SOUND_02 = 135,
        BATTLE_WEAPON_RAPIER_HIT_EFFECT_SOUND_02 = 136,
        BATTLE_WEAPON_RAPIER_EFFECT_SOUND_03 = 137,
        BATTLE_WEAPON_RAPIER_HIT_EFFECT_SOUND_03 = 138,
        BATTLE_WEAPON_NUCKLE_EFFECT_SOUND_01 = 139,
        BATTLE_WEAPON_NUCKLE_HIT_EFFECT_SOUND_01 = 140,
        BATTLE_WEAPON_NUCKLE_EFFECT_SOUND_02 = 141,
        BATTLE_WEAPON_NUCKLE_HIT_EFFECT_SOUND_02 = 142,
        BATTLE_WEAPON_NUCKLE_EFFECT_SOUND_03 = 143,
        BATTLE_WEAPON_NUCKLE_HIT_EFFECT_SOUND_03 = 144,
        BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_01 = 145,
        BATTLE_WEAPON_ONEHANDSWORD_HIT_EFFECT_SOUND_01 = 146,
        BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_02 = 147,
        BATTLE_WEAPON_ONEHANDSWORD_HIT_EFFECT_SOUND_02 = 148,
        BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_03 = 149,
        BATTLE_WEAPON_ONEHANDSWORD_HIT_EFFECT_SOUND_03 = 150,
        BATTLE_WEAPON_MACE_EFFECT_SOUND_01 = 151,
        BATTLE_WEAPON_MACE_HIT_EFFECT_SOUND_01 = 152,
        BATTLE_WEAPON_MACE_EFFECT_SOUND_02 = 153,
        BATTLE_WEAPON_MACE_HIT_EFFECT_SOUND_02 = 154,
        BATTLE_WEAPON_MACE_EFFECT_SOUND_03 = 155,
        BATTLE_WEAPON_MACE_HIT_EFFECT_SOUND_03 = 156,
        BATTLE_WEAPON_KINGBLADE_EFFECT_SOUND_01 = 157,
        BATTLE_WEAPON_KINGBLADE_HIT_EFFECT_SOUND_01 = 158,
        BATTLE_WEAPON_KINGBLADE_EFFECT_SOUND_02 = 159,
        BATTLE_WEAPON_KINGBLADE_HIT_EFFECT_SOUND_02 = 160,
        BATTLE_WEAPON_KINGBLADE_EFFECT_SOUND_03 = 161,
        BATTLE_WEAPON_KINGBLADE_HIT_EFFECT_SOUND_03 = 162,
        BATTLE_WEAPON_PIKE_EFFECT_SOUND_01 = 163,
        BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_01 = 164,
        BATTLE_WEAPON_PIKE_EFFECT_SOUND_02 = 165,
        BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_02 = 166,
        BATTLE_WEAPON_PIKE_EFFECT_SOUND_03 = 167,
        BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_03 = 168,

        // 169 to 198: the hero's weapon skills, six per kind (one per weapon)
        BATTLE_WEAPON_RAPIER_SWORDWAVE = 169,
        BATTLE_WEAPON_NUCKLE_SWORDWAVE = 170,
        BATTLE_WEAPON_ONEHANDSWORD_SWORDWAVE = 171,
        BATTLE_WEAPON_MACE_SWORDWAVE = 172,
        BATTLE_WEAPON_KINGBLADE_SWORDWAVE = 173,
        BATTLE_WEAPON_PIKE_SWORDWAVE = 174,
        BATTLE_WEAPON_RAPIER_GROUND_ATTACK = 175,
        BATTLE_WEAPON_NUCKLE_GROUND_ATTACK = 176,
        BATTLE_WEAPON_ONEHANDSWORD_GROUND_ATTACK = 177,
        BATTLE_WEAPON_MACE_GROUND_ATTACK = 178,
        BATTLE_WEAPON_KINGBLADE_GROUND_ATTACK = 179,
        BATTLE_WEAPON_PIKE_GROUND_ATTACK = 180,
        BATTLE_WEAPON_RAPIER_GROUND_ATTACK_HIT = 181,
        BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT = 182,
        BATTLE_WEAPON_ONEHANDSWORD_GROUND_ATTACK_HIT = 183,
        BATTLE_WEAPON_MACE_GROUND_ATTACK_HIT = 184,
        BATTLE_WEAPON_KINGBLADE_GROUND_ATTACK_HIT = 185,
        BATTLE_WEAPON_PIKE_GROUND_ATTACK_HIT = 186,
        BATTLE_WEAPON_RAPIER_UPPER_ATTACK = 187,
        BATTLE_WEAPON_NUCKLE_UPPER_ATTACK = 188,
        BATTLE_WEAPON_ONEHANDSWORD_UPPER_ATTACK = 189,
        BATTLE_WEAPON_MACE_UPPER_ATTACK = 190,
        BATTLE_WEAPON_KINGBLADE_UPPER_ATTACK = 191,
        BATTLE_WEAPON_PIKE_UPPER_ATTACK = 192,
        BATTLE_WEAPON_RAPIER_UPPER_ATTACK_HIT = 193,
        BATTLE_WEAPON_NUCKLE_UPPER_ATTACK_HIT = 194,
        BATTLE_WEAPON_ONEHANDSWORD_UPPER_ATTACK_HIT = 195,
        BATTLE_WEAPON_MACE_UPPER_ATTACK_HIT = 196,
        BATTLE_WEAPON_KINGBLADE_UPPER_ATTACK_HIT = 197,
        BATTLE_WEAPON_PIKE_UPPER_ATTACK_HIT = 198,

        // 199 to 201: the hero's movement
        BATTLE_HERO_JUMP = 199,
        BATTLE_HERO_DASH = 200,
        BATTLE_HERO_RUN = 201,

        SOUND_BRAMBLEKEEP_BATTLE_CHAPTER_01_BOSS_OGER_ATTACK_HIT = 10000,
        SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK = 10001,
        END = 10002,
    };

    // The player on the scene object "QV_Manager_Sound": the one the scene
    // carries, else a new object with the player, whose pool is built then.
    static QVManagerSound& Ins();

    // ---- State ----------------------------------------------------------------------
    std::vector<engine::AudioSource*> audioSrc_Sound;  // the pool, on this object
    int32_t iAudioSrcOrder = 0;                        // the source of the next clip
    int32_t iAudioSrcOrderMax = 10;                    // the pool's size
    // The clip cache by id. An empty entry remembers a missing clip until the
    // entry is dropped.
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> audioClips;
    // The player's own factor for the clip overload of PlaySound and for
    // PlaySoundCount; nothing changes it.
    float audio_volume = 1;
    std::shared_ptr<engine::AudioClip> imsiAudioClip;  // the clip of the latest id request

    void Awake() override { Init(); }
    // Builds the pool and takes the path table.
    void Init();

    // ---- Requests -------------------------------------------------------------------
    void PlaySound(SOUND_ID id) { PlaySound(id, 0, 1); }
    void PlaySound(SOUND_ID id, float DELAY) { PlaySound(id, DELAY, 1); }
    void PlaySound_Volume(SOUND_ID id, float VOLUME) { PlaySound(id, 0, VOLUME); }
    // Plays the id's clip after DELAY seconds of real time at effect × master ×
    // VOLUME, the product fixed now (VOLUME may exceed 1). Nothing is loaded and
    // nothing plays while the effect or the master volume is 0.
    void PlaySound(SOUND_ID id, float DELAY, float VOLUME);
    // Plays a given clip after DELAY at audio_volume, whatever the settings say;
    // an empty clip does nothing.
    void PlaySound(std::shared_ptr<engine::AudioClip> AUDIO_CLIP, float DELAY);
    // One playback: the real-time delay (when above 0), then a one-shot on the
    // next pool source. A delay of 0 or below sounds within the starting call.
    engine::Task Play(std::shared_ptr<engine::AudioClip> clip, float DELAY, float VOLUME);
    // The id's clip, loaded and cached on first use; empty for a missing clip
    // (cached as missing) or an id without a path (not cached).
    std::shared_ptr<engine::AudioClip> generateAudioClip(SOUND_ID id);
    // Any source of the pool is still sounding.
    bool isPlaying() const;

    // ---- Timed patterns (waits of game time unless said otherwise) -------------------
    // For the caller to start: after START_DELAY, RANDOM_PLAY_COUNT plays, each
    // at its own random real-time delay in [0, PLAY_TIME_LENGTH], at audio_volume.
    engine::Task PlaySoundCount(SOUND_ID id, float START_DELAY, int32_t RANDOM_PLAY_COUNT,
                                float PLAY_TIME_LENGTH);
    // After PRE_DELAY, one play every DELAY for as long as the elapsed DELAYs stay
    // below DURATION (never at PRE_DELAY itself). A DELAY of 0 or below plays nothing.
    void PlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, float DURATION, float VOLUME);
    // After PRE_DELAY, COUNT - 1 plays, DELAY apart, the first at PRE_DELAY + DELAY.
    void PlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, int32_t COUNT, float VOLUME);
    engine::Task DoPlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, float DURATION, float VOLUME);
    engine::Task DoPlaySoundLoop(SOUND_ID id, float PRE_DELAY, float DELAY, int32_t COUNT, float VOLUME);
    // Up to 100 plays of SOUND, 0.05 s of real time apart, the first at once.
    void PlaySound_CoinGettingSound(SOUND_ID SOUND, int32_t COUNT);
    // A burst: after START_DELAY, a number of plays chosen by ADD_COUNT, each at a
    // random real-time delay within the band's spread (the general random source).
    void PlaySound_RandomMuliple(SOUND_ID id, int32_t ADD_COUNT, float START_DELAY);
    engine::Task PlaySound_RandomMuliple_IE(SOUND_ID id, int32_t ADD_COUNT, float START_DELAY);

    // The hero's attack sounds for a weapon and an active skill, written into
    // effectSound and hitEffectSound; a skill outside the table leaves both.
    static void GET_WEAPON_EFFECT_SOUND(WEAPON_TYPE weaponType, SkillSystem::ActiveSkillSkills skillType,
                                        SOUND_ID& effectSound, SOUND_ID& hitEffectSound);

    // ---- Release ----------------------------------------------------------------------
    // Drop one cache entry, or all of them; the resource-memory tool, when the
    // scene carries it, logs the loaded clips around the release. The clips
    // themselves stay with the resource loader.
    void unloadSound(SOUND_ID id);
    void unloadSoundAll();

  private:
    std::shared_ptr<const SoundPathTable> soundPaths_;
};

// The member name of a sound id ("SOUND_GET_GOLD", "NONE"); empty for a value
// that is not a member.
std::string_view SoundIdName(QVManagerSound::SOUND_ID id);
