#pragma once

// The simplified Chinese language table: Init writes the simplified Chinese texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
class TD_CHN {
  public:
    void Init();
};
