#pragma once
// The one place where a skill's target side and hit area become 2D physics
// queries. No state: static operations only.
//
// The ally target types select the hero side's hit boxes (layer 30) and the
// enemy types the enemies' hit boxes (layer 31), whoever casts the skill.
// Queries are centred on the area's position, unrotated, limited to the mask's
// layers, and find trigger colliders too.
#include <cstdint>
#include <vector>

#include "characters/ActiveSkill.h"
#include "characters/ObjectBody.h"
#include "characters/SkillBase.h"
#include "engine/Math.h"

namespace engine {
class Collider2D;
}

class Hitter {
  public:
    // The hit-box layers a target side selects; 0 for a side that selects none.
    static int32_t GetLayerMask(SkillSystem::SKILL_TARGET_TYPE type);
    // The side's mask is exactly the one bit of `layer`: what bullets and
    // attack effects ask of a collider entering them. Never for an empty or
    // a two-layer mask, so such a side collects nobody there.
    static bool IsSingleLayerOf(SkillSystem::SKILL_TARGET_TYPE type, int layer);

    // Every collider of the side inside the area, in the query's order (never
    // null; empty when the mask is 0). Circles have the radius size.x / 2 and
    // keep only the colliders whose bounds reach the centre line or lie on the
    // shape's side of it; capsules and boxes are size.x wide and size.y high.
    // A shape beyond 12 is a circle that keeps everything.
    static std::vector<engine::Collider2D*> GetHitColliders(SkillSystem::SKILL_TARGET_TYPE type,
                                                            ActiveSkill::SKILL_AREA_TYPE shape,
                                                            engine::Vec2 position, engine::Vec2 size,
                                                            ObjectBody::DIRECTION direction);
};
