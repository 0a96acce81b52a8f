/*
 * Drives the main window through a test::Window fixture. The fixture holds the window, its client
 * model, a scripted UI that records alerts, chat lines and status text, the list of URLs the
 * window asked to open, and an exit flag. Each test builds a fresh fixture and acts on the window
 * through Qt calls, menu actions, key clicks or calls from another thread. It then checks both the
 * widgets and the client state the window writes back. Calls made off the GUI thread are followed
 * by RunUntil, which waits until a condition holds or the timeout passes, because their effect
 * shows only once events run.
 */
#include "gui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <future>

#include "app/client.h"
#include "app/startup.h"
#include "gui/connecting_dialog.h"
#include "gui/notification_box.h"
#include "gui/qt_ui_port.h"
#include "gui/tray_icon.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"
#include "support/test_window.h"

using namespace tandril;
using namespace std::chrono_literals;
using test::RunUntil;
using test::Window;

// The minimum size is checked both directly and by resizing to 100x100, which must be clamped up
// to 500x300. Tab texts keep their accelerator ampersands, and the trailing space in "&Favoris "
// is compared exactly.
TEST(MainWindow, TitleMinimumSizeAndTheFiveTabsInOrder) {
    Window w;
    EXPECT_EQ(w.window.windowTitle(), QStringLiteral("Tandril v2.0 BETA 9"));
    EXPECT_EQ(w.window.minimumSize(), QSize(500, 300));
    w.window.resize(100, 100);
    EXPECT_GE(w.window.width(), 500);
    EXPECT_GE(w.window.height(), 300);
    QTabWidget* tabs = w.window.Tabs();
    const char* texts[] = {"&Chat", "&Fichiers", "&Search", "&Favoris ", "&Transfert"};
    const char* pages[] = {"ChatPage", "MyFilesPage", "SearchPage", "HotListPage", "TransfersPage"};
    ASSERT_EQ(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(texts[i]));
        EXPECT_EQ(tabs->widget(i)->objectName(), QString::fromUtf8(pages[i]));
    }
}

// Page numbers 1 to 5 map to tab index page-1 and are mirrored in client.main.CurrentPage.
TEST(MainWindow, PageSwitcherNumbers) {
    Window w;
    for (int page = 1; page <= 5; ++page) {
        w.window.ShowPage(page, true);
        EXPECT_EQ(w.window.Tabs()->currentIndex(), page - 1);
        EXPECT_EQ(w.client.main.CurrentPage(), page);
    }
    // Pages 0, 6 and 7 are not tabs: the tab stays at index 4 from the loop's last page, and the
    // home, discover and help URLs are opened in that order.
    w.window.ShowPage(0, true);
    w.window.ShowPage(6, true);
    w.window.ShowPage(7, true);
    EXPECT_EQ(w.window.Tabs()->currentIndex(), 4);  // web pages open in the browser instead
    EXPECT_EQ(w.opened, (std::vector<std::string>{w.client.state.web.home, w.client.state.web.discover, w.client.state.web.help}));
    // The core asks for a page from any thread.
    std::jthread([&] { w.client.main.ShowPage(MainViewModel::SearchPage); }).join();
    // The thread is joined before waiting, so the request has already been made; RunUntil gives
    // the window up to 5s to apply it, and SearchPage lands on tab index 2.
    EXPECT_TRUE(RunUntil([&] { return w.window.Tabs()->currentIndex() == 2; }, 5s));
}

TEST(MainWindow, AcceleratorsShowThePages) {
    Window w;
    struct Case {
        Qt::Key key;
        int tab;  // -1: a web page
        const char* url;
    };
    // Tab -1 means no tab change is checked; only one new opened URL is expected.
    const Case cases[] = {{Qt::Key_S, 2, nullptr}, {Qt::Key_C, 0, nullptr}, {Qt::Key_M, 1, nullptr},    {Qt::Key_L, 3, nullptr},
                          {Qt::Key_T, 4, nullptr}, {Qt::Key_O, -1, "home"}, {Qt::Key_D, -1, "discover"}};
    for (const Case& c : cases) {
        std::size_t before = w.opened.size();
        QTest::keyClick(w.window.Tabs(), c.key, Qt::AltModifier);
        if (c.tab >= 0) {
            EXPECT_EQ(w.window.Tabs()->currentIndex(), c.tab) << c.key;
        } else {
            ASSERT_EQ(w.opened.size(), before + 1) << c.key;
            // The home URL is told apart by its host part, the discover URL by containing
            // "discover".
            EXPECT_NE(w.opened.back().find(c.url == std::string("home") ? "tandril.invalid/" : "discover"), std::string::npos);
        }
    }
}

