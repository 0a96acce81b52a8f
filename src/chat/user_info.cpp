/*
 * Builds the labelled facts of a user-information answer and keeps the windows that show them.
 * OnlineUserInfoLines and OfflineUserInfoLines turn a protocol record into label/value pairs.
 * ShowOnline and ShowOffline pair those lines with a title and pass them to Open. Open makes room
 * under kMaxUserInfoWindows, renders each pair into the new window's ChatView with the current
 * colour scheme, and emits the window's id. Ids come from nextId_, start at 1 and only increase,
 * so a closed window's id is never handed out again while the object lives; Close and Find locate
 * windows by that id.
 */
#include "chat/user_info.h"

#include <algorithm>
#include <climits>

#include "base/line_speed.h"
#include "base/text.h"
#include "base/translate.h"
#include "chat/chat_line.h"

namespace tandril::chat {

namespace {

// Width passed to Format, Fill and CutText for every value string built here.
constexpr std::size_t kValueWidth = 255;

std::string Number(long long value) {
    return std::to_string(value);
}

std::string AddressText(const std::string& address, long long port) {
    return Format(kValueWidth, "%s:%lld", address.c_str(), port);
}

}  // namespace

// Hours are not wrapped at 24, so the hour field can grow past two digits; for example 90061
// seconds gives "25:01". Leftover seconds are dropped, and a negative input shows "00:00".
std::string ConnectedTimeText(long long seconds) {
    seconds = std::max(seconds, 0LL);
    return Format(kValueWidth, "%02lld:%02lld", seconds / 3600, seconds % 3600 / 60);
}

std::string OnlineUserInfoTitle(const protocol::UserInfoOnline& info) {
    return Fill(kValueWidth, Tr("UserInfo", "%1's Finger Information"), info.user);
}

std::vector<UserInfoLine> OnlineUserInfoLines(const protocol::UserInfoOnline& info) {
    // The 64-bit speed is clamped into int range before the cast, so an out-of-range value becomes
    // INT_MIN or INT_MAX instead of wrapping.
    const int speed = static_cast<int>(std::clamp<long long>(info.lineSpeed, INT_MIN, INT_MAX));
    std::vector<UserInfoLine> lines{
        {Tr("UserInfo", "Status:\t\t"), Tr("UserInfo", "ONLINE")},
        {Tr("UserInfo", "Time Connected:"), ConnectedTimeText(info.secondsConnected)},
        {Tr("UserInfo", "User:\t\t"), info.user},
        {Tr("UserInfo", "Client  Version:\t"), info.clientVersion},
    };
    // Address and data port appear only in an extended answer, between the client version and the
    // user level.
    if (info.extended) {
        lines.emplace_back(Tr("UserInfo", "Address:\t\t"), AddressText(info.address, info.port));
        lines.emplace_back(Tr("UserInfo", "Data Port:\t"), Number(info.dataPort));
    }
    lines.emplace_back(Tr("UserInfo", "User Level:\t"), info.level);
    lines.emplace_back(Tr("UserInfo", "Connection:\t"), LineSpeedName(speed));
    lines.emplace_back(Tr("UserInfo", "Channels:\t"), info.channels);
    lines.emplace_back(Tr("UserInfo", "Ability:\t\t"), info.state);
    lines.emplace_back(Tr("UserInfo", "Number Shared:"), Number(info.filesShared));
    lines.emplace_back(Tr("UserInfo", "Current Transfers:"),
                       Fill(kValueWidth, Tr("UserInfo", "%1 Inbound Transfers, %2 Outbound Transfers"), info.downloads, info.uploads));
    return lines;
}

std::vector<UserInfoLine> OfflineUserInfoLines(const protocol::UserInfoOffline& info) {
    std::string lastOnline = CTimeText(info.lastSeen);
    // A trailing newline, when CTimeText's text has one, is removed so the value stays on its
    // label's line.
    if (!lastOnline.empty() && lastOnline.back() == '\n') lastOnline.pop_back();
    std::vector<UserInfoLine> lines{{Tr("UserInfo", "Status"), Tr("UserInfo", "OFFLINE")}, {Tr("UserInfo", "Last Online"), lastOnline}};
    if (!info.extended) {
        lines.emplace_back(Tr("UserInfo", "User"), info.user);
    } else {
        // An extended answer shows the note in parentheses after the name, as "name (note)".
        lines.emplace_back(Tr("UserInfo", "User"), Format(kValueWidth, "%s (%s)", info.user.c_str(), info.note.c_str()));
        lines.emplace_back(Tr("UserInfo", "Last Address"), AddressText(info.lastAddress, info.lastPort));
        lines.emplace_back(Tr("UserInfo", "Last Data Port"), Number(info.lastDataPort));
    }
    lines.emplace_back(Tr("UserInfo", "User Level"), info.level);
    return lines;
}

void UserInfoWindows::ShowOnline(const protocol::UserInfoOnline& info) {
    Open(OnlineUserInfoTitle(info), OnlineUserInfoLines(info));
}

void UserInfoWindows::ShowOffline(const protocol::UserInfoOffline& info) {
    // The offline title is the fixed caption, translated at run time; only the online title names
    // the user.
    Open(QCoreApplication::translate("UserInfo", kUserInfoCaption).toStdString(), OfflineUserInfoLines(info));
}

void UserInfoWindows::Open(std::string title, std::vector<UserInfoLine> lines) {
    while (windows_.size() >= kMaxUserInfoWindows) Close(windows_.front()->id);
    auto window = std::make_unique<UserInfoWindow>();
    window->id = nextId_++;
    window->title = std::move(title);
    window->lines = std::move(lines);
    for (const auto& [label, value] : window->lines) {
        AppendChatLine(window->view, schemes_.Current(), "User Information", label + " " + CutText(value, kValueWidth),
                       {.markAddresses = true});
    }
    // The id is read before the unique_ptr is moved into the deque, because `window` is empty
    // after the move.
    const int id = window->id;
    windows_.push_back(std::move(window));
    // Emitted only after the push, so a handler calling Find(id) already sees the window.
    Q_EMIT windowOpened(id);
}

void UserInfoWindows::Close(int id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->id == id; });
    // An unknown or already closed id does nothing, and no signal is emitted.
    if (it == windows_.end()) return;
    // The skin lets go of the window's view first; then the record goes.
    Q_EMIT windowClosed(id);
    windows_.erase(it);
}

UserInfoWindow* UserInfoWindows::Find(int id) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->id == id; });
    // The pointer is owned by windows_ and stays valid only until Close erases that window,
    // including eviction by Open.
    return it == windows_.end() ? nullptr : it->get();
}

}  // namespace tandril::chat
