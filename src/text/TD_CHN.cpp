/*
 * Fills TD::Ins() from CHN.txt, with English for missing keys.
 */
#include "text/TD_CHN.h"

#include "text/TextTable.h"

void TD_CHN::Init() {
    TextTable::Run("CHN");
}
