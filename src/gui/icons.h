#pragma once
// Icons from the desktop's theme, with scalable ones of our own where the theme has none (or
// there is no theme at all).

#include <QIcon>
#include <string>

namespace tandril::gui {

// `own` names one of the program's icons (":/icons/<own>.svg").
QIcon ThemedIcon(const char* themeName, const char* own);

// What a file is, by its name's extension: a song, a video, a picture or anything else.
QIcon FileTypeIcon(const QString& fileName);
// A transfer's state by the status text its row shows: running, waiting, done or failed.
QIcon TransferStateIcon(const std::string& status);
enum class Presence { Online, Offline, Firewalled };
QIcon UserIcon(Presence presence);

}  // namespace tandril::gui
