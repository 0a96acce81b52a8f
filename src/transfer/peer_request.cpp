/*
 * Asks an uploader for a file over its data port. It connects through the proxy, waits for the
 * first greeting byte, sends the GET command and the request line, then peeks at the reply to
 * learn its length and reads exactly that much. If the reply parses as a size, the answer is Size;
 * any early return leaves the outcome at its default, Failed, except the two cases marked
 * Unreachable.
 */
#include "transfer/peer_request.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <string_view>

#include "platform/socket.h"
#include "protocol/peer_messages.h"
#include "transfer/peek_reply.h"
#include "transfer/transfers.h"

namespace tandril::transfer {

using namespace std::chrono_literals;

namespace {

bool ReceiveExactly(int fd, char* into, std::size_t length) {
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::recv(fd, into + got, length - got, 0);
        if (n < 0 && errno == EINTR) continue;
        // The loop retries when interrupted and stops at end of stream or on an error. A short
        // read therefore yields false, never a partial buffer.
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

PeerAnswer RequestFromPeer(Transfers& c, const PeerRequest& request) {
    using Outcome = PeerAnswer::Outcome;
    PeerAnswer answer;
    // The address arrives in network order, and `ntohl` turns it to host order for the proxy call.
    // Only status 1 counts as connected.
    answer.connection = link::ConnectThroughProxy(c.rt, {ntohl(request.address), static_cast<std::uint16_t>(request.port)}, true);
    if (answer.connection.status != 1) {
        answer.outcome = Outcome::Unreachable;
        return answer;
    }
    const int fd = answer.connection.socket.fd();
    platform::SetBuffers(fd, 65536);
    if (!WaitForData(c, fd, c.rt.Scaled(20s))) return answer;
    char greeting = 0;
    // Only the first byte of the peer greeting is checked.
    if (::recv(fd, &greeting, 1, 0) != 1 || greeting != protocol::kPeerGreeting[0]) {
        answer.outcome = Outcome::Unreachable;
        return answer;
    }
    const std::string line = protocol::FileRequest{request.user, request.remoteName, request.offset}.Encode();
    if (!platform::SendAllBlocking(fd, protocol::PeerCommandText(protocol::PeerCommand::Get)) || !platform::SendAllBlocking(fd, line)) {
        return answer;
    }
    if (!WaitForData(c, fd, c.rt.Scaled(20s))) return answer;
    // `peek` reads without consuming and without blocking. `PeekReplyLength` decides how many
    // bytes form the reply, and `ReceiveExactly` then consumes exactly those.
    const ReplyPeek peek{
        .peek = [fd](char* into, std::size_t n) { return static_cast<long>(::recv(fd, into, n, MSG_PEEK | MSG_DONTWAIT)); },
        .sleep = [&c](std::chrono::milliseconds d) { c.rt.Sleep(d); },
    };
    const std::size_t length = PeekReplyLength(peek);
    char reply[128] = {};
    if (length == 0 || !ReceiveExactly(fd, reply, length)) return answer;
    // "FILE NOT FOUND", "FILE NOT SHARED", "INVALID REQUEST", or anything else that is no size.
    const auto size = protocol::ParseSizeReply(std::string_view(reply, length));
    if (!size) return answer;
    answer.outcome = Outcome::Size;
    answer.size = *size;
    return answer;
}

}  // namespace tandril::transfer
