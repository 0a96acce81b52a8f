/*
 * Builds the main window's menu bar from program, view, users and help menus whose actions each
 * run a lambda bound to the window or its Client. Add ties a command to an action's triggered
 * signal with the menu as context object, so the connection ends with the menu.
 * RequiringConnection wraps a command so that it first checks client.state.connected and shows an
 * alert instead when offline. Building the menu also creates the InstantMessageWindows object that
 * the main window later finds by type, so this must run before that lookup.
 */
#include "gui/main_menu.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QMessageBox>

#include "app/client.h"
#include "app/startup.h"
#include "gui/chat/ignore_list_dialog.h"
#include "gui/chat/instant_message_windows.h"
#include "gui/icons.h"
#include "gui/main_window.h"
#include "gui/people_prompts.h"
#include "gui/preferences/preferences_dialog.h"
#include "session/reconnect.h"
#include "session/server_disconnect.h"

namespace tandril::gui {

namespace {

// Exists only to give tr() the "MainMenu" translation context, which every label here and the
// QT_TRANSLATE_NOOP markers below share.
class MainMenu {
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};

// Commands that need the server say so while offline.
std::function<void()> RequiringConnection(Client& client, std::function<void()> command) {
    // The client is captured by reference, so it must outlive the returned function; the check
    // runs at each trigger, not when the menu is built.
    return [&client, command = std::move(command)] {
        if (!client.state.connected) {
            client.ui.ShowAlert(AlertKind::Modal, MainMenu::tr("You must first connect to the server!").toStdString());
            return;
        }
        command();
    };
}

// Returns the action so callers can chain setIcon or setShortcut onto it.
QAction* Add(QMenu* menu, const QString& text, std::function<void()> command) {
    QAction* action = menu->addAction(text);
    QObject::connect(action, &QAction::triggered, menu, std::move(command));
    return action;
}

}  // namespace

void BuildMainMenu(MainWindow& w) {
    Client& c = w.client();
    QMenuBar* bar = w.menuBar();

    QMenu* program = bar->addMenu(MainMenu::tr("&Programme"));
    Add(program, MainMenu::tr("&Connexion"), [&c] {
        session::ConnectCommand(c.session);
    })->setIcon(ThemedIcon("network-connect", "connect"));
    Add(program, MainMenu::tr("&Déconnexion"), [&c] {
        session::ServerDisconnect(c.session, true);
    })->setIcon(ThemedIcon("network-disconnect", "disconnect"));
    Add(program, MainMenu::tr("&Go Offline"), [&c] { GoOffline(c); });
    program->addSeparator();
    Add(program, MainMenu::tr("&Préférences"), [&w, &c] {
        ShowPreferences(c, &w);
    })->setIcon(ThemedIcon("preferences-system", "preferences"));
    program->addSeparator();
    Add(program, MainMenu::tr("&Quitter"), [&w] { w.Quit(); })->setIcon(ThemedIcon("application-exit", "quit"));

    QMenu* view = bar->addMenu(MainMenu::tr("&Affichage"));
    // The three arrays are parallel: entry i of pages, keys and icons all describe menu index i,
    // and the loop bound of 7 must match their length.
    const char* pages[] = {QT_TRANSLATE_NOOP("MainMenu", "Page d'accueil"), QT_TRANSLATE_NOOP("MainMenu", "&Discuter"),
                           QT_TRANSLATE_NOOP("MainMenu", "&Mes Fichiers"),  QT_TRANSLATE_NOOP("MainMenu", "&Rechercher"),
                           QT_TRANSLATE_NOOP("MainMenu", "&Favoris"),       QT_TRANSLATE_NOOP("MainMenu", "&Transfert"),
                           QT_TRANSLATE_NOOP("MainMenu", "&Découvrir")};
    const char* keys[] = {"Alt+O", "Alt+C", "Alt+M", "Alt+S", "Alt+L", "Alt+T", "Alt+D"};
    const std::pair<const char*, const char*> icons[] = {{"go-home", "home"},
                                                         {"user-available", "chat"},
                                                         {"folder", "files"},
                                                         {"edit-find", "search"},
                                                         {"starred", "hot-list"},
                                                         {"folder-download", "transfers"},
                                                         {"applications-internet", "browse-user"}};
    for (int page = 0; page < 7; ++page) {
        // The index is handed to ShowPage as the page number, so the array order is the page
        // order; ShowPage opens web pages for some numbers and switches tabs for the others.
        QAction* action = Add(view, MainMenu::tr(pages[page]), [&w, page] { w.ShowPage(page, true); });
        // Shown in the menu; the keys themselves are translated by the window's accelerator table.
        action->setShortcut(QKeySequence(QString::fromLatin1(keys[page])));
        // WidgetShortcut keeps the shortcut active only while the menu itself has focus, so the
        // key text shows in the menu without this action competing with the window-wide keys.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setIcon(ThemedIcon(icons[page].first, icons[page].second));
    }

    new InstantMessageWindows(w);  // owned by the main window
    QMenu* users = bar->addMenu(MainMenu::tr("&Utilisateurs"));
    Add(users, MainMenu::tr("&Envoyer un Message Personnel"), [&w] {
        PromptInstantMessage(w);
    })->setIcon(ThemedIcon("mail-message-new", "message"));
    Add(users, MainMenu::tr("&Ajouter l'Utilisateur aux Favoris"), [&w] {
        PromptAddHotListUser(w);
    })->setIcon(ThemedIcon("starred", "hot-list"));
    Add(users, MainMenu::tr("&Visualiser les infos de l'Utilisateurs"), [&w] { PromptUserInfo(w); });
    // Only this command is wrapped, because only it needs the server; offline, it raises a modal
    // alert instead of opening the channel list.
    Add(users, MainMenu::tr("&Rejoindre une Salle de Discussion"), RequiringConnection(c, [&c] { c.channels.list.Open(); }));
    Add(users, MainMenu::tr("&Voir la liste des Ignorés"), [&w] { ShowIgnoreList(w); });

    QMenu* help = bar->addMenu(MainMenu::tr("A&ide"));
    Add(help, MainMenu::tr("&Aide de Tandril"), [&w] {
        w.ShowPage(MainViewModel::HelpPage, true);
    })->setIcon(ThemedIcon("help-contents", "help"));
    // The shop address is read from client.state.web at the moment of the click and opened through
    // the skin's openUrl.
    Add(help, MainMenu::tr("&Boutique Tandril"), [&w, &c] { w.options().openUrl(QUrl(QString::fromStdString(c.state.web.shop))); });
    help->addSeparator();
    Add(help, MainMenu::tr("&A propos de Tandril"), [&w] {
        // A minimised owner is restored first so the about box has a visible parent to sit over.
        if (w.isMinimized()) w.Restore();
        QMessageBox::about(&w, MainMenu::tr("A propos de Tandril"),
                           MainMenu::tr("%1\n\nA client for the Tandril music-sharing community.").arg(QString::fromUtf8(kWindowTitle)));
    });
}

}  // namespace tandril::gui
