/*
 * Serves one scripted uploader connection on a background thread. The constructor opens a loopback
 * listener, reads back its port and then starts the jthread that runs Serve. Serve records the
 * client's request under requestLock_, and Request reads it under the same lock.
 */
#include "support/fake_uploader.h"

#include <sys/socket.h>

namespace tandril::test {

using namespace std::chrono_literals;

// Members start in declaration order, so socket_ and port_ are ready before the thread that runs
// Serve starts.
FakeUploader::FakeUploader(UploaderScript script)
    : socket_(platform::ListenTcp(script.port, true)),
      port_(platform::LocalPort(socket_)),
      thread_([this, script = std::move(script)](std::stop_token stop) { Serve(script, stop); }) {}

std::string FakeUploader::Request() {
    std::scoped_lock lock(requestLock_);
    return request_;
}

void FakeUploader::Serve(const UploaderScript& script, std::stop_token stop) {
    // If no client connects within 10 s, Serve returns and Request stays empty.
    if (platform::WaitReadable(socket_.fd(), 10s) != platform::WaitResult::Ready) return;
    platform::Socket peer(::accept(socket_.fd(), nullptr, nullptr));
    platform::SendAllBlocking(peer.fd(), script.greeting);
    char buf[4096];
    std::string got;
    // The request is complete once a closing quote followed by a space arrives; a 5 s silence or a
    // closed peer also ends it.
    while (got.find("\" ") == std::string::npos && platform::WaitReadable(peer.fd(), 5s) == platform::WaitResult::Ready) {
        ssize_t k = ::recv(peer.fd(), buf, sizeof buf, 0);
        if (k <= 0) break;
        got.append(buf, static_cast<std::size_t>(k));
    }
    {
        std::scoped_lock lock(requestLock_);
        request_ = got;
    }
    platform::SendAllBlocking(peer.fd(), script.reply);
    // The stop request is checked between pieces. With a 10000-byte body and piece 4096, the
    // pieces start at 0, 4096 and 8192, and substr shortens the last one to 1808 bytes.
    for (std::size_t at = 0; at < script.body.size() && !stop.stop_requested(); at += script.piece) {
        if (!platform::SendAllBlocking(peer.fd(), std::string_view(script.body).substr(at, script.piece))) return;
        std::this_thread::sleep_for(script.pause);
    }
    platform::WaitReadable(peer.fd(), script.hold);
}

}  // namespace tandril::test
