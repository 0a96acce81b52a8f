/*
 * Handles private messages in the mode the instantMessaging setting chooses. With it off,
 * OnPrivateMessage writes an IRC-style line into the personal window (and the current one) and
 * emits the chat windows' signal. With it on, the line goes to the sender's instant-message
 * window, which is found or opened with the sender's ignore and hot-list state. Sending shows the
 * user's own line and sends the message. The window buttons call the hot-list and ignore functions
 * and close the window.
 */
#include "session/instant_messages.h"

#include "base/text.h"
#include "base/translate.h"
#include "chat/chat_line.h"
#include "protocol/chat_messages.h"
#include "session/hot_list.h"
#include "session/ignore_list.h"
#include "session/session.h"

namespace tandril::session {

namespace {

chat::InstantMessageWindow& OpenWindow(Session& c, const std::string& peer) {
    // The ignore and hot-list flags are read once, when the window opens.
    return c.instantMessages.Open(peer, IsIgnored(c, peer), IsOnHotList(c, peer));
}

}  // namespace

void OnPrivateMessage(Session& c, const protocol::ReceivedPrivateMessage& m) {
    if (!c.rt.state.settings().instantMessaging) {
        std::string line = Fill(chat::kMaxChatLine, Tr("InstantMessages", "* %1 tells you: %2"), m.sender, m.text);
        chat::ChatWindows& w = c.chat;
        w.AppendLine(w.Personal(), "Receive Message (IRC)", line, false);
        // Compared by address: when the personal window is current, the line is not written twice.
        if (&w.Current() != &w.Personal()) w.AppendLine(w.Current(), "Receive Message (IRC)", line, false);
        // The signal names the private window whatever windows showed the line.
        Q_EMIT w.messageReceived(QString::fromLatin1(chat::kPrivateWindow), QString::fromStdString(m.sender),
                                 QString::fromStdString(m.text));
        return;
    }
    // An existing window takes the line where it is: a message does not pull it to the front.
    chat::InstantMessageWindow* found = c.instantMessages.Find(m.sender);
    // A new window is opened only when none exists for this sender.
    chat::InstantMessageWindow& window = found ? *found : OpenWindow(c, m.sender);
    c.instantMessages.AppendLine(window, "User message", Format(chat::kMaxChatLine, "<%s> %s", m.sender.c_str(), m.text.c_str()));
    Q_EMIT c.instantMessages.messageReceived(&window, QString::fromStdString(m.text));
}

void OpenInstantMessage(Session& c, const std::string& user) {
    // Trimmed, then cut to kMaxPeerName; a name of blanks opens nothing.
    std::string peer = CutText(Trim(user), chat::kMaxPeerName);
    if (peer.empty()) return;
    // The peer is captured by copy and the session by reference, so the session must outlive a
    // posted call; this lets the function run on any thread.
    c.rt.gui.RunOrPost([&c, peer] { OpenWindow(c, peer); });
}

void SendInstantMessage(Session& c, chat::InstantMessageWindow& window, const std::string& typed) {
    // Cut once, so the history, the shown line and the sent message hold the same text.
    std::string text = CutText(typed, chat::kMaxInputLine);
    window.history.RememberTyped(text);
    // The nick is read at send time, so a rename shows in the next line.
    std::string nick = c.rt.state.account().userName;
    c.instantMessages.AppendLine(window, "My message", Format(chat::kMaxChatLine, "<%s> %s", nick.c_str(), text.c_str()));
    protocol::Send(c.link, protocol::PrivateMessage{window.peer, text});
}

bool AddPeerToHotList(Session& c, const std::string& peer) {
    // Checked before any request, so a partner already listed sends nothing.
    if (IsOnHotList(c, peer)) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Fill(255, Tr("InstantMessages", "User %1 is already on your Hot List!"), peer));
        return false;
    }
    // AddHotListUser refuses an empty name or a missing connection; the page stays as it is then.
    if (!AddHotListUser(c, peer)) return false;
    // The main window turns to the hot list behind the conversation, which stays in front.
    c.rt.main.ShowPage(MainViewModel::HotListPage, false);
    return true;
}

void ToggleIgnorePeer(Session& c, const std::string& peer) {
    // The new state is the opposite of the ignore state read now.
    if (IsIgnored(c, peer)) {
        UnignoreUser(c, peer);
    } else {
        IgnoreUser(c, peer);
    }
    // The window closes in both branches.
    CloseInstantMessage(c, peer);
}

void CloseInstantMessage(Session& c, const std::string& peer) {
    c.instantMessages.Close(peer);
}

}  // namespace tandril::session