// Each menu action is looked up by its exact text. All are enabled even while offline, and only
// the page commands carry Alt shortcuts, the same keys the accelerator test presses.
TEST(MainWindow, MenuCommandsAndTheirEnabling) {
    Window w;
    struct Case {
        const char* text;
        bool enabled;
        const char* shortcut;
    };
    const Case cases[] = {
        {"&Connexion", true, ""},
        {"&Déconnexion", true, ""},
        {"&Go Offline", true, ""},
        {"&Préférences", true, ""},
        {"&Quitter", true, ""},
        {"Page d'accueil", true, "Alt+O"},
        {"&Discuter", true, "Alt+C"},
        {"&Mes Fichiers", true, "Alt+M"},
        {"&Rechercher", true, "Alt+S"},
        {"&Favoris", true, "Alt+L"},
        {"&Transfert", true, "Alt+T"},
        {"&Découvrir", true, "Alt+D"},
        {"&Envoyer un Message Personnel", true, ""},
        {"&Ajouter l'Utilisateur aux Favoris", true, ""},
        {"&Visualiser les infos de l'Utilisateurs", true, ""},
        {"&Rejoindre une Salle de Discussion", true, ""},
        {"&Voir la liste des Ignorés", true, ""},
        {"&A propos de Tandril", true, ""},
        {"&Boutique Tandril", true, ""},
    };
    for (const Case& c : cases) {
        QAction* a = w.Action(QString::fromUtf8(c.text));
        ASSERT_NE(a, nullptr) << c.text;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(a->shortcut().toString(), QString::fromUtf8(c.shortcut)) << c.text;
    }
    // Commands that need the server say so while offline.
    for (const char* text : {"&Ajouter l'Utilisateur aux Favoris", "&Rejoindre une Salle de Discussion", "&Voir la liste des Ignorés"}) {
        w.Action(QString::fromUtf8(text))->trigger();
    }
    // Three triggers give three identical alerts: the commands stay enabled and refuse at run time
    // instead.
    EXPECT_EQ(w.ui.Texts("alert"), std::vector<std::string>(3, "You must first connect to the server!"));

    // The connected flag is set directly rather than through a real connection. Connexion then
    // answers with a chat line, and Déconnexion clears the flag and writes status part 0.
    w.client.state.connected = true;
    w.Action(QStringLiteral("&Connexion"))->trigger();
    EXPECT_EQ(w.ui.Texts("line"), std::vector<std::string>{"* You are already connected!"});
    w.Action(QStringLiteral("&Déconnexion"))->trigger();
    EXPECT_FALSE(w.client.state.connected);
    EXPECT_EQ(w.ui.Texts("status0").back(), "Disconnected (lea).");
    w.Action(QStringLiteral("&Boutique Tandril"))->trigger();
    EXPECT_EQ(w.opened.back(), w.client.state.web.shop);
    // Quit only sets the fixture's exited flag, so the test process keeps running.
    w.Action(QStringLiteral("&Quitter"))->trigger();
    EXPECT_TRUE(w.exited);
}

TEST(MainWindow, StatusBarPartsAre45And55PercentAfterEveryResize) {
    Window w;
    // Text set on the GUI thread is checked without waiting; text set from the worker thread is
    // waited for before the size checks.
    w.client.SetStatusText(0, "Online (lea): Sharing 3 files.");
    std::jthread([&] { w.client.SetStatusText(1, "Currently 1 users sharing 2 files (3 gigs)"); }).join();
    ASSERT_TRUE(RunUntil([&] { return !w.window.StatusPart(1)->text().isEmpty(); }, 5s));
    EXPECT_EQ(w.window.StatusPart(0)->text(), QStringLiteral("Online (lea): Sharing 3 files."));
    for (QSize size : {QSize(1000, 600), QSize(640, 400), QSize(1500, 900)}) {
        w.window.resize(size);
        QCoreApplication::processEvents();
        int bar = w.window.statusBar()->width();
        // Part 0 must be exactly 45% in integer division: a bar 1000 wide gives 450.
        EXPECT_EQ(w.window.StatusPart(0)->width(), bar * 45 / 100) << size.width();
        // Part 1 takes the rest. It may fall short of 55% by up to 30 pixels for the grip, or
        // exceed it by 1 for rounding: 520 to 551 for a 1000-wide bar.
        int second = w.window.StatusPart(1)->width();
        EXPECT_GE(second, bar * 55 / 100 - 30) << size.width();  // less the sizing grip
        EXPECT_LE(second, bar * 55 / 100 + 1) << size.width();
    }
}

