/*
 * Drives the transfers tab of a test window: each test adds records to the client's transfer lists
 * under their lock, then waits with RunUntil until the tab's two tree views mirror them (downloads
 * through List(false), uploads through List(true)). The tests check the column headers and
 * progress text, how FillMenu builds the context menu from the current selection, the cancel,
 * delete and clear actions, and the dialog shown for an already existing file. The last test
 * checks that the open-file and open-folder entries follow what exists on disk and hand file URLs
 * to the desktop. The helpers turn column texts and menu entries into plain string lists so
 * expectations compare whole lists at once.
 */
#include "gui/pages/transfers_page.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "gui/server_dialogs.h"
#include "gui/transfer/transfer_model.h"
#include "support/test_profile.h"
#include "support/test_window.h"
#include "transfer/download_queue.h"
#include "transfer/transfers.h"

using namespace tandril;
using namespace tandril::transfer;
using test::RunUntil;
using test::Window;

namespace {

// The widget at tab index 4 is cast to the transfers page without any check, so the page must sit
// at that index for every test here to read the right widget.
gui::TransfersPage& Page(Window& w) {
    return *static_cast<gui::TransfersPage*>(w.window.Tabs()->widget(4));
}

// Reads the display text of one column for every row the view's model currently holds, top to
// bottom; an empty model gives an empty list.
QStringList Column(QTreeView* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) texts << list->model()->index(row, column).data().toString();
    return texts;
}

// Builds a record of 3145728 bytes with a fresh row id and the local path /save/<name>, then adds
// it and sets its state while the lock returned by Take for the chosen list is held. After the
// move the list owns the record, and the returned reference points into it.
TransferRecord& Add(Client& c, bool outbound, const std::string& nick, const std::string& name, TransferState state) {
    auto record = std::make_unique<TransferRecord>(outbound, nick, name, "h", 3145728, 0, 0, c.transfers.lists.NextRowId(), TransferNow());
    record->localPath = "/save/" + name;
    // The lock object lives until the function returns, so it covers both AddTransfer and
    // SetTransferState.
    auto lock = c.transfers.lists.Take(outbound);
    TransferRecord& r = AddTransfer(c.transfers, lock, std::move(record));
    SetTransferState(c.transfers, lock, r, state);
    return r;
}

// Replaces the selection with whole rows; an empty list of rows leaves nothing selected.
void Select(QTreeView* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Prefixes each disabled action's text with "-", so one string list captures both the labels and
// which of them are enabled.
QStringList Texts(QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions()) texts << (a->isEnabled() ? "" : "-") + a->text();
    return texts;
}

}  // namespace

TEST(TransfersPage, ShowsBothListsWithTheirColumnsAndProgress) {
    Window w;
    gui::TransfersPage& page = Page(w);
    QTreeView* in = page.List(false);
    QStringList headers;
    for (int i = 0; i < kTransferColumns; ++i) headers << in->model()->headerData(i, Qt::Horizontal).toString();
    // The header texts are compared exactly as the model returns them, including the trailing
    // spaces of the first one.
    EXPECT_EQ(headers, (QStringList{"Nom     ", "File Size", "User", "Status", "Vitesse", "Progress", "Rate", "Time Left"}));
    EXPECT_EQ(in->columnWidth(0), 175);
    EXPECT_EQ(in->columnWidth(7), 80);

    TransferRecord& running = Add(w.client, false, "kim", "one.mp3", TransferState::Transferring);
    Add(w.client, false, "lou", "two.mp3", TransferState::Queued);
    Add(w.client, true, "sam", "up.mp3", TransferState::Connecting);
    // Rows reach the views asynchronously, so the test waits for two downloads and one upload
    // before reading any column.
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 2 && page.List(true)->model()->rowCount() == 1; }));
    EXPECT_EQ(Column(in, 0), (QStringList{"one.mp3", "two.mp3"}));
    // Sizes carry thousands separators, and before any progress the size column holds only the
    // total.
    EXPECT_EQ(Column(in, 1), (QStringList{"3,145,728", "3,145,728"}));
    EXPECT_EQ(Column(in, 3), (QStringList{"Téléchargement", "Queued..."}));
    EXPECT_EQ(Column(page.List(true), 3), (QStringList{"Attente..."}));

    // A progress refresh rewrites the size, the rate and the bar.
    {
        // position and lastUpdate are written under the download list's lock, which is released at
        // the closing brace before RefreshTransferProgress is called.
        auto lock = w.client.transfers.lists.Take(false);
        running.position = 1048576;
        running.lastUpdate = 0;
    }
    RefreshTransferProgress(w.client.transfers, running);
    ASSERT_TRUE(RunUntil([&] { return in->model()->index(0, 1).data().toString() == "1,048,576 of 3,145,728"; }));
    // 1048576 of 3145728 is 33.3 percent, which the percent role reports as the whole number 33.
    EXPECT_EQ(in->model()->index(0, kProgressColumn).data(gui::TransferModel::kPercentRole).toInt(), 33);
    EXPECT_EQ(in->model()->index(0, kRateColumn).data().toString(), "0.00 k/s");
}

