/*
 * Fills TD::Ins() from RUS.txt, leaving the selected-tables-only keys untouched.
 */
#include "text/TD_RUS.h"

#include "text/TextTable.h"

void TD_RUS::Init() {
    TextTable::Run("RUS", TextTable::KEYS_OF_SELECTED_TABLES_ONLY);
}
