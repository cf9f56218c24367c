/*
 * Checks the formatting of time spans, the round trip of dates through text, the strict parsing of
 * HTTP dates and the fetching of a server's date, in blocking and task form. The tests that depend
 * on local time install a manual clock with a fixed +03:00 offset, so their expected results do
 * not vary with the machine. The network tests talk to a one-connection server on the loopback
 * interface, or to a port that refuses them. Network failures must end in the local clock's time
 * or a false result, while a bad Date header must surface as an error.
 */
#include "game/core/utils/DateTimeExtensions.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/scene/Engine.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Clock.h"

namespace lawn {
namespace {

using namespace DateTimeExtensions;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(DateTimeExtensionsTest, SecondsToTimeStringFromSingles) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00:00"},
        {59.9f, "00:59"},
        {61.0f, "01:01"},
        {3599.9f, "59:59"},
        {3600.0f, "01:00:00"},
        {90061.0f, "25:01:01"},     // hours are not wrapped at a day
        {360000.0f, "100:00:00"},   // nor limited to two digits
        {-30.0f, "-01:-01:-30"},    // every part floors and keeps the sign of the time
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(SecondsToTimeString(seconds), text) << seconds;
}

// Whole seconds truncate toward zero, unlike the float form, where -30 already has an hour of -1.
// Here -61 splits into minute -1 and second -1, and its zero hour is left out.
TEST(DateTimeExtensionsTest, SecondsToTimeStringFromWholeSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},       {3599, "59:59"},    {3600, "01:00:00"}, {90061, "25:01:01"},
        {-3599, "-59:-59"}, {-3600, "-01:00:00"}, {-61, "-01:-01"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(SecondsToTimeString(seconds), text) << seconds;
}

TEST(DateTimeExtensionsTest, FromMinutesToSeconds) {
    EXPECT_FLOAT_EQ(FromMinutesToSeconds(1.5f), 90.0f);
    EXPECT_FLOAT_EQ(FromMinutesToSeconds(-2.0f), -120.0f);
}

// The clock is global, so SetUp installs a fresh one for each test and TearDown takes it out
// again. It stands at 12:00 UTC, which is 15:00 local time.
class ClockFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::SetClock(clock); }
    void TearDown() override { engine::SetClock(nullptr); }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(
        DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc), TimeSpan(3 * TimeSpan::TicksPerHour));
};

using InvariantStringTest = ClockFixture;

TEST_F(InvariantStringTest, RoundTripsEveryKind) {
    // A tick is 100 ns, so 9 ms plus 1234 ticks need all seven fraction digits: 0.0091234 s.
    DateTime utc = DateTime(2024, 3, 5, 6, 7, 8, 9, DateTimeKind::Utc).AddTicks(1234);
    DateTime unspecified(2001, 12, 31, 23, 59, 59, 0, DateTimeKind::Unspecified);
    DateTime local(2024, 3, 5, 6, 7, 8, 0, DateTimeKind::Local);
    EXPECT_EQ(InvariantStringFromDateTime(utc), "2024-03-05T06:07:08.0091234Z");
    EXPECT_EQ(InvariantStringFromDateTime(unspecified), "2001-12-31T23:59:59.0000000");
    EXPECT_EQ(InvariantStringFromDateTime(local), "2024-03-05T06:07:08.0000000+03:00");
    for (DateTime date : {utc, unspecified, local}) {
        DateTime back = DateTimeFromInvariantString(InvariantStringFromDateTime(date));
        EXPECT_EQ(back.Ticks(), date.Ticks());
        EXPECT_EQ(back.Kind(), date.Kind());
    }
}

TEST_F(InvariantStringTest, AnOffsetIsConvertedToLocalTime) {
    // 06:07 at -05:30 is 11:37 UTC, 14:37 at the clock's +03:00.
    DateTime date = DateTimeFromInvariantString("2024-03-05T06:07:08.0000000-05:30");
    // Equality ignores the kind: a date built without one matches a local date here and a UTC date
    // in the HTTP test. That is why the kind is checked separately.
    EXPECT_EQ(date, DateTime(2024, 3, 5, 14, 37, 8));
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
}

