#pragma once
// The skill record base: what every active, passive and buff skill carries.
// Records live behind shared_ptr: the catalogue hands out copies, never its own.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SkillSystem {

// Selects both the definition list and the record class.
enum class SkillType : int32_t { ActiveSkill = 0, PassiveSkill = 1, BuffSkill = 2 };

enum class SKILL_TARGET_TYPE : int32_t {
    NONE_TARGET = 0,
    TARGETING_ALLY = 1,
    TARGETING_ALL_ALLY = 2,
    TARGETING_ALLY_HERO = 3,
    TARGETING_ALLY_PET = 4,
    TARGETING_ENEMY = 50,
    TARGETING_ALL_ENEMY = 51,
    TARGETING_ALL = 100,
};

enum class SKILL_USAGE_STATUS : int32_t { CREATE = 0, ACTIVE = 1, DELETE = 2 };

enum class SKILL_APPLICATION_TYPE : int32_t {
    GAME_START = 10,
    SKILL_CASTING = 20,
    SKILL_INSTANT = 25,
    HIT = 30,
    ENEMY_HIT = 40,
    GROUND_HIT = 45,
    DIE = 50,
    ENEMY_DIE = 60,
};

class SkillBase {
  public:
    int32_t skill_ID = 0;
    SKILL_TARGET_TYPE TargetType = SKILL_TARGET_TYPE::NONE_TARGET;
    std::vector<int32_t> skillTarget_ID_List;
    int32_t skillAttackerID = 0;
    std::string skillName;
    std::string skillDescription;
    int32_t beforeSkillLevel = 0;
    int32_t skillLevel = 0;
    int32_t maxSkillLevel = 0;
    // Atlases are resource paths; sprites are sprite names inside them.
    std::string skillSpriteAtlas;
    std::string skillSprite;
    std::string skillIconAtlas;
    std::string skillIcon;
    SKILL_USAGE_STATUS skillUsageStatus = SKILL_USAGE_STATUS::CREATE;
    SkillType skillType = SkillType::ActiveSkill;
    // 0 until a kind sets it: a value no application type names.
    SKILL_APPLICATION_TYPE targetSkillApplication = static_cast<SKILL_APPLICATION_TYPE>(0);

    SkillBase() = default;
    virtual ~SkillBase() = default;

    // Every base field of the source, the target list as a list of its own.
    void UpdateGenericProperties(const SkillBase& skillToChangeTo);
    // The kind's own fields; a source of another kind changes nothing.
    virtual void UpdateUniqueProperties(const SkillBase& skillToChangeTo);
    // A plain record with every base field of this one.
    std::shared_ptr<SkillBase> SkillBaseClone() const;

    const std::string& GetSkillSpriteName() const { return skillSprite; }
    const std::string& GetSkillIconSpriteName() const { return skillIcon; }

    template <typename T>
    static std::vector<T> DeepListCopy(const std::vector<T>& copyTarget) {
        return std::vector<T>(copyTarget.begin(), copyTarget.end());
    }

  protected:
    SkillBase(const SkillBase&) = default;
    SkillBase& operator=(const SkillBase&) = default;
    // The defaults every kind's constructor sets.
    void SetKindDefaults(SkillType kind);
};

}  // namespace SkillSystem
