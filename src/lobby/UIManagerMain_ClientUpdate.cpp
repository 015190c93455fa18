/*
 * Raises a flag and draws nothing; repeated calls change nothing further.
 */
#include "lobby/UIManagerMain.h"

void UIManagerMain::ShowNeedClientUpdate() {
    needClientUpdateShown = true;
}
