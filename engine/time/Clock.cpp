/*
 * Hands out the installed clock or, when the slot is empty, a built-in system clock whose 100 ns
 * ticks are counted from the Unix epoch.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::shared_ptr<Clock>& Installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}
}  // namespace

DateTime Clock::Now() const { return (UtcNow() + LocalOffset()).WithKind(DateTimeKind::Local); }

DateTime SystemClock::UtcNow() const {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime::UnixEpoch().AddTicks(ticks.count());
}

TimeSpan SystemClock::LocalOffset() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included, so 7200 becomes
    // 72,000,000,000 ticks.
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

// The reference is good only while the installed clock is still owned, so don't hold it across
// SetClock.
Clock& GetClock() {
    static SystemClock system;
    auto& clock = Installed();
    return clock ? *clock : system;
}

void SetClock(std::shared_ptr<Clock> clock) { Installed() = std::move(clock); }

}  // namespace engine
