#pragma once
// Durations as clock texts, dates as round-trip texts, and the date of a web server's clock.
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "engine/routine/Task.h"
#include "engine/time/DateTime.h"

namespace lawn::DateTimeExtensions {

// Any server that answers with a standard date header will do.
inline constexpr std::string_view NetworkDateTimeUrl = "http://example.com/";
inline constexpr std::chrono::milliseconds NetworkDateTimeTimeout{10000};

// "mm:ss" below an hour, else "hh:mm:ss" with the hours unwrapped ("25:01:01"). Parts are
// floored in single precision and keep the sign of the time.
std::string SecondsToTimeString(float timeInSeconds);
// The same from whole seconds with truncating division: two parts from -3599 to 3599.
std::string SecondsToTimeString(int timeInSeconds);
float FromMinutesToSeconds(float minutes);

// "yyyy-MM-ddTHH:mm:ss.fffffff" with "Z" for UTC dates and the clock's offset ("+02:00") for
// local ones.
std::string InvariantStringFromDateTime(engine::DateTime dateTime);
// Reads that form back: "Z" gives a UTC date, an offset a local date (converted to the clock's
// offset), no suffix an unspecified one. An empty text gives the zero date; any other form
// throws engine::FormatError.
engine::DateTime DateTimeFromInvariantString(std::string_view dateTime);

// The server's date in local time; the device's local time when the request fails
// (WebError). A missing or malformed date header throws (ArgumentError, FormatError).
engine::DateTime GetNetworkDateTime(std::string_view url = NetworkDateTimeUrl);
// False and the zero date when the request fails; other errors throw as above.
bool TryToGetNetworkDateTime(engine::DateTime& datetime, std::string_view url = NetworkDateTimeUrl);

// The same without blocking the frame: the request runs on a worker thread and the task
// completes in a later frame of the running engine. Other errors fault the task.
engine::Task<engine::DateTime> GetNetworkDateTimeAsync(std::string url = std::string(NetworkDateTimeUrl));
engine::Task<std::pair<bool, engine::DateTime>> TryToGetNetworkDateTimeAsync(
    std::string url = std::string(NetworkDateTimeUrl));

// The header value "ddd, dd MMM yyyy HH:mm:ss 'GMT'" as a UTC date; FormatError otherwise.
engine::DateTime ParseHttpDate(std::string_view text);

}  // namespace lawn::DateTimeExtensions
