// The file browser of the "&Favoris" page with real widgets: what a browse shows in it, its menu,
// and what its rows start.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>

#include "browse/browse.h"
#include "chat/hot_list.h"
#include "gui/browse/browse_model.h"
#include "gui/pages/hot_list_page.h"
#include "session/hot_list.h"
#include "support/test_window.h"
#include "transfer/transfers.h"

using namespace tandril;
using test::Window;

namespace {

// Casts the fourth tab of the main window to the hot-list page without a check, so this index must
// follow the order in which the window creates its tabs.
gui::HotListPage& Page(Window& w) {
    return *static_cast<gui::HotListPage*>(w.window.Tabs()->widget(3));
}

// Reads the display text of every column in one row, so a whole row can be compared with a single
// QStringList.
QStringList Row(QAbstractItemModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) cells << model->index(row, column).data().toString();
    return cells;
}

// Three records for the browsed user; the expected rows below show which value lands in which
// column, and a bitrate or length of -1 is drawn as "DRM".
std::vector<browse::BrowseRecord> Files() {
    return {{"1:\\1\\Jazz\\So What.mp3", "h1", 8812032, 128, 44100, 551},
            {"2:\\2\\Radio\\Interview.WMA", "h2", 2621440, -1, 22050, -1},
            {"Loose.mp3", "h3", 999, 0, 0, 0}};
}

}  // namespace

TEST(BrowseView, ShowsTheStatusThenTheFilesOfTheBrowsedUser) {
    Window w;
    w.profile.Write(chat::kHotListFile, "kim\n");
    session::LoadHotList(w.client.session);
    w.client.hotList.ShowOnline("kim", 10);
    gui::HotListPage& page = Page(w);
    QAbstractItemModel* model = page.Browser()->model();
    // Another page is shown first, so the check below proves that starting a browse is what
    // switches to the hot-list page.
    w.window.ShowPage(MainViewModel::ChatPage, false);

    browse::ViewFiles(w.client.browse, "kim");
    QCoreApplication::processEvents();
    EXPECT_EQ(w.client.main.CurrentPage(), MainViewModel::HotListPage);
    EXPECT_EQ(page.UserField()->text(), "kim");
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), "Populating list for user: kim ...");
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable) << "a status is no file";

    // A list for another user changes nothing; the browsed user's fills the view.
    browse::BrowseFinished(w.client.browse, "lou", 0, Files());
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 1);
    // Upper-case "KIM" still matches the browsed "kim", so the browsed user is matched without
    // regard to case.
    browse::BrowseFinished(w.client.browse, "KIM", 0, Files());
    QCoreApplication::processEvents();
    ASSERT_EQ(model->rowCount(), 3);
    // The first two path components are dropped for display ("1:\1\" goes), and a path with none
    // is shown whole. Sizes get thousands separators, and a length of 551 seconds becomes 9:11 (9
    // × 60 + 11).
    EXPECT_EQ(Row(model, 0), (QStringList{"Jazz\\So What.mp3", "8,812,032", "128", "44100", "9:11"}));
    EXPECT_EQ(Row(model, 1), (QStringList{"Radio\\Interview.WMA", "2,621,440", "DRM", "22050", "DRM"}));
    EXPECT_EQ(Row(model, 2), (QStringList{"Loose.mp3", "999", "0", "0", "0:00"}));
    // Only one list finishes a browse.
    browse::BrowseFinished(w.client.browse, "kim", 0, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 3);
    // The info view fills through the event loop, hence the wait. The three sizes sum to
    // 11,434,471 bytes, about 10.9 units of 1,048,576, and the view shows 10.
    EXPECT_TRUE(test::RunUntil([&] { return w.client.hotList.InfoView().PlainText().contains("Total Files:   3"); }));
    EXPECT_TRUE(w.client.hotList.InfoView().PlainText().contains("File Data:   10 megs"))
        << w.client.hotList.InfoView().PlainText().toStdString();
    EXPECT_TRUE(w.client.hotList.InfoView().PlainText().contains("Ping:   N/A"));

    // The browsed user went offline: the browser empties.
    w.client.hotList.ShowOffline("kim");
    QCoreApplication::processEvents();
    EXPECT_EQ(model->rowCount(), 0);
}

TEST(BrowseView, MenuDownloadsAndPlaysTheSelectedFiles) {
    Window w;
    gui::HotListPage& page = Page(w);
    browse::ViewFiles(w.client.browse, "kim");
    browse::BrowseFinished(w.client.browse, "kim", 0, Files());
    QCoreApplication::processEvents();
    QTreeView* view = page.Browser();
    // Row 1 is the WMA file, so the play entry below meets the WMA check and only alerts.
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QMenu menu;
    page.FillBrowserMenu(menu);
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[0]->text(), "&Télécharger");
    EXPECT_EQ(menu.actions()[1]->text(), "&Jouer le Fichier!");
    // Another user's file cannot go into the playlist: the action is there, off, and says why.
    EXPECT_EQ(menu.actions()[2]->text(), "Add to playlist");
    EXPECT_FALSE(menu.actions()[2]->isEnabled());
    EXPECT_TRUE(menu.actions()[2]->toolTip().contains("on this computer"));
    EXPECT_TRUE(menu.toolTipsVisible());
    menu.actions()[1]->trigger();  // a WMA file cannot be streamed
    EXPECT_EQ(w.ui.Texts("alert"), std::vector<std::string>{"WMA files cannot currently be streamed."});

    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Row 0 was added to the selection after row 1, yet the indices come back in row order.
    EXPECT_EQ(page.SelectedFiles(), (std::vector<std::size_t>{0, 1}));
    QMenu again;
    page.FillBrowserMenu(again);
    again.actions()[0]->trigger();
    // The transfer list is read while holding the lock that Take returns.
    auto lock = w.client.transfers.lists.Take(false);
    std::vector<std::string> names;
    for (const auto& r : w.client.transfers.lists.Of(lock, false)) {
        EXPECT_EQ(r->nick, "kim");
        names.push_back(r->remoteName);
    }
    // The downloads carry the full remote paths as the browse gave them, not the shortened names
    // shown in the view.
    EXPECT_EQ(names, (std::vector<std::string>{"1:\\1\\Jazz\\So What.mp3", "2:\\2\\Radio\\Interview.WMA"}));
}
