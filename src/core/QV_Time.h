#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

// A countdown formatter: "mm:ss" below an hour, "hh:mm:ss" from an hour on.
class QV_Time : public engine::Component {
  public:
    static std::string getTimeString(int32_t time_sec);
};
