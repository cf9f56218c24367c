/*
 * These tests drive the engine's game time, calendar arithmetic and replaceable clock with fixed
 * inputs and compare against values worked out by hand. Time is fed frame lengths directly, so no
 * test waits for real seconds to pass. Dates are checked both ways, from fields to ticks and from
 * ticks back to fields, and range errors are told apart by the parameter name they carry. The
 * clock test changes state shared by the whole process, so it has to put the default clock back
 * before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

TEST(TimeTest, ScaledUnscaledAndRealTimeAdvanceByTheirOwnRules) {
    Time time;
    time.SetMaximumDeltaTime(0.5f);
    time.BeginFrame(0.25);
    // A new scale counts from the next frame on. Game time therefore grows by 0.25 at scale 1, by
    // 0.5 at scale 2 and by 0 at scale 0, which makes 0.75. Unscaled time adds 0.25, 0.25 and the
    // capped 0.5, and real time adds the full 1.0 instead.
    time.SetTimeScale(2.0f);
    time.BeginFrame(0.25);
    time.SetTimeScale(0.0f);
    time.BeginFrame(1.0);  // a long hitch: capped for game time, counted in full for real time
    EXPECT_EQ(time.frameCount(), 3);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.5f);
    EXPECT_DOUBLE_EQ(time.timeAsDouble(), 0.75);
    EXPECT_DOUBLE_EQ(time.unscaledTimeAsDouble(), 1.0);
    EXPECT_DOUBLE_EQ(time.realtimeSinceStartupAsDouble(), 1.5);
    EXPECT_THROW(time.SetTimeScale(-1.0f), ArgumentOutOfRangeError);
    // NaN compares false with every number, so a plain "less than zero" test would let it through.
    EXPECT_THROW(time.SetTimeScale(std::numeric_limits<float>::quiet_NaN()), ArgumentOutOfRangeError);
    EXPECT_THROW(time.SetMaximumDeltaTime(0.0f), ArgumentOutOfRangeError);
}

TEST(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
        std::int64_t ticks;
        int dayOfWeek;
    };
    // Day of the week counts from Sunday as 0, so Monday 1 January of year 1 gives 1 and Thursday
    // 1 January 1970 gives 4.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, 0, 1},
        {1970, 1, 1, 0, 0, 0, 0, 621355968000000000LL, 4},
        {2000, 2, 29, 12, 30, 15, 250, 630874242152500000LL, 2},
        {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000LL, 5},
    };
    for (const auto& c : cases) {
        DateTime date(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.y;
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.mo);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.Hour(), c.h);
        EXPECT_EQ(back.Minute(), c.mi);
        EXPECT_EQ(back.Second(), c.s);
        EXPECT_EQ(back.Millisecond(), c.ms);
        EXPECT_EQ(back.DayOfWeek(), c.dayOfWeek) << c.y;
    }
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime().Ticks(), 0);
}

TEST(DateTimeTest, InvalidFieldsAndOverflowsAreRangeErrorsNamingTheField) {
    // Returns the name of the parameter the error blames. The fallback text turns a missing throw
    // into a readable mismatch, and an exception of another type leaves the lambda and fails the
    // test.
    auto paramOf = [](auto make) {
        try {
            make();
        } catch (const ArgumentOutOfRangeError& e) {
            return e.ParamName;
        }
        return std::string("no error");
    };
    EXPECT_EQ(paramOf([] { DateTime(2023, 2, 29); }), "day");
    EXPECT_EQ(paramOf([] { DateTime(0, 1, 1); }), "year");
    EXPECT_EQ(paramOf([] { DateTime(2023, 13, 1); }), "month");
    EXPECT_EQ(paramOf([] { DateTime(2023, 1, 1, 24); }), "hour");
    EXPECT_EQ(paramOf([] { DateTime(-1); }), "ticks");
    // Arithmetic that leaves the range blames "value", while building a date from a bad tick count
    // blames "ticks".
    EXPECT_EQ(paramOf([] { DateTime::MaxValue().AddTicks(1); }), "value");
    EXPECT_EQ(paramOf([] { DateTime().AddSeconds(-1.0); }), "value");
    EXPECT_EQ(paramOf([] { TimeSpan::FromSeconds(std::nan("")); }), "seconds");
    EXPECT_EQ(paramOf([] { TimeSpan::FromDays(1e300); }), "days");
}

TEST(DateTimeTest, ArithmeticAndText) {
    DateTime start(2024, 3, 10, 23, 59, 50, 0, DateTimeKind::Utc);
    // Ten seconds reach midnight and the other 5.5 fall on the next day, so the day, the kind and
    // the fraction are all checked by one addition.
    DateTime later = start.AddSeconds(15.5);
    EXPECT_EQ(later.Day(), 11);
    EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
    EXPECT_DOUBLE_EQ((later - start).TotalSeconds(), 15.5);
    EXPECT_TRUE(start < later);
    EXPECT_EQ(later.ToIsoString(), "2024-03-11T00:00:05.5000000Z");
    EXPECT_DOUBLE_EQ(DateTime::FromUnixSeconds(86400.0).ToUnixSeconds(), 86400.0);
    TimeSpan span = TimeSpan::FromHours(26.5);
    // 26.5 hours split into 1 day, 2 hours and 30 minutes; the parts are remainders, not totals.
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 30);
}

TEST(ClockTest, TheGlobalClockCanBeReplacedAndRestored) {
    auto clock = std::make_shared<ManualClock>(DateTime(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc),
                                               TimeSpan::FromHours(2));
    SetClock(clock);
    EXPECT_EQ(GetClock().UtcNow(), DateTime(2024, 5, 1, 8, 0, 0));
    DateTime local = GetClock().Now();
    // 08:00 UTC plus the clock's offset of two hours.
    EXPECT_EQ(local.Hour(), 10);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // The test moves its own pointer and reads through the global one, which shows that both reach
    // the same clock.
    clock->Advance(TimeSpan::FromSeconds(4));
    EXPECT_EQ(GetClock().UtcNow().Second(), 4);
    // Null brings the real clock back. Without this, later tests in the process would still see
    // May 2024.
    SetClock(nullptr);
    EXPECT_GT(GetClock().UtcNow().Year(), 2020);
}

}  // namespace
}  // namespace engine
