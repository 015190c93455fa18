/*
 * Keeps the one wall clock that the whole program reads through wallClock(), a SystemClock until
 * another is set. setWallClock() destroys the clock it replaces, so references from wallClock() or
 * useManualClock() must not be kept across it; passing null puts a new SystemClock back.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

double SystemClock::utcSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::localOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, for example 3600 at UTC+1.
    return local.tm_gmtoff;
}

uint64_t SystemClock::tickMs() const {
    using namespace std::chrono;
    // The steady clock ignores changes to the system time and has no calendar meaning, so only
    // differences between ticks are useful.
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

namespace {
std::unique_ptr<WallClock>& clockSlot() {
    static std::unique_ptr<WallClock> slot = std::make_unique<SystemClock>();
    return slot;
}
}  // namespace

WallClock& wallClock() {
    return *clockSlot();
}

void setWallClock(std::unique_ptr<WallClock> clock) {
    clockSlot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

void shiftWallClock(double seconds) {
    std::unique_ptr<WallClock>& slot = clockSlot();
    // A clock that is already shifted takes the further seconds itself, so repeated shifts do not
    // stack wrapper upon wrapper.
    if (auto* shifted = dynamic_cast<ShiftedClock*>(slot.get())) {
        shifted->addShift(seconds);
        return;
    }
    slot = std::make_unique<ShiftedClock>(std::move(slot), seconds);
}

ManualClock& useManualClock(double utc, int64_t offset) {
    auto manual = std::make_unique<ManualClock>(utc, offset);
    ManualClock& ref = *manual;
    setWallClock(std::move(manual));
    return ref;
}

}  // namespace engine
