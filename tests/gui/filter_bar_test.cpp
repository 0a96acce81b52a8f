// The filter bar of the long lists, the grouped search results, the hot-list order, the marks on
// files the user has, and the keys of these pages, on the real window.

#include "gui/filter_bar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "browse/browse.h"
#include "chat/hot_list.h"
#include "gui/pages/hot_list_page.h"
#include "gui/pages/my_files_page.h"
#include "gui/pages/search_page.h"
#include "gui/pages/transfers_page.h"
#include "gui/search/results_model.h"
#include "search/search_session.h"
#include "session/hot_list.h"
#include "support/test_window.h"

using namespace tandril;
using test::RunUntil;
using test::Window;

namespace {

// The search page is the tab at index 2. The cast is unchecked, so it relies on that tab order.
gui::SearchPage& Search(Window& w) {
    return *static_cast<gui::SearchPage*>(w.window.Tabs()->widget(2));
}

// Texts of one column for every child row of `parent`, which defaults to the top level.
QStringList Column(const QAbstractItemModel* model, int column, const QModelIndex& parent = {}) {
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) texts << model->index(row, column, parent).data().toString();
    return texts;
}

// sam shares a live folder (one remix in it) and a studio file; fay one file on T1; Max a WMA talk.
void ShowResults(Window& w) {
    // Each line is decoded as a server search result. The third field is the size (3000 shows as
    // "3,000") and the fourth is the bitrate, where the WMA's -1 means unknown.
    for (const char* r : {"\"1:\\1\\Band\\Live\\01 Song.mp3\" h-1 3000 192 44100 60 sam 1 8 0",
                          "\"1:\\1\\Band\\Live\\02 Song (remix).mp3\" h-2 2000 128 44100 60 sam 1 8 0",
                          "\"1:\\1\\Band\\Studio\\03 Other.mp3\" h-3 1000 320 44100 60 sam 1 8 0",
                          "\"3:\\3\\Music\\04 Live Tune.mp3\" h-4 5000 160 44100 60 fay 2 9 0",
                          "\"2:\\2\\Talk\\Live talk.wma\" h-5 4000 -1 -1 -1 Max 3 2 0"}) {
        search::OnSearchResult(w.client.search, *protocol::SearchResult::Decode(r));
    }
    search::OnEndOfSearch(w.client.search);
    // The rows reach the view through the event loop, so the test waits for all five.
    ASSERT_TRUE(RunUntil([&] { return Search(w).Results()->model()->rowCount() == 5; }));
}

QStringList SelectedNames(gui::SearchPage& page) {
    QStringList names;
    // Full file names of the page's selected results, in the order the page returns them.
    for (const search::SearchResult& r : page.SelectedResults()) names << QString::fromStdString(r.fileName);
    return names;
}

void Choose(QComboBox* combo, const QString& text) {
    // An exact text match. The ASSERT ends the calling test when the item is missing.
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

void ActivateWindow(Window& w) {
    w.window.activateWindow();
    // Both calls are made and then the test waits, because the keyboard shortcuts tested below
    // need the window to be active.
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
}

}  // namespace

TEST(FilterBar, NarrowsTheSearchResultsAndKeepsTheSortAndTheSelection) {
    Window w;
    ShowResults(w);
    gui::SearchPage& page = Search(w);
    QTreeView* list = page.Results();
    gui::FilterBar* bar = page.FilterLine();
    // The free-slots box is hidden because none of these results carries that information.
    EXPECT_FALSE(bar->FreeSlotsOnly()->isVisibleTo(bar)) << "no result says whether its user has a free slot";
    EXPECT_TRUE(bar->MinBitrate()->isVisibleTo(bar));
    EXPECT_TRUE(bar->MinSpeed()->isVisibleTo(bar));

    // Emitting the header signal sorts by size, ascending on the first click.
    list->header()->sectionClicked(gui::ResultsModel::Size);
    ASSERT_EQ(Column(list->model(), gui::ResultsModel::Size), (QStringList{"1,000", "2,000", "3,000", "4,000", "5,000"}));
    // In size order, row 2 is the 3,000 result, 01 Song.mp3.
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(SelectedNames(page), QStringList{"1:\\1\\Band\\Live\\01 Song.mp3"});

    // Words ignore case, and "-remix" excludes. The rows left are 01 Song (3,000, in Band\Live),
    // Live talk.wma (4,000) and 04 Live Tune (5,000). 02 is excluded by "-remix", and 03 lacks
    // "live".
    QTest::keyClicks(bar->WordsLine(), "LIVE -remix");
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::Size), (QStringList{"3,000", "4,000", "5,000"})) << "still by size";
    EXPECT_EQ(SelectedNames(page), QStringList{"1:\\1\\Band\\Live\\01 Song.mp3"}) << "the selected row stayed";
    // At 160 kbit/s or more, 01 Song (192) and 04 Live Tune (160) stay.
    Choose(bar->MinBitrate(), "160 kbit/s or more");
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::Name), (QStringList{"Live\\01 Song.mp3", "Music\\04 Live Tune.mp3"}))
        << "the WMA's bitrate is not known";
    Choose(bar->MinSpeed(), "T1 or faster");
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::User), QStringList{"fay"});
    // A row the filter hides no longer counts as selected.
    EXPECT_TRUE(SelectedNames(page).isEmpty()) << "the selected row went away";

    // Clear resets the words and every combo, so only the file type narrows the list here.
    bar->Clear();
    Choose(bar->FileType(), "WMA");
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::User), QStringList{"Max"});
    bar->Clear();
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::Size), (QStringList{"1,000", "2,000", "3,000", "4,000", "5,000"}))
        << "every row back, in the same order";
}

