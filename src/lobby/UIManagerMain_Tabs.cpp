#include "lobby/UIManagerMain.h"

void UIManagerMain::PressTabButton_Shop() {
    if (isShopLock) return;
    ++shopTabShown;
}
