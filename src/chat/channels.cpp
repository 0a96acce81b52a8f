/*
 * Carries the server's channel messages to the chat windows. Most handlers look up the channel's
 * window by name and do nothing when there is none; otherwise they append a line, set the topic or
 * change the user list, whose count line is refreshed only when Add or Remove reports a change.
 * Joining and leaving go through JoinOrShow, Leave and CloseChannelWindow, which also keep the
 * channels file in step: a channel is recorded when its user listing ends and forgotten when its
 * window closes. AutoJoinChannels and CloseChannelWindowsSilently may be called from any thread
 * and hand their work to the GUI thread.
 */
#include "chat/channels.h"

#include "base/line_speed.h"
#include "base/text.h"
#include "base/translate.h"
#include "chat/channels_file.h"

namespace tandril::chat {

using namespace protocol;

// The speed name is cut at its first blank, so a two-word name keeps only its first word; with no
// blank, find gives npos and the whole name stays.
std::string JoinPartLine(const std::string& user, int lineSpeed, long long files, bool joined) {
    std::string speed = LineSpeedName(lineSpeed);
    speed = speed.substr(0, speed.find(' '));
    // Exactly one file takes the singular text; zero and every other count take the plural.
    const std::string text = joined ? (files == 1 ? Tr("Channels", "* %1 (%2) [sharing %3 file] has joined.")
                                                  : Tr("Channels", "* %1 (%2) [sharing %3 files] has joined."))
                                    : (files == 1 ? Tr("Channels", "* %1 (%2) [sharing %3 file] has left.")
                                                  : Tr("Channels", "* %1 (%2) [sharing %3 files] has left."));
    // The filled text is limited to kMaxChatLine.
    return Fill(kMaxChatLine, text, user, speed, files);
}

Channels::Channels(Runtime& runtime, FrameSender& frameSender, ChatWindows& chatWindows)
    : rt(runtime), sender(frameSender), windows(chatWindows), list(*this) {}

void Channels::OnChannelJoined(const ChannelJoined& m) {
    // A joined notice for a channel that is already open does not create a second window.
    if (!windows.FindChannelWindow(m.channel)) windows.CreateChannelWindow(m.channel);
}

void Channels::OnRemovedFromChannel(const PartChannel& m) {
    // The server removed the user, so the window closes and the channel is forgotten, with no part
    // sent back.
    if (ChannelWindow* window = windows.FindChannelWindow(m.channel)) CloseChannelWindow(*window, true, false);
}

void Channels::OnChannelMessage(const ChannelMessage& m) {
    ChannelWindow* window = windows.FindChannelWindow(m.channel);
    if (!window) return;
    // Case is ignored when telling the user's own lines from others', which get a different style.
    bool mine = EqualsNoCase(m.nick, rt.state.account().userName);
    windows.AppendLine(*window, mine ? "My message" : "User message", Format(kMaxChatLine, "<%s> %s", m.nick.c_str(), m.text.c_str()),
                       false);
    // The signal carries the plain text, not the formatted line.
    Q_EMIT windows.messageReceived(QString::fromStdString(window->name), QString::fromStdString(m.nick), QString::fromStdString(m.text));
}

void Channels::OnUserJoined(const ChannelUserJoined& m) {
    ChannelWindow* window = windows.FindChannelWindow(m.channel);
    if (!window) return;
    // The join line depends on the setting; the user is added to the list either way.
    if (rt.state.settings().displayJoinPart)
        windows.AppendLine(*window, "User Join", JoinPartLine(m.user, m.lineSpeed, m.files, true), false);
    AddChannelUser(*window, m.user, m.files, m.lineSpeed);
}

void Channels::OnUserLeft(const ChannelUserLeft& m) {
    ChannelWindow* window = windows.FindChannelWindow(m.channel);
    // Unlike a join, a leave is dropped entirely when the window has no user list, so no line is
    // shown either.
    if (!window || !window->users) return;
    if (rt.state.settings().displayJoinPart)
        windows.AppendLine(*window, "User Part", JoinPartLine(m.user, m.lineSpeed, m.files, false), false);
    RemoveChannelUser(*window, m.user);
}

void Channels::OnUserEntry(const ChannelUserEntry& m) {
    // Listing entries add users silently, with no join line.
    if (ChannelWindow* window = windows.FindChannelWindow(m.channel)) AddChannelUser(*window, m.user, m.files, m.lineSpeed);
}

void Channels::AddChannelUser(ChannelWindow& window, const std::string& user, long long files, int lineSpeed) {
    // A window without a user list takes no users; the count is shown again only when Add accepted
    // the name.
    if (window.users && window.users->Add(user, files, lineSpeed)) windows.ShowUserCount(window);
}

void Channels::RemoveChannelUser(ChannelWindow& window, const std::string& user) {
    if (window.users && window.users->Remove(user)) windows.ShowUserCount(window);
}

void Channels::OnUsersEnd(const ChannelUsersEnd& m) {
    ChannelWindow* window = windows.FindChannelWindow(m.channel);
    // The end of a channel's user listing is when the channel gets recorded in the channels file;
    // a failed write is reported in that window.
    if (window && !RememberChannel(Folder(), window->name)) {
        windows.ShowSystemLine(
            window->name, Fill(255, Tr("Channels", "Unable to record %1 in %2: the file was left as it is."), window->name, kChannelsFile));
    }
}

void Channels::OnTopic(const ChannelTopic& m) {
    if (ChannelWindow* window = windows.FindChannelWindow(m.channel)) windows.SetChannelTopic(*window, m.topic);
}

void Channels::OnEmote(const ChannelEmote& m) {
    if (ChannelWindow* window = windows.FindChannelWindow(m.channel))
        windows.AppendLine(*window, "Emotion (/me)", Format(kMaxChatLine, "* %s %s", m.user.c_str(), m.text.c_str()), false);
}

void Channels::OnServerPong(const std::string&) {
    // The servers answer with a server's name, not with the time that was sent: the time taken is
    // counted from when this client sent its ping.
    std::string when = NowText();
    // A pong with no ping pending, such as a second pong, shows no time.
    if (serverPingSent) {
        // Whole seconds, truncated: 1.9 seconds shows as 1.
        auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now() - *serverPingSent).count();
        // Cleared so that only the first pong after a ping is timed.
        serverPingSent.reset();
        windows.ShowInBothWindows(
            Fill(255, Tr("Channels", "[%1] Received pong from server: %2 seconds!"), when, static_cast<int>(elapsed)));
    } else {
        windows.ShowInBothWindows(Fill(255, Tr("Channels", "[%1] Received pong from server."), when));
    }
}

