/*
 * Routes one private message: the payload's first word is the recipient, looked up through
 * `online`. An offline name gets the sender a server text; otherwise the recipient gets the
 * sender's name and the text, cut to 180 bytes.
 */
#include "devserver/private_messages.h"

#include "base/text.h"

namespace tandril::devserver {

namespace {

constexpr std::size_t kServerTextCut = 180;

}  // namespace

void RoutePrivateMessage(const std::string& sender, const std::string& payload, const OnlineName& online, std::vector<Delivery>& out) {
    std::size_t blank = payload.find(' ');
    // A payload without a blank, or one that starts with a blank, produces no delivery at all, not
    // even the offline notice.
    if (blank == std::string::npos || blank == 0) return;
    std::string recipient = online(payload.substr(0, blank));
    if (recipient.empty()) {
        out.push_back({sender, protocol::MessageType::ServerText, "User is not currently online."});
        return;
    }
    std::string text = payload.substr(blank + 1).substr(0, kServerTextCut);
    out.push_back({recipient, protocol::MessageType::PrivateMessage, sender + " " + text});
}

}  // namespace tandril::devserver
