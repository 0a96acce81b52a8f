/*
 * Makes a plain HTTP/1.0 GET over a connection from the proxy client and reports how it ended.
 * HttpGetBlocking sends the request, reads head lines through ReadHeadLine, takes the status and
 * Content-Length from them, then hands body blocks to the caller's sink until the announced length
 * arrives or the peer closes. Every read goes through ReceiveSome, which waits in short slices so
 * that a quit or a cancel is seen within kStopCheck.
 */
#include "upgrade/http_get.h"

#include <sys/socket.h>

#include "base/runtime.h"
#include "base/text.h"
#include "link/proxy_client.h"

namespace tandril::upgrade {

namespace {

// ReadHeadLine keeps at most kLineBuffer - 1 = 2047 characters of a line.
constexpr std::size_t kLineBuffer = 2048;
constexpr std::size_t kBlock = 2048;

// How often a wait looks at the client's quit and the dialog's cancel.
constexpr std::chrono::milliseconds kStopCheck{200};

enum class ReadResult { Data, Closed, Stalled, Stopped, TooLong };

bool StopAsked(const Runtime& rt) {
    return rt.state.quitting || rt.state.connectCancelled;
}

// The deadline is fixed on entry, so the time-out spans all slices: 30 s with 200 ms slices is up
// to 150 waits, each after a stop check. A failed wait, a close and a recv error all read as
// Closed; `got` is set only on Data.
ReadResult ReceiveSome(const Runtime& rt, int fd, char* buffer, std::size_t size, std::chrono::milliseconds timeout, std::size_t& got) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (StopAsked(rt)) return ReadResult::Stopped;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return ReadResult::Stalled;
        const platform::WaitResult ready = platform::WaitReadable(fd, std::min(left, kStopCheck));
        if (ready == platform::WaitResult::TimedOut) continue;
        if (ready == platform::WaitResult::Failed) return ReadResult::Closed;
        break;
    }
    ssize_t n = ::recv(fd, buffer, size, 0);
    if (n <= 0) return ReadResult::Closed;
    got = static_cast<std::size_t>(n);
    return ReadResult::Data;
}

// One line of the head, read a byte at a time so that nothing of the body is taken with it; cut
// at its first carriage return and its first line feed, and to the line buffer. `headBytes`
// counts the whole head's bytes against its bound.
ReadResult ReadHeadLine(const Runtime& rt, int fd, std::chrono::milliseconds timeout, std::string& line, std::size_t& headBytes) {
    line.clear();
    bool cut = false;
    for (;;) {
        // Counted before the read, so line feeds and carriage returns count too, and the byte past
        // kMaxHeadBytes is never read.
        if (++headBytes > kMaxHeadBytes) return ReadResult::TooLong;
        char c = 0;
        std::size_t got = 0;
        ReadResult r = ReceiveSome(rt, fd, &c, 1, timeout, got);
        if (r != ReadResult::Data) return r;
        if (c == '\n') return ReadResult::Data;
        if (c == '\r') cut = true;
        if (!cut && line.size() < kLineBuffer - 1) line.push_back(c);
    }
}

}  // namespace

// Matched case-sensitively. A value that is not decimal gives -1 rather than no value, and no byte
// count ever equals -1.
std::optional<std::int64_t> ContentLengthOf(std::string_view headLine) {
    if (headLine.substr(0, 15) != "Content-Length:") return std::nullopt;
    // "Content-Length:" and the number may stand without a blank between them.
    std::string_view rest = headLine.substr(15);
    auto field = GetField(rest, 1, 64);
    if (!field || !IsDecimal(*field)) return -1;
    return DecimalValue(*field);
}

int StatusCodeOf(std::string_view firstLine) {
    if (!firstLine.starts_with("HTTP/")) return 0;
    auto code = GetField(firstLine, 2, 8);
    // Only three digits count: "HTTP/1.0 200 OK" gives 200, "HTTP/1.0 20 OK" gives 0.
    if (!code || code->size() != 3 || !IsDecimal(*code)) return 0;
    return static_cast<int>(DecimalValue(*code));
}

HttpResult HttpGetBlocking(Runtime& rt, const HttpRequest& request, const BodySink& sink, const BodyProgress& progress) {
    HttpResult result;
    link::ProxyOutcome connection = link::ConnectThroughProxy(rt, request.to, false);
    // The outcome keeps its default, ConnectFailed.
    if (connection.status != 1) return result;
    const int fd = connection.socket.fd();
    if (!platform::SendAllBlocking(fd, "GET " + request.path + " HTTP/1.0\n") ||
        !platform::SendAllBlocking(fd, "Host: " + request.host + "\n\n")) {
        result.outcome = HttpResult::Outcome::HeadFailed;
        return result;
    }
    std::string line;
    std::size_t headBytes = 0;
    for (std::size_t lines = 0;; ++lines) {
        // After kMaxHeadLines lines, the first included, no further line is read and the head
        // fails.
        ReadResult r = lines < kMaxHeadLines ? ReadHeadLine(rt, fd, request.readTimeout, line, headBytes) : ReadResult::TooLong;
        if (r != ReadResult::Data) {
            result.outcome = r == ReadResult::Stalled   ? HttpResult::Outcome::Stalled
                             : r == ReadResult::Stopped ? HttpResult::Outcome::Stopped
                                                        : HttpResult::Outcome::HeadFailed;
            return result;
        }
        if (line.empty()) break;
        const bool first = lines == 0;
        if (first) {
            result.statusLine = line;
            result.status = StatusCodeOf(line);
        }
        // Every line is checked, the first too, and of several Content-Length lines the last wins.
        if (auto length = ContentLengthOf(line)) result.expectedLength = length;
    }
    result.headComplete = true;
    char block[kBlock];
    for (;;) {
        // With a known length the body ends there without waiting for a close.
        if (result.expectedLength && static_cast<std::int64_t>(result.received) == *result.expectedLength) break;
        std::size_t got = 0;
        ReadResult r = ReceiveSome(rt, fd, block, sizeof block, request.readTimeout, got);
        // A close ends the body as Complete even when it is short of the announced length.
        if (r == ReadResult::Closed) break;
        if (r != ReadResult::Data) {
            result.outcome = r == ReadResult::Stopped ? HttpResult::Outcome::Stopped : HttpResult::Outcome::Stalled;
            return result;
        }
        // The block that would pass maxBody never reaches the sink.
        if (result.received + got > request.maxBody) {
            result.outcome = HttpResult::Outcome::TooLarge;
            return result;
        }
        if (!sink(std::string_view(block, got))) {
            result.outcome = HttpResult::Outcome::SinkFailed;
            return result;
        }
        result.received += got;
        if (progress) progress(result.received, result.expectedLength);
    }
    result.outcome = HttpResult::Outcome::Complete;
    return result;
}

}  // namespace tandril::upgrade
