/*
 * Fills TD::Ins() from THA.txt, leaving the selected-tables-only keys untouched.
 */
#include "text/TD_THA.h"

#include "text/TextTable.h"

void TD_THA::Init() {
    TextTable::Run("THA", TextTable::KEYS_OF_SELECTED_TABLES_ONLY);
}