TEST(MainWindow, CloseBoxHidesToTheTrayWhereThereIsOne) {
    // With a tray, the close box hides the window without exiting and clears
    // client.state.mainWindowVisible.
    Window w(true);
    ASSERT_NE(w.window.Tray(), nullptr);
    EXPECT_EQ(w.window.Tray()->ToolTip(), QStringLiteral("Tandril v2.0 BETA 9.4 - music sharing"));
    w.window.close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.window.isVisible());
    EXPECT_FALSE(w.exited);
    EXPECT_FALSE(w.client.state.mainWindowVisible);

    QMenu& menu = w.window.Tray()->Menu();
    QStringList texts;
    for (QAction* a : menu.actions()) {
        if (!a->isSeparator()) texts << a->text();
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Restaurer"), QStringLiteral("A&grandir"), QStringLiteral("&Réduire"),
                                  QStringLiteral("&Quitter")}));
    auto reduce = menu.findChild<QAction*>(QStringLiteral("trayReduce"));
    menu.findChild<QAction*>(QStringLiteral("trayRestore"))->trigger();
    EXPECT_TRUE(w.window.isVisible());
    // aboutToShow is emitted by hand after each change of window state, because that is when the
    // Reduce action's enabling is checked here.
    Q_EMIT menu.aboutToShow();
    EXPECT_TRUE(reduce->isEnabled());
    w.window.showMinimized();
    QCoreApplication::processEvents();
    Q_EMIT menu.aboutToShow();
    EXPECT_FALSE(reduce->isEnabled());  // greyed while minimised
    menu.findChild<QAction*>(QStringLiteral("trayMaximise"))->trigger();
    EXPECT_TRUE(w.window.isMaximized());
    Q_EMIT menu.aboutToShow();
    // Reduce from a maximised window hides it rather than minimising it.
    reduce->trigger();
    EXPECT_FALSE(w.window.isVisible());
    // This relies on Quit being the tray menu's last action.
    menu.actions().back()->trigger();  // "&Quitter"
    EXPECT_TRUE(w.exited);
}

// Each way starts maximised, takes the window off the screen, brings it back and expects it
// visible, not minimised and still maximised, with client.state.mainWindowMaximised set.
TEST(MainWindow, AWindowBroughtBackKeepsItsMaximisedState) {
    Window w(true);
    QMenu& menu = w.window.Tray()->Menu();
    struct Way {
        const char* name;
        std::function<void()> put;    // how the window left the screen
        std::function<void()> bring;  // how it comes back
    };
    const Way ways[] = {
        {"tray from hidden", [&] { w.window.close(); }, [&] { menu.findChild<QAction*>(QStringLiteral("trayRestore"))->trigger(); }},
        {"tray from minimised", [&] { w.window.showMinimized(); },
         [&] { menu.findChild<QAction*>(QStringLiteral("trayRestore"))->trigger(); }},
        {"second start", [&] { w.window.close(); }, [&] { Q_EMIT w.client.raiseRequested(); }},
        {"second start, minimised", [&] { w.window.showMinimized(); }, [&] { Q_EMIT w.client.raiseRequested(); }},
        // The states an X11 window manager reports while it iconifies a maximised window.
        {"second start, minimised by the window manager",
         [&] {
             // The states are applied one after another in a single pass, with an empty state in
             // between that must not be taken as the window losing its maximised state.
             for (Qt::WindowStates state :
                  {Qt::WindowMinimized | Qt::WindowMaximized, Qt::WindowStates(), Qt::WindowStates(Qt::WindowMinimized)}) {
                 w.window.setWindowState(state);
             }
         },
         [&] { Q_EMIT w.client.raiseRequested(); }},
        {"page shown", [&] { w.window.showMinimized(); }, [&] { w.window.ShowPage(MainViewModel::SearchPage, true); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        w.window.showMaximized();
        QCoreApplication::processEvents();
        way.put();
        QCoreApplication::processEvents();
        way.bring();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.window.isVisible());
        EXPECT_FALSE(w.window.isMinimized());
        EXPECT_TRUE(w.window.isMaximized());
        EXPECT_TRUE(w.client.state.mainWindowMaximised);
    }
    // A window that was not maximised comes back as it was.
    w.window.showNormal();
    w.window.setGeometry(40, 30, 700, 450);
    QCoreApplication::processEvents();
    w.window.close();
    Q_EMIT w.client.raiseRequested();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.window.isVisible());
    EXPECT_FALSE(w.window.isMaximized());
    EXPECT_EQ(w.window.geometry(), QRect(40, 30, 700, 450));
}

