#include "session/login.h"

#include "base/account_rules.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "link/proxy_client.h"
#include "protocol/server_messages.h"
#include "session/connectivity_probes.h"
#include "session/hot_list.h"
#include "session/invalid_password.h"
#include "session/server_disconnect.h"
#include "session/session.h"
#include "session/upgrade_offer.h"

namespace tandril::session {

using protocol::MessageType;

namespace {

// Sends the login and reads the answer; 920 goes first unless this server refuses it.
int SendLogin(Session& client, bool with920, std::string& reply) {
    AppState& s = client.rt.state;
    if (with920) protocol::Send(client.link, protocol::BeforeLogin{});
    protocol::Send(client.link,
                   protocol::Login{s.account().userName, s.account().password, s.account().dataPort, kVersionText, s.account().lineSpeed});
    return client.link.ReceiveServerMessage(reply, 100);
}

}  // namespace

int LoginToServer(Session& client, bool interactive) {
    AppState& s = client.rt.state;
    // A blank or a quote in these fields would shift the login's fields: never sent.
    if (auto problem = LoginFieldProblem(s.account().userName, s.account().password)) {
        client.rt.ui.ShowAlert(interactive ? AlertKind::Modal : AlertKind::Modeless, *problem);
        return 0;
    }
    // An account stored by an earlier version may break what the servers now take: it still tries,
    // and the user hears why a server may refuse it, once a session.
    if (std::string problem = NickProblem(s.account().userName); !problem.empty() && !client.toldNickRule.exchange(true)) {
        client.chat.ShowInBothWindows(Fill(300, Tr("Login", "%1 The servers may refuse '%2'."), problem, s.account().userName));
    }
    std::pair<std::uint32_t, std::uint16_t> server;
    bool with920;
    {
        std::scoped_lock lock(s.serversLock);
        server = s.server;
        with920 = !s.serversWithout920.count(server);
    }
    std::string reply;
    int type = SendLogin(client, with920, reply);
    if (with920 && type == static_cast<int>(MessageType::Error) && ContainsNoCase(reply, "invalid command")) {
        // Some servers take nothing but a login before one and close the connection on 920:
        // connect to the same server again at once and log in without it from now on.
        {
            std::scoped_lock lock(s.serversLock);
            s.serversWithout920.insert(server);
        }
        link::ProxyOutcome again = link::ConnectThroughProxy(client.rt, {server.first, server.second}, false);
        if (again.status != 1) return 0;
        client.link.Attach(std::move(again.socket));
        reply.clear();
        type = SendLogin(client, false, reply);
    }
    if (type < 0) return 0;
    switch (static_cast<MessageType>(type)) {
        case MessageType::LoginAccepted:
            break;
        case MessageType::OutboundProbe:
        case MessageType::InboundProbe:
            StartConnectivityProbe(client, static_cast<MessageType>(type), reply);
            break;
        case MessageType::Error:
            if (ContainsNoCase(reply, "invalid password")) {
                ServerDisconnect(client, false);
                return InvalidPasswordDialog(client, interactive);
            }
            if (interactive) {
                client.rt.ui.ShowAlert(AlertKind::Modal, reply);
            } else if (!reply.empty()) {
                client.chat.ShowInBothWindows(Fill(127, Tr("Login", "Unable to login: %1"), reply));
            }
            return 0;
        case MessageType::NameInvalid: {
            // The server refused the nick: its text, or a plain sentence when it gave none.
            const std::string text = Trim(reply).empty()
                                         ? Fill(200, Tr("Login", "The server refused the user name %1."), s.account().userName)
                                         : std::string(Trim(reply));
            if (interactive) {
                client.rt.ui.ShowAlert(
                    AlertKind::Modal,
                    Fill(1023, Tr("Login", "%1 Choose another user name (Options, Préférences, or a new account)."), text));
            } else {
                client.chat.ShowInBothWindows(Fill(255, Tr("Login", "Unable to login: %1"), text));
            }
            return 0;
        }
        case MessageType::UpgradeOffer:
            return OnUpgradeOffer(client, reply) ? kUpgradeTookOver : kNotLoggedIn;
        default:
            if (interactive) {
                client.rt.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("Login", "Login failed (Unexpected command: %1 [%2])"), type, reply));
            }
            return 0;
    }
    if (s.account().email.empty()) s.EditAccount()->email = kDefaultEmail;
    s.connected = true;
    RegisterHotList(client);
    return 1;
}

}  // namespace tandril::session
