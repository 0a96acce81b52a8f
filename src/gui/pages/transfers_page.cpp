/*
 * Builds the transfers page: an inbound and an outbound list over TransferModels of the client's
 * transfer view, each behind its own filter bar and RowFilterModel, with info labels, buttons and
 * a context menu. Every action works on row ids read from the selected rows and passes them, with
 * the list's direction, to the transfer or session functions. The page records which list last
 * took focus; the Cancel button and Ctrl+F act on that list, and the Delete key deletes in
 * whichever list it is released in. The info labels follow the view's infoChanged signal, queued.
 */
#include "gui/pages/transfers_page.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>

#include "app/client.h"
#include "base/row_filter_model.h"
#include "gui/filter_bar.h"
#include "gui/icons.h"
#include "gui/incomplete_files_dialog.h"
#include "gui/list_columns.h"
#include "gui/list_keys.h"
#include "gui/transfer/transfer_model.h"
#include "session/instant_messages.h"
#include "session/result_actions.h"
#include "session/user_actions.h"
#include "session/user_requests.h"
#include "transfer/download_queue.h"
#include "transfer/transfers.h"

namespace tandril::gui {

namespace {

// The scheme packs red in the low byte, then green, then blue: 0x0000FF gives pure red, 0xFF0000
// pure blue.
QColor SchemeColorOf(Client& c, const char* item) {
    const std::uint32_t rgb = c.schemes.Current().SchemeColor(item);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>((rgb >> 16) & 0xFF));
}

}  // namespace

TransfersPage::TransfersPage(Client& client, QWidget* parent) : QWidget(parent), client_(client) {
    setObjectName(QStringLiteral("TransfersPage"));
    // MakeList also creates the list's filter bar in filterBars_, so both calls must come before
    // the layout below adds those bars.
    inbound_ = MakeList(false);
    outbound_ = MakeList(true);
    inboundInfo_ = new QLabel(this);
    outboundInfo_ = new QLabel(this);
    inboundInfo_->setObjectName(QStringLiteral("InboundInfo"));
    outboundInfo_->setObjectName(QStringLiteral("OutboundInfo"));
    auto* cancel = new QPushButton(tr("Annuler"), this);
    auto* clear = new QPushButton(tr("Effacer les Tranferts Terminés"), this);
    cancel->setObjectName(QStringLiteral("CancelTransfers"));
    clear->setObjectName(QStringLiteral("ClearFinished"));
    connect(cancel, &QPushButton::clicked, this, &TransfersPage::CancelSelected);
    connect(clear, &QPushButton::clicked, this, [this] { transfer::ClearFinishedTransfers(client_.transfers); });
    auto* incomplete = new QPushButton(tr("Fichiers à reprendre"), this);
    incomplete->setObjectName(QStringLiteral("IncompleteFiles"));
    connect(incomplete, &QPushButton::clicked, this, [this] { IncompleteFilesDialog::Open(client_, this); });
    connect(&client.transfers.view, &transfer::TransferView::infoChanged, this, &TransfersPage::ShowInfo, Qt::QueuedConnection);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(inboundInfo_, 1);
    buttons->addWidget(incomplete);
    buttons->addWidget(cancel);
    buttons->addWidget(clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filterBars_[0]);
    layout->addWidget(inbound_, 1);
    layout->addLayout(buttons);
    layout->addWidget(filterBars_[1]);
    layout->addWidget(outbound_, 1);
    layout->addWidget(outboundInfo_);
    // The counters are shown once at start; ShowInfo() then fills the labels without waiting for
    // the first signal.
    transfer::ShowTransferCounters(client_.transfers);
    ShowInfo();
    AddFindShortcut(this, [this] { filterBars_[lastOutbound_ ? 1 : 0]->FocusWords(); });
}

