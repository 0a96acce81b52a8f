/*
 * Opens TCP connections directly or through a SOCKS4 or SOCKS5 proxy, as the settings say.
 * ConnectThroughProxy decides for each call: with a proxy version set, and for peers only when
 * proxyTransfers is on, it resolves and connects to the proxy. On that socket it then runs
 * ProxyGreeting and, after it, ProxyConnectRequest. On success the outcome's status is 1 and it
 * holds the socket. Every proxy failure leaves status 0, while a direct connect tells a timeout or
 * refusal (0) from other failures (-1).
 */
#include "link/proxy_client.h"

#include <sys/socket.h>

#include "base/runtime.h"
#include "base/text.h"
#include "base/translate.h"

namespace tandril::link {

using namespace std::chrono_literals;

namespace {

constexpr int kSocketBuffers = 65536;
constexpr auto kConnectTimeout = 20s;
constexpr auto kGreetingWait = 10s;
constexpr auto kConnectAnswerWait = 8s;

// Reads exactly `n` bytes within the wait; false when fewer came.
bool ReadExactly(int fd, unsigned char* out, std::size_t n, std::chrono::milliseconds wait) {
    // The deadline is taken once, so the whole read, over all its pieces, stays within `wait`.
    auto until = std::chrono::steady_clock::now() + wait;
    std::size_t got = 0;
    while (got < n) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        // Each wait uses only the time still left.
        if (left.count() <= 0 || platform::WaitReadable(fd, left) != platform::WaitResult::Ready) return false;
        ssize_t r = ::recv(fd, out + got, n - got, 0);
        // Zero means the peer closed before all bytes came.
        if (r <= 0) return false;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool Send(int fd, const std::string& bytes) {
    return platform::SendAllBlocking(fd, bytes);
}

}  // namespace

bool ProxyGreeting(int fd, const Settings& s, std::chrono::milliseconds timeout) {
    // Only SOCKS5 has a greeting; SOCKS4 goes straight to the connect request.
    if (s.proxyVersion != 5) return true;
    // Username and password (method 2) are offered only when both are set; otherwise no
    // authentication (method 0).
    bool credentials = !s.proxyUser.empty() && !s.proxyPass.empty();
    // The greeting is version 5, one method, then that method.
    if (!Send(fd, std::string{5, 1, static_cast<char>(credentials ? 2 : 0)})) return false;
    unsigned char answer[2];
    // The second byte is the method the proxy chose; 255 means it accepts none.
    if (!ReadExactly(fd, answer, 2, timeout) || answer[1] == 255) return false;
    if (!credentials) return true;
    // The lengths are cut so that each fits the single length byte sent before it.
    std::string user = s.proxyUser.substr(0, 49);
    std::string pass = s.proxyPass.substr(0, 255);
    // The login message is sub-version 1, then the user's length and bytes, then the password's.
    std::string message{1, static_cast<char>(user.size())};
    message += user;
    message.push_back(static_cast<char>(pass.size()));
    message += pass;
    if (!Send(fd, message)) return false;
    // A second byte of 0 means the login was accepted.
    return ReadExactly(fd, answer, 2, timeout) && answer[1] == 0;
}

bool ProxyConnectRequest(int fd, const Settings& s, platform::Endpoint to, std::chrono::milliseconds timeout) {
    // Shifts and the low 8 bits put the address and port out high byte first: address 0x0A000001
    // gives 10, 0, 0, 1, and port 4661 gives 18, 53.
    auto byte = [](unsigned v) { return static_cast<char>(v & 0xFF); };
    std::string request;
    // SOCKS5 CONNECT: version, command 1, a reserved zero, address type 1 (IPv4), the address,
    // then the port.
    if (s.proxyVersion == 5) {
        request = {5,
                   1,
                   0,
                   1,
                   byte(to.address >> 24),
                   byte(to.address >> 16),
                   byte(to.address >> 8),
                   byte(to.address),
                   byte(to.port >> 8u),
                   byte(to.port)};
    } else {
        // SOCKS4 CONNECT: version, command 1, the port, the address, then the user id "x" ended by
        // a zero byte.
        request = {4,
                   1,
                   byte(to.port >> 8u),
                   byte(to.port),
                   byte(to.address >> 24),
                   byte(to.address >> 16),
                   byte(to.address >> 8),
                   byte(to.address),
                   'x',
                   0};
    }
    if (!Send(fd, request)) return false;
    if (platform::WaitReadable(fd, timeout) != platform::WaitResult::Ready) return false;
    unsigned char answer[10];
    // A single recv of up to 10 bytes; only the second byte is looked at.
    ssize_t n = ::recv(fd, answer, sizeof answer, 0);
    if (n < 1) return false;
    // A one-byte answer has no status: it is not a grant.
    if (n < 2) return false;
    // The grant code is 0 for SOCKS5 and 90 for SOCKS4.
    return s.proxyVersion == 5 ? answer[1] == 0 : answer[1] == 90;
}

ProxyOutcome ConnectThroughProxy(Runtime& client, platform::Endpoint to, bool peer) {
    const Settings& s = client.state.settings();
    ProxyOutcome outcome;
    // Peer connections go through the proxy only when proxyTransfers is set; all others go through
    // whenever a proxy version is set.
    if (s.proxyVersion != 0 && (!peer || s.proxyTransfers)) {
        auto proxy = client.ResolveHostBlocking(s.proxyServer);
        if (!proxy) {
            client.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("ProxySettings", "Unable to resolve address: %1"), s.proxyServer));
            return outcome;
        }
        // A resolved address of 0 ends the attempt without an alert.
        if (*proxy == 0) return outcome;
        platform::Socket socket;
        // The proxy connect waits a fixed 20 s, while the greeting and answer waits are scaled by
        // the runtime.
        if (platform::ConnectBlocking({*proxy, static_cast<std::uint16_t>(s.proxyPort)}, kConnectTimeout, socket) !=
            platform::ConnectResult::Connected) {
            return outcome;
        }
        platform::SetBuffers(socket.fd(), kSocketBuffers);
        if (!ProxyGreeting(socket.fd(), s, client.Scaled(kGreetingWait))) {
            client.ui.ShowAlert(AlertKind::Modeless, Tr("ProxySettings", "Error communicating with proxy!"));
            return outcome;
        }
        // A refused connect request fails without an alert, unlike a failed greeting.
        if (!ProxyConnectRequest(socket.fd(), s, to, client.Scaled(kConnectAnswerWait))) return outcome;
        outcome.status = 1;
        outcome.socket = std::move(socket);
        return outcome;
    }
    platform::Socket socket;
    // The direct connect keeps the connect result apart: a timeout or refusal gives 0, any other
    // failure -1.
    switch (platform::ConnectBlocking(to, kConnectTimeout, socket)) {
        case platform::ConnectResult::Connected:
            platform::SetBuffers(socket.fd(), kSocketBuffers);
            outcome.status = 1;
            outcome.socket = std::move(socket);
            break;
        case platform::ConnectResult::TimedOutOrRefused:
            outcome.status = 0;
            break;
        case platform::ConnectResult::Failed:
            outcome.status = -1;
            break;
    }
    return outcome;
}

}  // namespace tandril::link
