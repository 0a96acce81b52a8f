/*
 * Builds the modal ignore-list editor: a one-column list of ignored names beside Add, Remove,
 * Clear and Close buttons. Add, Remove and Clear do not edit the list themselves. Each hands its
 * request to the session, and the list redraws only when the client's ignore list emits
 * rowsChanged. ShowIgnoreList asks the session for leave to open before building the dialog, and
 * the destructor reports the closing, so each dialog that is shown is paired with a close.
 */
#include "gui/chat/ignore_list_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QVBoxLayout>

#include "app/client.h"
#include "gui/main_window.h"
#include "gui/selected_user_name.h"
#include "session/ignore_list.h"

namespace tandril::gui {

IgnoreListDialog::IgnoreListDialog(Client& client, std::function<std::string()> selectedUser, QWidget* parent)
    : QDialog(parent), client_(client) {
    setObjectName(QStringLiteral("IgnoreListDialog"));
    setWindowTitle(tr("Liste des Utilisateurs à Ignorer"));
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("IgnoreList"));
    list_->setHeaderLabels({tr("User Name")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* add = new QPushButton(tr("&Ajouter"), this);
    auto* remove = new QPushButton(tr("&Effacer"), this);
    auto* clear = new QPushButton(tr("&Vider"), this);
    auto* close = new QPushButton(tr("&Fermer"), this);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {add, remove, clear, close}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(360, 280);

    connect(&client_.ignoreList, &chat::IgnoreList::rowsChanged, this, &IgnoreListDialog::ShowRows);
    // selectedUser is moved into the lambda, which outlives the constructor. When it is empty the
    // input starts blank; otherwise it starts with the currently selected name.
    connect(add, &QPushButton::clicked, this, [this, selectedUser = std::move(selectedUser)] {
        bool ok = false;
        QString name = QInputDialog::getText(this, tr("Ignore User"), tr("User to ignore:"), QLineEdit::Normal,
                                             QString::fromStdString(selectedUser ? selectedUser() : std::string()), &ok);
        // Keeps at most the first 19 characters, so a 25-character entry goes on as its first 19.
        // Cancel, or an entry of only spaces, sends nothing.
        name = name.left(19);
        if (ok && !name.trimmed().isEmpty()) session::IgnoreFromDialog(client_.session, name.toStdString());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        std::vector<std::string> users;
        for (QTreeWidgetItem* item : list_->selectedItems()) users.push_back(item->text(0).toStdString());
        // With nothing selected, an empty vector still goes to the session.
        session::UnignoreFromDialog(client_.session, users);
    });
    connect(clear, &QPushButton::clicked, this, [this] { session::ClearIgnoreList(client_.session); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ShowRows();
}

IgnoreListDialog::~IgnoreListDialog() {
    session::CloseIgnoreListDialog(client_.session);
}

void IgnoreListDialog::ShowRows() {
    // Rebuilt whole from Rows() on each change, so any selection in the list is lost.
    list_->clear();
    for (const std::string& row : client_.ignoreList.Rows()) list_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(row)}));
}

void ShowIgnoreList(MainWindow& main) {
    // When the session refuses, no dialog is made, so CloseIgnoreListDialog is not called either.
    if (!session::OpenIgnoreListDialog(main.client().session)) return;
    IgnoreListDialog dialog(
        main.client(), [&main] { return SelectedUserName(main); }, &main);
    // Centres the dialog on the main window. A main centre of (500,400) and a 360x280 dialog,
    // whose rect centre is (179,139), put its corner at (321,261).
    dialog.move(main.geometry().center() - dialog.rect().center());
    dialog.exec();
}

}  // namespace tandril::gui
