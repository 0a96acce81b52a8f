/*
 * Shows folders found by a disk scan in a two-column tree of checkable rows, all ticked at first,
 * and reads back the rows left ticked. The two free functions work on any QTreeWidget, so this
 * dialog and the wizard's scan-list page fill and read their lists the same way.
 */
#include "gui/scan_proposals_dialog.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/ok_cancel_row.h"

namespace tandril::gui {

ScanProposalsDialog::ScanProposalsDialog(const std::vector<FolderProposal>& proposals, QWidget* owner)
    : QDialog(owner), list_(new QTreeWidget(this)) {
    list_->setObjectName(QStringLiteral("ScanProposals"));
    setWindowTitle(tr("Répertoires trouvés"));
    setObjectName(QStringLiteral("ScanProposalsDialog"));
    auto* text = new QLabel(tr("Ces répertoires contiennent des fichiers à partager. Décochez ceux que vous ne voulez "
                               "pas partager:"),
                            this);
    text->setWordWrap(true);
    FillScanProposals(*list_, proposals);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(list_, 1);
    layout->addLayout(OkCancelRow(this, [this] { accept(); }));
    resize(560, 320);
}

std::vector<std::string> ScanProposalsDialog::TickedFolders() const {
    return TickedScanFolders(*list_);
}

void FillScanProposals(QTreeWidget& list, const std::vector<FolderProposal>& proposals) {
    // Clearing first makes a second fill replace the rows rather than add to them.
    list.clear();
    list.setColumnCount(2);
    list.setHeaderLabels({ScanProposalsDialog::tr("Répertoire"), ScanProposalsDialog::tr("Fichiers")});
    list.setRootIsDecorated(false);
    list.setAllColumnsShowFocus(true);
    for (const FolderProposal& p : proposals) {
        auto* item = new QTreeWidgetItem(&list, {QString::fromStdString(p.folder), QString::number(p.fileCount)});
        // Only column 0 gets a check box; the count column is right-aligned.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The tooltip carries the full path for when the stretched column cuts it short.
        item->setToolTip(0, item->text(0));
    }
    // The folder column takes the spare width, and the count column fits its numbers.
    list.header()->setStretchLastSection(false);
    list.header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list.header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
}

// Rows are read in order, so the result keeps the proposal order. Only fully Checked rows count,
// and an empty list gives an empty vector.
std::vector<std::string> TickedScanFolders(const QTreeWidget& list) {
    std::vector<std::string> folders;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = list.topLevelItem(row);
        if (item->checkState(0) == Qt::Checked) folders.push_back(item->text(0).toStdString());
    }
    return folders;
}

}  // namespace tandril::gui
