/*
 * Connects the server link to a server chosen by a redirector. ConnectServer resolves the primary
 * redirector, or the fallback when the name cannot be resolved, and asks it for a server through
 * AskRedirector. If the primary gave none, it tries the fallback once before connecting through
 * ConnectThroughProxy. On success it attaches the socket to the link, records the server under
 * serversLock and returns 1; every failure returns 0.
 */
#include "link/connect_server.h"

#include <sys/socket.h>

#include "base/text.h"
#include "base/translate.h"
#include "link/proxy_client.h"
#include "protocol/redirector_reply.h"

namespace tandril::link {

using namespace std::chrono_literals;

namespace {

constexpr auto kRedirectorWait = 20s;

}  // namespace

// Each round opens a new connection and reads one reply of at most 99 bytes within the scaled 20 s
// wait. It then returns the server, sleeps as told and asks again, or gives up. Wait replies have
// no cap; only another kind of reply, a failure or quitting ends the loop.
std::optional<platform::Endpoint> AskRedirector(Runtime& client, std::uint32_t redirector, ConnectingDialogModel* status) {
    int retries = 0;
    for (;;) {
        auto port = static_cast<std::uint16_t>(client.state.endpoints.redirectorPort);
        ProxyOutcome connection = ConnectThroughProxy(client, {redirector, port}, false);
        // Only status 1 is a connection; 0 and -1 both end the request.
        if (connection.status != 1) return std::nullopt;
        platform::Socket& s = connection.socket;
        if (platform::WaitReadable(s.fd(), client.Scaled(kRedirectorWait)) != platform::WaitResult::Ready) return std::nullopt;
        char buf[100];
        ssize_t n = ::recv(s.fd(), buf, 99, 0);
        if (n <= 0) return std::nullopt;
        // The socket is closed once the reply is read, so a Wait round connects anew.
        s.reset();
        protocol::RedirectorReply reply = protocol::ParseRedirectorReply(std::string_view(buf, static_cast<std::size_t>(n)));
        if (reply.kind == protocol::RedirectorReply::Server) {
            auto address = platform::ParseDottedAddress(reply.address);
            // An unparsable address or a port outside 1 to 65535 is no answer.
            if (!address || reply.port <= 0 || reply.port > 65535) return std::nullopt;
            return platform::Endpoint{*address, static_cast<std::uint16_t>(reply.port)};
        }
        if (reply.kind != protocol::RedirectorReply::Wait) return std::nullopt;
        ++retries;
        if (status)
            status->SetSecondLine(Fill(99, Tr("ConnectServer", "Waiting %1 seconds (%2) Server Busy..."), reply.waitSeconds, retries));
        client.Sleep(std::chrono::seconds(reply.waitSeconds));
        // Quitting is checked after each sleep, so a shutdown starts no further round.
        if (client.state.quitting) return std::nullopt;
    }
}

int ConnectServer(Runtime& client, ServerLink& link, ConnectingDialogModel* status) {
    // Any earlier link is closed first, so every failure below leaves the link closed.
    link.Close();
    if (status) status->SetStatus(Tr("ConnectServer", "Resolving server..."));
    const NetworkEndpoints& ends = client.state.endpoints;
    bool fallbackInUse = false;
    auto redirector = client.ResolveHostBlocking(ends.primaryRedirector);
    if (!redirector) {
        fallbackInUse = true;
        redirector = client.ResolveHostBlocking(ends.fallbackRedirector);
        if (!redirector) {
            client.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("ConnectServer", "Unable to resolve address %1!"), ends.primaryRedirector));
            return 0;
        }
    }
    if (status) status->SetStatus(Tr("ConnectServer", "Cherche un serveur rapide"));
    auto server = AskRedirector(client, *redirector, status);
    // The fallback is asked once when the primary resolved but gave no server; when the fallback
    // was already in use there is no second try.
    if (!server && !fallbackInUse) {
        redirector = client.ResolveHostBlocking(ends.fallbackRedirector);
        if (!redirector) return 0;
        server = AskRedirector(client, *redirector, status);
    }
    if (!server) return 0;
    if (status) status->SetStatus(Tr("ConnectServer", "Connexion au Serveur..."));
    ProxyOutcome connection = ConnectThroughProxy(client, *server, false);
    if (connection.status != 1) return 0;
    link.Attach(std::move(connection.socket));
    // The server is recorded only after the link holds the socket.
    std::scoped_lock lock(client.state.serversLock);
    client.state.server = {server->address, server->port};
    return 1;
}

}  // namespace tandril::link
