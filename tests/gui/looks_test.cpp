// The colour scheme on every list, tree and input, and the window palette that follows a dark
// desktop, on the real main window.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "chat/color_scheme.h"
#include "gui/icons.h"
#include "gui/main_toolbar.h"
#include "gui/scheme_palette.h"
#include "gui/transfer/transfer_model.h"
#include "i18n/translators.h"
#include "session/account.h"
#include "support/contrast.h"
#include "support/test_window.h"

using namespace tandril;
using test::Window;

namespace {

double Contrast(const QColor& a, const QColor& b) {
    return test::ContrastRatio(test::Luminance(a.red(), a.green(), a.blue()), test::Luminance(b.red(), b.green(), b.blue()));
}

QColor ToQColor(std::uint32_t c) {
    return QColor(chat::Red(c), chat::Green(c), chat::Blue(c));
}

// The application palette as it was, whatever a test sets.
struct KeepPalette {
    QPalette saved = QApplication::palette();
    ~KeepPalette() { QApplication::setPalette(saved); }
};

}  // namespace

TEST(Looks, EverySchemeReachesEveryListTreeAndInputReadably) {
    KeepPalette keep;
    Window w;
    for (const char* name : {chat::kSchemeWhite, chat::kSchemeBlack, chat::kSchemeCustom}) {
        session::ApplyColorScheme(w.client.session, name);
        // A list made after the scheme was applied takes it as it is first shown.
        auto* later = new QTreeWidget(&w.window);
        later->show();
        QCoreApplication::processEvents();
        const chat::ColorScheme& scheme = w.client.schemes.Current();
        const QColor background = ToQColor(scheme.background);
        int checked = 0;
        for (QWidget* widget : w.window.findChildren<QWidget*>()) {
            const bool list = qobject_cast<QAbstractItemView*>(widget) != nullptr;
            if (!list && !qobject_cast<QLineEdit*>(widget)) continue;
            ++checked;
            const QPalette& p = widget->palette();
            // The enabled colours: a disabled control's text is greyed on purpose.
            const QColor base = p.color(QPalette::Active, QPalette::Base), text = p.color(QPalette::Active, QPalette::Text);
            EXPECT_EQ(base, background) << name << " " << widget->metaObject()->className();
            EXPECT_EQ(text, ToQColor(scheme.SchemeColor(list ? "ListView Text" : "Input")))
                << name << " " << widget->metaObject()->className();
            EXPECT_GE(Contrast(text, base), 4.5) << name;
        }
        EXPECT_GT(checked, 10) << name;  // the pages' lists and inputs were all among them
        EXPECT_EQ(later->palette().color(QPalette::Base), background) << name;
        delete later;
    }
}

TEST(Looks, TheDarkPaletteKeepsEveryTextReadable) {
    const QPalette p = gui::DarkPalette();
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Base},
        {QPalette::LinkVisited, QPalette::Base},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::BrightText, QPalette::Window},
    };
    for (auto [text, background] : pairs) {
        EXPECT_GE(Contrast(p.color(QPalette::Active, text), p.color(QPalette::Active, background)), 4.5) << text << " on " << background;
    }
    EXPECT_TRUE(gui::IsDarkPalette(p));
}

// "Automatic" follows the desktop (dark by its window colour); "Light" and "Dark" are fixed; the
// choice is stored and applied with the scheme.
TEST(Looks, ThePaletteFollowsADarkDesktopWhenAutomatic) {
    KeepPalette keep;
    QPalette light(QColor(240, 240, 240));
    QPalette dark(QColor(35, 35, 35));
    ASSERT_FALSE(gui::IsDarkPalette(light));
    ASSERT_TRUE(gui::IsDarkPalette(dark));
    Window w;
    const QColor darkWindow = gui::DarkPalette().color(QPalette::Window);
    const struct {
        const char* choice;
        const QPalette* desktop;
        bool darkExpected;
    } cases[] = {
        {"Automatic", &dark, true}, {"Automatic", &light, false}, {"", &dark, true}, {"Light", &dark, false}, {"Dark", &light, true}};
    for (const auto& c : cases) {
        gui::SchemePainter painter(w.client, *c.desktop, nullptr);
        w.client.state.EditSettings()->palette = c.choice;
        session::ApplyColorScheme(w.client.session, chat::kSchemeWhite);
        const QColor window = QApplication::palette().color(QPalette::Window);
        EXPECT_EQ(window == darkWindow, c.darkExpected) << c.choice << " on " << (c.desktop == &dark ? "dark" : "light");
        if (!c.darkExpected) EXPECT_EQ(window, c.desktop->color(QPalette::Window)) << c.choice;
    }
}