QTreeView* TransfersPage::MakeList(bool outbound) {
    auto* list = new QTreeView(this);
    list->setObjectName(outbound ? QStringLiteral("OutboundList") : QStringLiteral("InboundList"));
    auto* filtered = new RowFilterModel(list);
    filtered->setSourceModel(new TransferModel(client_.transfers.view, outbound, filtered));
    list->setModel(filtered);
    // Index 0 holds the inbound bar and index 1 the outbound one, the same mapping as
    // lastOutbound_ uses.
    filterBars_[outbound ? 1 : 0] = new FilterBar(FilterBar::Speed | FilterBar::Type, this);
    filterBars_[outbound ? 1 : 0]->setObjectName(outbound ? QStringLiteral("OutboundFilter") : QStringLiteral("InboundFilter"));
    filterBars_[outbound ? 1 : 0]->Attach(filtered);
    filterBars_[outbound ? 1 : 0]->SetTabOrderBefore(list);
    AddMenuKey(list);
    list->setItemDelegateForColumn(
        transfer::kProgressColumn,
        new ProgressBarDelegate(
            [this, outbound] { return SchemeColorOf(client_, outbound ? "Progress bar (upload)" : "Progress bar (download)"); }, list));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->installEventFilter(this);
    // The bar keeps its width; sizes ("1,048,576 of 3,145,728"), states and rates are shown whole.
    new ListColumns(list, {{175, ColumnFit::Stretch}, {140}, {80}, {100}, {60}, {100, ColumnFit::Fixed}, {70}, {80}});
    connect(list, &QWidget::customContextMenuRequested, this, [this, outbound](const QPoint& at) { ShowMenu(outbound, at); });
    return list;
}

std::vector<std::uint32_t> TransfersPage::SelectedRows(bool outbound) const {
    std::vector<std::uint32_t> ids;
    QModelIndexList rows = List(outbound)->selectionModel()->selectedRows();
    // Sorted by row so the ids come in the order shown, not the order of selection.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) ids.push_back(index.data(TransferModel::kRowIdRole).toUInt());
    return ids;
}

void TransfersPage::CancelSelected() {
    transfer::CancelTransfers(client_.transfers, lastOutbound_, SelectedRows(lastOutbound_));
}

void TransfersPage::ShowInfo() {
    auto [inbound, outbound] = client_.transfers.view.Info();
    inboundInfo_->setText(QString::fromStdString(inbound));
    outboundInfo_->setText(QString::fromStdString(outbound));
}

void TransfersPage::ShowMenu(bool outbound, const QPoint& at) {
    QMenu menu(this);
    FillMenu(menu, outbound);
    menu.exec(List(outbound)->viewport()->mapToGlobal(at));
}

