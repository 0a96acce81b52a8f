/*
 * Puts the application icon in the notification area with a menu that restores, maximises, hides
 * or quits the main window; a double-click also restores it. It is parented to the window, so it
 * is destroyed with it. SetUnread swaps in the unread icon only when the state changes, and
 * ShowMessage shows a balloon with the app icon.
 */
#include "gui/tray_icon.h"

#include "base/app_state.h"
#include "gui/app_icon.h"
#include "gui/main_window.h"

namespace tandril::gui {

TrayIcon::TrayIcon(MainWindow& window) : QObject(&window), window_(window) {
    icon_.setIcon(AppIcon());
    // The tooltip's second text is kTrayTooltipText, in the user's language.
    icon_.setToolTip(tr("Tandril %1 %2").arg(QString::fromUtf8(kVersionText), tr("- music sharing")));
    QAction* restore = menu_.addAction(tr("&Restaurer"), &window, &MainWindow::Restore);
    QAction* maximise = menu_.addAction(tr("A&grandir"), &window, &MainWindow::Maximise);
    QAction* reduce = menu_.addAction(tr("&Réduire"), &window, &MainWindow::HideToTray);
    menu_.addSeparator();
    menu_.addAction(tr("&Quitter"), &window, &MainWindow::Quit);
    restore->setObjectName(QStringLiteral("trayRestore"));
    maximise->setObjectName(QStringLiteral("trayMaximise"));
    reduce->setObjectName(QStringLiteral("trayReduce"));
    // "Réduire" is greyed while the window is minimised.
    connect(&menu_, &QMenu::aboutToShow, this, [this, reduce] { reduce->setEnabled(!window_.isMinimized()); });
    icon_.setContextMenu(&menu_);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) window_.Restore();
    });
    icon_.show();
}

void TrayIcon::SetUnread(bool unread) {
    // An unchanged state returns early, so repeated calls do not set the icon again.
    if (unread == unread_) return;
    unread_ = unread;
    icon_.setIcon(unread ? AppIconUnread() : AppIcon());
}

void TrayIcon::ShowMessage(const QString& title, const QString& text) {
    icon_.showMessage(title, text, AppIcon());
}

}  // namespace tandril::gui
