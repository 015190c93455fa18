#pragma once

#include <string>

#include "engine/Component.h"

// Platform services: sign-in state, ids and the diagnostic log switches.
class OS_Support : public engine::Component {
  public:
    // The current user id; "null" until a login has produced one. It prefixes every
    // account key of the profile store.
    inline static std::string UID = "null";
    inline static bool GAME_SERVICE_LOGINED = false;

    // Diagnostic log switches, all off in a release build. Nothing but log lines
    // depends on them.
    inline static bool LOG = false;
    inline static bool LOG_NATIVE = false;
    inline static bool LOG_DB = false;
    inline static bool LOG_LOGIN = false;
    inline static bool LOG_PLAY = false;
    inline static bool LOG_SYSTEM = false;

    // The instance on the scene object "OS_Support", created when there is none.
    static OS_Support& Ins();
};
