/*
 * Converts durations and dates to and from fixed texts and takes the current date from a web
 * server's response header. On the network path the header is parsed as UTC and then shifted to
 * local time by the clock's offset. The blocking functions make the request on the calling thread;
 * the async ones give it to a detached worker that fills a shared PendingRequest, whose flag the
 * waiting task polls. A WebError becomes a fallback result, while other errors reach the caller.
 * Both parsers report bad text through NotADate.
 */
#include "game/core/utils/DateTimeExtensions.h"

#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/routine/Routine.h"
#include "engine/text/Ascii.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "game/core/utils/WebDateRequest.h"

namespace lawn::DateTimeExtensions {

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// The index is compared with DateTime::DayOfWeek() in ParseHttpDate, so Sunday has to stay at 0.
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string ClockText(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
    if (hours != 0) return engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
    return engine::Format("{0:00}:{1:00}", minutes, seconds);
}

[[noreturn]] void NotADate(std::string_view text) {
    throw engine::FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

// Reads `count` digits at `pos`; FormatError when any is missing.
int Digits(std::string_view text, std::size_t pos, std::size_t count, std::string_view whole) {
    // The length is checked before a character is read. `whole` serves the error message alone, as
    // `text` may be just the offset suffix.
    if (pos + count > text.size()) NotADate(whole);
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (!engine::IsAsciiDigit(text[i])) NotADate(whole);
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void Expect(std::string_view text, std::size_t pos, char c, std::string_view whole) {
    if (pos >= text.size() || text[pos] != c) NotADate(whole);
}

// Builds the date, turning a field out of range into the parse error.
DateTime MakeDate(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind, std::string_view whole) {
    // The order matters: || stops at the first hit, so DaysInMonth sees only a valid year and
    // month. Hours, minutes and seconds need no lower bound because Digits cannot return a
    // negative number.
    if (mo < 1 || mo > 12 || d < 1 || y < 1 || d > DateTime::DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        NotADate(whole);
    return DateTime(y, mo, d, h, mi, s, 0, kind);
}

DateTime ToLocal(DateTime utc) {
    // LocalOffset takes no date, so one offset applies whichever date is converted.
    return (utc.WithKind(DateTimeKind::Utc) + engine::GetClock().LocalOffset()).WithKind(DateTimeKind::Local);
}

std::string OffsetText(TimeSpan offset) {
    std::int64_t minutes = offset.ticks / TimeSpan::TicksPerMinute;
    char sign = minutes < 0 ? '-' : '+';
    // The sign is split off before dividing, or both parts would carry it: -330 minutes becomes
    // "-05:30".
    if (minutes < 0) minutes = -minutes;
    return engine::Format("{0}{1:00}:{2:00}", sign, minutes / 60, minutes % 60);
}

int IndexOfName(std::string_view name, const auto& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (engine::AsciiEqualsIgnoreCase(name, names[i])) return static_cast<int>(i);
    return -1;
}

DateTime DateFromHeader(const std::optional<std::string>& header) {
    if (!header) throw engine::ArgumentError("The response carries no date header.");
    return ToLocal(ParseHttpDate(*header));
}

// A request on a worker thread; the frame loop polls `done`.
struct PendingRequest {
    // Stored last with release order and loaded with acquire, so header and error are complete
    // once this reads true. Neither may be touched before that.
    std::atomic<bool> done{false};
    std::optional<std::string> header;
    std::exception_ptr error;
};

std::shared_ptr<PendingRequest> StartRequest(std::string url) {
    auto pending = std::make_shared<PendingRequest>();
    // The thread holds its own shared_ptr, so the result stays alive even if the waiting task is
    // destroyed first.
    std::thread([pending, url = std::move(url)] {
        try {
            pending->header = RequestDateHeader(url, NetworkDateTimeTimeout);
        } catch (...) {
            // An exception leaving a thread's function would end the process, so every kind is
            // carried over to the waiting task instead.
            pending->error = std::current_exception();
        }
        pending->done.store(true, std::memory_order_release);
    }).detach();
    return pending;
}

engine::WaitUntil Finished(const std::shared_ptr<PendingRequest>& pending) {
    return engine::WaitUntil{[pending] { return pending->done.load(std::memory_order_acquire); }};
}

}  // namespace

std::string SecondsToTimeString(float timeInSeconds) {
    // 3661.9 gives 1 hour, then 61.9 / 60 floored to 1 minute, then 1.9 floored to 1 second:
    // "01:01:01".
    std::int32_t hours = engine::Mathf::FloorToInt(timeInSeconds / 3600.0f);
    std::int32_t minutes = engine::Mathf::FloorToInt(std::fmod(timeInSeconds, 3600.0f) / 60.0f);
    std::int32_t seconds = engine::Mathf::FloorToInt(std::fmod(timeInSeconds, 60.0f));
    return ClockText(hours, minutes, seconds);
}

std::string SecondsToTimeString(int timeInSeconds) {
    return ClockText(timeInSeconds / 3600, timeInSeconds % 3600 / 60, timeInSeconds % 60);
}

float FromMinutesToSeconds(float minutes) { return minutes * 60.0f; }

std::string InvariantStringFromDateTime(DateTime dateTime) {
    std::string text = dateTime.ToIsoString();
    if (dateTime.Kind() == DateTimeKind::Local) text += OffsetText(engine::GetClock().LocalOffset());
    return text;
}

DateTime DateTimeFromInvariantString(std::string_view text) {
    if (text.empty()) return DateTime();
    // yyyy-MM-ddTHH:mm:ss.fffffff
    constexpr std::size_t kBody = 27;
    int y = Digits(text, 0, 4, text);
    Expect(text, 4, '-', text);
    int mo = Digits(text, 5, 2, text);
    Expect(text, 7, '-', text);
    int d = Digits(text, 8, 2, text);
    Expect(text, 10, 'T', text);
    int h = Digits(text, 11, 2, text);
    Expect(text, 13, ':', text);
    int mi = Digits(text, 14, 2, text);
    Expect(text, 16, ':', text);
    int s = Digits(text, 17, 2, text);
    Expect(text, 19, '.', text);
    // Seven fraction digits count ten-millionths of a second, which is one tick each, so the
    // number goes into AddTicks unscaled.
    int fraction = Digits(text, 20, 7, text);
    // The digits read up to here prove the text has at least 27 characters, so substr cannot
    // throw.
    std::string_view suffix = text.substr(kBody);
    // A text with an offset is also labelled UTC for now; ToLocal sets the final kind.
    DateTimeKind kind = suffix.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc;
    DateTime date = MakeDate(y, mo, d, h, mi, s, kind, text).AddTicks(fraction);
    if (suffix.empty() || suffix == "Z") return date;
    // ±hh:mm: the written time minus its offset is UTC.
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-')) NotADate(text);
    int offsetHours = Digits(suffix, 1, 2, text);
    Expect(suffix, 3, ':', text);
    int offsetMinutes = Digits(suffix, 4, 2, text);
    if (offsetHours > 14 || offsetMinutes > 59) NotADate(text);
    TimeSpan offset((offsetHours * 60LL + offsetMinutes) * TimeSpan::TicksPerMinute);
    // With "-05:30" the offset is -330 minutes, so subtracting it below adds five and a half hours
    // to reach UTC.
    if (suffix[0] == '-') offset = -offset;
    // A date at the very edge of the supported range can leave it when shifted; callers then see
    // the same parse error as for any bad text.
    try {
        return ToLocal(date - offset);
    } catch (const engine::ArgumentOutOfRangeError&) {
        NotADate(text);
    }
}

DateTime ParseHttpDate(std::string_view text) {
    // ddd, dd MMM yyyy HH:mm:ss 'GMT'
    if (text.size() != 29) NotADate(text);
    int dayOfWeek = IndexOfName(text.substr(0, 3), kDayNames);
    Expect(text, 3, ',', text);
    Expect(text, 4, ' ', text);
    int d = Digits(text, 5, 2, text);
    Expect(text, 7, ' ', text);
    // An unknown name gives -1 + 1 = 0, a month that MakeDate rejects.
    int mo = IndexOfName(text.substr(8, 3), kMonthNames) + 1;
    Expect(text, 11, ' ', text);
    int y = Digits(text, 12, 4, text);
    Expect(text, 16, ' ', text);
    int h = Digits(text, 17, 2, text);
    Expect(text, 19, ':', text);
    int mi = Digits(text, 20, 2, text);
    Expect(text, 22, ':', text);
    int s = Digits(text, 23, 2, text);
    if (dayOfWeek < 0 || text.substr(25) != " GMT") NotADate(text);
    DateTime date = MakeDate(y, mo, d, h, mi, s, DateTimeKind::Utc, text);
    // The weekday is redundant, so a name that contradicts the date marks the whole text as
    // malformed.
    if (date.DayOfWeek() != dayOfWeek) NotADate(text);
    return date;
}

DateTime GetNetworkDateTime(std::string_view url) {
    std::optional<std::string> header;
    try {
        header = RequestDateHeader(url, NetworkDateTimeTimeout);
    } catch (const WebError&) {
        return engine::GetClock().Now();
    }
    // Reached only when the request succeeded, so a bad header throws instead of falling back to
    // the device's clock.
    return DateFromHeader(header);
}

bool TryToGetNetworkDateTime(DateTime& datetime, std::string_view url) {
    std::optional<std::string> header;
    try {
        header = RequestDateHeader(url, NetworkDateTimeTimeout);
    } catch (const WebError&) {
        datetime = DateTime();
        return false;
    }
    // If this throws, the caller's datetime keeps its old value, unlike after a failed request.
    datetime = DateFromHeader(header);
    return true;
}

// The url is taken by value because a coroutine outlives the call; a view could dangle before the
// worker reads it.
engine::Task<DateTime> GetNetworkDateTimeAsync(std::string url) {
    std::shared_ptr<PendingRequest> pending = StartRequest(std::move(url));
    co_await Finished(pending);
    if (pending->error) {
        try {
            // Rethrowing sorts the stored error by type: a WebError yields the device's time,
            // anything else escapes and faults the task.
            std::rethrow_exception(pending->error);
        } catch (const WebError&) {
            co_return engine::GetClock().Now();
        }
    }
    co_return DateFromHeader(pending->header);
}

engine::Task<std::pair<bool, DateTime>> TryToGetNetworkDateTimeAsync(std::string url) {
    std::shared_ptr<PendingRequest> pending = StartRequest(std::move(url));
    co_await Finished(pending);
    if (pending->error) {
        try {
            std::rethrow_exception(pending->error);
        } catch (const WebError&) {
            co_return std::pair<bool, DateTime>(false, DateTime());
        }
    }
    co_return std::pair<bool, DateTime>(true, DateFromHeader(pending->header));
}

}  // namespace lawn::DateTimeExtensions
