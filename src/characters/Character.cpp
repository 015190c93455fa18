#include "characters/Character.h"

#include "core/DB_PlayerGameData.h"
#include "core/UNIT.h"
#include "engine/data/ComponentClass.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "run/BattleMain.h"

// Set-up, death, moves and the floating number. Hits and heals are in
// Character_Hit.cpp.

static const engine::data::EnumType<Character::INVINCIBLE_STATUS> kInvincibleNames(
    "Character.INVINCIBLE_STATUS", {{"NONE", Character::INVINCIBLE_STATUS::NONE},
                                    {"HIT", Character::INVINCIBLE_STATUS::HIT},
                                    {"SKILL", Character::INVINCIBLE_STATUS::SKILL}});

void Character::Awake() {
    OnValidate();
}

void Character::OnValidate() {
    if (resurrection < 0) resurrection = 0;
}

void Character::MoveLeft() {
    if (isLive) ObjectBody::MoveLeft();
}

void Character::MoveRight() {
    if (isLive) ObjectBody::MoveRight();
}

void Character::Init(int32_t /*Cell*/) {
    isLive = true;
    finalStat.hp = finalStat.maxHP;
    state = SkillSystem::ActiveSkillSkills::None;
    if (gameObject().activeInHierarchy()) StartCoroutine(FlashColor(HIT_FLASH_COLOR, 0, HIT_FLASH_OPACITY));
}

void Character::Dead() {
    state = SkillSystem::ActiveSkillSkills::None;
    finalStat.hp = 0;
    isLive = false;
}

void Character::Revive(int32_t /*resurrectionType*/) {}

void Character::Show_HP_Label(int32_t value, bool critical, bool isDamage, bool isInstantKill) {
    engine::Vec3 anchor = getThisTransform()->position();
    if (engine::Collider2D* hit = getHitCollider()) anchor.y = anchor.y + hit->bounds().size().y * 0.5f;
    // From the world the main camera shows to the screen, and from there into
    // the UI's world, where the pooled numbers live. Without either view the
    // number stands at the anchor itself.
    engine::Vec3 at = anchor;
    engine::Camera* world = engine::Camera::main();
    engine::UIRoot* ui = engine::UIRoot::forLayer(UNIT::LAYER_UI);
    if (world && ui) at = ui->ScreenToWorldPoint(world->WorldToScreenPoint(anchor));
    if (BattleMain* battle = getBattleMain())
        battle->HP_Label_Controller(at.x, at.y, at.z, value, critical, isDamage, isInstantKill);
}
