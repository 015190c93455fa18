/*
 * Flies a single shot: Start takes the stat and shows the sprite, then each LateUpdate uses up
 * some life and moves the object one step, until it destroys it.
 */
#include "enemies/SC_Trap_Fire_Object.h"

#include "core/GControl.h"
#include "core/QVAngle.h"
#include "enemies/AtlasSpriteLookup.h"
#include "enemies/SC_TrapData.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BattleMain.h"

static const auto kFireObjectData = TrapFields<SC_Trap_Fire_Object>("SC_Trap_Fire_Object")
                                        .field("objectLifeSec", &SC_Trap_Fire_Object::objectLifeSec)
                                        .field("angle", &SC_Trap_Fire_Object::angle)
                                        .field("objectSpeed", &SC_Trap_Fire_Object::objectSpeed)
                                        .field("targetSprite", &SC_Trap_Fire_Object::targetSprite)
                                        .field("m_Atlas", &SC_Trap_Fire_Object::m_Atlas)
                                        .field("targetSpriteName", &SC_Trap_Fire_Object::targetSpriteName);

void SC_Trap_Fire_Object::Start() {
    TakeChapterStat();
    if (engine::SpriteRenderer* r = targetSprite.get()) ShowAtlasSprite(*r, m_Atlas, targetSpriteName);
}

void SC_Trap_Fire_Object::LateUpdate() {
    // Tested before the time is taken off, so a life of 0.05 s at 0.02 s a frame gives three steps
    // and ends on the fourth. A life of 0 ends before any step.
    if (objectLifeSec <= 0) {
        scene().Destroy(&gameObject());
        return;
    }
    const float dt = GControl::deltaTime();
    objectLifeSec = objectLifeSec - dt;
    direction = QVAngle::GetAngle(0, 0, angle).xy();
    BattleMain* battle = BM();
    // Without a battle the shot flies at its plain objectSpeed.
    const float factor = battle ? battle->learnSkillRangedObjectSpeed : 1.0f;
    float step = objectSpeed * factor;
    step = step * dt;
    engine::Transform& t = transform();
    const engine::Vec3 along = t.TransformDirection({direction.x * step, direction.y * step, 0});
    const engine::Vec3 at = t.position();
    t.setPosition({at.x + along.x, at.y + along.y, at.z + along.z});
    // Sets the turn instead of adding to it, so the heading stays steady after the first step:
    // with angle 30, an unturned shot steps along 30 degrees, then along 60 from there on.
    t.setLocalRotation(angle);
}