void TransfersPage::FillMenu(QMenu& menu, bool outbound) {
    const std::vector<std::uint32_t> ids = SelectedRows(outbound);
    auto clearFinished = [this] { transfer::ClearFinishedTransfers(client_.transfers); };
    // With nothing selected the menu holds only the clear-finished entry.
    if (ids.empty()) {
        menu.addAction(tr("&Effacer les Transferts Terminés"), this, clearFinished);
        return;
    }
    // Only inbound lists take the plural labels and single-row limits; an outbound selection of
    // any size keeps the singular labels.
    const bool many = !outbound && ids.size() >= 2;
    // The chosen text is marked with QT_TR_NOOP and translated here, at use.
    auto label = [many](const char* one, const char* several) { return tr(many ? several : one); };
    // The nicknames are looked up when an action runs, not when the menu opens; ids with no
    // summary by then are skipped.
    auto nicks = [this, outbound, ids] {
        std::vector<std::string> users;
        for (std::uint32_t id : ids) {
            if (auto s = transfer::SummariseTransfer(client_.transfers, outbound, id)) users.push_back(s->nick);
        }
        return users;
    };
    QAction* play = menu.addAction(label(QT_TR_NOOP("&Jouer le Fichier!"), QT_TR_NOOP("&Play File!")), this,
                                   [this, outbound, ids] { session::PlayTransfer(client_.session, outbound, ids.front()); });
    play->setEnabled(!many);
    // The file on this computer and the folder that holds it, once they are there.
    std::string localPath;
    // The local path comes from the first selected row only.
    if (auto s = transfer::SummariseTransfer(client_.transfers, outbound, ids.front())) localPath = s->localPath;
    const QString path = QString::fromStdString(localPath);
    const QString folder = QFileInfo(path).absolutePath();
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable path from throwing; such a path just
    // leaves the entry disabled.
    const bool fileThere = !many && !localPath.empty() && std::filesystem::is_regular_file(localPath, ec);
    const bool folderThere = !many && !localPath.empty() && std::filesystem::is_directory(folder.toStdString(), ec);
    QAction* openFile = menu.addAction(ThemedIcon("document-open", "open-file"), tr("Open file"), this,
                                       [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    openFile->setEnabled(fileThere);
    QAction* openFolder = menu.addAction(ThemedIcon("folder-open", "open-folder"), tr("Open folder"), this,
                                         [folder] { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    openFolder->setEnabled(folderThere);
    // Forcing and reordering the queue are offered only for inbound transfers.
    if (!outbound) {
        menu.addAction(tr("&Force Transfer (if queued)"), this, [this, ids] { transfer::ForceTransfer(client_.transfers, ids); });
        QMenu* priority = menu.addMenu(label(QT_TR_NOOP("&Priorité"), QT_TR_NOOP("&Prioritize")));
        using transfer::QueueMove;
        const std::pair<QueueMove, std::pair<const char*, const char*>> moves[] = {
            {QueueMove::Up, {QT_TR_NOOP("Faire &Monter"), QT_TR_NOOP("Move &Up")}},
            {QueueMove::Down, {QT_TR_NOOP("Faire D&escendre"), QT_TR_NOOP("Move &Down")}},
            {QueueMove::Top, {QT_TR_NOOP("Déplacer au &Début"), QT_TR_NOOP("Move to &Top")}},
            {QueueMove::Bottom, {QT_TR_NOOP("Déplacer à la &Fin"), QT_TR_NOOP("Move to &Bottom")}},
        };
        for (const auto& [move, texts] : moves) {
            priority->addAction(label(texts.first, texts.second), this,
                                [this, move, ids] { transfer::MoveInQueue(client_.transfers, move, ids); });
        }
    }
    menu.addAction(outbound ? tr("&Annuler le Transfert") : label(QT_TR_NOOP("&Annuler le Transfert"), QT_TR_NOOP("&Cancel Transfer")),
                   this, [this, outbound, ids] { transfer::CancelTransfers(client_.transfers, outbound, ids); });
    menu.addAction(outbound ? tr("&Effacer/Arrêter le Transfert")
                            : label(QT_TR_NOOP("E&ffacer/Arrêter le Transfert"), QT_TR_NOOP("&Delete/Abort Transfer")),
                   this, [this, outbound, ids] { transfer::DeleteTransfers(client_.transfers, outbound, ids); });
    menu.addAction(label(QT_TR_NOOP("Envoyer un &Message Instantané"), QT_TR_NOOP("Instant &Message")), this, [this, nicks] {
        for (const std::string& nick : nicks()) session::OpenInstantMessage(client_.session, nick);
    });
    menu.addAction(label(QT_TR_NOOP("Ajouter l'&Utilisateur aux Favoris"), QT_TR_NOOP("&Add User to Hot List")), this, [this, nicks] {
        for (const std::string& nick : nicks()) session::AddToHotList(client_.session, nick);
    });
    QAction* browse = menu.addAction(label(QT_TR_NOOP("&Parcourir les Fichiers"), QT_TR_NOOP("Browse Files")), this, [this, nicks] {
        // Only the first user found is browsed, and nothing happens if none is left.
        if (auto users = nicks(); !users.empty()) session::BrowseUser(client_.session, users.front());
    });
    browse->setEnabled(!many);
    QAction* info =
        menu.addAction(label(QT_TR_NOOP("&Voir les Infos sur l'Utilisateur"), QT_TR_NOOP("&View User Information")), this, [this, nicks] {
            if (auto users = nicks(); !users.empty()) session::RequestUserInfo(client_.session, users.front());
        });
    info->setEnabled(!many);
    menu.addAction(outbound ? tr("Effacer les &Transferts Terminés")
                            : label(QT_TR_NOOP("Effacer les &Tranferts Terminés"), QT_TR_NOOP("Clear &Finished")),
                   this, clearFinished);
}

bool TransfersPage::eventFilter(QObject* watched, QEvent* event) {
    for (bool outbound : {false, true}) {
        if (watched != List(outbound)) continue;
        // Focus records the list the Cancel button and Ctrl+F then act on.
        if (event->type() == QEvent::FocusIn) lastOutbound_ = outbound;
        // The delete runs on key release and the event goes no further.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            transfer::DeleteTransfers(client_.transfers, outbound, SelectedRows(outbound));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tandril::gui
