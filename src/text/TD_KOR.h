#pragma once

// The Korean language table: Init writes the Korean texts into TD::Ins().
// The table keeps no state; the object lives for one call of Init.
class TD_KOR {
  public:
    void Init();
};
