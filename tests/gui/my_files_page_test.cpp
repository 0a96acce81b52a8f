/*
 * Exercises the My Files page and the folder tree through real widgets. Library rows are fed to
 * client.library.view, the page's QTreeView is read back column by column, and sorting, deletion,
 * tag reading and playback are driven by header clicks, key presses and mouse events. The folder
 * tree tests make real directories in a test profile folder. They wait on the file-system model,
 * which lists folders in the background, before they look up its indexes. HoldingSink keeps
 * playback going until it is aborted, so the test can see what is playing.
 */
#include "gui/pages/my_files_page.h"

#include <gtest/gtest.h>

#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "gui/library/folder_tree.h"
#include "library/my_files.h"
#include "support/media_fixtures.h"
#include "support/test_window.h"

using namespace tandril;
using test::RunUntil;
using test::Window;
namespace fs = std::filesystem;

namespace {

// The cast assumes tab 1 holds the My Files page, as the main window test checks by object name.
gui::MyFilesPage& Page(Window& w) {
    return *static_cast<gui::MyFilesPage*>(w.window.Tabs()->widget(1));
}

// Reads the display text of every top-level row in the model's current order, so after a header
// click it shows the sorted order.
QStringList Column(QTreeView* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) texts << list->model()->index(row, column).data().toString();
    return texts;
}

// A sound output that takes nothing until it is stopped: what plays stays playing.
class HoldingSink : public player::AudioSink {
public:
    player::SinkResult Connect() override { return {}; }
    player::SinkResult Open(const player::AudioFormat&) override { return {}; }
    // Each write blocks until Abort and then returns false; nothing is ever consumed.
    bool Write(std::span<const int16_t>) override {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [&] { return aborted_; });
        return false;
    }
    bool Drain() override { return false; }
    void SetPaused(bool) override {}
    // The flag is set under the mutex before notify_all, so a Write waiting on another thread
    // cannot miss the wake-up.
    void Abort() override {
        std::scoped_lock lock(mutex_);
        aborted_ = true;
        stopped_.notify_all();
    }
    void Close() override {}

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    // Guarded by mutex_ and never reset, so once aborted, every later Write returns at once.
    bool aborted_ = false;
};

library::LibraryRow Row(const std::string& path, std::uint32_t size, int bitrate, int length) {
    // Each row gets the same hash and 44100 Hz, and goes through an empty file-type table; bitrate
    // and length of -1 make the DRM row.
    library::SharedFileRecord r{.hash = "h-1", .path = path, .size = size, .bitrate = bitrate, .frequency = 44100, .length = length};
    return library::MakeLibraryRow(r, library::FileTypeTable{});
}

}  // namespace

TEST(MyFilesPage, ShowsTheLibraryAndSortsByTheClickedHeader) {
    Window w;
    QTreeView* list = Page(w).LibraryList();
    QStringList headers;
    for (int i = 0; i < 5; ++i) headers << list->model()->headerData(i, Qt::Horizontal).toString();
    // The padded header texts are compared exactly.
    EXPECT_EQ(headers, (QStringList{"Nom     ", "Taille  ", "Bitrate", "Fréquence", "Length"}));
    w.client.library.view.AddRows(
        {Row("/M/b/Zed.mp3", 2000000, 128, 61), Row("/M/a/alpha.mp3", 900, 320, 5), Row("/M/c/mid.wma", 15000, -1, -1)});
    ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() == 3; }));
    // The core's order: by name without case.
    EXPECT_EQ(Column(list, 0), (QStringList{"a\\alpha.mp3", "b\\Zed.mp3", "c\\mid.wma"}));
    // Sizes show thousands separators, yet sort as numbers, as the next clicks check.
    EXPECT_EQ(Column(list, 1), (QStringList{"900", "2,000,000", "15,000"}));
    // Length is m:ss from seconds (61 gives 1:01), and -1 shows as DRM.
    EXPECT_EQ(Column(list, 4), (QStringList{"0:05", "1:01", "DRM"}));
    // Size sorts by the number, not the text; a second click reverses.
    list->header()->sectionClicked(1);
    EXPECT_EQ(Column(list, 1), (QStringList{"900", "15,000", "2,000,000"}));
    list->header()->sectionClicked(1);
    EXPECT_EQ(Column(list, 1), (QStringList{"2,000,000", "15,000", "900"}));
    list->header()->sectionClicked(2);
    // Sorting by bitrate puts the DRM row (-1) first, before 128 and 320.
    EXPECT_EQ(Column(list, 2), (QStringList{"DRM", "128", "320"}));
    // Rows that arrive later find their place in the chosen order.
    w.client.library.view.AddRows({Row("/M/d/big.mp3", 90000000, 192, 300)});
    ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() == 4; }));
    EXPECT_EQ(Column(list, 2), (QStringList{"DRM", "128", "192", "320"}));
}

