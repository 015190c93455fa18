#pragma once

#include <cstdint>

#include "engine/Component.h"

// The game server client.
class QVServerAction : public engine::Component {
  public:
    // State of the server clock: -1 before and during a fetch, then
    // QVConfig::SERVER_TIME_CONNECTED or QVConfig::SERVER_TIME_DISCONNECTED.
    inline static int32_t TIME_SERVER_STATUS = -1;

    // The instance on the scene object "QVServerAction", created when there is none.
    static QVServerAction& Ins();
};
