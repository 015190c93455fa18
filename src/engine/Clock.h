#pragma once
// The wall clock and tick count, injectable so tests fix them.
//
// Game code never reads the system clock directly: economy timers, the daily
// reset and the server-corrected time all go through wallClock().
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class WallClock {
  public:
    virtual ~WallClock() = default;
    // Seconds since 1970-01-01 UTC.
    virtual double utcSeconds() const = 0;
    // Offset of the device's local time from UTC in seconds (local = utc + offset).
    virtual int64_t localOffsetSeconds() const = 0;
    // Milliseconds since an arbitrary start; only differences are meaningful.
    virtual uint64_t tickMs() const = 0;

    // "Local seconds since 1970": the local wall-clock time counted as if it were UTC.
    int64_t localSeconds() const { return static_cast<int64_t>(utcSeconds()) + localOffsetSeconds(); }
};

class SystemClock final : public WallClock {
  public:
    double utcSeconds() const override;
    int64_t localOffsetSeconds() const override;
    uint64_t tickMs() const override;
};

// A clock that moves only when told to.
class ManualClock final : public WallClock {
  public:
    explicit ManualClock(double utc = 1'700'000'000.0, int64_t offset = 0) : utc_(utc), offset_(offset) {}
    double utcSeconds() const override { return utc_; }
    int64_t localOffsetSeconds() const override { return offset_; }
    // The whole time advanced so far, so many short steps add up to their sum.
    uint64_t tickMs() const override {
        return elapsed_ > 0 ? static_cast<uint64_t>(std::llround(elapsed_ * 1000.0)) : 0;
    }

    void setUtc(double s) { utc_ = s; }
    void setLocalOffset(int64_t s) { offset_ = s; }
    void advance(double s) {
        utc_ += s;
        elapsed_ += s;
    }

  private:
    double utc_;
    int64_t offset_;
    double elapsed_ = 0;
};

// Another clock moved on by a fixed number of seconds: the device clock a
// developer has put forward. The tick count is not moved, since only its
// differences matter and a jump would cut short every time-out in progress.
class ShiftedClock final : public WallClock {
  public:
    ShiftedClock(std::unique_ptr<WallClock> inner, double shift) : inner_(std::move(inner)), shift_(shift) {}
    double utcSeconds() const override { return inner_->utcSeconds() + shift_; }
    int64_t localOffsetSeconds() const override { return inner_->localOffsetSeconds(); }
    uint64_t tickMs() const override { return inner_->tickMs(); }
    double shift() const { return shift_; }
    void addShift(double seconds) { shift_ += seconds; }

  private:
    std::unique_ptr<WallClock> inner_;
    double shift_;
};

WallClock& wallClock();
// Replaces the process-wide clock; null restores the system clock.
void setWallClock(std::unique_ptr<WallClock> clock);
// Moves the process-wide clock on by the seconds (a developer's time jump);
// later jumps add up.
void shiftWallClock(double seconds);
// Installs a ManualClock and returns it (tests).
ManualClock& useManualClock(double utc = 1'700'000'000.0, int64_t offset = 0);

}  // namespace engine
