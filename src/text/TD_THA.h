#pragma once

// The Thai language table: Init writes the Thai texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
// No language value selects this table; it leaves the keys of
// TextTable::KEYS_OF_SELECTED_TABLES_ONLY unset.
class TD_THA {
  public:
    void Init();
};