TEST(SearchPage, GroupsTheResultsByUserAndFolder) {
    Window w;
    ShowResults(w);
    gui::SearchPage& page = Search(w);
    QTreeView* list = page.Results();
    // The column is hidden before grouping, to check that the tree keeps what the flat list hid.
    list->setColumnHidden(gui::ResultsModel::Ping, true);
    page.GroupByFolder()->setChecked(true);
    const QAbstractItemModel* tree = list->model();
    EXPECT_TRUE(list->isColumnHidden(gui::ResultsModel::Ping)) << "the tree hides the columns the list hid";
    EXPECT_FALSE(list->isColumnHidden(gui::ResultsModel::Bitrate));
    // The session's order: the fastest line first.
    ASSERT_EQ(Column(tree, 0), (QStringList{"fay", "sam", "Max"}));
    const QModelIndex sam = tree->index(1, 0);
    ASSERT_EQ(Column(tree, 0, sam), (QStringList{"1:\\1\\Band\\Live", "1:\\1\\Band\\Studio"}));
    const QModelIndex live = tree->index(0, 0, sam);
    EXPECT_EQ(Column(tree, 0, live), (QStringList{"01 Song.mp3", "02 Song (remix).mp3"}));
    // Inside a group the files are not sorted by size: 3,000 comes before 2,000.
    EXPECT_EQ(Column(tree, gui::ResultsModel::Size, live), (QStringList{"3,000", "2,000"}));
    // The groups are expanded as soon as the tree is shown.
    EXPECT_TRUE(list->isExpanded(list->model()->index(0, 0, list->model()->index(1, 0))));

    // A file row stands for its result; a group row for none.
    list->selectionModel()->select(tree->index(1, 0, live), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The group row is selected too, but only the file row yields a result.
    list->selectionModel()->select(sam, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(SelectedNames(page), QStringList{"1:\\1\\Band\\Live\\02 Song (remix).mp3"});

    // The filter prunes the tree down to the groups that keep a file.
    QTest::keyClicks(page.FilterLine()->WordsLine(), "remix");
    ASSERT_EQ(Column(list->model(), 0), QStringList{"sam"});
    const QModelIndex left = list->model()->index(0, 0);
    ASSERT_EQ(Column(list->model(), 0, left), QStringList{"1:\\1\\Band\\Live"});
    EXPECT_EQ(Column(list->model(), 0, list->model()->index(0, 0, left)), QStringList{"02 Song (remix).mp3"});

    page.GroupByFolder()->setChecked(false);
    // Switching back to the flat list keeps the filter words in force.
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::Name), QStringList{"Live\\02 Song (remix).mp3"}) << "flat, still filtered";
}

