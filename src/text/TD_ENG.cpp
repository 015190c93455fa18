/*
 * Fills TD::Ins() from ENG.txt, which has no fallback file.
 */
#include "text/TD_ENG.h"

#include "text/TextTable.h"

void TD_ENG::Init() {
    TextTable::Run("ENG");
}
