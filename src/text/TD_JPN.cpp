/*
 * Fills TD::Ins() from JPN.txt, with English for missing keys.
 */
#include "text/TD_JPN.h"

#include "text/TextTable.h"

void TD_JPN::Init() {
    TextTable::Run("JPN");
}
