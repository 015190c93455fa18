/*
 * Fills TD::Ins() from SPA.txt, leaving the selected-tables-only keys untouched.
 */
#include "text/TD_SPA.h"

#include "text/TextTable.h"

void TD_SPA::Init() {
    TextTable::Run("SPA", TextTable::KEYS_OF_SELECTED_TABLES_ONLY);
}
