// The "&Favoris" page, the information dialogs and the name the user prompts offer, on the real
// main window.

#include "gui/pages/hot_list_page.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "chat/hot_list.h"
#include "gui/chat/chat_view_widget.h"
#include "gui/pages/chat_page.h"
#include "gui/selected_user_name.h"
#include "gui/user_info_window.h"
#include "session/hot_list.h"
#include "support/test_window.h"

using namespace tandril;
using test::RunUntil;
using test::Window;

namespace {

// Tab 3 of the main window's tab widget is taken to be the hot list page. The static_cast does no
// check, so if the tabs were reordered this would return a different widget without any error.
gui::HotListPage& Page(Window& w) {
    return *static_cast<gui::HotListPage*>(w.window.Tabs()->widget(3));
}

// Only top-level items are read, and only their first column, in display order, so the comparisons
// check both which names are listed and their order.
QStringList Rows(QTreeWidget* list) {
    QStringList names;
    for (int row = 0; row < list->topLevelItemCount(); ++row) names << list->topLevelItem(row)->text(0);
    return names;
}

// A separator action has empty text, so it appears here as "" between the browse entry and the
// erase entry of the expected online menu.
QStringList Texts(QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions()) texts << a->text();
    return texts;
}

}  // namespace

TEST(HotListPage, ListsFollowTheServerAndTheMenusOfferWhatEachListAllows) {
    Window w;
    // The hot list file is written before LoadHotList runs, so the session starts with kim, lou
    // and ana. kim and lou are then marked online and ana stays offline.
    w.profile.Write(chat::kHotListFile, "kim\nlou\nana\n");
    session::LoadHotList(w.client.session);
    w.client.hotList.ShowOnline("kim", 10);
    w.client.hotList.ShowOnline("lou", 2);
    // The lists are checked only after pending events have run; the page is expected to pick up
    // the changes only then.
    QCoreApplication::processEvents();
    gui::HotListPage& page = Page(w);
    EXPECT_EQ(Rows(page.OnlineList()), (QStringList{"kim", "lou"}));
    EXPECT_EQ(Rows(page.OfflineList()), QStringList{"ana"});
    // Online rows carry an icon.
    EXPECT_FALSE(page.OnlineList()->topLevelItem(0)->icon(0).isNull());
    // The lists are as wide as the button under them, so it does not stick out.
    EXPECT_GE(page.OnlineList()->width(), page.AddButton()->sizeHint().width());
    EXPECT_EQ(page.OfflineList()->width(), page.OnlineList()->width());
    EXPECT_EQ(page.Browser()->model()->columnCount(), 5);
    EXPECT_EQ(page.Browser()->model()->headerData(0, Qt::Horizontal).toString(), "Nom     ");
    EXPECT_EQ(page.Browser()->model()->headerData(3, Qt::Horizontal).toString(), "Fréquence");
    // The browser has its five columns before any browse has filled it.
    EXPECT_EQ(page.Browser()->model()->rowCount(), 0) << "empty until a browse fills it";

    // The menu acts on the selected row, so lou (online row 1) is selected before the menu is
    // filled.
    page.OnlineList()->topLevelItem(1)->setSelected(true);
    QMenu online;
    // The bool passed to FillMenu chooses the online menu (true) or the shorter offline menu
    // (false).
    page.FillMenu(online, true);
    EXPECT_EQ(Texts(online), (QStringList{"&Envoyer un Message Instantané", "&Voir les Infos sur l'Utilisateur", "&Parcourir les Fichiers",
                                          "", "&Effacer l'Utilisateur"}));
    page.OfflineList()->topLevelItem(0)->setSelected(true);
    QMenu offline;
    page.FillMenu(offline, false);
    EXPECT_EQ(Texts(offline), (QStringList{"&Effacer l'Utilisateur", "&Voir les Infos sur l'Utilisateur"}));

    // Removing lou after the question: the row goes, the selection of the others stays.
    w.ui.Script({Answer::Yes});
    // back() is "&Effacer l'Utilisateur", the last entry of the online menu above.
    online.actions().back()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Rows(page.OnlineList()), QStringList{"kim"});
    // The stored names keep the file's order with lou removed.
    EXPECT_EQ(w.client.hotList.Names(), (std::vector<std::string>{"kim", "ana"}));

    // Going offline: every user in the offline list.
    session::ShowHotListOffline(w.client.session);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Rows(page.OnlineList()).isEmpty());
    // The offline list comes out as ana, kim, not in the stored order kim, ana.
    EXPECT_EQ(Rows(page.OfflineList()), (QStringList{"ana", "kim"}));
}

