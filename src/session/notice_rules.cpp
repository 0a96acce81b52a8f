/*
 * Decides whether the desktop gets a notice and builds its translated summary and body. Each
 * builder returns nullopt when its setting is off or the case does not apply. SaysName finds the
 * user's name as a whole word, ignoring case, and ChannelLineNotice uses it.
 */
#include "session/notice_rules.h"

#include <QCoreApplication>

#include "base/text.h"

namespace tandril::session {

namespace {

bool NameCharacter(char c) {
    auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as name characters, so "bob" followed by a UTF-8 letter byte, as in
    // "bobé", is not a match.
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == '-' || u >= 0x80;
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

bool SaysName(std::string_view text, std::string_view name) {
    // The length check also keeps the loop's bound from wrapping.
    if (name.empty() || text.size() < name.size()) return false;
    // Every start position is tried. For "hi bob!" and "Bob", position 3 matches with ' ' before
    // and '!' after, so the result is true. In "bobby", position 0 is followed by 'b' and is
    // skipped.
    for (std::size_t at = 0; at + name.size() <= text.size(); ++at) {
        if (!EqualsNoCase(text.substr(at, name.size()), name)) continue;
        bool before = at == 0 || !NameCharacter(text[at - 1]);
        bool after = at + name.size() == text.size() || !NameCharacter(text[at + name.size()]);
        if (before && after) return true;
    }
    return false;
}

std::optional<Notice> PrivateMessageNotice(const Settings& s, const std::string& sender, const std::string& text, bool windowActive) {
    // No notice while the message's window is active.
    if (!s.notifyPrivateMessages || windowActive) return std::nullopt;
    return Notice{NoticeKind::PrivateMessage, QCoreApplication::translate("Notices", "Message from %1").arg(Q(sender)), Q(text)};
}

std::optional<Notice> FriendOnlineNotice(const Settings& s, const std::string& user) {
    if (!s.notifyFriendsOnline) return std::nullopt;
    return Notice{NoticeKind::FriendOnline, QCoreApplication::translate("Notices", "%1 is online").arg(Q(user)),
                  QCoreApplication::translate("Notices", "A friend on your hot list has signed on.")};
}

std::optional<Notice> DownloadNotice(const Settings& s, const std::string& file, bool finished, const std::string& status) {
    if (!s.notifyDownloads) return std::nullopt;
    // Finished: the file name is the body. Failed: the body is "file: status".
    if (finished) return Notice{NoticeKind::DownloadFinished, QCoreApplication::translate("Notices", "Download finished"), Q(file)};
    return Notice{NoticeKind::DownloadFailed, QCoreApplication::translate("Notices", "Download failed"),
                  QCoreApplication::translate("Notices", "%1: %2").arg(Q(file), Q(status))};
}

std::optional<Notice> ChannelLineNotice(const Settings& s, const std::string& ownName, const std::string& channel, const std::string& nick,
                                        const std::string& text) {
    // The user's own lines are told apart by comparing the nick without case.
    if (!s.notifyNameSaid || EqualsNoCase(nick, ownName) || !SaysName(text, ownName)) return std::nullopt;
    return Notice{NoticeKind::NameSaid, QCoreApplication::translate("Notices", "%1 in %2").arg(Q(nick), Q(channel)), Q(text)};
}

}  // namespace tandril::session