TEST(TransfersPage, MenusDependOnTheSelection) {
    Window w;
    gui::TransfersPage& page = Page(w);
    // Three queued downloads and one connecting upload; rows appear in the order they were added.
    for (int i = 0; i < 3; ++i) Add(w.client, false, "kim", "f" + std::to_string(i) + ".mp3", TransferState::Queued);
    Add(w.client, true, "sam", "up.mp3", TransferState::Connecting);
    QTreeView* in = page.List(false);
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 3 && page.List(true)->model()->rowCount() == 1; }));

    QMenu none;
    // With no row selected, the download menu holds only the entry that clears finished transfers.
    page.FillMenu(none, false);
    EXPECT_EQ(Texts(none), (QStringList{"&Effacer les Transferts Terminés"}));

    Select(in, {1});
    QMenu one;
    page.FillMenu(one, false);
    // With one row selected, every entry is enabled except opening the file and its folder.
    EXPECT_EQ(Texts(one), (QStringList{"&Jouer le Fichier!", "-Open file", "-Open folder", "&Force Transfer (if queued)", "&Priorité",
                                       "&Annuler le Transfert", "E&ffacer/Arrêter le Transfert", "Envoyer un &Message Instantané",
                                       "Ajouter l'&Utilisateur aux Favoris", "&Parcourir les Fichiers", "&Voir les Infos sur l'Utilisateur",
                                       "Effacer les &Tranferts Terminés"}));
    Select(in, {0, 2});
    QMenu two;
    page.FillMenu(two, false);
    // With two rows selected, playing, browsing and viewing user information are disabled, while
    // the other entries stay enabled.
    EXPECT_EQ(Texts(two), (QStringList{"-&Play File!", "-Open file", "-Open folder", "&Force Transfer (if queued)", "&Prioritize",
                                       "&Cancel Transfer", "&Delete/Abort Transfer", "Instant &Message", "&Add User to Hot List",
                                       "-Browse Files", "-&View User Information", "Clear &Finished"}));
    QStringList moves;
    // The fifth entry carries the submenu of moves; reading it by position ties this check to the
    // entry order expected above.
    for (QAction* a : two.actions()[4]->menu()->actions()) moves << a->text();
    EXPECT_EQ(moves, (QStringList{"Move &Up", "Move &Down", "Move to &Top", "Move to &Bottom"}));

    Select(page.List(true), {0});
    QMenu up;
    // The upload menu has neither the force entry nor the priority submenu of the download menu.
    page.FillMenu(up, true);
    EXPECT_EQ(Texts(up),
              (QStringList{"&Jouer le Fichier!", "-Open file", "-Open folder", "&Annuler le Transfert", "&Effacer/Arrêter le Transfert",
                           "Envoyer un &Message Instantané", "Ajouter l'&Utilisateur aux Favoris", "&Parcourir les Fichiers",
                           "&Voir les Infos sur l'Utilisateur", "Effacer les &Transferts Terminés"}));
}

TEST(TransfersPage, CancelDeleteAndClearFinished) {
    Window w;
    gui::TransfersPage& page = Page(w);
    w.window.ShowPage(5, false);
    for (int i = 0; i < 3; ++i) Add(w.client, false, "kim", "f" + std::to_string(i) + ".mp3", TransferState::Queued);
    QTreeView* in = page.List(false);
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 3; }));

    // "Annuler" acts on the list that last had the focus.
    in->setFocus();
    // Processing events delivers the focus change before the click, so the page has the download
    // list as the last focused one.
    QCoreApplication::processEvents();
    Select(in, {0});
    page.findChild<QPushButton*>("CancelTransfers")->click();
    // The status text is compared exactly, including its trailing space.
    ASSERT_TRUE(RunUntil([&] { return in->model()->index(0, 3).data().toString() == "Annulé ! "; }));

    // The Delete key removes the selected rows that no worker holds.
    Select(in, {1});
    // Only row 1 is selected, so only f1.mp3 goes; the cancelled f0.mp3 is still listed.
    QTest::keyClick(in, Qt::Key_Delete);
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 2; }));
    EXPECT_EQ(Column(in, 0), (QStringList{"f0.mp3", "f2.mp3"}));

    // Clear Finished also removes the cancelled f0.mp3 and leaves the one still queued, and the
    // client's list shrinks as well as the view.
    page.findChild<QPushButton*>("ClearFinished")->click();
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 1; }));
    EXPECT_EQ(Column(in, 0), (QStringList{"f2.mp3"}));
    EXPECT_EQ(w.client.transfers.lists.Size(false), 1u);
}

