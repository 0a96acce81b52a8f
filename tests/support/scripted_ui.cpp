/*
 * Implements the test front end. Each prompt is appended to events_ under lock_ and then answered
 * from its own queue or fixed field. whileAsking runs after the event is recorded and while lock_
 * is not held, so it can record, script or read events itself. Watch records the client's
 * view-model signals through direct connections, and RunUntil pumps the Qt event loop for tests
 * that poll.
 */
#include "support/scripted_ui.h"

#include <QEventLoop>
#include <algorithm>
#include <thread>

namespace tandril::test {

// Events arrive from whichever thread asks or emits, and Events may read them at the same time.
void ScriptedUi::Record(Event e) {
    std::scoped_lock lock(lock_);
    events_.push_back(std::move(e));
}

void ScriptedUi::ShowAlert(AlertKind kind, const std::string& text, Icon icon) {
    // Any icon other than Error gets the warning caption.
    Record({kind == AlertKind::Modal ? "alert" : "alert-modeless", text,
            icon == Icon::Error ? "Tandril Notification" : "Tandril Notification (warning)"});
}

Answer ScriptedUi::Ask(const Question& q) {
    Record({"question", q.text, q.caption});
    // lock_ is taken only after whileAsking returns; std::mutex is not recursive, so taking it
    // earlier would deadlock a whileAsking that calls Record.
    if (whileAsking) whileAsking();
    std::scoped_lock lock(lock_);
    // When the script is empty, every question gets defaultAnswer.
    if (script_.empty()) return defaultAnswer;
    Answer a = script_.front();
    script_.pop_front();
    return a;
}

bool ScriptedUi::AcceptTermsOfUse() {
    Record({"terms", acceptTerms ? "Oui" : "Non", ""});
    return acceptTerms;
}

void ScriptedUi::ShowFatalError(const std::string& text) {
    Record({"fatal", text, "Tandril"});
}

UiPort::Credentials ScriptedUi::AskInvalidPassword(const std::string& user, const std::string& password) {
    Record({"invalid-password", user + " " + password, "Mot de Passe Invalide!"});
    if (whileAsking) whileAsking();
    return invalidPasswordAnswer;
}

WizardButton ScriptedUi::ShowWizardPage(WizardPage page, WizardData& data) {
    // The page's enum value indexes this table, so it must lie between 0 and 4.
    static const char* const kNames[] = {"Informations sur votre connexion", "Configuration de Tandril", "Informations Optionnelles",
                                         "Dossiers Partagés", "Répertoire de Téléchargement"};
    Record({"page", kNames[static_cast<int>(page)], ""});
    // The step is moved out under the lock and run after the lock is released, so it may record
    // events or touch the script.
    std::function<WizardButton(WizardPage, WizardData&)> next;
    {
        std::scoped_lock lock(lock_);
        // When the wizard script runs out, the page is still recorded and then cancelled.
        if (wizardScript.empty()) return WizardButton::Cancel;
        next = std::move(wizardScript.front());
        wizardScript.pop_front();
    }
    return next(page, data);
}

void ScriptedUi::ShowWaitWindow(const std::string& text) {
    // An empty text leaves no event.
    if (!text.empty()) Record({"wait", text, ""});
}

int ScriptedUi::AskDataPortSettings() {
    Record({"data-port-settings", std::to_string(dataPortAnswer), "Paramètres Serveur de vos fichiers"});
    return dataPortAnswer;
}

std::vector<std::string> ScriptedUi::ConfirmScanFolders(const std::vector<FolderProposal>& proposals) {
    std::vector<std::string> kept;
    for (const FolderProposal& p : proposals) {
        // A folder "/music" with 12 files is recorded as "/music (12)". Every proposal is
        // recorded, even when the list is later cancelled.
        Record({"scan-list", p.folder + " (" + std::to_string(p.fileCount) + ")", ""});
        if (std::find(untickedScanFolders.begin(), untickedScanFolders.end(), p.folder) == untickedScanFolders.end())
            kept.push_back(p.folder);
    }
    if (whileAsking) whileAsking();
    return cancelScanList ? std::vector<std::string>{} : kept;
}

bool ScriptedUi::AskRetryRegistration() {
    Record({"registration-problem", retryAnswer ? "Recommencer" : "Quitter", "Problème d'enregistrement"});
    return retryAnswer;
}

// When textAnswers is empty, the answer stays nullopt and the box counts as cancelled.
std::optional<std::string> ScriptedUi::AskText(const std::string& caption, const std::string& prompt, std::size_t maxLength) {
    std::optional<std::string> answer;
    {
        std::scoped_lock lock(lock_);
        if (!textAnswers.empty()) {
            answer = textAnswers.front();
            textAnswers.pop_front();
        }
    }
    Record({"input", prompt, caption});
    if (whileAsking) whileAsking();
    // A typed "abcdef" with maxLength 4 comes back as "abcd".
    if (answer && answer->size() > maxLength) answer->resize(maxLength);
    return answer;
}

// With no queued choice, the callback is parked for AnswerInvitation. A queued choice is delivered
// only after lock_ is released and the event is recorded.
void ScriptedUi::AskInvitation(const std::string& inviter, const std::string& channel, const std::string& topic, bool,
                               std::function<void(InvitationChoice)> answered) {
    std::optional<InvitationChoice> answer;
    {
        std::scoped_lock lock(lock_);
        if (!invitationAnswers.empty()) {
            answer = invitationAnswers.front();
            invitationAnswers.pop_front();
        } else {
            invitationsUp_.push_back(answered);
        }
    }
    Record({"invitation", "User " + inviter + " has invited you to a chat room! " + channel + " " + topic, "Invitation à une Discussion!"});
    if (answer) answered(*answer);
}

std::size_t ScriptedUi::InvitationsUp() const {
    std::scoped_lock lock(lock_);
    return invitationsUp_.size();
}

bool ScriptedUi::AnswerInvitation(InvitationChoice choice) {
    std::function<void(InvitationChoice)> answered;
    {
        std::scoped_lock lock(lock_);
        // Parked invitations are answered oldest first; the callback runs outside the lock.
        if (invitationsUp_.empty()) return false;
        answered = std::move(invitationsUp_.front());
        invitationsUp_.pop_front();
    }
    answered(choice);
    return true;
}

bool ScriptedUi::AskPartialTransfer(const std::string& baseName) {
    // When partialTransferAnswers is empty, the partial file is kept.
    bool keep = true;
    {
        std::scoped_lock lock(lock_);
        if (!partialTransferAnswers.empty()) {
            keep = partialTransferAnswers.front();
            partialTransferAnswers.pop_front();
        }
    }
    Record({"partial-transfer", baseName, "Le Transfert à échoué !"});
    if (whileAsking) whileAsking();
    return keep;
}

UiPort::ExistingFile ScriptedUi::AskExistingFile(const std::string& baseName) {
    // When existingFileAnswers is empty, the answer is a default-constructed ExistingFile.
    ExistingFile answer;
    {
        std::scoped_lock lock(lock_);
        if (!existingFileAnswers.empty()) {
            answer = existingFileAnswers.front();
            existingFileAnswers.pop_front();
        }
    }
    Record({"existing-file", baseName, "Fichier Existant!"});
    if (whileAsking) whileAsking();
    return answer;
}

bool ScriptedUi::AskBothFirewalledDownload(const std::string& remoteName) {
    Record({"both-firewalled-download", remoteName, "Conflit avec le Firewall!"});
    if (whileAsking) whileAsking();
    // Both firewall questions share notFirewalledAnswer.
    return notFirewalledAnswer;
}

bool ScriptedUi::AskBothFirewalled(const std::string& user) {
    Record({"both-firewalled", user, "Conflit avec le Firewall!"});
    if (whileAsking) whileAsking();
    return notFirewalledAnswer;
}

void ScriptedUi::Script(std::vector<Answer> answers) {
    std::scoped_lock lock(lock_);
    // Replaces any answers left over rather than appending to them.
    script_.assign(answers.begin(), answers.end());
}

void ScriptedUi::Watch(Client& client) {
    // A direct connection runs each handler on the emitting thread before the emit returns, so the
    // event is logged by then. Using &client as the context disconnects the handlers when the
    // client goes away.
    auto d = Qt::DirectConnection;
    QObject::connect(
        &client.dialog, &ConnectingDialogModel::statusChanged, &client,
        [this](const QString& t) {
            Record({"dialog", t.toStdString(), ""});
        },
        d);
    QObject::connect(
        &client.dialog, &ConnectingDialogModel::secondLineChanged, &client,
        [this](const QString& t) {
            Record({"dialog2", t.toStdString(), ""});
        },
        d);
    QObject::connect(
        &client.dialog, &ConnectingDialogModel::buttonTextChanged, &client,
        [this](const QString& t) {
            Record({"button", t.toStdString(), ""});
        },
        d);
    QObject::connect(
        &client.dialog, &ConnectingDialogModel::closed, &client,
        [this](int r) {
            Record({"closed", std::to_string(r), ""});
        },
        d);
    QObject::connect(
        &client.main, &MainViewModel::statusTextChanged, &client,
        [this](int part, const QString& t) {
            // The part number goes into the kind, so part 1 is recorded as "status1".
            Record({"status" + std::to_string(part), t.toStdString(), ""});
        },
        d);
    QObject::connect(
        &client.chat, &chat::ChatWindows::lineShown, &client,
        [this](const QString& window, const QString& t) {
            // The chat window's name goes into the caption.
            Record({"line", t.toStdString(), window.toStdString()});
        },
        d);
}

// Returns a copy, so callers walk it without holding lock_.
std::vector<ScriptedUi::Event> ScriptedUi::Events() const {
    std::scoped_lock lock(lock_);
    return events_;
}

std::vector<std::string> ScriptedUi::Texts(const std::string& kind) const {
    std::vector<std::string> texts;
    for (const auto& e : Events()) {
        if (e.kind == kind) texts.push_back(e.text);
    }
    return texts;
}

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    auto until = std::chrono::steady_clock::now() + timeout;
    // A condition that already holds returns true without pumping events.
    while (!done()) {
        // The deadline is checked before each round. One round of up to 20 ms of event processing
        // plus a 2 ms sleep can run past the timeout.
        if (std::chrono::steady_clock::now() >= until) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace tandril::test
