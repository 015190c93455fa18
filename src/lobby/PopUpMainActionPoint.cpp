#include "lobby/PopUpMainActionPoint.h"

#include "engine/GameObject.h"

void PopUpMainActionPoint::Show() {
    gameObject().SetActive(true);
    ++shownCount;
}
