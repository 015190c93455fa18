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

    // Posts the start check of a sign-in; returns at once. IS_NEED_CLOUD_LOAD is true
    // for a device that had no stored user id.
    void game_start_checker_doing(bool IS_NEED_CLOUD_LOAD);

    // ---- Server clock ------------------------------------------------------------
    // The server's wall-clock date and time of the last successful time fetch, in
    // seconds since 1970-01-01 00:00:00 with no time zone; 0001-01-01 00:00:00 before
    // the first fetch and after a failed one.
    static constexpr int64_t MIN_DATETIME_SEC = -62'135'596'800;
    inline static int64_t TIME_SERVER_DATETIME = MIN_DATETIME_SEC;
    // Whole days from 1970-01-01 to TIME_SERVER_DATETIME, truncated toward zero:
    // -719162 without a good fetch, so a day count from it never moves forward then.
    static int64_t GetIUnternetServerDays() { return TIME_SERVER_DATETIME / 86'400; }
};
