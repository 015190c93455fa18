/*
 * Fills TD::Ins() from KOR.txt, with English for missing keys.
 */
#include "text/TD_KOR.h"

#include "text/TextTable.h"

void TD_KOR::Init() {
    TextTable::Run("KOR");
}
