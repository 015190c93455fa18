#include "platform/OS_Support.h"

#include "engine/Singleton.h"

OS_Support& OS_Support::Ins() {
    return engine::FindOrCreateSingleton<OS_Support>("OS_Support");
}