void Channels::OnOperatorText(std::string_view item, std::string_view label, const std::string& from, const std::string& text) {
    std::string line = Format(kMaxChatLine, "* [%.*s] %s: %s", static_cast<int>(label.size()), label.data(), from.c_str(), text.c_str());
    // Goes to the personal window, and to the current one only when it is another window, so the
    // line is never shown twice in one window.
    windows.AppendLine(windows.Personal(), item, line, true);
    if (&windows.Current() != &windows.Personal()) windows.AppendLine(windows.Current(), item, line, true);
}

void Channels::OnChannelBanEntry(const ChannelBanEntry& m) {
    // Ban entries are shown in whichever window is current.
    windows.ShowSystemLine(windows.Current().name, Fill(1023, Tr("Channels", "Banned: %1"), m.entry));
}

void Channels::OnChannelBanListEnd() {
    windows.ShowSystemLine(windows.Current().name, Tr("Channels", "End channel ban list!"));
}

void Channels::OnBanListEntry(const std::string& payload) {
    windows.ShowSystemLine(windows.Current().name, CutText(Fill(1023, Tr("Channels", "Ban: %1"), payload) + "\n", 98));
}

void Channels::Leave(ChannelWindow& window) {
    // The personal window cannot be left; for a channel, the part is sent and the channel
    // forgotten.
    if (!window.IsPersonal()) CloseChannelWindow(window, true, true);
}

void Channels::JoinOrShow(const std::string& name) {
    // An open window is made current instead of joining again.
    if (ChannelWindow* window = windows.FindChannelWindow(name)) {
        windows.ActivateChannelWindow(*window);
    } else if (const std::string problem = ChannelNameProblem(name); !problem.empty()) {
        // A refused name is reported in the current window and nothing is sent.
        windows.ShowSystemLine(windows.Current().name, problem);
    } else {
        Send(sender, JoinChannel{name});
    }
}

void Channels::CloseChannelWindow(ChannelWindow& window, bool forget, bool sendPart) {
    // The name is taken before Close so that the part, the forgetting and the report below never
    // read the window after it closes.
    std::string name = window.name;
    // The part goes out before the window closes.
    if (sendPart) Send(sender, PartChannel{name});
    windows.Close(window);
    // Forgetting comes after the close; a failure is reported as a system line.
    if (forget && !ForgetChannel(Folder(), name)) {
        windows.ShowSystemLine(Fill(255, Tr("Channels", "Unable to remove %1 from %2: the file was left as it is."), name, kChannelsFile));
    }
}

void Channels::AutoJoinChannels() {
    // Posted to the GUI thread, where the channels file is read and the windows are checked.
    rt.gui.RunOrPost([this] {
        bool sent = false;
        for (const std::string& name : ReadChannelsFile(Folder())) {
            // Channels that already have a window are not joined again.
            if (windows.FindChannelWindow(name)) continue;
            Send(sender, JoinChannel{name});
            sent = true;
        }
        // The message-of-the-day request follows only when at least one join was sent.
        if (sent) Send(sender, MessageOfTheDayRequest{});
    });
}

void Channels::CloseChannelWindowsSilently() {
    rt.gui.RunOrPost([this] {
        while (windows.HasChannels()) windows.Close(windows.Windows().back());
        // The personal window is made current once no channel window is left.
        windows.ActivateChannelWindow(windows.Personal());
    });
}

}  // namespace tandril::chat
