#pragma once
// Pictures of the unread marks: a chat tab with its count, a conversation's title with its count
// (drawn over the window, as the window manager shows it), and both notification-area icons.

#include <QImage>
#include <QString>
#include <functional>

class QWidget;

namespace tandril {
class Client;
}

namespace tandril::gui {

class MainWindow;

void ShootUnreadMarks(Client& client, MainWindow& window, const std::function<void(QWidget&, const QString&)>& save,
                      const std::function<void(const QImage&, const QString&)>& saveImage);

}  // namespace tandril::gui
