#pragma once
// The wall clock. Game code asks the global clock for dates; tests install their own.
#include <memory>

#include "engine/time/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime UtcNow() const = 0;
    // Local time = UTC + the local offset.
    virtual TimeSpan LocalOffset() const = 0;
    DateTime Now() const;
};

// The system's clock and time zone.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override;
};

// A clock that stands still until moved; for tests and reproducible runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc),
                         TimeSpan localOffset = TimeSpan())
        : utcNow_(utcNow.WithKind(DateTimeKind::Utc)), localOffset_(localOffset) {}
    DateTime UtcNow() const override { return utcNow_; }
    TimeSpan LocalOffset() const override { return localOffset_; }
    void SetUtcNow(DateTime value) { utcNow_ = value.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { utcNow_ = utcNow_ + span; }
    void SetLocalOffset(TimeSpan offset) { localOffset_ = offset; }

private:
    DateTime utcNow_;
    TimeSpan localOffset_;
};

// The global clock: the system clock unless one has been set. SetClock(nullptr) restores it.
Clock& GetClock();
void SetClock(std::shared_ptr<Clock> clock);

}  // namespace engine
