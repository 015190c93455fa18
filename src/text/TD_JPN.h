#pragma once

// The Japanese language table: Init writes the Japanese texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
class TD_JPN {
  public:
    void Init();
};