TEST(MyFilesPage, TheDeleteKeyAsksForEachSelectedFile) {
    Window w;
    // Real files are written so the test can check on disk what the Delete key removed.
    test::TestProfile music;
    std::vector<std::string> paths;
    for (const char* name : {"one.mp3", "two.mp3"}) {
        paths.push_back((music.path() / name).string());
        std::ofstream(paths.back()) << "x";
    }
    w.client.library.view.AddRows({Row(paths[0], 1, 128, 1), Row(paths[1], 1, 128, 1)});
    QTreeView* list = Page(w).LibraryList();
    ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() == 2; }));
    list->selectAll();
    // The scripted answers are used in selection order: No for one.mp3, Yes for two.mp3.
    w.ui.Script({Answer::No, Answer::Yes});
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(w.ui.Texts("question"),
              (std::vector<std::string>{"Delete one.mp3 from file list and disk?", "Delete two.mp3 from file list and disk?"}));
    EXPECT_TRUE(fs::exists(paths[0]));
    // Only the file answered Yes is removed from disk, and then from the list, which ends with no
    // selection.
    EXPECT_FALSE(fs::exists(paths[1]));
    ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() == 1; }));
    EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
}

TEST(FolderTree, ShowsWhichFoldersAreSharedAndHowWithItsLegend) {
    using State = gui::FolderTree::State;
    test::TestProfile root;
    const QString base = QString::fromStdString(root.path().string());
    fs::create_directories(root.path() / "Music/Rock/Live");
    fs::create_directories(root.path() / "Other");
    gui::FolderTree tree;
    tree.resize(400, 400);
    tree.show();
    // The trailing slash is dropped and a second Tick of the same folder adds nothing.
    tree.Tick(base + "/Music/Rock/");
    tree.Tick(base + "/Music/Rock");  // once only
    EXPECT_EQ(tree.TickedFolders(), QStringList{base + "/Music/Rock"});
    EXPECT_EQ(tree.StateOf(base + "/Music/Rock"), State::Shared);
    EXPECT_EQ(tree.StateOf(base + "/Music/Rock/Live"), State::SharedByRecursion);
    EXPECT_EQ(tree.StateOf(base + "/Music"), State::HoldsSharedFolder);
    // Rockabilly shares the prefix "Rock" but is not inside it, so it stays NotShared even though
    // it does not exist on disk.
    EXPECT_EQ(tree.StateOf(base + "/Music/Rockabilly"), State::NotShared);
    EXPECT_EQ(tree.StateOf(base + "/Other"), State::NotShared);
    // The user ticks a folder in the tree itself.
    ASSERT_TRUE(RunUntil([&] { return tree.View()->model()->hasIndex(0, 0, tree.View()->rootIndex()); }));
    auto* model = tree.View()->model();
    QModelIndex other;
    ASSERT_TRUE(RunUntil([&] {
        other = static_cast<QFileSystemModel*>(model)->index(base + "/Other");
        return other.isValid();
    }));
    // setData with CheckStateRole is the path a click on the box takes; the new folder is added
    // after the one ticked in code.
    ASSERT_TRUE(model->setData(other, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(tree.TickedFolders(), (QStringList{base + "/Music/Rock", base + "/Other"}));
    EXPECT_EQ(model->data(other, Qt::CheckStateRole).toInt(), Qt::Checked);
    // The tree opens down to the first ticked folder.
    ASSERT_TRUE(RunUntil([&] { return tree.View()->isExpanded(static_cast<QFileSystemModel*>(model)->index(base + "/Music")); }));
    tree.Clear();
    EXPECT_TRUE(tree.TickedFolders().isEmpty());
    QStringList legend;
    for (State s : {State::Shared, State::SharedByRecursion, State::HoldsSharedFolder, State::NotShared})
        legend << gui::FolderTree::LegendText(s);
    EXPECT_EQ(legend, (QStringList{"Répertoire partagé.", "Répertoire partagé par récurrence.", "Un répertoire cascadé est partagé.",
                                   "Répertoire non-partagé."}));
}

// The save folder's tree: the folder the user ticks is the one used, the one ticked before (an
// account's old save folder, say) is unticked.
TEST(FolderTree, ASingleChoiceTreeKeepsWhatTheUserTickedLast) {
    test::TestProfile root;
    const QString base = QString::fromStdString(root.path().string());
    fs::create_directories(root.path() / "Old/Downloads");
    fs::create_directories(root.path() / "Mine");
    gui::FolderTree tree;
    // In single-choice mode, a tick made through the model replaces the earlier one, and so does a
    // Tick from code.
    tree.SetSingleChoice(true);
    tree.resize(400, 400);
    tree.show();
    tree.Tick(base + "/Old/Downloads");
    auto* model = static_cast<QFileSystemModel*>(tree.View()->model());
    QModelIndex mine;
    ASSERT_TRUE(RunUntil([&] {
        mine = model->index(base + "/Mine");
        return mine.isValid();
    }));
    ASSERT_TRUE(model->setData(mine, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(tree.TickedFolders(), QStringList{base + "/Mine"});
    EXPECT_EQ(model->data(model->index(base + "/Old/Downloads"), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    tree.Tick(base + "/Old/Downloads");
    EXPECT_EQ(tree.TickedFolders(), QStringList{base + "/Old/Downloads"});
}

TEST(FolderTree, AFolderTickedBeforeTheTreeShowsIsOpenedAndScrolledTo) {
    test::TestProfile root;
    const QString deep = QString::fromStdString((root.path() / "a/b/c").string());
    fs::create_directories(deep.toStdString());
    gui::FolderTree tree;
    // Ticked before the tree is shown: within 5s, the deep folder's row must be on screen with its
    // centre in the viewport, so a and b were opened and the view scrolled.
    tree.Tick(deep);
    tree.resize(400, 300);
    tree.show();
    auto* model = static_cast<QFileSystemModel*>(tree.View()->model());
    EXPECT_TRUE(RunUntil(
        [&] {
            QRect rect = tree.View()->visualRect(model->index(deep));
            return rect.isValid() && tree.View()->viewport()->rect().contains(rect.center());
        },
        std::chrono::seconds(5)));
}

// The tree has scrolled to the ticked folder once its folders were listed; the user scrolls away
// (to untick another folder) and the folder holding it changes on disk: the model lists it again,
// and the view stays where the user put it.
TEST(FolderTree, ScrollsToTheFirstTickedFolderOnceNotOnEveryListing) {
    test::TestProfile root;
    const fs::path many = root.path() / "a/b";
    // Sixty folders f100 to f159 plus zz, which sorts last, make 61 rows and push the ticked
    // folder below a view 200 pixels high.
    for (int i = 0; i < 60; ++i) fs::create_directories(many / ("f" + std::to_string(100 + i)));
    const QString ticked = QString::fromStdString((many / "zz").string());
    const QString parent = QString::fromStdString(many.string());
    fs::create_directories(ticked.toStdString());
    gui::FolderTree tree;
    tree.resize(400, 200);
    tree.show();
    tree.Tick(ticked);
    auto* model = static_cast<QFileSystemModel*>(tree.View()->model());
    ASSERT_TRUE(RunUntil([&] { return model->rowCount(model->index(parent)) == 61; }));
    QScrollBar* bar = tree.View()->verticalScrollBar();
    auto tickedShown = [&] {
        QRect rect = tree.View()->visualRect(model->index(ticked));
        return rect.isValid() && tree.View()->viewport()->rect().contains(rect.center());
    };
    // As after a disk scan, once the rows have their places.
    ASSERT_TRUE(RunUntil([&] {
        // ShowFirstTicked is repeated inside the wait because rows may not have their final places
        // on the first tries.
        tree.ShowFirstTicked();
        return tickedShown();
    }));
    ASSERT_GT(bar->value(), 0);
    // Scrolling to the top stands for the user moving away from the ticked folder.
    bar->setValue(0);
    ASSERT_FALSE(tickedShown());

    // The spy is set up before "new" is made, so the relisting of the parent is caught.
    QSignalSpy listed(model, &QFileSystemModel::directoryLoaded);
    fs::create_directories(many / "new");
    ASSERT_TRUE(RunUntil(
        [&] {
            // The wait ends once the parent has been listed again and the new folder has an index.
            for (const auto& call : listed)
                if (call.at(0).toString() == parent) return model->index(parent + "/new").isValid();
            return false;
        },
        std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    // The relisting must leave the scroll position where the user put it.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(tickedShown());
}

TEST(MyFilesPage, TagColumnsAreReadForTheRowsShownSortAndADoubleClickPlays) {
    if (!test::HaveFfmpeg()) GTEST_SKIP() << "ffmpeg makes the test files (scripts/setup.sh)";
    // HoldingSink keeps the played file playing, so NowPlaying can be read after the double-click.
    Window w(false, [] { return std::make_unique<HoldingSink>(); });
    test::TestProfile music;
    const fs::path wav = test::WriteToneWav(music, "t.wav", 0.5, 44100, 2);
    auto make = [&](const std::string& name, const std::string& tags) {
        return test::MakeWithFfmpeg(music, name, "-i '" + wav.string() + "' -c:a libmp3lame " + tags).string();
    };
    const std::string a = make("a.mp3", "-metadata title=Zenith -metadata artist=Bravo -metadata album=One");
    const std::string b = make("b.mp3", "-metadata title=Anchor -metadata artist=Charlie -metadata album=Two");
    // With no tags, a file shows its file name as the title and leaves artist and album empty;
    // unreadable d.mp3 is shown the same way.
    const std::string c = make("c.mp3", "");   // no tags: named by its file name
    music.Write("d.mp3", "not audio at all");  // broken: no tags, no crash
    const std::string d = (music.path() / "d.mp3").string();
    w.window.Tabs()->setCurrentIndex(1);
    QTreeView* list = Page(w).LibraryList();
    EXPECT_EQ(list->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Title"));
    EXPECT_EQ(list->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Artist"));
    EXPECT_EQ(list->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Album"));
    w.client.library.view.AddRows({Row(a, 10, 128, 1), Row(b, 20, 128, 1), Row(c, 30, 128, 1), Row(d, 40, 128, 1)});
    // The rows appear at once; the tag columns fill in later as the worker reads them.
    ASSERT_TRUE(RunUntil([&] { return list->model()->rowCount() == 4; }));
    // Read on the worker once the rows are asked for; the columns fill in as the tags come.
    ASSERT_TRUE(RunUntil([&] {
        return Column(list, 5) == QStringList({"Zenith", "Anchor", "c.mp3", "d.mp3"});
    })) << Column(list, 5).join(',').toStdString();
    EXPECT_EQ(Column(list, 6), (QStringList{"Bravo", "Charlie", "", ""}));
    EXPECT_EQ(Column(list, 7), (QStringList{"One", "Two", "", ""}));
    list->header()->sectionClicked(5);
    // Title sorts ascending over the shown texts, file names included.
    EXPECT_EQ(Column(list, 5), (QStringList{"Anchor", "c.mp3", "d.mp3", "Zenith"}));
    list->header()->sectionClicked(6);
    // Empty artists sort before Bravo and Charlie, so row 3 is b.mp3.
    EXPECT_EQ(Column(list, 6), (QStringList{"", "", "Bravo", "Charlie"}));

    // A double-click plays the row's file.
    const QModelIndex charlie = list->model()->index(3, 0);
    // A double-click is a press and a release, then the double-click event.
    const QPoint at = list->visualRect(charlie).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    // The double-clicked row's file plays directly, not from the playlist.
    EXPECT_EQ(w.client.panel.NowPlaying(), b);
    EXPECT_FALSE(w.client.panel.PlayingFromPlaylist());
    // Playback is stopped before the window fixture is destroyed.
    w.client.panel.Stop();
}
