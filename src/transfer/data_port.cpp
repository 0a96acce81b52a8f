/*
 * Keeps a socket listening for peers on the account's data port and hands each accepted connection
 * to a worker running IncomingConnection. SetDataPort validates and stores a port, then
 * StartDataPortListener binds it or falls back to 0 when binding fails. The server is then told
 * the port, and downloads held back by a firewall conflict are asked for again. c.listenerLock
 * guards c.listener.
 */
#include "transfer/data_port.h"

#include <sys/socket.h>

#include <memory>

#include "base/text.h"
#include "base/translate.h"
#include "protocol/server_messages.h"
#include "transfer/download_queue.h"
#include "transfer/transfers.h"
#include "transfer/upload.h"

namespace tandril::transfer {

DataPortListener::DataPortListener(Transfers& c, platform::Socket listening)
    : c_(c), socket_(std::move(listening)), port_(platform::LocalPort(socket_)), thread_([this](std::stop_token stop) { Run(stop); }) {}

void DataPortListener::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        // Short waits, so that a changed port or the end of the client is seen at once.
        auto ready = platform::WaitReadable(socket_.fd(), std::chrono::milliseconds(200));
        // A failed wait ends the thread, like a hard accept error below.
        if (ready == platform::WaitResult::Failed) return;
        if (ready == platform::WaitResult::TimedOut) continue;
        platform::Socket accepted(::accept4(socket_.fd(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!accepted) {
            // Interrupted, aborted or not-yet-ready accepts are retried rather than ending the
            // listener.
            if (errno == EINTR || errno == ECONNABORTED || errno == EAGAIN) continue;
            return;  // the listener ends; setting the port again starts another
        }
        platform::SetBuffers(accepted.fd(), 65536);
        // The move-only socket is put behind a shared_ptr so the worker lambda can hold it by
        // copy.
        auto socket = std::make_shared<platform::Socket>(std::move(accepted));
        c_.rt.StartWorker([&c = c_, socket] { IncomingConnection(c, std::move(*socket)); });
    }
}

void SetDataPort(Transfers& c, long long port) {
    // Accepts 0 to 65534; 0 means no listener.
    if (port < 0 || port >= 65535) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Transfers", "Invalid data port chosen!"));
        return;
    }
    c.rt.state.EditAccount()->dataPort = static_cast<int>(port);
    // May reset dataPort to 0 when the port cannot be bound, which is why the port is read back
    // below.
    StartDataPortListener(c);
    // The server hears of the port that really listens: 0 when it could not be bound.
    protocol::Send(c.server, protocol::ChangeDataPort{c.rt.state.account().dataPort});  // nothing goes out while offline
    // With no listener there is nothing for the retried requests to reach.
    if (c.rt.state.account().dataPort != 0) AskAgainAfterFirewallConflicts(c);
}

void AskAgainAfterFirewallConflicts(Transfers& c) {
    Outbox out(c);
    ListLock lock = c.lists.Take(false);
    for (auto& r : c.lists.Of(lock, false)) {
        // Only downloads still Connecting are retried; the flag is cleared first so each is asked
        // for only once.
        if (!r->firewallConflict || r->state != TransferState::Connecting) continue;
        r->firewallConflict = false;
        AskForDownload(c, lock, *r, out);
    }
}

bool StartDataPortListener(Transfers& c) {
    const int port = c.rt.state.account().dataPort;
    {
        std::scoped_lock lock(c.listenerLock);
        // The same port already listening is kept rather than rebound.
        if (c.listener && port != 0 && c.listener->Port() == port) return true;
        // The old listener is destroyed before binding, so its socket is gone even when the port
        // is unchanged but the listener had ended.
        c.listener.reset();
        if (port == 0) return true;
        platform::Socket socket = platform::ListenTcp(static_cast<std::uint16_t>(port), false, 5);
        if (socket) {
            c.listener = std::make_unique<DataPortListener>(c, std::move(socket));
            return true;
        }
    }
    // Reached only when binding failed; storing 0 puts the account into firewall mode.
    c.rt.state.EditAccount()->dataPort = 0;
    c.rt.ui.ShowAlert(AlertKind::Modeless, Fill(100, Tr("Transfers", "Unable to bind() to port %1! Going into firewall mode."), port));
    return false;
}

void StopDataPortListener(Transfers& c) {
    std::unique_ptr<DataPortListener> listener;
    {
        std::scoped_lock lock(c.listenerLock);
        // The listener is taken out under the lock and destroyed after the lock is released.
        listener.swap(c.listener);
    }
}

}  // namespace tandril::transfer
