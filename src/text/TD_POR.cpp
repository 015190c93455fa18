/*
 * Fills TD::Ins() from POR.txt, leaving the selected-tables-only keys untouched.
 */
#include "text/TD_POR.h"

#include "text/TextTable.h"

void TD_POR::Init() {
    TextTable::Run("POR", TextTable::KEYS_OF_SELECTED_TABLES_ONLY);
}