TEST(SearchPage, HotListUsersComeFirstAndFilesTheUserHasAreMarked) {
    Window w;
    // The hot list says "max" in lower case, yet the result user "Max" is pinned first, so the
    // match ignores case.
    w.profile.Write(chat::kHotListFile, "max\n");
    session::LoadHotList(w.client.session);
    ShowResults(w);
    gui::SearchPage& page = Search(w);
    QTreeView* list = page.Results();
    EXPECT_EQ(Column(list->model(), gui::ResultsModel::User), (QStringList{"Max", "fay", "sam", "sam", "sam"}));
    // Clicking the same section twice sorts one way and then the other.
    for (int size : {gui::ResultsModel::Size, gui::ResultsModel::Size}) {  // both directions
        list->header()->sectionClicked(size);
        EXPECT_EQ(Column(list->model(), gui::ResultsModel::User).front(), "Max") << "whatever the sort";
    }
    page.GroupByFolder()->setChecked(true);
    EXPECT_EQ(Column(list->model(), 0).front(), "Max");
    page.GroupByFolder()->setChecked(false);

    // Same name (case ignored) and size in the library, or in the download list; not another size.
    const int have = gui::ResultsModel::Have;
    EXPECT_EQ(list->model()->headerData(have, Qt::Horizontal).toString(), "Have");
    // With Max pinned first, the rest sort by displayed name: Live\01 (3,000), Live\02 (2,000),
    // Music\04 (5,000), Studio\03 (1,000).
    list->header()->sectionClicked(gui::ResultsModel::Name);  // Max first, then by name
    ASSERT_EQ(Column(list->model(), gui::ResultsModel::Size), (QStringList{"4,000", "3,000", "2,000", "5,000", "1,000"}));
    EXPECT_EQ(Column(list->model(), have), (QStringList{"", "", "", "", ""}));
    // Row 1 in this order is 01 Song.mp3.
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    library::SharedFileRecord mine{
        .hash = "h", .path = "/M/Band/01 song.MP3", .size = 3000, .bitrate = 192, .frequency = 44100, .length = 60};
    library::SharedFileRecord otherSize{
        .hash = "h", .path = "/M/Band/03 Other.mp3", .size = 999, .bitrate = 1, .frequency = 1, .length = 1};
    w.client.library.view.AddRows({library::MakeLibraryRow(mine, {}), library::MakeLibraryRow(otherSize, {})});
    transfer::TransferRow download;
    download.rowId = 7;
    download.cells[transfer::kNameColumn] = "Live Tune.mp3";  // not the same name as "04 Live Tune.mp3"
    download.cells[transfer::kSizeColumn] = "5,000";
    w.client.transfers.view.Insert(false, -1, download);
    download.rowId = 8;
    // The name and size match Max's WMA (4,000), so the download list marks row 0.
    download.cells[transfer::kNameColumn] = "Live talk.wma";
    download.cells[transfer::kSizeColumn] = "4,000";
    w.client.transfers.view.Insert(false, -1, download);
    ASSERT_TRUE(RunUntil([&] {
        // The marks arrive through the event loop: row 0 is Max's talk and row 1 is 01 Song.
        return Column(list->model(), have) == QStringList{"\u2713", "\u2713", "", "", ""};
    })) << Column(list->model(), have).join('|').toStdString();
    EXPECT_EQ(SelectedNames(page), QStringList{"1:\\1\\Band\\Live\\01 Song.mp3"}) << "the marks do not reset the list";
}

TEST(FilterBar, FiltersTheLibraryTheBrowseListAndBothTransferLists) {
    Window w;
    // The library: words, bitrate and type; no speed or slots.
    auto& files = *static_cast<gui::MyFilesPage*>(w.window.Tabs()->widget(1));
    for (auto [path, bitrate] : {std::pair{"/M/Live/a.mp3", 128}, {"/M/Studio/b.mp3", 320}, {"/M/Live/c.wma", 64}}) {
        library::SharedFileRecord r{.hash = "h", .path = path, .size = 10, .bitrate = bitrate, .frequency = 44100, .length = 9};
        w.client.library.view.AddRows({library::MakeLibraryRow(r, {})});
    }
    QTreeView* library = files.LibraryList();
    ASSERT_TRUE(RunUntil([&] { return library->model()->rowCount() == 3; }));
    EXPECT_FALSE(files.FilterLine()->MinSpeed()->isVisibleTo(files.FilterLine()));
    QTest::keyClicks(files.FilterLine()->WordsLine(), "live");
    Choose(files.FilterLine()->FileType(), "MP3");
    // "live" keeps a.mp3 and c.wma, and the MP3 type leaves only a.mp3.
    EXPECT_EQ(Column(library->model(), 0), QStringList{"Live\\a.mp3"});
    files.FilterLine()->Clear();
    Choose(files.FilterLine()->MinBitrate(), "256 kbit/s or more");
    // Column 2 shows the bitrate. Only b.mp3, at 320, passes 256 or more.
    EXPECT_EQ(Column(library->model(), 2), QStringList{"320"});

    // The browse list: the status row stays, the files are filtered.
    w.profile.Write(chat::kHotListFile, "kim\n");
    session::LoadHotList(w.client.session);
    w.client.hotList.ShowOnline("kim", 10);
    auto& hot = *static_cast<gui::HotListPage*>(w.window.Tabs()->widget(3));
    // The filter words are typed before the browse starts, so they also apply to the rows that
    // arrive later.
    QTest::keyClicks(hot.BrowserFilter()->WordsLine(), "jazz");
    browse::ViewFiles(w.client.browse, "kim");
    QCoreApplication::processEvents();
    // The status row is shown even though it does not contain "jazz".
    EXPECT_EQ(Column(hot.Browser()->model(), 0), QStringList{"Populating list for user: kim ..."});
    browse::BrowseFinished(w.client.browse, "kim", 0,
                           {{"1:\\1\\Jazz\\So What.mp3", "h1", 8812032, 128, 44100, 551}, {"2:\\2\\Radio\\News.mp3", "h2", 1, 32, 1, 1}});
    // Only the file whose folder is Jazz matches, so News.mp3 is filtered out.
    ASSERT_TRUE(RunUntil([&] { return Column(hot.Browser()->model(), 0) == QStringList{"Jazz\\So What.mp3"}; }));

    // The transfer lists: words, speed and type, each list its own bar.
    auto& transfers = *static_cast<gui::TransfersPage*>(w.window.Tabs()->widget(4));
    EXPECT_FALSE(transfers.FilterLine(false)->MinBitrate()->isVisibleTo(transfers.FilterLine(false)));
    // The same three rows go into both lists. The speed " " stands for a line speed not known yet.
    for (auto [id, name, speed] : {std::tuple{1u, "fast.mp3", "T3"}, {2u, "slow.mp3", "28.8"}, {3u, "new.mp3", " "}}) {
        for (bool outbound : {false, true}) {
            transfer::TransferRow row;
            row.rowId = id;
            row.cells[transfer::kNameColumn] = name;
            row.cells[transfer::kSpeedColumn] = speed;
            w.client.transfers.view.Insert(outbound, -1, row);
        }
    }
    ASSERT_TRUE(RunUntil([&] { return transfers.List(true)->model()->rowCount() == 3; }));
    // With DSL or faster on the downloads, only T3 passes; 28.8 and the unknown speed fail.
    Choose(transfers.FilterLine(false)->MinSpeed(), "DSL or faster");
    EXPECT_EQ(Column(transfers.List(false)->model(), 0), QStringList{"fast.mp3"}) << "a line speed not known yet fails";
    EXPECT_EQ(transfers.List(true)->model()->rowCount(), 3) << "the uploads have a bar of their own";
    transfers.List(false)->selectAll();
    // Select-all reaches only the rows the filter shows, so only row id 1 is selected.
    EXPECT_EQ(transfers.SelectedRows(false), std::vector<std::uint32_t>{1});
}

