/*
 * Builds the main window: the scheme painter, five tab pages, a two-part status bar, the menu,
 * toolbar, tray icon and notifier, all connected to the client's MainViewModel. Page numbers from
 * the view model map to tabs as page - 1, and tab changes are reported back as index + 1. The
 * window hands the Client two callbacks for reading its geometry and clears them in the
 * destructor. On every show, hide and state change it mirrors its visible, minimised and maximised
 * state into client.state.
 */
#include "gui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QWindowStateChangeEvent>

#include "app/client.h"
#include "app/startup.h"
#include "gui/app_icon.h"
#include "gui/chat/instant_message_windows.h"
#include "gui/icons.h"
#include "gui/main_menu.h"
#include "gui/main_toolbar.h"
#include "gui/notify/dbus_notice_sender.h"
#include "gui/notify/notifier.h"
#include "gui/page_accelerators.h"
#include "gui/pages/chat_page.h"
#include "gui/pages/hot_list_page.h"
#include "gui/pages/my_files_page.h"
#include "gui/pages/search_page.h"
#include "gui/pages/transfers_page.h"
#include "gui/scheme_palette.h"
#include "gui/tray_icon.h"
#include "gui/user_info_window.h"
#include "gui/window_placement.h"

namespace tandril::gui {

namespace {

ScreenArea AvailableArea(const QWidget* w) {
    // Falls back to the primary screen when the widget has none yet, and to a 1024 by 768 area
    // when there is no screen at all.
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    return {area.width(), area.height()};
}

}  // namespace

MainWindow::MainWindow(Client& client, SkinOptions options) : client_(client), options_(std::move(options)) {
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setWindowIcon(AppIcon());
    setMinimumSize(500, 300);

    // Before the pages: their lists and inputs take the scheme as they are first shown.
    schemePainter_ = new SchemePainter(client, options_.desktopPalette.value_or(QApplication::palette()), this);
    schemePainter_->ApplyEverywhere();
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("mainTabs"));
    tabs_->addTab(new ChatPage(client, options_.openUrl, tabs_), tr("&Chat"));
    tabs_->addTab(new MyFilesPage(client, tabs_), tr("&Fichiers"));
    tabs_->addTab(new SearchPage(client, tabs_), tr("&Search"));
    tabs_->addTab(new HotListPage(client, tabs_), tr("&Favoris "));
    tabs_->addTab(new TransfersPage(client, tabs_), tr("&Transfert"));
    const std::pair<const char*, const char*> tabIcons[] = {{"user-available", "chat"},
                                                            {"folder", "files"},
                                                            {"edit-find", "search"},
                                                            {"starred", "hot-list"},
                                                            {"folder-download", "transfers"}};
    // The icon array follows the addTab order above and needs at least as many entries as there
    // are tabs, since the loop runs to tabs_->count().
    for (int i = 0; i < tabs_->count(); ++i) tabs_->setTabIcon(i, ThemedIcon(tabIcons[i].first, tabIcons[i].second));
    setCentralWidget(tabs_);
    // Tab index 0 is page 1, the inverse of ShowPage's page - 1: choosing the third tab (index 2)
    // reports page 3.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { client_.main.SetCurrentPage(index + 1); });

    statusBar()->setSizeGripEnabled(true);
    for (auto& part : statusParts_) {
        part = new QLabel(this);
        part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addWidget(part);
    }
    LayOutStatusBar();

    // The menu creates the InstantMessageWindows that findChild looks up below, so it must come
    // first.
    BuildMainMenu(*this);
    BuildMainToolBar(*this);
    new UserInfoDialogs(client, this);
    new PageAccelerators(*this);
    if (options_.trayAvailable) tray_ = std::make_unique<TrayIcon>(*this);
    // Stays false when the skin options report no notification area, and tray_ then remains null.
    client.state.trayIconShown = options_.trayAvailable;
    // The notification-area icon is marked while any chat window or conversation has unread lines.
    auto* chatPage = static_cast<ChatPage*>(tabs_->widget(0));
    auto* conversations = findChild<InstantMessageWindows*>();
    // Either source's change recomputes from both, so one side being read does not clear a mark
    // the other still needs; with no tray this does nothing.
    auto showUnread = [this, chatPage, conversations] {
        if (tray_) tray_->SetUnread(chatPage->HasUnread() || (conversations && conversations->HasUnread()));
    };
    connect(chatPage, &ChatPage::unreadChanged, this, showUnread);
    if (conversations) connect(conversations, &InstantMessageWindows::unreadChanged, this, showUnread);
    std::unique_ptr<NoticeSender> sender;
    // A sender supplied in the options replaces the D-Bus one; otherwise failed D-Bus notices
    // become tray balloons, or are dropped when there is no tray.
    if (options_.noticeSender) {
        sender = options_.noticeSender();
    } else {
        sender = std::make_unique<DbusNoticeSender>(QDBusConnection::sessionBus(), [this](const session::Notice& notice) {
            if (tray_) tray_->ShowMessage(notice.summary, notice.body);
        });
    }
    // Parented to this window, which therefore owns the notifier and, through it, the sender.
    new Notifier(*this, std::move(sender));