TEST_F(InvariantStringTest, EmptyGivesTheZeroDateAndOtherFormsThrow) {
    EXPECT_EQ(DateTimeFromInvariantString("").Ticks(), 0);
    // Each text breaks one part of the form: no time, no fraction, month 13, 29 February outside a
    // leap year, hour 24, an unknown suffix, an offset without its colon, a space for the T, and
    // no date at all.
    for (const char* text : {"2024-03-05", "2024-03-05T06:07:08Z", "2024-13-05T06:07:08.0000000",
                             "2023-02-29T06:07:08.0000000", "2024-03-05T24:00:00.0000000",
                             "2024-03-05T06:07:08.0000000X", "2024-03-05T06:07:08.0000000+0300",
                             "2024-03-05 06:07:08.0000000", "hello"})
        EXPECT_THROW(DateTimeFromInvariantString(text), engine::FormatError) << text;
}

TEST(HttpDateTest, ParsesTheHeaderFormExactly) {
    DateTime date = ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(date, DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
    // Rejected in turn: a weekday that does not fit the date, a one-digit day, a zone other than
    // GMT, the older dashed form, 31 November, a trailing space and an empty text.
    for (const char* text : {"Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 6 Nov 1994 08:49:37 GMT",
                             "Sun, 06 Nov 1994 08:49:37 UTC", "Sunday, 06-Nov-94 08:49:37 GMT",
                             "Thu, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:37 GMT ", ""})
        EXPECT_THROW(ParseHttpDate(text), engine::FormatError) << text;
}

// Serves one connection on the loopback interface with a canned response, then closes it. The
// thread gives up after a few seconds, so a test never hangs on it.
class OneShotServer {
public:
    explicit OneShotServer(std::string response) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system choose a free port, which getsockname reads back below.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The socket already listens here, so a client may connect as soon as the constructor
        // returns. The response moves into the lambda because the parameter is gone by the time
        // the thread uses it.
        thread_ = std::thread([this, response = std::move(response)] { Serve(response); });
    }
    ~OneShotServer() {
        // The thread still uses listener_, so it must end before the socket is closed. TakeRequest
        // may have joined it already, hence the check.
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int Port() const { return port_; }
    // What the client sent; waits for the server to finish.
    std::string TakeRequest() {
        // The join also makes request_ fit to read, since the server thread writes it without a
        // lock.
        if (thread_.joinable()) thread_.join();
        return request_;
    }

private:
    void Serve(const std::string& response) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 5000) <= 0) return;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        char buffer[1024];
        // Reading goes on to the blank line that ends the headers, since one recv may bring only
        // part of them. Closing a socket with unread input can reset the connection and lose the
        // response.
        while (request_.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 5000) <= 0) break;
            ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request_.append(buffer, static_cast<std::size_t>(got));
        }
        // MSG_NOSIGNAL turns a write to a client that has gone into an error return, where SIGPIPE
        // would end the test program.
        if (!response.empty()) ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::string request_;
    std::thread thread_;
};

// A port with nothing listening on it.
std::string ClosedPortUrl() {
    // Binding finds a free port; the socket never listens and is closed, so a connection to it is
    // refused.
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
}

// The lower-case name and the spaces around the value are deliberate: ParseHttpDate rejects a
// trailing space, so the fetch has to trim the value first.
constexpr const char* kOkResponse = "HTTP/1.1 200 OK\r\ndate:   Sun, 06 Nov 1994 08:49:37 GMT \r\nContent-Length: 0\r\n\r\n";

class NetworkDateTimeTest : public ClockFixture {
protected:
    // 08:49:37 UTC at the clock's +03:00.
    const DateTime serverLocal = DateTime(1994, 11, 6, 11, 49, 37);
};

TEST_F(NetworkDateTimeTest, ReadsTheServersDateAsLocalTime) {
    OneShotServer server(kOkResponse);
    DateTime date = GetNetworkDateTime(server.Url("/time"));
    EXPECT_EQ(date, serverLocal);
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
    EXPECT_THAT(server.TakeRequest(), ::testing::StartsWith("GET /time HTTP/1.1\r\nHost: 127.0.0.1:" +
                                                             std::to_string(server.Port()) + "\r\n"));

    // A server answers one connection only, so each request needs a new one.
    OneShotServer again(kOkResponse);
    DateTime tried;
    EXPECT_TRUE(TryToGetNetworkDateTime(tried, again.Url()));
    EXPECT_EQ(tried, serverLocal);
}

