/*
 * Modal dialogs for login and transfer problems. Each constructor builds the widgets, and Ask runs
 * exec and turns the pressed button into a result. InvalidPasswordDialog returns the choice
 * together with the edited name and password. ExistingFileDialog returns overwrite, rename with a
 * new name, or an empty result on cancel, and PartialTransferDialog returns whether to keep the
 * file. BothFirewalledDialog has no Ask here, so its answer is exec's accepted or rejected result.
 */
#include "gui/server_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/app_state.h"

namespace tandril::gui {

InvalidPasswordDialog::InvalidPasswordDialog(const QString& user, const QString& password, QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Mot de Passe Invalide!"));
    setObjectName(QStringLiteral("InvalidPasswordDialog"));
    user_ = new QLineEdit(user, this);
    // The lengths are capped by kMaxUserName and kMaxPassword.
    user_->setMaxLength(static_cast<int>(kMaxUserName));
    password_ = new QLineEdit(password, this);
    password_->setMaxLength(static_cast<int>(kMaxPassword));
    password_->setEchoMode(QLineEdit::Password);
    auto* form = new QFormLayout;
    form->addRow(tr("User Name:"), user_);
    form->addRow(tr("Password:"), password_);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("&Annuler"), QDialogButtonBox::RejectRole);
    QPushButton* newUser = buttons->addButton(tr("Nouvel &Utilisateur"), QDialogButtonBox::ActionRole);
    // Each button records its choice before closing. New User accepts just like OK, so the answer
    // is chosen_, not exec's result.
    connect(ok, &QPushButton::clicked, this, [this] {
        chosen_ = UiPort::Credentials::Ok;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        chosen_ = UiPort::Credentials::Cancel;
        reject();
    });
    connect(newUser, &QPushButton::clicked, this, [this] {
        chosen_ = UiPort::Credentials::NewUser;
        accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

UiPort::Credentials InvalidPasswordDialog::Ask() {
    // Cancel is set first because closing or Escape rejects without touching chosen_, so a second
    // Ask would otherwise return the previous choice.
    chosen_ = UiPort::Credentials::Cancel;
    exec();
    // Only the user name is trimmed; the password is returned as typed, spaces included.
    return {chosen_, user_->text().trimmed().toStdString(), password_->text().toStdString()};
}

BothFirewalledDialog::BothFirewalledDialog(const QString& field, QWidget* owner, Case why) : QDialog(owner) {
    setWindowTitle(tr("Conflit avec le Firewall!"));
    setObjectName(QStringLiteral("BothFirewalledDialog"));
    // The text names the button as it is labelled, in the language shown.
    const QString button = tr("&Je ne suis pas protégé par un Firewall!");
    auto* text = new QLabel(
        (why == User ? tr("You will be unable to download files from this user because you are both firewalled.  If you are not "
                          "firewalled or have NO IDEA what firewalled even means, just click the [%1] button and continue!")
                     : tr("You are unable to download this file because both you and the other user are firewalled.  If you are not "
                          "firewalled or have NO IDEA what firewalled even means, just click the [%1] button and try again!"))
            .arg(QString(button).remove(QLatin1Char('&'))),
        this);
    text->setWordWrap(true);
    auto* name = new QLineEdit(field, this);
    name->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(this);
    // OK rejects; only the button saying the user is not firewalled makes exec return Accepted.
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::RejectRole);
    QPushButton* notFirewalled = buttons->addButton(button, QDialogButtonBox::AcceptRole);
    connect(ok, &QPushButton::clicked, this, &QDialog::reject);
    connect(notFirewalled, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(name);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

ExistingFileDialog::ExistingFileDialog(const QString& baseName, QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Fichier Existant!"));
    setObjectName(QStringLiteral("ExistingFileDialog"));
    auto* text = new QLabel(tr("Le fichier que vous avez sélectionné existe déjà sur votre disque dur. Choisissez une "
                               "action à partir de la liste ci-dessous."),
                            this);
    text->setWordWrap(true);
    choice_ = new QComboBox(this);
    choice_->addItems({tr("Overwrite Existing File"), tr("Rename Remote File")});
    name_ = new QLineEdit(baseName, this);
    name_->setEnabled(false);
    // The new-name field can be edited only while "Rename Remote File", index 1, is chosen.
    connect(choice_, &QComboBox::currentIndexChanged, this, [this](int index) { name_->setEnabled(index == 1); });
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(tr("&Annuler"), QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(choice_);
    layout->addWidget(name_);
    layout->addWidget(buttons);
}

UiPort::ExistingFile ExistingFileDialog::Ask() {
    // Cancel or closing returns a default-constructed result. Index 0 means overwrite, with no
    // name.
    if (exec() != QDialog::Accepted) return {};
    if (choice_->currentIndex() == 0) return {UiPort::ExistingFile::Overwrite, {}};
    return {UiPort::ExistingFile::Rename, name_->text().toStdString()};
}

PartialTransferDialog::PartialTransferDialog(const QString& baseName, QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Le Transfert à échoué !"));
    setObjectName(QStringLiteral("PartialTransferDialog"));
    auto* text = new QLabel(tr("Votre tentative pour transférer ce fichier à échouée. Que voulez-vous faire avec ce fichier?"), this);
    text->setWordWrap(true);
    auto* name = new QLineEdit(baseName, this);
    name->setReadOnly(true);
    choice_ = new QComboBox(this);
    choice_->addItems({tr("Move this file to 'Incomplete' folder"), tr("Delete this file")});
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(name);
    layout->addWidget(choice_);
    layout->addWidget(buttons);
}

// Returns true to keep the file; false only when the dialog is accepted with "Delete this file",
// index 1.
bool PartialTransferDialog::Ask() {
    // Closed with its close box, the file is kept.
    return !(exec() == QDialog::Accepted && choice_->currentIndex() == 1);
}

}  // namespace tandril::gui
