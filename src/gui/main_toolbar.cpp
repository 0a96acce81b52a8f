/*
 * Builds the fixed top toolbar of the main window from four actions and a named separator, and
 * later finds that separator again by its object name. The add helper gives each action its themed
 * icon, translated text and tooltip, and uses the icon's own name as the action's object name. It
 * connects each command with the toolbar as context, so the connections end with the bar.
 */
#include "gui/main_toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

#include "app/client.h"
#include "base/view_models.h"
#include "gui/icons.h"
#include "gui/main_window.h"
#include "gui/people_prompts.h"
#include "gui/preferences/preferences_dialog.h"
#include "session/reconnect.h"
#include "session/user_actions.h"

namespace tandril::gui {

namespace {

// Translates in the "MainToolBar" context; the QT_TRANSLATE_NOOP calls below only mark strings for
// extraction, and the translation happens here.
QString Tr(const char* text) {
    return QCoreApplication::translate("MainToolBar", text);
}

}  // namespace

QToolBar* BuildMainToolBar(MainWindow& w) {
    Client& c = w.client();
    auto* bar = new QToolBar(Tr(QT_TRANSLATE_NOOP("MainToolBar", "Main actions")), &w);
    bar->setObjectName(QStringLiteral("MainToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(22, 22));
    auto add = [&](const char* theme, const char* own, const char* text, const char* tip, auto command) {
        QAction* a = bar->addAction(ThemedIcon(theme, own), Tr(text));
        a->setToolTip(Tr(tip));
        a->setObjectName(QString::fromLatin1(own));
        QObject::connect(a, &QAction::triggered, bar, command);
        return a;
    };
    add("network-connect", "connect", QT_TRANSLATE_NOOP("MainToolBar", "Connect"),
        QT_TRANSLATE_NOOP("MainToolBar", "Connect to the server"), [&c] { session::ConnectCommand(c.session); });
    add("edit-find", "search", QT_TRANSLATE_NOOP("MainToolBar", "Search"), QT_TRANSLATE_NOOP("MainToolBar", "Search the community's files"),
        [&w] { w.ShowPage(MainViewModel::SearchPage, true); });
    add("folder-remote", "browse-user", QT_TRANSLATE_NOOP("MainToolBar", "Browse a user"),
        QT_TRANSLATE_NOOP("MainToolBar", "Browse the files a user shares"), [&w, &c] {
            auto user =
                AskUserName(w, QT_TRANSLATE_NOOP("PeoplePrompts", "Browse a user"), QT_TRANSLATE_NOOP("PeoplePrompts", "Name of user:"));
            // A cancelled prompt, which gives no value, or an empty name does nothing; only a
            // non-empty name starts a browse.
            if (user && !user->empty()) session::BrowseUser(c.session, *user);
        });
    add("preferences-system", "preferences", QT_TRANSLATE_NOOP("MainToolBar", "Preferences"),
        QT_TRANSLATE_NOOP("MainToolBar", "Change the settings"), [&w, &c] { ShowPreferences(c, &w); });
    // This object name is the key that SpeedLimitSlot looks up with findChild, so renaming one
    // breaks the other.
    QAction* slot = bar->addSeparator();
    slot->setObjectName(QStringLiteral("SpeedLimitSlot"));
    w.addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

QAction* SpeedLimitSlot(QToolBar& toolbar) {
    return toolbar.findChild<QAction*>(QStringLiteral("SpeedLimitSlot"));
}

}  // namespace tandril::gui
