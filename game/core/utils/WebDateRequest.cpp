/*
 * Opens a TCP connection, sends one hand-written HTTP GET and reads back just enough of the answer
 * to pick out a header value. The URL is split first, then one deadline is fixed, and the socket
 * waits in Connect, SendAll and ReceiveHead are measured against it, so time spent in one step is
 * taken from the next. The socket is non-blocking, and WaitFor is where the code waits on it.
 * ReceiveHead passes the status line and headers to DateHeaderOf, which relies on each line ending
 * in CRLF. Failures travel as exceptions, and the Socket destructor closes the descriptor on the
 * way out.
 */
#include "game/core/utils/WebDateRequest.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>

#include "engine/text/Ascii.h"

namespace lawn {

namespace {

using Clock = std::chrono::steady_clock;

// Headers larger than this are not what a date request expects.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;

struct Url {
    std::string authority;  // as written, for the Host header
    std::string host;
    std::string port = "80";
    std::string path = "/";
};

Url ParseUrl(std::string_view url) {
    constexpr std::string_view scheme = "http://";
    if (url.size() < scheme.size() || !engine::AsciiEqualsIgnoreCase(url.substr(0, scheme.size()), scheme))
        throw engine::ArgumentError("Only http:// addresses can be requested: " + std::string(url));
    std::string_view rest = url.substr(scheme.size());
    std::size_t slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    Url parsed;
    parsed.authority = std::string(authority);
    if (slash != std::string_view::npos) parsed.path = std::string(rest.substr(slash));
    std::size_t colon = authority.rfind(':');
    bool bracketed = !authority.empty() && authority.front() == '[';
    std::size_t close = authority.find(']');
    // A bracketed IPv6 address has colons of its own, so only a colon after the closing bracket
    // starts a port: "[::1]:8080" has port 8080, while "[::1]" keeps 80.
    if (colon != std::string_view::npos && (!bracketed || (close != std::string_view::npos && colon > close))) {
        parsed.port = std::string(authority.substr(colon + 1));
        authority = authority.substr(0, colon);
    }
    // The resolver needs the bare address, so "[::1]" becomes "::1"; parsed.authority was copied
    // earlier and keeps the brackets for the Host header.
    if (bracketed && authority.size() >= 2 && authority.back() == ']') authority = authority.substr(1, authority.size() - 2);
    parsed.host = std::string(authority);
    if (parsed.host.empty() || parsed.port.empty())
        throw engine::ArgumentError("The address names no host: " + std::string(url));
    return parsed;
}

// Sole owner of a descriptor, with -1 meaning that it owns none. Copying is deleted because two
// owners would close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    // After the swap the moved-from object holds the old descriptor and closes it when it is
    // destroyed.
    Socket& operator=(Socket&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

int RemainingMs(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative timeout as "wait forever"; at 0 it still
    // checks once whether the socket is ready.
    return left > 0 ? static_cast<int>(left) : 0;
}

// Waits for the socket to become ready for `events`; WebError on timeout.
void WaitFor(const Socket& socket, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd entry{socket.fd(), events, 0};
        int ready = ::poll(&entry, 1, RemainingMs(deadline));
        if (ready > 0) return;
        if (ready == 0) throw WebError("The operation has timed out.");
        // A signal only interrupts the wait, so the loop polls again with the time that is left,
        // not with the full timeout.
        if (errno != EINTR) throw WebError(std::string("poll failed: ") + std::strerror(errno));
    }
}

// An address that refuses gives an empty result, so Connect can try the next one. Running out of
// time throws instead, since the other addresses share the same deadline.
std::optional<Socket> TryConnect(const addrinfo& address, Clock::time_point deadline) {
    // Non-blocking mode lets connect return at once with EINPROGRESS, which leaves the waiting to
    // WaitFor and its deadline.
    Socket socket(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol));
    if (socket.fd() < 0) return std::nullopt;
    if (::connect(socket.fd(), address.ai_addr, address.ai_addrlen) != 0) {
        if (errno != EINPROGRESS) return std::nullopt;
        WaitFor(socket, POLLOUT, deadline);
        int error = 0;
        socklen_t length = sizeof error;
        // Becoming writable only says that the attempt has ended; SO_ERROR tells whether it
        // succeeded.
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) return std::nullopt;
    }
    return socket;
}

