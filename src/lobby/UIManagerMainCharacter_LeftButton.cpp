#include "lobby/UIManagerMainCharacter.h"

void UIManagerMainCharacter::InitLeftButton() {
    ++leftButtonRefreshes;
}