namespace {

// Drawn: at least one pixel of the icon is not transparent (our own icons need the SVG engine).
bool Drawn(const QIcon& icon) {
    const QImage image = icon.pixmap(22, 22).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

}  // namespace

// Without any icon theme (as on a bare machine) the toolbar, the tabs, the menus and the list
// rows still show icons: our own.
TEST(Looks, TheToolbarTabsMenusAndRowsHaveIconsWithoutATheme) {
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
    Window w;
    auto* bar = w.window.findChild<QToolBar*>(QStringLiteral("MainToolBar"));
    ASSERT_NE(bar, nullptr);
    QStringList names;
    for (QAction* a : bar->actions()) {
        names << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
        if (!a->isSeparator()) EXPECT_TRUE(Drawn(a->icon())) << a->objectName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"connect", "search", "browse-user", "preferences", "|"}));
    EXPECT_EQ(gui::SpeedLimitSlot(*bar), bar->actions().back());
    bar->actions()[1]->trigger();
    EXPECT_EQ(w.window.Tabs()->currentIndex(), 2);  // the search page
    for (int i = 0; i < w.window.Tabs()->count(); ++i) EXPECT_TRUE(Drawn(w.window.Tabs()->tabIcon(i))) << i;
    for (const char* text : {"&Connexion", "&Préférences", "&Quitter", "&Rechercher"}) {
        QAction* a = w.Action(QString::fromUtf8(text));
        ASSERT_NE(a, nullptr) << text;
        EXPECT_TRUE(Drawn(a->icon())) << text;
    }
    // The rows' icons: each kind its own picture.
    const QIcon kinds[] = {gui::FileTypeIcon("a.mp3"),
                           gui::FileTypeIcon("b.avi"),
                           gui::FileTypeIcon("c.jpg"),
                           gui::FileTypeIcon("d.txt"),
                           gui::TransferStateIcon("File Complete!"),
                           gui::TransferStateIcon("Erreur Transf.!"),
                           gui::TransferStateIcon("Téléchargement"),
                           gui::TransferStateIcon("Queued..."),
                           gui::UserIcon(gui::Presence::Online),
                           gui::UserIcon(gui::Presence::Offline),
                           gui::UserIcon(gui::Presence::Firewalled)};
    std::vector<QImage> pictures;
    for (const QIcon& icon : kinds) {
        EXPECT_TRUE(Drawn(icon));
        const QImage picture = icon.pixmap(22, 22).toImage();
        for (std::size_t i = 0; i < pictures.size(); ++i) EXPECT_NE(picture, pictures[i]) << pictures.size() << " looks like " << i;
        pictures.push_back(picture);
    }
    QIcon::setThemeName(theme);
}

// A row's state icon follows the status whether it is shown in the core's words or translated,
// and a web server's error page is a failure in either language.
TEST(Looks, TransferStateIconsFollowTheStatusInEveryLanguage) {
    const QImage done = gui::TransferStateIcon("File Complete!").pixmap(22, 22).toImage();
    const QImage failed = gui::TransferStateIcon("Erreur Transf.!").pixmap(22, 22).toImage();
    const QImage waiting = gui::TransferStateIcon("Queued...").pixmap(22, 22).toImage();
    ASSERT_NE(done, waiting);
    EXPECT_EQ(gui::TransferStateIcon("Erreur HTTP 404 Not Found").pixmap(22, 22).toImage(), failed);
    for (i18n::Language language : {i18n::Language::French, i18n::Language::English}) {
        i18n::InstalledTranslators translators(*QCoreApplication::instance(), language);
        const std::string complete = QCoreApplication::translate("TransferStatus", "File Complete!").toStdString();
        const std::string httpError = QCoreApplication::translate("Transfers", "Erreur HTTP %1").arg(QStringLiteral("404")).toStdString();
        // French translates the status, English the server's error.
        ASSERT_TRUE(complete != "File Complete!" || httpError != "Erreur HTTP 404") << "no catalogue in place";
        EXPECT_EQ(gui::TransferStateIcon(complete).pixmap(22, 22).toImage(), done) << complete;
        EXPECT_EQ(gui::TransferStateIcon(httpError).pixmap(22, 22).toImage(), failed) << httpError;
    }
}

// The transfer bar's digits read where they cross the bar and where they do not: dark over a
// light bar, the list's light text beside it on a black list.
TEST(Looks, ProgressDigitsReadOnTheBarAndBesideIt) {
    QImage image(200, 20, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::black);
    option.palette.setColor(QPalette::Text, Qt::white);
    {
        QPainter painter(&image);
        gui::DrawTransferProgressBar(&painter, option, 50, QColor(255, 255, 0));  // the black scheme's upload bar
    }
    int darkOnBar = 0, whiteOnBar = 0, lightBeside = 0;
    for (int y = 3; y < image.height() - 3; ++y) {  // inside the bar's grey frame
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (x < 99) {
                darkOnBar += c.red() < 100;
                whiteOnBar += c.blue() > 60;  // the bar is yellow: blue only comes from white digits
            } else if (x > 101) {
                lightBeside += c.red() > 200;
            }
        }
    }
    EXPECT_GT(darkOnBar, 0);
    EXPECT_EQ(whiteOnBar, 0);
    EXPECT_GT(lightBeside, 0);
}
