/*
 * Gathers presses in Click and acts on them in LateUpdate, where a single button speaks for all of
 * them through the shared siblings list.
 */
#include "characters/SC_MoveButton.h"

#include <algorithm>

#include "characters/SC_Hero.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UISprite.h"
#include "run/BattleMain.h"

static const auto kMoveButtonData =
    SC_ButtonFields<SC_MoveButton>("SC_MoveButton").field("direction", &SC_MoveButton::direction);

std::vector<engine::Ref<SC_MoveButton>> SC_MoveButton::siblings;

engine::Transform* SC_MoveButton::getThisTransform() {
    if (!hasTransform) {
        _transform = &transform();
        hasTransform = true;
    }
    return _transform;
}

void SC_MoveButton::Start() {
    SC_Button::Start();
    siblings.emplace_back(this);
}

void SC_MoveButton::Click() {
    if (boxCollider2D && boxCollider2D->enabled()) pressed = true;
}

void SC_MoveButton::LateUpdate() {
    // A destroyed button leaves an empty reference. It has to go before the back() test, or an
    // empty last entry would match no button and the hero would get no more move orders.
    std::erase_if(siblings, [](const engine::Ref<SC_MoveButton>& b) { return !b; });
    if (siblings.empty() || siblings.back() != this) return;

    const SC_MoveButton* only = nullptr;
    int count = 0;
    for (const auto& b : siblings) {
        if (!b->pressed) continue;
        ++count;
        only = b.get();
    }
    BattleMain* battle = getBattleMain();
    if (SC_Hero* hero = battle ? battle->scHero.get() : nullptr) {
        if (count != 1) {
            hero->MoveStop();
        } else if (only->direction == ObjectBody::DIRECTION::RIGHT) {
            hero->MoveRight(hero->finalStat.moveSpeed);
        } else {
            hero->MoveLeft(hero->finalStat.moveSpeed);
        }
    }
    // Cleared even without a hero, so an old press cannot move one that appears later.
    for (const auto& b : siblings) b->pressed = false;
}
