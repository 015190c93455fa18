#pragma once

// The English language table: Init writes the English texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
class TD_ENG {
  public:
    void Init();
};
