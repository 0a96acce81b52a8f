#pragma once
// The icon in the notification area with its tooltip and menu.

#include <QMenu>
#include <QSystemTrayIcon>

namespace tandril::gui {

class MainWindow;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(MainWindow& window);
    QMenu& Menu() { return menu_; }
    QString ToolTip() const { return icon_.toolTip(); }
    QIcon Icon() const { return icon_.icon(); }
    // The marked icon while anything is unread, the plain one otherwise.
    void SetUnread(bool unread);
    // A balloon from the icon: where the desktop has no notification service.
    void ShowMessage(const QString& title, const QString& text);

private:
    MainWindow& window_;
    QSystemTrayIcon icon_;
    QMenu menu_;
    bool unread_ = false;
};

}  // namespace tandril::gui
