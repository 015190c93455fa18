/*
 * Eases its object to a target along one axis. Move_To_Target picks the direction, then Update
 * covers the share SPD of the remaining distance each frame and snaps to the target within
 * ERROR_RANGE. An object that has moved OUT can then be hidden.
 */
#include "lobby/UI_Move_To_Target.h"

#include "engine/GameObject.h"
#include "engine/data/ComponentClass.h"

namespace {
const auto kUI_Move_To_TargetData =
    engine::data::ComponentClass<UI_Move_To_Target>("UI_Move_To_Target")
        .field("isWhenOut_ActiveFalse", &UI_Move_To_Target::isWhenOut_ActiveFalse)
        .field("where", &UI_Move_To_Target::where)
        .field("ERROR_RANGE", &UI_Move_To_Target::ERROR_RANGE)
        .field("SPD", &UI_Move_To_Target::SPD);
}

void UI_Move_To_Target::Awake() {
    TARGET_POS = transform().localPosition();
}

void UI_Move_To_Target::Move_To_Target(engine::Vec3 TARGET, UNIT::WHERE whereTo) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    where = whereTo;
    // A move still running is completed at once, so the new one starts from the old target and not
    // from halfway.
    if (isMove) transform().setLocalPosition(TARGET_POS);
    isMove = true;
    TARGET_POS = TARGET;
    imsiPos = transform().localPosition();
    const engine::Vec3 p = imsiPos;
    // A difference in x decides before one in y. From (0, 0) to (100, 50) the object eases to the
    // right only, and y changes with the final snap.
    if (TARGET.x < p.x)
        direction = UNIT::DIRECTION::LEFT;
    else if (TARGET.x > p.x)
        direction = UNIT::DIRECTION::RIGHT;
    else if (TARGET.y > p.y)
        direction = UNIT::DIRECTION::TOP;
    else if (TARGET.y < p.y)
        direction = UNIT::DIRECTION::BOTTOM;
    else
        isMove = false;
}

// Compares on the side the object comes from, so overshooting counts as arrival too. Moving right
// to 100 with a range of 1, it is away while x is below 99.
bool UI_Move_To_Target::StillAway(engine::Vec3 p) const {
    switch (direction) {
        case UNIT::DIRECTION::LEFT:
            return p.x > TARGET_POS.x + ERROR_RANGE;
        case UNIT::DIRECTION::RIGHT:
            return p.x < TARGET_POS.x - ERROR_RANGE;
        case UNIT::DIRECTION::TOP:
            return p.y < TARGET_POS.y - ERROR_RANGE;
        case UNIT::DIRECTION::BOTTOM:
            return p.y > TARGET_POS.y + ERROR_RANGE;
        case UNIT::DIRECTION::NEUTRAL:
            break;
    }
    return false;
}

void UI_Move_To_Target::Update() {
    if (!isMove) {
        // Reached on the frame after arrival, and also without any move if the layout sets `where`
        // to OUT.
        if (isWhenOut_ActiveFalse && where == UNIT::WHERE::OUT) gameObject().SetActive(false);
        return;
    }
    if (!StillAway(transform().localPosition())) {
        transform().setLocalPosition(TARGET_POS);
        isMove = false;
        return;
    }
    // The easing is per frame, not per second.
    if (direction == UNIT::DIRECTION::LEFT || direction == UNIT::DIRECTION::RIGHT) {
        // With 100 left and an SPD of 0.2 the step is 20, then 16 of the remaining 80, so the
        // object slows as it nears the target.
        const float rest = TARGET_POS.x - imsiPos.x;
        imsiPos.x += rest * SPD;
    } else {
        const float rest = TARGET_POS.y - imsiPos.y;
        imsiPos.y += rest * SPD;
    }
    transform().setLocalPosition(imsiPos);
}