Socket Connect(const Url& url, Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    int status = ::getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found);
    if (status != 0) throw WebError("The remote name could not be resolved: '" + url.host + "' (" + ::gai_strerror(status) + ")");
    std::optional<Socket> connected;
    // TryConnect throws on a timeout, and the address list has to be freed on that path too.
    try {
        for (addrinfo* a = found; a && !connected; a = a->ai_next) connected = TryConnect(*a, deadline);
    } catch (...) {
        ::freeaddrinfo(found);
        throw;
    }
    ::freeaddrinfo(found);
    if (!connected) throw WebError("Unable to connect to the remote server " + url.host + ":" + url.port);
    // Socket cannot be copied, so it is moved out of the optional.
    return std::move(*connected);
}

void SendAll(const Socket& socket, std::string_view data, Clock::time_point deadline) {
    while (!data.empty()) {
        WaitFor(socket, POLLOUT, deadline);
        // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
        // SIGPIPE, which by default ends the process. send may accept only part of the data; the
        // loop goes on with the rest.
        ssize_t sent = ::send(socket.fd(), data.data(), data.size(), MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            throw WebError(std::string("The request could not be sent: ") + std::strerror(errno));
        }
        data.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The status line and headers, up to the blank line that ends them.
std::string ReceiveHead(const Socket& socket, Clock::time_point deadline) {
    std::string received;
    char buffer[4096];
    for (;;) {
        // The whole text is searched again after each read, so a blank line split between two
        // reads is still found.
        std::size_t end = received.find("\r\n\r\n");
        // Keeps the CRLF of the last header, so that DateHeaderOf finds an end for each line. Body
        // bytes that came with the same read are dropped.
        if (end != std::string::npos) return received.substr(0, end + 2);
        // Checked before each read, so the text stays within 65536 + 4096 = 69632 bytes.
        if (received.size() > kMaxHeaderBytes) throw WebError("The server committed a protocol violation.");
        WaitFor(socket, POLLIN, deadline);
        ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
            throw WebError(std::string("The response could not be read: ") + std::strerror(errno));
        }
        if (got == 0) throw WebError("The underlying connection was closed before the response ended.");
        received.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Expects an eight-character version, a space and three digits at positions 9 to 11; "200" is
// built up as 2, 20, 200. The length check comes first because the later tests index into the
// text.
int StatusOf(std::string_view statusLine) {
    // "HTTP/1.1 200 OK"
    if (statusLine.size() < 12 || statusLine.substr(0, 5) != "HTTP/" || statusLine[8] != ' ')
        throw WebError("The server committed a protocol violation.");
    int status = 0;
    for (std::size_t i = 9; i < 12; ++i) {
        if (!engine::IsAsciiDigit(statusLine[i])) throw WebError("The server committed a protocol violation.");
        status = status * 10 + (statusLine[i] - '0');
    }
    return status;
}

std::optional<std::string> DateHeaderOf(std::string_view head) {
    std::size_t lineEnd = head.find("\r\n");
    int status = StatusOf(head.substr(0, lineEnd));
    // Redirects and other statuses below 400 pass, since their headers can carry the date as well.
    if (status >= 400) throw WebError("The remote server returned an error: (" + std::to_string(status) + ").");
    std::optional<std::string> date;
    for (std::size_t start = lineEnd + 2; start < head.size();) {
        std::size_t end = head.find("\r\n", start);
        std::string_view line = head.substr(start, end - start);
        start = end + 2;
        // The first colon ends the name; a time such as 10:20:30 in the value has more of them.
        std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        // The first date header wins, and later ones are ignored.
        if (engine::AsciiEqualsIgnoreCase(Trim(line.substr(0, colon)), "date") && !date)
            date = std::string(Trim(line.substr(colon + 1)));
    }
    return date;
}

}  // namespace

std::optional<std::string> RequestDateHeader(std::string_view url, std::chrono::milliseconds timeout) {
    Url target = ParseUrl(url);
    // Fixed once, as a point in time, so the steps share one budget instead of getting the full
    // timeout each.
    Clock::time_point deadline = Clock::now() + timeout;
    Socket socket = Connect(target, deadline);
    std::string request = "GET " + target.path + " HTTP/1.1\r\nHost: " + target.authority +
                          "\r\nAccept: */*\r\nConnection: close\r\n\r\n";
    SendAll(socket, request, deadline);
    return DateHeaderOf(ReceiveHead(socket, deadline));
}

}  // namespace lawn
