/*
 * Builds the page that lists the user's own shared library, with a filter line, a sortable
 * multi-select list and a player panel below it in a vertical splitter. Rows come from a
 * LibraryModel over the client's library view, sorted through a HeaderSortModel that the filter
 * bar also filters, so every index the view hands out belongs to the sorted proxy. Rename, delete,
 * refresh and add-to-playlist act on the selected rows, read back as file paths through
 * LibraryModel::kPathRole and handed to the library or the player panel. An event filter on the
 * list turns the Delete key into a delete and tells the player panel when the list takes focus.
 */
#include "gui/pages/my_files_page.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/client.h"
#include "gui/filter_bar.h"
#include "gui/header_sort_model.h"
#include "gui/library/library_model.h"
#include "gui/library/rename_dialog.h"
#include "gui/list_columns.h"
#include "gui/list_keys.h"
#include "gui/player/player_panel_widget.h"
#include "library/my_files.h"

namespace tandril::gui {

MyFilesPage::MyFilesPage(Client& client, QWidget* parent) : QWidget(parent), client_(client) {
    setObjectName(QStringLiteral("MyFilesPage"));
    model_ = new LibraryModel(client.library.view, FileTypeImages(client.library.fileTypes), this, &client.titles);
    // Sorting compares the model's kSortRole values, not the shown text, so sizes and dates sort
    // by their values.
    sorted_ = new HeaderSortModel(LibraryModel::kSortRole, this);
    sorted_->setSourceModel(model_);
    list_ = new QTreeView(this);
    list_->setObjectName(QStringLiteral("LibraryList"));
    list_->setModel(sorted_);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);  // thousands of rows scroll without measuring each
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // In-place editing of a name ends in the model's renameRequested signal, handled below;
    // double-click is left out here because it plays the file.
    list_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->installEventFilter(this);
    // Eight column widths, the first stretching to fill the view and the last three kept at a
    // fixed width.
    new ListColumns(
        list_,
        {{320, ColumnFit::Stretch}, {90}, {60}, {75}, {60}, {180, ColumnFit::Fixed}, {140, ColumnFit::Fixed}, {140, ColumnFit::Fixed}});
    SortOnHeaderClick(list_->header(), sorted_);
    filterBar_ = new FilterBar(FilterBar::Bitrate | FilterBar::Type, this);
    filterBar_->Attach(sorted_);
    filterBar_->SetTabOrderBefore(list_);
    AddMenuKey(list_);
    AddFindShortcut(this, [this] { filterBar_->FocusWords(); });
    connect(list_, &QWidget::customContextMenuRequested, this, &MyFilesPage::ShowMenu);
    // A double-click plays the file, as the Play button does for one selected row.
    connect(list_, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const QString path = index.data(LibraryModel::kPathRole).toString();
        if (path.isEmpty()) return;
        player_->SetPlaylistHasFocus(false);
        client_.panel.PlayFromMyFiles({path.toStdString()});
    });
    connect(model_, &LibraryModel::renameRequested, this, [this](const QString& path, const QString& name) {
        library::RenameLibraryFile(client_.library, path.toStdString(), name.toStdString());
    });
    // The panel gets a callback rather than a list, so it reads the selection at the moment it
    // needs it.
    player_ = new PlayerPanelWidget(
        client.panel,
        [this] {
            std::vector<std::string> paths;
            for (const QString& path : SelectedPaths()) paths.push_back(path.toStdString());
            return paths;
        },
        this, &client.titles);
    auto* split = new QSplitter(Qt::Vertical, this);
    auto* filtered = new QWidget(split);
    auto* filteredLayout = new QVBoxLayout(filtered);
    filteredLayout->setContentsMargins(0, 0, 0, 0);
    filteredLayout->addWidget(filterBar_);
    filteredLayout->addWidget(list_);
    split->addWidget(filtered);
    split->addWidget(player_);
    // The list takes three parts of the height for every one the player gets; neither side can be
    // dragged shut.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
}

QStringList MyFilesPage::SelectedPaths() const {
    // In row order, as the user sees them.
    QModelIndexList rows = list_->selectionModel()->selectedRows();
    // selectedRows() follows the order of selection, so the rows are sorted by their row in the
    // sorted view; a selection of rows 7, 2, 4 yields the paths of 2, 4, 7.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList paths;
    for (const QModelIndex& index : rows) paths << index.data(LibraryModel::kPathRole).toString();
    return paths;
}

void MyFilesPage::AddSelectedToPlaylist() {
    std::vector<std::string> paths;
    for (const QString& path : SelectedPaths()) paths.push_back(path.toStdString());
    client_.panel.AddToPlaylist(paths);
}

void MyFilesPage::ShowMenu(const QPoint& at) {
    QMenu menu(this);
    // Every action but refresh is greyed out when nothing is selected.
    const bool selected = !SelectedPaths().isEmpty();
    menu.addAction(tr("&Rafraîchir la Liste"), this, &MyFilesPage::RefreshLibrary);
    menu.addAction(tr("Re&nommer le Fichier..."), this, &MyFilesPage::RenameSelected)->setEnabled(selected);
    menu.addAction(tr("&Effacer le Fichier"), this, &MyFilesPage::DeleteSelected)->setEnabled(selected);
    menu.addAction(tr("&Ajouter à la Liste de Lecture séquentielle"), this, &MyFilesPage::AddSelectedToPlaylist)->setEnabled(selected);
    menu.exec(list_->viewport()->mapToGlobal(at));
}

void MyFilesPage::RefreshLibrary() {
    client_.RunConnectingDialog([](Client& c) { library::ReloadSharedFiles(c.library); });
}

void MyFilesPage::RenameSelected() {
    QStringList paths = SelectedPaths();
    if (paths.isEmpty()) return;
    // Only the first selected file, in view order, is renamed.
    const std::string path = paths.front().toStdString();
    // The offered name drops only the last extension: "song.live.mp3" offers "song.live".
    QString offered = QFileInfo(paths.front()).completeBaseName();
    // Asked again after each failed attempt, until the user cancels.
    for (;;) {
        std::unique_ptr<QInputDialog> dialog = MakeRenameDialog(offered, this);
        if (dialog->exec() != QDialog::Accepted) return;
        const QString name = dialog->textValue();
        if (library::RenameLibraryFile(client_.library, path, name.toStdString())) return;
        // The next dialog offers what was just typed, so a failed name can be corrected rather
        // than retyped.
        offered = name;
    }
}

void MyFilesPage::DeleteSelected() {
    std::vector<std::string> paths;
    for (const QString& path : SelectedPaths()) paths.push_back(path.toStdString());
    library::DeleteLibraryFiles(client_.library, paths);
    // The deleted rows' selection is dropped so later actions do not act on it.
    list_->clearSelection();
}

bool MyFilesPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn) player_->SetPlaylistHasFocus(false);
    if (watched == list_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteSelected();
        // Returning true keeps the view from handling the Delete key itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tandril::gui
