#pragma once
// What the skin takes from the desktop, so that tests can stand in for it.

#include <QDesktopServices>
#include <QPalette>
#include <QSystemTrayIcon>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace tandril::gui {

class NoticeSender;

struct SkinOptions {
    // Without a notification area the close box minimises: a hidden window with no tray icon
    // would be a lost program.
    bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    // The desktop's "open" for web addresses.
    std::function<void(const QUrl&)> openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // Where desktop notices go; empty: the desktop's notification service on the session bus,
    // or the notification-area balloon without it.
    std::function<std::unique_ptr<NoticeSender>()> noticeSender;
    // The desktop's own palette, which "Automatic" reads to tell a dark desktop (none: the
    // application's palette when the window is made).
    std::optional<QPalette> desktopPalette;
};

}  // namespace tandril::gui
