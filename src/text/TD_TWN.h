#pragma once

// The traditional Chinese language table: Init writes the traditional Chinese texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
class TD_TWN {
  public:
    void Init();
};
