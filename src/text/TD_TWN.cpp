/*
 * Fills TD::Ins() from TWN.txt, with English for missing keys.
 */
#include "text/TD_TWN.h"

#include "text/TextTable.h"

void TD_TWN::Init() {
    TextTable::Run("TWN");
}
