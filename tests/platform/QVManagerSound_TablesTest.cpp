// The fixed tables of the sound player: the sound ids, the sound path table
// and its format, and the hero's weapon sounds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/QVManagerSound.h"
#include "platform/SoundPathTable.h"

namespace {

using Sound = QVManagerSound::SOUND_ID;
using Skill = SkillSystem::ActiveSkillSkills;

// Lets the checks compare and print an id as a plain number, so a failure shows 145 against 146
// instead of an enum value.
int32_t V(Sound id) {
    return static_cast<int32_t>(id);
}

// The first and last member of each line of the id list, and the ends.
TEST(SoundIds, MembersHaveTheirFixedValuesAndNames) {
    struct Case {
        Sound id;
        int32_t value;
        const char* name;
    };
    // The rows come in pairs, and the first value of each pair follows the last of the pair before
    // it: 0 to 10, 11 to 20, 21 to 31. An id that slips by one inside such a run therefore shows
    // at its end. The ids run without a gap up to 201 and then jump to 10000, with END one past
    // the last sound.
    const Case cases[] = {
        {Sound::NONE, -1, "NONE"},
        {Sound::SOUND_BUTTON_1, 0, "SOUND_BUTTON_1"},
        {Sound::SOUND_ACHIEVEMENT_LEVEL_UP, 10, "SOUND_ACHIEVEMENT_LEVEL_UP"},
        {Sound::SOUND_ELEVATOR_1, 11, "SOUND_ELEVATOR_1"},
        {Sound::SOUND_ROULETTE_EXIT, 20, "SOUND_ROULETTE_EXIT"},
        {Sound::SOUND_GACHA_BOX_OPEN_JUMP, 21, "SOUND_GACHA_BOX_OPEN_JUMP"},
        {Sound::SOUND_CONGRATULATION, 31, "SOUND_CONGRATULATION"},
        {Sound::SOUND_SMASH_HIT_4, 32, "SOUND_SMASH_HIT_4"},
        {Sound::SOUND_STAGE_PERFECT_DIE, 45, "SOUND_STAGE_PERFECT_DIE"},
        {Sound::SOUND_PLAY_DIE, 46, "SOUND_PLAY_DIE"},
        {Sound::SOUND_KEYBOARD, 63, "SOUND_KEYBOARD"},
        {Sound::SOUND_BULLET_LASER_01, 64, "SOUND_BULLET_LASER_01"},
        {Sound::SOUND_EXPLOSION_CUBE_02, 78, "SOUND_EXPLOSION_CUBE_02"},
        {Sound::SOUND_DIE_OCTOPUS_01, 79, "SOUND_DIE_OCTOPUS_01"},
        {Sound::SOUND_EXPLOSION_BIG_BOSS, 95, "SOUND_EXPLOSION_BIG_BOSS"},
        {Sound::SOUND_BOSS_ANGRY_A_01, 96, "SOUND_BOSS_ANGRY_A_01"},
        {Sound::SOUND_HIT_GROUND, 111, "SOUND_HIT_GROUND"},
        {Sound::SOUND_ENEMY_FIRING_40, 112, "SOUND_ENEMY_FIRING_40"},
        {Sound::SOUND_ENEMY_FIRING_50, 122, "SOUND_ENEMY_FIRING_50"},
        {Sound::SOUND_ENEMY_BULLET_01, 123, "SOUND_ENEMY_BULLET_01"},
        {Sound::SOUND_ENEMY_BULLET_FUN_05, 132, "SOUND_ENEMY_BULLET_FUN_05"},
        {Sound::BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01, 133, "BATTLE_WEAPON_RAPIER_EFFECT_SOUND_01"},
        {Sound::BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_01, 145,
         "BATTLE_WEAPON_ONEHANDSWORD_EFFECT_SOUND_01"},
        {Sound::BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_03, 168, "BATTLE_WEAPON_PIKE_HIT_EFFECT_SOUND_03"},
        {Sound::BATTLE_WEAPON_RAPIER_SWORDWAVE, 169, "BATTLE_WEAPON_RAPIER_SWORDWAVE"},
        {Sound::BATTLE_WEAPON_RAPIER_GROUND_ATTACK, 175, "BATTLE_WEAPON_RAPIER_GROUND_ATTACK"},
        {Sound::BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT, 182, "BATTLE_WEAPON_NUCKLE_GROUND_ATTACK_HIT"},
        {Sound::BATTLE_WEAPON_RAPIER_UPPER_ATTACK, 187, "BATTLE_WEAPON_RAPIER_UPPER_ATTACK"},
        {Sound::BATTLE_WEAPON_PIKE_UPPER_ATTACK_HIT, 198, "BATTLE_WEAPON_PIKE_UPPER_ATTACK_HIT"},
        {Sound::BATTLE_HERO_JUMP, 199, "BATTLE_HERO_JUMP"},
        {Sound::BATTLE_HERO_RUN, 201, "BATTLE_HERO_RUN"},
        {Sound::SOUND_BRAMBLEKEEP_BATTLE_CHAPTER_01_BOSS_OGER_ATTACK_HIT, 10000,
         "SOUND_BRAMBLEKEEP_BATTLE_CHAPTER_01_BOSS_OGER_ATTACK_HIT"},
        {Sound::SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK, 10001, "SOUND_BRAMBLEKEEP_TRAP_DROP_ROCK"},
        {Sound::END, 10002, "END"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(V(c.id), c.value) << c.name;
        EXPECT_EQ(SoundIdName(c.id), c.name);
    }
    // Four bytes match the int32_t that V and the tables use, so casting between the two loses
    // nothing.
    EXPECT_EQ(sizeof(Sound), 4u);
    // Each of these numbers sits right beside a valid one: -2 below NONE, 202 after the last hero
    // sound, 9999 before 10000, and 10003 after END. The name lookup has to answer an empty text
    // for them, which also covers the hole between 202 and 9999 at both edges.
    for (int32_t notMember : {-2, 202, 9999, 10003})
        EXPECT_EQ(SoundIdName(static_cast<Sound>(notMember)), "");
}

// What the game relies on: the given rows, the folder of every id, and which
// ids share one clip file (and that no others do).
class SoundPaths : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests below can use the
    // table without testing the pointer again.
    void SetUp() override {
        auto loaded = SoundPathTable::load();
        ASSERT_TRUE(loaded) << loaded.error.describe();
        table = loaded.value;
    }
    // Goes from number to name to row, because the table is searched by name. An id without a row
    // gives "(none)" rather than a null pointer, so it shows up as a readable mismatch in the
    // comparisons.
    std::string path(int32_t id) const {
        const std::string* p = table->find(SoundIdName(static_cast<Sound>(id)));
        return p ? *p : "(none)";
    }
    // Cuts at the last slash and leaves the slash out: "Sound/Stage/snake_jewel" gives
    // "Sound/Stage". A path with no slash, such as "sound_push_button", gives an empty folder,
    // which is what the range 0 to 1 expects below.
    static std::string folder(const std::string& path) {
        const size_t slash = path.rfind('/');
        return slash == std::string::npos ? "" : path.substr(0, slash);
    }
    std::shared_ptr<const SoundPathTable> table;
};

TEST_F(SoundPaths, TheGivenRowsAreAsWritten) {
    // Row 182 differs from its neighbours in two ways that must stay: its folders run Skill/Weapon
    // instead of Weapon/Skill, and its path carries the ending ".ogg". Ids 35, 54 and 57 name the
    // same clip on purpose.
    const std::map<int32_t, std::string> given = {
        {0, "sound_push_button"},
        {1, "ui_menu_button_cancel_02"},
        {35, "Sound/Stage/Rpg_A5_02035"},
        {54, "Sound/Stage/Rpg_A5_02035"},
        {55, "Sound/Stage/snake_jewel"},
        {57, "Sound/Stage/Rpg_A5_02035"},
        {133, "Sound/Battle/Hero/Weapon/Rapier/Base_Attack_1"},
        {134, "Sound/Battle/Hero/Weapon/Rapier/Base_Attack_1_hit"},
        {169, "Sound/Battle/Hero/Weapon/Skill/bonus_energy_003"},
        {182, "Sound/Battle/Hero/Skill/Weapon/explosion_8.ogg"},
        {201, "Sound/Battle/Hero/Run/Footstep Concrete Running 1_01"},
        {10001, "Sound/Trap/Landslide With Rocks 02"},
    };
    for (const auto& [id, expected] : given) EXPECT_EQ(path(id), expected) << id;
    // The ids 0 to 201 give 202 rows, and 10000 and 10001 make it 204. NONE and END do have names,
    // but they have no row, so the two lookups that follow must come back empty.
    EXPECT_EQ(table->size(), 204u);
    EXPECT_EQ(path(-1), "(none)");
    EXPECT_EQ(path(10002), "(none)");
}

TEST_F(SoundPaths, EveryIdLiesInItsFolder) {
    // Both ends are inclusive, so a single id is written with the same number twice.
    struct Range {
        int32_t first, last;
        const char* folder;
    };
    // The list is ordered by folder, not by id, so a folder whose ids are scattered takes several
    // rows, like "Sound/Stage" with six. A new id needs a range here as well as a row in the
    // table, and the expected count below has to rise with it.
    const Range ranges[] = {
        {0, 1, ""},
        {2, 3, "Sound/Title"},
        {4, 4, "Sound/UI"},
        {28, 30, "Sound/UI"},
        {5, 5, "Sound/Game_Playing"},
        {71, 71, "Sound/Game_Playing"},
        {111, 111, "Sound/Game_Playing"},
        {6, 8, "Sound/UI_New"},
        {27, 27, "Sound/UI_New"},
        {9, 9, "Sound/Achievement"},
        {10, 10, "Sound/Stage"},
        {25, 26, "Sound/Stage"},
        {35, 36, "Sound/Stage"},
        {39, 39, "Sound/Stage"},
        {50, 51, "Sound/Stage"},
        {54, 62, "Sound/Stage"},
        {11, 16, "Sound/Elevator"},
        {17, 20, "Sound/Roulette"},
        {21, 24, "Sound/GachaBoxOpen"},
        {31, 31, "Sound/Game Victory"},
        {40, 40, "Sound/Game Victory"},
        {32, 34, "Sound"},
        {78, 78, "Sound"},
        {37, 38, "Sound/Game Start"},
        {41, 45, "Sound/Win"},
        {46, 49, "Sound/Game_End"},
        {52, 53, "Sound/Stage/Achievement"},
        {63, 63, "Sound/KeyBoard"},
        {64, 70, "Sound/Bullet"},
        {72, 75, "Sound/Weapon"},
        {76, 76, "Sound/Elemental"},
        {77, 77, "Sound/Explosion"},
        {95, 95, "Sound/Explosion"},
        {79, 94, "Sound/Enemy_Die"},
        {96, 110, "Sound/Enemy_Die"},
        {112, 122, "Sound/Enemy_Die"},
        {123, 132, "Sound/Enemy_Bullet"},
        {133, 138, "Sound/Battle/Hero/Weapon/Rapier"},
        {139, 144, "Sound/Battle/Hero/Weapon/Gauntlet"},
        {145, 150, "Sound/Battle/Hero/Weapon/OneHandSword"},
        {151, 156, "Sound/Battle/Hero/Weapon/Mace"},
        {157, 162, "Sound/Battle/Hero/Weapon/KingBlade"},
        {163, 168, "Sound/Battle/Hero/Weapon/Pike"},
        {169, 181, "Sound/Battle/Hero/Weapon/Skill"},
        {183, 198, "Sound/Battle/Hero/Weapon/Skill"},
        {199, 199, "Sound/Battle/Hero/Jump"},
        {200, 200, "Sound/Battle/Hero/Dash"},
        {201, 201, "Sound/Battle/Hero/Run"},
        {10000, 10000, "Sound/Battle/Monster/Chapter01/Boss/Ogrer"},
        {10001, 10001, "Sound/Trap"},
    };
    // Collects the ids that were really checked. Without it, an id left out of the ranges would go
    // unnoticed, since the loop visits nothing but what the ranges name.
    std::set<int32_t> covered;
    for (const Range& r : ranges)
        for (int32_t id = r.first; id <= r.last; ++id) {
            EXPECT_EQ(folder(path(id)), r.folder) << id;
            covered.insert(id);
        }
    // That is the 204 rows less one. Id 182 lies in "Sound/Battle/Hero/Skill/Weapon", which no
    // range lists; its full path is compared in the test above instead.
    EXPECT_EQ(covered.size(), 203u) << "every id but 182, whose row is kept as written";

    // The base attacks: "Base_Attack_" and the step, "_hit" for the hit sound.
    for (int32_t id = 133; id <= 168; ++id) {
        // Each weapon owns six ids in a row: effect and hit for step 1, then step 2, then step 3.
        // For id 148, (148 - 133) % 6 is 3, so the step is 3 / 2 + 1 = 2 and the odd remainder
        // adds the ending: "Base_Attack_2_hit".
        const int32_t k = (id - 133) % 6;
        const std::string file = "Base_Attack_" + std::to_string(k / 2 + 1) + (k % 2 ? "_hit" : "");
        // The extra 1 skips the slash after the folder. This relies on the path having one, which
        // holds for the weapon folders these ids lie in.
        EXPECT_EQ(path(id).substr(folder(path(id)).size() + 1), file) << id;
    }
}

TEST_F(SoundPaths, OnlyTheListedGroupsShareAClipFile) {
    const std::vector<std::vector<int32_t>> groups = {
        {7, 27},
        {25, 58},
        {35, 54, 57},
        {50, 51},
        {52, 53},
        {68, 69},
        {169, 170, 171, 172, 173, 174},  // SWORDWAVE
        {175, 176, 177, 178, 179, 180},  // GROUND_ATTACK
        {181, 183, 184, 185, 186},       // GROUND_ATTACK_HIT but NUCKLE's
        {187, 189, 191},                 // UPPER_ATTACK of RAPIER, ONEHANDSWORD, KINGBLADE
        {190, 192},                      // UPPER_ATTACK of MACE, PIKE
        {193, 195, 197, 198},            // UPPER_ATTACK_HIT of RAPIER, ONEHANDSWORD, KINGBLADE, PIKE
    };
    // Turns the table round, from path to the ids that use it. Ids without a row would all gather
    // under "(none)" and so lower the number of keys that the last check counts.
    std::map<std::string, std::set<int32_t>> idsByPath;
    // Steps over the hole in the numbering: after 201 comes 10000, then 10001, and the loop ends
    // at 10002.
    for (int32_t id = 0; id <= 10001; id = id == 201 ? 10000 : id + 1) idsByPath[path(id)].insert(id);
    size_t shared = 0;
    for (const auto& group : groups) {
        const std::set<int32_t> expected(group.begin(), group.end());
        // Comparing whole sets catches both mistakes at once: a listed id that has moved to
        // another file, and an unlisted id that has joined this one. Looking up by the first
        // member is enough, as the group must share one path.
        EXPECT_EQ(idsByPath[path(group[0])], expected) << path(group[0]);
        // A group of n ids needs one file instead of n, so it saves n - 1. The groups save 27
        // together, which leaves 204 - 27 = 177 different paths for the check after the loop.
        shared += group.size() - 1;
    }
    EXPECT_EQ(idsByPath.size(), 204u - shared) << "every other id has a file of its own";
}

TEST(SoundPathTableFormat, ABadFileNamesTheRowAndTheField) {
    // Wraps the given rows in an otherwise valid file of version 1, so the fault under test lies
    // in the rows. The text may hold several objects separated by a comma, as the case with a
    // repeated id does.
    auto row = [](const std::string& fields) { return R"({"version": 1, "sounds": [)" + fields + "]}"; };
    struct Case {
        std::string text;
        std::string path, field, reason;
    };
    // Most of the row cases also lack nearly every id, yet they expect the error of the row
    // itself, so a bad row has to be reported before missing ids are. The last case has a
    // faultless row for id 0, and what remains to report is the first gap, id 1. Rows are counted
    // from zero: the repeated id is found at sounds[1].
    const Case cases[] = {
        {"[1,", "", "", "is not JSON"},
        {R"({"version": 2, "sounds": []})", "", "version", "must be 1"},
        {R"({"version": 1, "sounds": [], "extra": 1})", "", "extra", "is not a member"},
        {row(R"({"id": 0, "name": "SOUND_UI_CANCEL", "path": "a"})"), "sounds[0]", "name",
         "must be \"SOUND_BUTTON_1\""},
        {row(R"({"id": -1, "name": "NONE", "path": "a"})"), "sounds[0]", "id",
         "is not a sound id that plays"},
        {row(R"({"id": 10002, "name": "END", "path": "a"})"), "sounds[0]", "id",
         "is not a sound id that plays"},
        {row(R"({"id": 0, "name": "SOUND_BUTTON_1", "path": "a"}, {"id": 0, "name": "SOUND_BUTTON_1", "path": "b"})"),
         "sounds[1]", "id", "has a row already"},
        {row(R"({"id": 0, "name": "SOUND_BUTTON_1", "path": "../secret"})"), "sounds[0]", "path", "\"..\""},
        {row(R"({"id": 0, "name": "SOUND_BUTTON_1", "path": 3})"), "sounds[0]", "path", "must be a text"},
        {row(R"({"id": 0, "name": "SOUND_BUTTON_1", "path": "a", "volume": 1})"), "sounds[0]", "volume",
         "is not a member"},
        {row(R"({"id": 0, "name": "SOUND_BUTTON_1", "path": "a"})"), "sounds", "",
         "has no row for id 1 (SOUND_UI_CANCEL)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto result = SoundPathTable::parse(c.text, "sound/SoundPaths.json");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.file, "sound/SoundPaths.json");
        EXPECT_EQ(result.error.path, c.path);
        EXPECT_EQ(result.error.field, c.field);
        // Searches for a part of the reason, so its wording can grow around the expected words;
        // the file, path and field must match exactly.
        EXPECT_NE(result.error.reason.find(c.reason), std::string::npos) << result.error.reason;
    }
}

// Six weapons by seven skills, then skills and a weapon outside the table.
TEST(WeaponSounds, TheWeaponAndTheSkillPickTheAttackSounds) {
    // The order of this list and of the skills below gives the indexes into the expected table, so
    // neither can be reordered on its own.
    const WEAPON_TYPE weapons[] = {WEAPON_TYPE::RAPIER, WEAPON_TYPE::NUCKLE,     WEAPON_TYPE::ARMING_SWORD,
                                   WEAPON_TYPE::HAMMER, WEAPON_TYPE::KING_BLADE, WEAPON_TYPE::PIKE};
    const Skill skills[] = {
        Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
        Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_02,
        Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_03,
        Skill::HERO_ARMING_SWORD_SKILL_GROUND_HIT,
        Skill::HERO_ARMING_SWORD_SKILL_ADDITIONAL_UPPER,
        Skill::HERO_ARMING_SWORD_SKILL_JUMP,
        Skill::HERO_ARMING_SWORD_SKILL_DASH,
    };
    constexpr int32_t KEPT = -1;  // the record's sound stays
    // (effect, hit) by weapon, in the skill order above.
    const int32_t expected[6][7][2] = {
        {{133, 134}, {135, 136}, {137, 138}, {175, 181}, {187, 193}, {199, KEPT}, {200, KEPT}},
        {{139, 140}, {141, 142}, {143, 144}, {176, 182}, {188, 194}, {199, KEPT}, {200, KEPT}},
        {{145, 146}, {147, 148}, {149, 150}, {177, 183}, {189, 195}, {199, KEPT}, {200, KEPT}},
        {{151, 152}, {153, 154}, {155, 156}, {178, 184}, {190, 196}, {199, KEPT}, {200, KEPT}},
        {{157, 158}, {159, 160}, {161, 162}, {179, 185}, {191, 197}, {199, KEPT}, {200, KEPT}},
        {{163, 164}, {165, 166}, {167, 168}, {180, 186}, {192, 198}, {199, KEPT}, {200, KEPT}},
    };
    const Sound recordEffect = Sound::SOUND_FIRE_01;
    const Sound recordHit = Sound::SOUND_ICE_01;
    for (int w = 0; w < 6; ++w)
        for (int k = 0; k < 7; ++k) {
            // The call takes both sounds by reference and may leave either as it was. They are set
            // anew for each pair, so a result from the round before cannot pass for a kept value.
            Sound effect = recordEffect, hit = recordHit;
            QVManagerSound::GET_WEAPON_EFFECT_SOUND(weapons[w], skills[k], effect, hit);
            EXPECT_EQ(V(effect), expected[w][k][0]) << "weapon " << w << " skill " << k;
            EXPECT_EQ(V(hit), expected[w][k][1] == KEPT ? V(recordHit) : expected[w][k][1])
                << "weapon " << w << " skill " << k;
        }

    for (Skill other :
         {Skill::None, Skill::HERO_ARMING_SWORD_SKILL_SWORD_WAVE, Skill::HERO_ARMING_SWORD_SKILL_FLYING_SWORD,
          Skill::HERO_ARMING_SWORD_SKILL_HORIZONTAL_CUT, Skill::HERO_ARMING_SWORD_SKILL_ROLLING_ATTACK}) {
        // The effect starts as NONE here, which shows that a skill outside the table does not fill
        // in an empty sound either.
        Sound effect = Sound::NONE, hit = recordHit;
        QVManagerSound::GET_WEAPON_EFFECT_SOUND(WEAPON_TYPE::PIKE, other, effect, hit);
        EXPECT_EQ(effect, Sound::NONE);
        EXPECT_EQ(hit, recordHit);
    }

    // No weapon: the weapon-bound rows would land on other sounds, so they keep
    // the record's; jump and dash do not depend on the weapon.
    Sound effect = recordEffect, hit = recordHit;
    QVManagerSound::GET_WEAPON_EFFECT_SOUND(WEAPON_TYPE::NONE, Skill::HERO_ARMING_SWORD_SKILL_BASE_ATTACK_01,
                                            effect, hit);
    EXPECT_EQ(effect, recordEffect);
    EXPECT_EQ(hit, recordHit);
    // Both variables still hold the record's sounds from the call before, so the jump sound seen
    // next can come from this call alone.
    QVManagerSound::GET_WEAPON_EFFECT_SOUND(WEAPON_TYPE::NONE, Skill::HERO_ARMING_SWORD_SKILL_JUMP, effect,
                                            hit);
    EXPECT_EQ(effect, Sound::BATTLE_HERO_JUMP);
}

}  // namespace
