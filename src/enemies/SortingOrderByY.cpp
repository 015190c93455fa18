/*
 * Each frame turns the object's world height into the sorting order of the sprite renderer that
 * Start() found on the same object; without such a renderer Update() changes nothing.
 */
#include "enemies/SortingOrderByY.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const auto kSortingData = engine::data::ComponentClass<SortingOrderByY>("SortingOrderByY");

}  // namespace

int SortingOrderByY::OrderFor(float worldY) {
    const float tenth = worldY * 10;
    return -static_cast<int>(tenth);
}

void SortingOrderByY::Start() {
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SortingOrderByY::Update() {
    if (spriteRenderer) spriteRenderer->sortingOrder = OrderFor(transform().position().y);
}