TEST(TransfersPage, TheExistingFileDialogOffersOverwriteOrANewName) {
    // The dialog has no parent, and Ask blocks until it closes, so each answer is queued with a
    // zero-delay timer that fires once the dialog's event loop runs.
    gui::ExistingFileDialog dialog(QStringLiteral("song.mp3"), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Fichier Existant!");
    auto* choice = dialog.findChild<QComboBox*>();
    auto* name = dialog.findChild<QLineEdit*>();
    ASSERT_TRUE(choice && name);
    EXPECT_EQ(choice->itemText(0), "Overwrite Existing File");
    EXPECT_EQ(choice->itemText(1), "Rename Remote File");
    EXPECT_EQ(name->text(), "song.mp3");
    EXPECT_FALSE(name->isEnabled());  // editable only for a new name
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    // Accepted with the first entry still chosen, the answer is Overwrite.
    EXPECT_EQ(dialog.Ask().choice, UiPort::ExistingFile::Overwrite);

    choice->setCurrentIndex(1);
    EXPECT_TRUE(name->isEnabled());
    name->setText(QStringLiteral("other.mp3"));
    QTimer::singleShot(0, &dialog, &QDialog::accept);
    UiPort::ExistingFile answer = dialog.Ask();
    EXPECT_EQ(answer.choice, UiPort::ExistingFile::Rename);
    EXPECT_EQ(answer.newName, "other.mp3");
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    // Rejecting gives Cancel, whatever choice and name were left in the fields.
    EXPECT_EQ(dialog.Ask().choice, UiPort::ExistingFile::Cancel);
}

namespace {

// Records the addresses the desktop would open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Registers Open, named by string so it must stay a slot, as the desktop handler for file
    // URLs; the destructor unregisters it so no later call reaches a destroyed object.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The URLs in the order the page asked to open them.
    std::vector<QUrl> opened;
public Q_SLOTS:
    void Open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace

// "Open file" and "Open folder" open what is on this computer, and only once it is there.
TEST(TransfersPage, OpenFileAndFolderOnceTheyAreThere) {
    Window w;
    UrlCatcher catcher;
    gui::TransfersPage& page = Page(w);
    test::TestProfile files;
    const std::filesystem::path done = files.path() / "Songs" / "done.mp3";
    std::filesystem::create_directories(done.parent_path());
    // Only done.mp3 is written; coming.mp3 has an existing folder but no file, and nowhere.mp3 has
    // neither.
    std::ofstream(done) << "ID3";
    // Overwrites a record's local path under the download list's lock after the record has been
    // added.
    auto place = [&](TransferRecord& r, const std::filesystem::path& path) {
        auto lock = w.client.transfers.lists.Take(false);
        r.localPath = path.string();
    };
    place(Add(w.client, false, "kim", "done.mp3", TransferState::Complete), done);
    place(Add(w.client, false, "kim", "coming.mp3", TransferState::Queued), files.path() / "Songs" / "coming.mp3");
    place(Add(w.client, false, "kim", "nowhere.mp3", TransferState::Queued), files.path() / "gone" / "nowhere.mp3");
    QTreeView* in = page.List(false);
    ASSERT_TRUE(RunUntil([&] { return in->model()->rowCount() == 3; }));
    // Builds a fresh menu for one selected row and finds the two open actions by text; the menu
    // goes back in the tuple so it outlives the raw action pointers taken from it.
    auto actions = [&](int row) {
        Select(in, {row});
        auto menu = std::make_unique<QMenu>();
        page.FillMenu(*menu, false);
        QAction* file = nullptr;
        QAction* folder = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text() == QStringLiteral("Open file")) file = a;
            if (a->text() == QStringLiteral("Open folder")) folder = a;
        }
        EXPECT_TRUE(file && folder);
        return std::make_tuple(std::move(menu), file, folder);
    };
    const struct {
        int row;
        bool file, folder;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const auto& c : cases) {
        auto [menu, file, folder] = actions(c.row);
        ASSERT_TRUE(file && folder);
        EXPECT_EQ(file->isEnabled(), c.file) << c.row;
        EXPECT_EQ(folder->isEnabled(), c.folder) << c.row;
        // The open-file action carries an icon whether it is enabled or not.
        EXPECT_FALSE(file->icon().isNull());
    }
    auto [menu, file, folder] = actions(0);
    file->trigger();
    folder->trigger();
    // Triggering both actions of row 0 hands two file URLs to the catcher: the file first, then
    // its folder.
    ASSERT_EQ(catcher.opened.size(), 2u);
    EXPECT_EQ(catcher.opened[0], QUrl::fromLocalFile(QString::fromStdString(done.string())));
    EXPECT_EQ(catcher.opened[1], QUrl::fromLocalFile(QString::fromStdString(done.parent_path().string())));
}

#include "transfers_page_test.moc"