TEST(FilterBar, CtrlFFocusesTheFilterOrSearchLineAndEscapeClearsIt) {
    Window w;
    ShowResults(w);
    ActivateWindow(w);
    gui::SearchPage& page = Search(w);
    w.window.ShowPage(MainViewModel::SearchPage, true);
    QCoreApplication::processEvents();
    QTest::keyClick(&w.window, Qt::Key_F, Qt::ControlModifier);
    // The first Ctrl+F goes to the search line. The second, sent to whatever now has focus, moves
    // on to the filter line.
    EXPECT_TRUE(page.Artist()->hasFocus()) << "first the search line";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* words = page.FilterLine()->WordsLine();
    ASSERT_TRUE(words->hasFocus()) << "then the filter line";
    QTest::keyClicks(words, "nothing like it");
    // No result contains all three words, so the list is empty.
    EXPECT_EQ(page.Results()->model()->rowCount(), 0);
    Choose(page.FilterLine()->MinBitrate(), "320 kbit/s or more");
    // Escape clears the words and also resets the bitrate combo to its first item, which brings
    // all five rows back.
    QTest::keyClick(words, Qt::Key_Escape);
    EXPECT_EQ(words->text(), "");
    EXPECT_EQ(page.FilterLine()->MinBitrate()->currentIndex(), 0);
    EXPECT_EQ(page.Results()->model()->rowCount(), 5);

    // Shift+F10 on the list opens its menu at the current row.
    page.Results()->setFocus();
    page.Results()->setCurrentIndex(page.Results()->model()->index(1, 0));
    QStringList menuTexts;
    // The zero-delay timer is queued before the key press. It fires inside the menu's own event
    // loop, reads the menu's actions and closes it, so the key press can return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions()) menuTexts << a->text();
            menu->close();
        }
    });
    QTest::keyClick(page.Results(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menuTexts.contains(QStringLiteral("&Télécharger"))) << menuTexts.join('|').toStdString();

    // Every other page's Ctrl+F goes to its own filter line.
    struct Case {
        int page;
        QLineEdit* line;
    } cases[] = {
        {MainViewModel::MyFilesPage, static_cast<gui::MyFilesPage*>(w.window.Tabs()->widget(1))->FilterLine()->WordsLine()},
        {MainViewModel::HotListPage, static_cast<gui::HotListPage*>(w.window.Tabs()->widget(3))->BrowserFilter()->WordsLine()},
        {MainViewModel::TransfersPage, static_cast<gui::TransfersPage*>(w.window.Tabs()->widget(4))->FilterLine(false)->WordsLine()},
    };
    for (const Case& c : cases) {
        // Each page is shown first, because Ctrl+F goes to the filter line of the page that is
        // showing.
        w.window.ShowPage(c.page, true);
        QCoreApplication::processEvents();
        QTest::keyClick(&w.window, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(c.line->hasFocus()) << c.page;
    }
}
