#pragma once
// The shape of a skill's area: its kind, centre and size. Nothing reads it.
#include "characters/ActiveSkill.h"
#include "engine/Math.h"

struct Figure {
    ActiveSkill::SKILL_AREA_TYPE skillDirection;
    engine::Vec2 center;
    engine::Vec2 size;

    Figure(ActiveSkill::SKILL_AREA_TYPE _skillDirection, engine::Vec2 _center, engine::Vec2 _size)
        : skillDirection(_skillDirection), center(_center), size(_size) {}
};
