#pragma once
// The shape a template's collider would have, read from the parsed data alone:
// nothing is built and no component wakes, so a caller can size a placement
// before it makes the copy (and spends its set-up) or decides to make none.
#include <optional>

#include "engine/data/TreeSpec.h"
#include "engine/physics/Collision2D.h"

namespace engine::data {

// The world bounds of the first collider of the template's root tree (the one
// GetComponentInChildren finds on a built copy: the root's own components
// first, then the active children depth-first), for a copy whose root stands
// unturned at the origin; its scale and rotation and those of the objects
// between it and the collider apply. None when the tree has no collider.
std::optional<Bounds2D> FirstColliderBounds(const TreeFile& tree);

}  // namespace engine::data