TEST_F(NetworkDateTimeTest, WebErrorsFallBackToTheLocalClock) {
    const std::string responses[] = {
        "HTTP/1.1 503 Service Unavailable\r\nDate: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\n",
        "hello\r\n\r\n",
        "HTTP/1.1 200 OK\r\nDate: Sun, 06 Nov",  // closed before the headers end
        "",                                     // closed without a word
    };
    for (const std::string& response : responses) {
        OneShotServer server(response);
        DateTime date = GetNetworkDateTime(server.Url());
        EXPECT_EQ(date, engine::GetClock().Now()) << response;
        EXPECT_EQ(date.Kind(), DateTimeKind::Local);
        OneShotServer again(response);
        // Starting from 5 ticks shows that a failed call resets the output to zero and does not
        // merely leave it alone.
        DateTime tried(5);
        EXPECT_FALSE(TryToGetNetworkDateTime(tried, again.Url())) << response;
        EXPECT_EQ(tried.Ticks(), 0);
    }
    EXPECT_EQ(GetNetworkDateTime(ClosedPortUrl()), engine::GetClock().Now());
}

// These are not treated as network failures: even the Try form throws, and no fallback to the
// local clock takes place.
TEST_F(NetworkDateTimeTest, ABadOrMissingHeaderPropagates) {
    {
        OneShotServer server("HTTP/1.1 200 OK\r\nServer: test\r\n\r\n");
        EXPECT_THROW(GetNetworkDateTime(server.Url()), engine::ArgumentError);
    }
    {
        OneShotServer server("HTTP/1.1 200 OK\r\nDate: yesterday\r\n\r\n");
        DateTime tried;
        EXPECT_THROW(TryToGetNetworkDateTime(tried, server.Url()), engine::FormatError);
    }
    EXPECT_THROW(GetNetworkDateTime("https://127.0.0.1/"), engine::ArgumentError);
}

// Runs frames until the task completes (or a few seconds pass).
template <class T>
void RunUntilDone(engine::Engine& engine, const engine::Task<T>& task) {
    // The deadline only ends the loop and reports nothing, so callers must assert the task's state
    // afterwards.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        engine.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(NetworkDateTimeTest, AsyncFormsCompleteInALaterFrame) {
    engine::Engine engine;
    OneShotServer server(kOkResponse);
    engine::Task<DateTime> date = GetNetworkDateTimeAsync(server.Url());
    // The task is still open right after the call, and frames have to run before it completes.
    EXPECT_FALSE(date.IsCompleted());
    RunUntilDone(engine, date);
    ASSERT_TRUE(date.IsCompletedSuccessfully());
    EXPECT_EQ(date.Result(), serverLocal);

    engine::Task<std::pair<bool, DateTime>> failed = TryToGetNetworkDateTimeAsync(ClosedPortUrl());
    RunUntilDone(engine, failed);
    // A refused connection is still a successful task; the failure is in the false flag of its
    // result. Only the missing header below faults the task, and its error comes out of Result.
    ASSERT_TRUE(failed.IsCompletedSuccessfully());
    EXPECT_FALSE(failed.Result().first);
    EXPECT_EQ(failed.Result().second.Ticks(), 0);

    engine::Task<DateTime> fallback = GetNetworkDateTimeAsync(ClosedPortUrl());
    RunUntilDone(engine, fallback);
    ASSERT_TRUE(fallback.IsCompletedSuccessfully());
    EXPECT_EQ(fallback.Result(), engine::GetClock().Now());

    OneShotServer headerless("HTTP/1.1 204 No Content\r\n\r\n");
    engine::Task<std::pair<bool, DateTime>> faulted = TryToGetNetworkDateTimeAsync(headerless.Url());
    RunUntilDone(engine, faulted);
    ASSERT_TRUE(faulted.IsFaulted());
    EXPECT_THROW(faulted.Result(), engine::ArgumentError);
}

}  // namespace
}  // namespace lawn