TEST(HotListPage, TheInformationLineAndTheUserField) {
    Window w;
    gui::HotListPage& page = Page(w);
    // Going by the expected line, ShowInfo takes the total files, the data in megs, the ping and
    // then the user. The call also puts the user into the page's field.
    w.client.hotList.ShowInfo("1,234", "56", "12", "kim");
    QCoreApplication::processEvents();
    EXPECT_EQ(page.UserField()->text(), "kim");
    EXPECT_EQ(w.client.hotList.InfoView().PlainText().trimmed().toStdString(),
              "User:   kim         Total Files:   1,234             File Data:   56 megs               Ping:   12");
    // SelectedUserName depends on which page is shown, so the hot list page is brought forward
    // first.
    w.window.ShowPage(MainViewModel::HotListPage, true);
    EXPECT_EQ(gui::SelectedUserName(w.window), "kim");
    page.UserField()->setText("someone_with_a_long_name");
    // The name is cut to its first 19 characters: the 24-character "someone_with_a_long_name"
    // becomes "someone_with_a_long".
    EXPECT_EQ(gui::SelectedUserName(w.window), "someone_with_a_long");

    // Enter in the field browses that user, as "&Parcourir" does.
    page.UserField()->setText("lou");
    // Return in the field is expected to start a browse, which shows a single placeholder row
    // until the listing arrives.
    QTest::keyClick(page.UserField(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(page.Browser()->model()->rowCount(), 1);
    EXPECT_EQ(page.Browser()->model()->index(0, 0).data().toString(), "Populating list for user: lou ...");
}

// A user picked in either list is the one "&Parcourir" browses; a list drawn again later leaves
// what the field holds.
TEST(HotListPage, PickingAUserFillsTheFieldThatParcourirBrowses) {
    Window w;
    w.profile.Write(chat::kHotListFile, "kim\nana\n");
    session::LoadHotList(w.client.session);
    w.client.hotList.ShowOnline("kim", 10);
    w.window.ShowPage(MainViewModel::HotListPage, true);
    QCoreApplication::processEvents();
    gui::HotListPage& page = Page(w);
    // An ASSERT inside a lambda only returns from the lambda, so a name that is missing fails the
    // test but the remaining steps still run. The click lands in the centre of the row's rect on
    // the viewport.
    auto click = [](QTreeWidget* list, const QString& name) {
        auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    };
    click(page.OfflineList(), "ana");
    EXPECT_EQ(page.UserField()->text(), "ana");
    // The field is changed by hand and then ana moves to the online list. Redrawing both lists
    // must not overwrite the field.
    page.UserField()->setText("lou");
    w.client.hotList.ShowOnline("ana", 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.UserField()->text(), "lou") << "a list drawn again is not a pick";

    click(page.OnlineList(), "kim");
    EXPECT_EQ(page.UserField()->text(), "kim");
    EXPECT_EQ(gui::SelectedUserName(w.window), "kim");
    // The browse button browses whatever the field holds, which is kim after the click.
    QTest::mouseClick(page.BrowseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(page.Browser()->model()->rowCount(), 1);
    EXPECT_EQ(page.Browser()->model()->index(0, 0).data().toString(), "Populating list for user: kim ...");
}

TEST(SelectedUserName, FromTheCurrentChannelsUserList) {
    Window w;
    w.client.channels.OnChannelJoined({"#jazz"});
    for (const char* user : {"lea", "kim", "lou"}) w.client.channels.OnUserEntry({"#jazz", user, 1, 8});
    // The user list is flushed before the page is shown, so all three entries are in its rows.
    w.client.chat.Current().users->Flush();
    w.window.ShowPage(MainViewModel::ChatPage, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(gui::SelectedUserName(w.window), "") << "nothing selected";
    auto* chat = static_cast<gui::ChatPage*>(w.window.Tabs()->widget(0));
    gui::ChatWindowPage* channel = chat->PageOf(&w.client.chat.Current());
    ASSERT_NE(channel, nullptr);
    ASSERT_NE(channel->UserList(), nullptr);
    const auto& rows = w.client.chat.Current().users->Rows();
    int kim = -1;
    // kim's row is looked up instead of assumed, because the row order is the list's own. Since
    // the names are unique, at most one index matches.
    for (std::size_t i = 0; i < rows.size(); ++i) kim = rows[i]->name == "kim" ? static_cast<int>(i) : kim;
    ASSERT_GE(kim, 0);
    channel->UserList()->selectRow(kim);
    EXPECT_EQ(gui::SelectedUserName(w.window), "kim");
    w.window.ShowPage(MainViewModel::TransfersPage, true);
    // The transfers page offers no name when nothing is selected there.
    EXPECT_EQ(gui::SelectedUserName(w.window), "") << "no transfer selected";
}

TEST(UserInfoDialog, OneDialogPerAnswerClosedWithItsRecord) {
    Window w;
    auto* dialogs = w.window.findChild<gui::UserInfoDialogs*>();
    ASSERT_NE(dialogs, nullptr);
    // 3725 seconds is 1 h 2 min 5 s. The dialog is expected to show "01:02", hours and minutes,
    // with the seconds left out.
    protocol::UserInfoOnline info{.user = "kim", .level = "User", .secondsConnected = 3725, .clientVersion = "v2"};
    // The same answer is shown twice and still opens two windows, each with its own id and its own
    // dialog.
    w.client.userInfo.ShowOnline(info);
    w.client.userInfo.ShowOnline(info);
    ASSERT_EQ(w.client.userInfo.Windows().size(), 2u);
    const int first = w.client.userInfo.Windows()[0]->id, second = w.client.userInfo.Windows()[1]->id;
    gui::UserInfoDialog* dialog = dialogs->Dialog(first);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialogs->Dialog(second), nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), "kim's Finger Information");
    EXPECT_TRUE(dialog->View()->toPlainText().contains("Time Connected: 01:02"));

    // Closing the dialog removes its record only after events have run, so the test waits until a
    // single window remains.
    dialog->close();
    ASSERT_TRUE(RunUntil([&] { return w.client.userInfo.Windows().size() == 1; }));
    EXPECT_EQ(dialogs->Dialog(first), nullptr);
    EXPECT_EQ(w.client.userInfo.Windows()[0]->id, second);

    // The core lets a window go (a flood pushed it out): its dialog goes with it.
    w.client.userInfo.Close(second);
    EXPECT_EQ(dialogs->Dialog(second), nullptr);
    EXPECT_TRUE(w.client.userInfo.Windows().empty());
}