    connect(&client.main, &MainViewModel::statusTextChanged, this, [this](int part, const QString& text) {
        // part indexes the two-entry statusParts_, so only 0 and 1 are valid; repaint draws at
        // once rather than waiting for the event loop.
        statusParts_[part]->setText(text);
        statusParts_[part]->repaint();
    });
    connect(&client.main, &MainViewModel::pagesVisibleChanged, this, [this](bool visible) { tabs_->setVisible(visible); });
    connect(&client.main, &MainViewModel::pageRequested, this, &MainWindow::ShowPage);
    connect(&client, &Client::raiseRequested, this, &MainWindow::Restore);
    client.windowGeometry = [this]() -> std::optional<std::pair<WindowRect, ScreenArea>> {
        QRect g = isMaximized() ? normalGeometry() : geometry();
        // When maximised, the window reports the whole available area from the origin instead of
        // its own rectangle.
        if (isMaximized()) {
            ScreenArea area = AvailableArea(this);
            return std::pair{WindowRect{0, 0, area.width, area.height}, area};
        }
        return std::pair{WindowRect{g.x(), g.y(), g.width(), g.height()}, AvailableArea(this)};
    };
    client.windowNormalRect = [this]() -> std::optional<WindowRect> {
        const QRect g = normalGeometry();
        // An empty normal geometry yields nullopt rather than a zero-sized rectangle.
        if (g.isEmpty()) return std::nullopt;
        return WindowRect{g.x(), g.y(), g.width(), g.height()};
    };
}

MainWindow::~MainWindow() {
    // Cleared so the Client cannot call these callbacks into a destroyed window.
    client_.windowGeometry = nullptr;
    client_.windowNormalRect = nullptr;
}

void MainWindow::ShowWithSavedPlacement() {
    RestoredPlacement placement = RestoreWindowPlacement(client_.store, AvailableArea(this));
    if (placement.kind == RestoredPlacement::Rect) {
        setGeometry(placement.rect.left, placement.rect.top, placement.rect.width, placement.rect.height);
        show();
    } else {
        // Maximised, with the rectangle that un-maximising gives back.
        if (auto normal = RestoreNormalWindowRect(client_.store, AvailableArea(this)))
            setGeometry(normal->left, normal->top, normal->width, normal->height);
        // The geometry is set before showMaximized so that this rectangle is the one un-maximising
        // gives back.
        showMaximized();
    }
}

void MainWindow::ShowPage(int page, bool activate) {
    const WebAddresses& web = client_.state.web;
    switch (page) {
        // Home, discover and help open in the browser and return at once, without switching tab or
        // activating the window.
        case MainViewModel::HomePage:
            options_.openUrl(QUrl(QString::fromStdString(web.home)));
            return;
        case MainViewModel::DiscoverPage:
            options_.openUrl(QUrl(QString::fromStdString(web.discover)));
            return;
        case MainViewModel::HelpPage:
            options_.openUrl(QUrl(QString::fromStdString(web.help)));
            return;
        default:
            break;
    }
    // Any other number outside the tab range is ignored; ChatPage through TransfersPage become tab
    // indices page - 1.
    if (page < MainViewModel::ChatPage || page > MainViewModel::TransfersPage) return;
    tabs_->setCurrentIndex(page - 1);
    if (activate) {
        if (isMinimized() || !isVisible()) Restore();
        activateWindow();
    }
}

void MainWindow::Restore() {
    // Some window managers drop the maximised state while the window is minimised, so it is set
    // again from maximisedOnScreen_ before showing.
    if (isMinimized() && maximisedOnScreen_) setWindowState(Qt::WindowMaximized);
    ShowAgain(*this);
    raise();
    activateWindow();
}

void MainWindow::Maximise() {
    showMaximized();
    raise();
    activateWindow();
}

void MainWindow::HideToTray() {
    hide();
}

void MainWindow::Quit() {
    if (ConfirmExit(client_)) ExitApplication(client_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close box never ends the program: "Quitter" does. With a notification area the window
    // hides there; without one it is minimised, so that it can always be found again.
    event->ignore();
    if (tray_) {
        hide();
    } else {
        showMinimized();
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutStatusBar();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Only a change made on screen can end the maximised state: on the way to and from the
        // taskbar, X11 window managers pass through states that are neither.
        const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        // Trace: going from maximised to minimised, the window is minimised, so neither branch
        // runs and Restore later re-maximises. Leaving the minimised state also skips the clear
        // because old holds Minimized. Only a later on-screen change, such as un-maximising, sets
        // the flag false.
        if (windowState() & Qt::WindowMaximized) {
            maximisedOnScreen_ = true;
        } else if (!(old & Qt::WindowMinimized) && !isMinimized()) {
            maximisedOnScreen_ = false;
        }
        UpdateWindowFlags();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdateWindowFlags();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    UpdateWindowFlags();
}

void MainWindow::UpdateWindowFlags() {
    client_.state.mainWindowVisible = isVisible();
    client_.state.mainWindowMinimised = isMinimized();
    // A minimised window is never reported as maximised, even when its state keeps both flags.
    client_.state.mainWindowMaximised = isMaximized() && !isMinimized();
}

void MainWindow::LayOutStatusBar() {
    // 45 % for the connection, the rest for the server statistics.
    int width = statusBar()->width();
    // 16 pixels are kept for the size grip and 8 more for spacing. At width 1000 the parts get 450
    // and 1000 - 450 - 16 - 8 = 526; at 40 the second part would be -2, and std::max makes it 0.
    int grip = statusBar()->isSizeGripEnabled() ? 16 : 0;
    statusParts_[0]->setFixedWidth(width * 45 / 100);
    statusParts_[1]->setFixedWidth(std::max(0, width - width * 45 / 100 - grip - 8));
}

}  // namespace tandril::gui