// After a maximised session the window comes back maximised, and un-maximising it gives the
// normal rectangle it had before: the next start as well as this one. Two sessions in a row, the
// second started from what the first stored at exit.
TEST(MainWindow, AMaximisedSessionComesBackMaximisedWithItsNormalRectangle) {
    // Sessions 2 and 3 build a new MainWindow on the same client, so their placement comes only
    // from what ExitApplication stored in the client state. They have no tray and a URL opener
    // that does nothing.
    Window w;
    const QRect normal(120, 90, 640, 420);
    w.window.showNormal();
    w.window.setGeometry(normal);
    QCoreApplication::processEvents();
    w.window.showMaximized();
    ASSERT_TRUE(RunUntil([&] { return w.window.isMaximized(); }));
    ExitApplication(w.client);
    ASSERT_TRUE(w.exited);
    for (int session = 2; session <= 3; ++session) {
        SCOPED_TRACE(session);
        gui::MainWindow again(w.client, gui::SkinOptions{.trayAvailable = false, .openUrl = [](const QUrl&) {}});
        again.ShowWithSavedPlacement();
        ASSERT_TRUE(RunUntil([&] { return again.isMaximized(); }));
        // Session 3 only checks that the state stored at the end of session 2 starts maximised
        // again.
        if (session == 3) break;
        again.showNormal();
        ASSERT_TRUE(RunUntil([&] { return !again.isMaximized(); }));
        // Unmaximising gives back the normal rectangle set before the first session was maximised.
        EXPECT_EQ(again.geometry(), normal);
        // Maximised again at exit: the next start is the same.
        again.showMaximized();
        ASSERT_TRUE(RunUntil([&] { return again.isMaximized(); }));
        ExitApplication(w.client);
    }
}

TEST(MainWindow, WithoutATrayTheCloseBoxMinimises) {
    // Without a tray, the close box minimises, and the window neither hides nor exits.
    Window w(false);
    EXPECT_EQ(w.window.Tray(), nullptr);
    w.window.close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.window.isMinimized());
    EXPECT_FALSE(w.exited);
}

TEST(NotificationBox, AnAlertFromAWorkerWhileTheWindowIsHiddenDoesNotBlock) {
    Window w;
    gui::QtUiPort port;
    // The port's visibility check reads the client state, so hiding the window makes it report not
    // visible.
    port.SetMainWindow(&w.window, [&] { return w.client.state.mainWindowVisible && !w.client.state.mainWindowMinimised; });
    w.window.hide();
    QCoreApplication::processEvents();
    // The worker returns without the GUI thread doing anything for it.
    auto done = std::async(std::launch::async, [&] { port.ShowAlert(AlertKind::Modal, "Disconnected from server!"); });
    // ShowAlert must return within 5s while the main thread is blocked in wait_for.
    EXPECT_EQ(done.wait_for(5s), std::future_status::ready);
    gui::NotificationBox* box = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            box = w.window.findChild<gui::NotificationBox*>();
            return box && box->isVisible();
        },
        5s));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tandril Notification"));
    // A Modal alert raised while the window is hidden comes up as a non-modal box parented to the
    // window.
    EXPECT_FALSE(box->isModal());
    box->accept();
}

TEST(ConnectingDialog, FollowsItsModelAndCancels) {
    // The dialog follows w.client.dialog: MarkOpen shows it, and status and button text set from
    // another thread reach the label and button once events run.
    Window w;
    gui::ConnectingDialog dialog(w.client, &w.window);
    w.client.dialog.MarkOpen();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Statut Utilisateur"));
    auto* button = dialog.findChild<QPushButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Annuler"));
    std::jthread([&] {
        w.client.dialog.SetStatus("Impossible de se connecter !");
        w.client.dialog.SetButtonText("OK");
    }).join();
    ASSERT_TRUE(RunUntil([&] { return button->text() == QStringLiteral("OK"); }, 5s));
    auto labels = dialog.findChildren<QLabel*>();
    EXPECT_TRUE(
        std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == QStringLiteral("Impossible de se connecter !"); }));
    // Clicking the button hides the dialog, sets connectCancelled and marks the model closed.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([&] { return !dialog.isVisible(); }, 5s));
    EXPECT_TRUE(w.client.state.connectCancelled);
    EXPECT_FALSE(w.client.dialog.IsOpen());
}
