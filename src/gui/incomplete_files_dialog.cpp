/*
 * Shows the partial downloads from the resume data and lets the user erase them or ask for sources
 * to resume them. Fill rebuilds the upper list from CleanIncompleteList into entries_, whose order
 * matches the rows so that Selected can map the selection back to entries. Ask reveals the lower
 * sources list, hands the selection to RequestResume and lists the sources. The transfer view's
 * queued sourcesChanged and incompleteChanged signals refresh the lower and upper lists as results
 * come in. Open refuses while the client is not connected.
 */
#include "gui/incomplete_files_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "app/client.h"
#include "base/text.h"
#include "transfer/resume.h"

namespace tandril::gui {

namespace {

QTreeWidget* MakeList(QWidget* owner, const QStringList& headers, const std::vector<int>& widths, const char* name) {
    auto* list = new QTreeWidget(owner);
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(headers);
    // Widths apply to the first columns in order; columns past the end of the vector keep the
    // default width.
    for (std::size_t i = 0; i < widths.size(); ++i) list->setColumnWidth(static_cast<int>(i), widths[i]);
    return list;
}

QString Grouped(std::uintmax_t n) {
    // The count is written in decimal and passed through GroupThousands for display.
    return QString::fromStdString(GroupThousands(std::to_string(n)));
}

}  // namespace

IncompleteFilesDialog::IncompleteFilesDialog(Client& client, QWidget* owner) : QDialog(owner), client_(client) {
    setWindowTitle(tr("Fichiers à reprendre"));
    setObjectName(QStringLiteral("IncompleteFilesDialog"));
    files_ = MakeList(this, {tr("Nom     "), tr("Received"), tr("Actual Size")}, {320, 80, 80}, "IncompleteFiles");
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    sourcesTitle_ = new QLabel(tr("Fichiers repris"), this);
    sources_ = MakeList(this, {tr("Nom     "), tr("User"), tr("Connection"), tr("Ping")}, {300, 60, 75, 40}, "ResumeSources");
    erase_ = new QPushButton(tr("&Effacer"), this);
    ask_ = new QPushButton(tr("&Demander"), this);
    leave_ = new QPushButton(tr("&Sortir"), this);
    resume_ = new QPushButton(tr("&Reprendre"), this);
    connect(erase_, &QPushButton::clicked, this, &IncompleteFilesDialog::Erase);
    connect(ask_, &QPushButton::clicked, this, &IncompleteFilesDialog::Ask);
    // "Reprendre" runs the same handler as "Demander".
    connect(resume_, &QPushButton::clicked, this, &IncompleteFilesDialog::Ask);
    connect(leave_, &QPushButton::clicked, this, &QDialog::accept);
    // Queued: the slot runs later from this dialog's event loop, not inside the emitting call.
    connect(&client.transfers.view, &transfer::TransferView::sourcesChanged, this, &IncompleteFilesDialog::ShowSources,
            Qt::QueuedConnection);
    // A resume that ends changes the list: a finished file leaves it, a cut one shows its new size.
    connect(&client.transfers.view, &transfer::TransferView::incompleteChanged, this, &IncompleteFilesDialog::Fill, Qt::QueuedConnection);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(erase_);
    buttons->addWidget(ask_);
    buttons->addStretch(1);
    buttons->addWidget(resume_);
    buttons->addWidget(leave_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files_);
    layout->addLayout(buttons);
    layout->addWidget(sourcesTitle_);
    layout->addWidget(sources_);
    // At first only the upper part: the lower one grows in with the first search.
    sourcesTitle_->hide();
    sources_->hide();
    // Leave and resume stay disabled until the first request reveals the lower part. The close box
    // and Escape still close the dialog.
    leave_->setEnabled(false);
    resume_->setEnabled(false);
    resize(540, 260);
    Fill();
}

void IncompleteFilesDialog::Open(Client& client, QWidget* owner) {
    if (!client.state.connected) {
        // When not connected, the user gets an alert and no dialog is made.
        client.ui.ShowAlert(AlertKind::Modal, tr("You must first connect to the server!").toStdString());
        return;
    }
    // Runs modally on the stack and is destroyed when exec returns.
    IncompleteFilesDialog dialog(client, owner);
    dialog.exec();
}

void IncompleteFilesDialog::Fill() {
    // The rows the user selected stay selected when the list is made again.
    std::vector<std::string> selected;
    for (const auto& e : Selected()) selected.push_back(e.path);
    // Entries whose file is gone leave resume.dat as the list is made.
    entries_ = client_.transfers.incomplete.CleanIncompleteList();
    files_->clear();
    for (const auto& e : entries_) {
        std::error_code ec;
        const auto received = std::filesystem::file_size(e.path, ec);
        // A file that cannot be measured shows 0 received; the third column is the entry's
        // recorded size.
        auto* item = new QTreeWidgetItem(files_, {QString::fromStdString(e.path), Grouped(ec ? 0 : received), Grouped(e.size)});
        item->setTextAlignment(1, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
        // Matched by path, because the entries are new objects after the rebuild.
        item->setSelected(std::find(selected.begin(), selected.end(), e.path) != selected.end());
    }
    // With no entries, erase and ask are disabled; leave and resume are left as they were.
    erase_->setEnabled(!entries_.empty());
    ask_->setEnabled(!entries_.empty());
}

void IncompleteFilesDialog::ShowSources() {
    sources_->clear();
    for (const transfer::SourceRow& s : transfer::ResumeSources(client_.transfers)) {
        new QTreeWidgetItem(sources_, {QString::fromStdString(s.name), QString::fromStdString(s.user), QString::fromStdString(s.connection),
                                       QString::fromStdString(s.ping)});
    }
}

std::vector<library::IncompleteEntry> IncompleteFilesDialog::Selected() const {
    std::vector<library::IncompleteEntry> selected;
    for (int i = 0; i < files_->topLevelItemCount(); ++i) {
        // Row i is entries_[i] because Fill adds rows in entries_ order and the list is not
        // sorted. The bound check skips rows beyond entries_.
        if (files_->topLevelItem(i)->isSelected() && i < static_cast<int>(entries_.size())) selected.push_back(entries_[i]);
    }
    return selected;
}

void IncompleteFilesDialog::Erase() {
    const std::vector<library::IncompleteEntry> selected = Selected();
    if (selected.empty()) return;
    // One file is named by its path and several by their count, so three selected give "Delete
    // these 3 partial files from the disk too?".
    const QString text = selected.size() == 1 ? tr("Delete %1 from the disk too?").arg(QString::fromStdString(selected.front().path))
                                              : tr("Delete these %1 partial files from the disk too?").arg(selected.size());
    // Asked without a nested event loop: the answer is acted on when it comes. Cancel (or the
    // close box) keeps the entries and their files.
    auto* box = new QMessageBox(QMessageBox::Question, windowTitle(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    box->setObjectName(QStringLiteral("EraseQuestion"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setEscapeButton(QMessageBox::Cancel);
    // selected is captured by copy, so the answer acts on the rows selected when the question was
    // asked, even if a refill changes the list meanwhile.
    connect(box, &QMessageBox::finished, this, [this, box, selected] {
        const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
        // Yes erases the entries and their files, and No erases only the entries. Any other
        // ending, such as Cancel or the close box, does nothing.
        if (answer != QMessageBox::Yes && answer != QMessageBox::No) return;
        transfer::EraseIncomplete(client_.transfers, selected, answer == QMessageBox::Yes);
        Fill();
    });
    box->open();
}

void IncompleteFilesDialog::ShowLowerPart() {
    // The lower part is added only once, making the dialog 200 px taller the first time, so
    // 540x260 becomes 540x460.
    if (sources_->isHidden()) {
        sourcesTitle_->show();
        sources_->show();
        resize(width(), height() + 200);
    }
    leave_->setEnabled(true);
    resume_->setEnabled(true);
    ShowSources();
}

void IncompleteFilesDialog::Ask() {
    ShowLowerPart();
    transfer::RequestResume(client_.transfers, Selected());
    ShowSources();
}

}  // namespace tandril::gui
