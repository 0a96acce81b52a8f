#pragma once
#include <QIcon>

namespace tandril::gui {
// The program's icon (window, tray), drawn at the sizes the desktop asks for.
QIcon AppIcon();
// The same with a mark: something is waiting to be read (the notification area shows it).
QIcon AppIconUnread();
}  // namespace tandril::gui
