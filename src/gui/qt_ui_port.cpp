/*
 * Puts the port's questions and notices on screen with Qt dialogs, whatever thread calls them.
 * Questions go through OnGuiThread, which runs a lambda directly on the GUI thread and otherwise
 * makes the caller wait until the GUI thread has run it and returned the answer. Notices, links,
 * the wait window and invitations are posted with a queued call, and the caller goes on at once.
 * Most entry points first check shuttingDown_ and return a fixed answer without showing anything.
 * One wizard window, made on first need, serves the terms, the pages, the checks and the scan
 * list, and Owner picks it as parent while it is visible.
 */
#include "gui/qt_ui_port.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include "gui/caption_width.h"
#include "gui/invitation_box.h"
#include "gui/notification_box.h"
#include "gui/registration_pages.h"
#include "gui/scan_proposals_dialog.h"
#include "gui/server_dialogs.h"
#include "gui/window_placement.h"

namespace tandril::gui {

namespace {

// Exclamation becomes Warning and Error becomes Critical; a value outside the switch gives a box
// with no icon.
QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// QString::left keeps the first 511 UTF-16 code units, so a 600-unit text shows its first 511 and
// a shorter one is shown whole.
constexpr int kMaxAlertText = 511;

}  // namespace

// On the GUI thread f is called directly, because a blocking queued call to the object's own
// thread would deadlock. From any other thread the caller waits until the posted lambda has run,
// which is why capturing by reference is enough. The result type must be default-constructible and
// assignable, so lambdas with nothing to return give 0.
template <typename F>
auto QtUiPort::OnGuiThread(F&& f) -> decltype(f()) {
    if (QThread::currentThread() == thread()) return f();
    decltype(f()) result{};
    QMetaObject::invokeMethod(
        this, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
}

void QtUiPort::SetMainWindow(QWidget* window, std::function<bool()> windowShown) {
    mainWindow_ = window;
    windowShown_ = std::move(windowShown);
}

// A wizard that is only withdrawn (hidden) does not count, and the main window is used instead;
// this is null if no main window was set or it has been destroyed.
QWidget* QtUiPort::Owner() const {
    if (wizard_ && wizard_->isVisible()) return wizard_.data();
    return mainWindow_.data();
}

void QtUiPort::CloseWizardPage() {
    // Once the pages are done (or only the terms were asked), the window goes; a scan in the middle
    // of the pages only hides it for a while.
    if (wizard_ && wizard_->InProgress()) {
        wizard_->Withdraw();
    } else {
        EndWizard();
    }
}

// Clearing the pointer means the next WizardOnScreen builds a new window instead of reusing this
// one.
void QtUiPort::EndWizard() {
    if (wizard_) wizard_->End();
    wizard_.clear();
}

// The proxy opener is handed to the window when it is built, so setting a new opener later does
// not change a window that already exists.
WizardWindow& QtUiPort::WizardOnScreen() {
    if (!wizard_) wizard_ = new WizardWindow(openProxySettings_, mainWindow_.data());
    return *wizard_;
}

void QtUiPort::ShowAlert(AlertKind kind, const std::string& text, Icon icon) {
    if (shuttingDown_) return;
    QString shown = QString::fromStdString(text).left(kMaxAlertText);
    // Modal only while the main window is on screen; otherwise (or for a modeless notice) the box
    // is shown without blocking anyone, so that nobody waits on a box they cannot see.
    bool modal = kind == AlertKind::Modal && windowShown_ && windowShown_();
    // The calling thread waits here until the user closes the box.
    if (modal) {
        OnGuiThread([&] {
            NotificationBox box(shown, Owner(), icon);
            box.exec();
            return 0;
        });
        return;
    }
    // Posted even when called on the GUI thread, so the caller always returns before the box
    // appears.
    QMetaObject::invokeMethod(
        this,
        [this, shown, icon] {
            // Shutdown may have begun between posting and running, hence the second check.
            if (shuttingDown_) return;
            auto* box = new NotificationBox(shown, Owner(), icon);
            // Nothing else holds the box, so it frees itself when it is closed.
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
            box->raise();
        },
        Qt::QueuedConnection);
}

Answer QtUiPort::Ask(const Question& q) {
    // After shutdown an Ok-only question gets Ok and every other kind gets No, OkCancel included.
    if (shuttingDown_) return q.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    return OnGuiThread([&] {
        QMessageBox box(ToQt(q.icon), QString::fromStdString(q.caption), QString::fromStdString(q.text), QMessageBox::NoButton, Owner());
        switch (q.buttons) {
            case Buttons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                break;
            case Buttons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case Buttons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case Buttons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
        }
        KeepCaptionWhole(box);
        switch (box.exec()) {
            case QMessageBox::Yes:
                return Answer::Yes;
            case QMessageBox::No:
                return Answer::No;
            case QMessageBox::Ok:
                return Answer::Ok;
            // The box was closed without a listed button, for example with Escape. A YesNo box has
            // no Cancel, so this counts as No; a YesNoCancel box gives Cancel.
            default:
                return q.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        }
    });
}

bool QtUiPort::AcceptTermsOfUse() {
    if (shuttingDown_) return false;
    // The terms open the wizard's window afresh: its first page.
    return OnGuiThread([&] {
        // Any window left from an earlier run is dropped first, so the terms are asked on a fresh
        // window.
        EndWizard();
        return WizardOnScreen().AskTerms();
    });
}

// No shutdown check and no parent, so this box appears even when the program is ending or has no
// main window.
void QtUiPort::ShowFatalError(const std::string& text) {
    OnGuiThread([&] {
        QMessageBox::critical(nullptr, QStringLiteral("Tandril"), QString::fromStdString(text));
        return 0;
    });
}

}  // namespace tandril::gui

namespace tandril::gui {

// Posted and never waited on; it runs even during shutdown.
void QtUiPort::OpenUrl(const std::string& url) {
    QMetaObject::invokeMethod(
        this, [url = QString::fromStdString(url)] { QDesktopServices::openUrl(QUrl(url)); }, Qt::QueuedConnection);
}

UiPort::Credentials QtUiPort::AskInvalidPassword(const std::string& user, const std::string& password) {
    // On shutdown the caller gets Cancel with the name and password it passed.
    if (shuttingDown_) return {Credentials::Cancel, user, password};
    return OnGuiThread([&] {
        InvalidPasswordDialog dialog(QString::fromStdString(user), QString::fromStdString(password), mainWindow_.data());
        return dialog.Ask();
    });
}

bool QtUiPort::AskBothFirewalled(const std::string& user) {
    if (shuttingDown_) return false;
    return OnGuiThread([&] {
        BothFirewalledDialog dialog(QString::fromStdString(user), mainWindow_.data());
        return dialog.exec() == QDialog::Accepted;
    });
}

UiPort::ExistingFile QtUiPort::AskExistingFile(const std::string& baseName) {
    if (shuttingDown_) return {};
    return OnGuiThread([&] {
        ExistingFileDialog dialog(QString::fromStdString(baseName), mainWindow_.data());
        return dialog.Ask();
    });
}

bool QtUiPort::AskPartialTransfer(const std::string& baseName) {
    if (shuttingDown_) return true;
    return OnGuiThread([&] {
        PartialTransferDialog dialog(QString::fromStdString(baseName), mainWindow_.data());
        return dialog.Ask();
    });
}

// The field gets maxLength from setMaxLength, and the accepted text is cut to the same length
// again, so a limit of 8 keeps at most 8 characters even if no line edit was found.
std::optional<std::string> QtUiPort::AskText(const std::string& caption, const std::string& prompt, std::size_t maxLength) {
    if (shuttingDown_) return std::nullopt;
    return OnGuiThread([&]() -> std::optional<std::string> {
        QInputDialog dialog(mainWindow_.data());
        dialog.setWindowTitle(QString::fromStdString(caption));
        dialog.setLabelText(QString::fromStdString(prompt));
        dialog.setInputMode(QInputDialog::TextInput);  // makes its field
        KeepCaptionWhole(dialog);
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMaxLength(static_cast<int>(maxLength));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue().left(static_cast<int>(maxLength)).toStdString();
    });
}

// Never blocks: answered is called later from the GUI thread when the box finishes, or with
// Decline straight away once shutdown has begun.
void QtUiPort::AskInvitation(const std::string& inviter, const std::string& channel, const std::string& topic, bool canIgnore,
                             std::function<void(InvitationChoice)> answered) {
    auto ask = [this, inviter, channel, topic, canIgnore, answered = std::move(answered)] {
        if (shuttingDown_) return answered(InvitationChoice::Decline);
        // Not modal: the server's messages go on being handled in the main loop meanwhile, and
        // the answer is taken when a button ends the box.
        auto* box = new InvitationBox(inviter, channel, topic, canIgnore, mainWindow_.data());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        // Any ending other than the accept or ignore button, including closing the box with no
        // button clicked, counts as Decline.
        connect(box, &QDialog::finished, box, [box, answered] {
            QAbstractButton* clicked = box->clickedButton();
            if (clicked && clicked == box->AcceptButton()) return answered(InvitationChoice::Accept);
            if (clicked && clicked == box->IgnoreButton()) return answered(InvitationChoice::IgnoreUser);
            answered(InvitationChoice::Decline);
        });
        box->show();
    };
    // On the GUI thread the box is built at once; from another thread it is posted, and either way
    // the caller does not wait.
    if (QThread::currentThread() == thread()) {
        ask();
    } else {
        QMetaObject::invokeMethod(this, std::move(ask), Qt::QueuedConnection);
    }
}

bool QtUiPort::AskBothFirewalledDownload(const std::string& remoteName) {
    if (shuttingDown_) return false;
    return OnGuiThread([&] {
        BothFirewalledDialog dialog(QString::fromStdString(remoteName), mainWindow_.data(), BothFirewalledDialog::Download);
        return dialog.exec() == QDialog::Accepted;
    });
}

WizardButton QtUiPort::ShowWizardPage(WizardPage page, WizardData& data) {
    if (shuttingDown_) return WizardButton::Cancel;
    return OnGuiThread([&] { return WizardOnScreen().Ask(page, data); });
}

// Posted, never waited on. While the wizard is in progress the text becomes a check page of the
// wizard; otherwise an empty text (or shutdown) removes the wait window, and any other text
// creates or updates it.
void QtUiPort::ShowWaitWindow(const std::string& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text = QString::fromStdString(text)] {
            if (wizard_ && wizard_->InProgress() && !shuttingDown_) {
                // The wizard's checks are a page of its window.
                wizard_->ShowCheck(text);
                return;
            }
            if (text.isEmpty() || shuttingDown_) {
                // At once: an alert that follows runs its own event loop, in which a deferred
                // delete would wait, and the window would stay up under it.
                delete waitWindow_.data();
                return;
            }
            // The owner is fixed when the window is made; after a delete the pointer reads null,
            // and the next text builds a new window under the current owner.
            if (!waitWindow_) waitWindow_ = new WaitWindow(Owner());
            static_cast<WaitWindow*>(waitWindow_.data())->SetText(text);
            CentreOver(*waitWindow_, waitWindow_->parentWidget());
            waitWindow_->show();
        },
        Qt::QueuedConnection);
}

// The dialog's result is ignored: whatever way it closes, the port comes from its fields, and 0 is
// returned after shutdown.
int QtUiPort::AskDataPortSettings() {
    if (shuttingDown_) return 0;
    return OnGuiThread([&] {
        DataPortDialog dialog(mainWindow_.data());
        dialog.exec();
        return dialog.Port();
    });
}

// Gives an empty list after shutdown or when the dialog is not accepted.
std::vector<std::string> QtUiPort::ConfirmScanFolders(const std::vector<FolderProposal>& proposals) {
    if (shuttingDown_) return {};
    return OnGuiThread([&] {
        // The list a scan found during registration is a page of the wizard, before the shared folders.
        if (wizard_ && wizard_->InProgress()) return wizard_->AskScanList(proposals);
        ScanProposalsDialog dialog(proposals, Owner());
        return dialog.exec() == QDialog::Accepted ? dialog.TickedFolders() : std::vector<std::string>{};
    });
}

bool QtUiPort::AskRetryRegistration() {
    if (shuttingDown_) return false;
    return OnGuiThread([&] {
        RegistrationProblemDialog dialog(mainWindow_.data());
        return dialog.exec() == QDialog::Accepted;
    });
}

}  // namespace tandril::gui
