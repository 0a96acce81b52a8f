#pragma once
// What the desktop is told about, and in which words: a private message while its window is not
// active, a hot-list friend signing on, a download that finished or failed, the user's own name said
// by someone else in a channel. Each kind can be turned off in the settings. Only the decision and
// the texts live here; the skin hands the notice to the desktop.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "base/app_state.h"

namespace tandril::session {

enum class NoticeKind { PrivateMessage, FriendOnline, DownloadFinished, DownloadFailed, NameSaid };

struct Notice {
    NoticeKind kind;
    QString summary;
    QString body;
};

// True when `name` stands in `text` as a word of its own (letter case ignored): the characters
// beside it are not letters, digits, '_' or '-', which user names are made of. An empty name is
// never said.
bool SaysName(std::string_view text, std::string_view name);

// A private message from `sender`; `windowActive`: the window it is shown in has the user's eyes.
std::optional<Notice> PrivateMessageNotice(const Settings& s, const std::string& sender, const std::string& text, bool windowActive);
std::optional<Notice> FriendOnlineNotice(const Settings& s, const std::string& user);
// A download ended: `finished`, or failed with the status its row shows.
std::optional<Notice> DownloadNotice(const Settings& s, const std::string& file, bool finished, const std::string& status);
// A line `nick` said in `channel`; the user's own lines never notify.
std::optional<Notice> ChannelLineNotice(const Settings& s, const std::string& ownName, const std::string& channel, const std::string& nick,
                                        const std::string& text);

}  // namespace tandril::session
