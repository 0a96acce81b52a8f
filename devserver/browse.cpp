/*
 * Turns the browse frames of a logged-in user into deliveries appended to out, which the caller
 * sends, so nothing here touches a socket. HandleBrowse picks a handler by frame type. Each
 * handler reads the users' recorded lines and the online-name lookup from the context.
 */
#include "devserver/browse.h"

#include "base/text.h"
#include "base/wire_text.h"
#include "protocol/browse_messages.h"

namespace tandril::devserver {

using protocol::MessageType;

namespace {

// Looks a user up without inserting anything, so a user with no recorded line gets a default
// UserLine.
UserLine LineOf(const BrowseContext& context, const std::string& user) {
    auto it = context.lines.find(user);
    return it == context.lines.end() ? UserLine{} : it->second;
}

void DirectBrowse(const BrowseContext& context, const std::string& requester, const std::string& payload, std::vector<Delivery>& out) {
    auto m = protocol::DirectBrowse::Decode(payload);
    if (!m) return;
    // An empty result means the named user is offline. Otherwise it is the name as that user
    // spelled it at login, and the deliveries are addressed to it.
    const std::string browsed = context.onlineName(m->user);
    if (browsed.empty()) {
        out.push_back({requester, MessageType::ServerText, "User is not currently online."});
        return;
    }
    const UserLine b = LineOf(context, browsed), r = LineOf(context, requester);
    // A nonzero data port marks a user others can connect to. If B is reachable, B gets only R's
    // name. Otherwise, if R is reachable, B gets R's address and port. Otherwise R is told the
    // browse failed.
    if (b.dataPort != 0) {
        out.push_back({browsed, MessageType::DirectBrowse, protocol::DirectBrowse{requester, std::nullopt, std::nullopt}.Encode()});
    } else if (r.dataPort != 0) {
        out.push_back({browsed, MessageType::DirectBrowse,
                       protocol::DirectBrowse{requester, r.address, static_cast<std::uint32_t>(r.dataPort)}.Encode()});
    } else {
        out.push_back({requester, MessageType::DirectBrowseFailed, protocol::DirectBrowseFailed{browsed, "both firewalled"}.Encode()});
    }
}

// Sent by the browsed user, so browsed is the sender here and the payload names the requester. A
// requester who has gone offline gets nothing.
void Accepted(const BrowseContext& context, const std::string& browsed, const std::string& payload, std::vector<Delivery>& out) {
    auto m = protocol::DirectBrowseAccepted::Decode(payload);
    if (!m) return;
    const std::string requester = context.onlineName(m->user);
    if (requester.empty()) return;
    const UserLine b = LineOf(context, browsed);
    out.push_back({requester, MessageType::DirectBrowseAccepted,
                   protocol::DirectBrowseAccepted{browsed, b.address, static_cast<std::uint32_t>(b.dataPort), true}.Encode()});
}

void ServerList(const BrowseContext& context, const std::string& requester, const std::string& payload, std::vector<Delivery>& out) {
    auto m = protocol::BrowseThroughServer::Decode(payload);
    if (!m) return;
    const std::string browsed = context.onlineName(m->user);
    // The end frame carries the online spelling when there is one, else the name as requested.
    const std::string name = browsed.empty() ? m->user : browsed;
    if (browsed.empty()) {
        // As the servers do: "not online" (210), then the end of an empty list.
        out.push_back({requester, MessageType::HotListUserOffline, m->user});
    } else {
        for (const SharedFile& f : context.shares.FilesOf(browsed)) {
            // With hashes hidden, each file shows 32 zero characters in place of its hash.
            const std::string hash = context.showHashes ? f.hash : std::string(32, '0');
            protocol::BrowseFile line{browsed, {f.virtualName, hash, f.size, f.bitrate, f.frequency, f.length}};
            out.push_back({requester, MessageType::BrowseFile, ToWireText(line.Encode())});
        }
    }
    // Sent in both cases, so an offline user still yields an empty list, whose address is then 0.
    out.push_back(
        {requester, MessageType::BrowseEnd, protocol::BrowseEnd{name, browsed.empty() ? 0 : LineOf(context, browsed).address}.Encode()});
}

}  // namespace

bool HandleBrowse(const BrowseContext& context, const std::string& user, MessageType type, const std::string& payload,
                  std::vector<Delivery>& out) {
    switch (type) {
        case MessageType::DirectBrowse:
            // Checked first, so it wins even when directBrowse is also set.
            if (context.directBrowseUnanswered) {
                // nothing
            } else if (context.directBrowse) {
                DirectBrowse(context, user, payload, out);
            } else {
                out.push_back({user, MessageType::ServerText, "Unknown command code 640"});
            }
            // Returns true for each browse type even when the payload does not decode, so such a
            // frame is swallowed. False lets the caller try other handlers.
            return true;
        case MessageType::DirectBrowseAccepted:
            Accepted(context, user, payload, out);
            return true;
        case MessageType::BrowseThroughServer:
            ServerList(context, user, payload, out);
            return true;
        default:
            return false;
    }
}

}  // namespace tandril::devserver
