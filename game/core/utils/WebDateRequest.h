#pragma once
// One plain-HTTP GET that only wants the server's "date" header: enough to read the time from a
// web server without a full HTTP client.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Errors.h"

namespace lawn {

// The request got no usable answer: no connection, a timeout, a broken or an error response.
struct WebError : engine::EngineError {
    using EngineError::EngineError;
};

// GETs an "http://host[:port][/path]" URL and returns the trimmed value of its "date" header,
// or nothing when the response has none. Redirects are not followed: their response carries the
// header too. Throws WebError for network failures and statuses of 400 and above, ArgumentError
// for a URL that is not plain http. The connection is closed in every case.
std::optional<std::string> RequestDateHeader(std::string_view url, std::chrono::milliseconds timeout);

}  // namespace lawn
