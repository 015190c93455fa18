#pragma once

// The Spanish language table: Init writes the Spanish texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
// No language value selects this table; it leaves the keys of
// TextTable::KEYS_OF_SELECTED_TABLES_ONLY unset.
class TD_SPA {
  public:
    void Init();
};
