/*
 * Builds the special scripted answers by setting the kind, plus scd for maintenance, on a default
 * ScriptedReply whose other fields stay unchanged.
 */
#include "local/LocalGameServer.h"

namespace localserver {

ScriptedReply ScriptedReply::MaintenanceFor(int64_t scd) {
    ScriptedReply r;
    r.kind = Kind::Maintenance;
    r.scd = scd;
    return r;
}

ScriptedReply ScriptedReply::NewVersionGame() {
    ScriptedReply r;
    r.kind = Kind::NewVersion;
    return r;
}

ScriptedReply ScriptedReply::ServerSE() {
    ScriptedReply r;
    r.kind = Kind::SE;
    return r;
}

}  // namespace localserver
