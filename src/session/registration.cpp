/*
 * Runs the first-start wizard: five pages, each checked with the server as it is confirmed, then a
 * registration or login. Wizard keeps what was typed in one WizardData and walks the pages by
 * index in PagesFrom. Run then applies the folders, picks a data port and calls RegisterOrLogIn,
 * going back to the account page when the server refuses the account. Every way out other than
 * success throws Left, which RegistrationWizard turns into its return value. Servers that refuse
 * commands before a login are remembered in a locked set, and what they refused is sent after the
 * login.
 */
#include "session/registration.h"

#include <sys/socket.h>

#include "base/account_rules.h"
#include "base/shared_folders.h"
#include "base/text.h"
#include "base/translate.h"
#include "library/scan_drives.h"
#include "link/connect_server.h"
#include "protocol/server_messages.h"
#include "session/account.h"
#include "session/connectivity_probes.h"
#include "session/hot_list.h"
#include "session/invalid_password.h"
#include "session/login.h"
#include "session/registration_lists.h"
#include "session/server_disconnect.h"
#include "session/session.h"
#include "session/upgrade_offer.h"

namespace tandril::session {

using namespace std::chrono_literals;
using protocol::MessageType;

namespace {

// The failure counter is never reset, so the first five failures pass without a question and every
// failure from the sixth on asks.
constexpr int kAttemptsBeforeAsking = 5;

// Why the wizard stops: the user left (the program exits), or another dialog took over.
struct Left {
    // 0 for every way out except the invalid-password dialog, which gives 1 when it logged in.
    int result = 0;
};

class Wizard {
public:
    explicit Wizard(Session& c) : c_(c), s_(c.rt.state) {}
    int Run();

private:
    bool ConfirmCancel();
    void Leave();
    // Connects until it works; from the sixth failure on the user is asked first.
    void ConnectUntilConnected();
    void CountFailedAttempt();
    // One request and its answer under a wait text; a failed receive reconnects and asks again.
    template <typename Message>
    int Exchange(const std::string& waitText, const Message& request, std::string& reply, std::size_t size);
    bool CheckVersion();
    bool CheckAccount();
    bool CheckOptionalInfo();
    bool CheckSaveFolder();
    void ChooseDataPort();
    // Goes through the pages from `page` on to the last.
    void PagesFrom(const WizardPage (&order)[5], int page);
    // 1 logged in; 0 when the server refused the account for good (the user was told why).
    int RegisterOrLogIn();
    // Some servers take nothing but a login before one: 920, 4 and 704 are refused with "invalid
    // command" and the connection closed. Such a server is remembered (as the login does), the
    // connection made again, and what it refused is sent after the login.
    bool LoginOnlyServer();
    bool RefusedBeforeLogin(int type, const std::string& reply);
    void SendWhatWaitedForTheLogin();

    Session& c_;
    AppState& s_;
    // What the pages show and edit; the checks trim these fields in place and can clear the
    // passwords.
    WizardData data_;
    // Set when the version check was refused before a login; the check is then sent after the
    // login.
    bool versionCheckWaits_ = false;
    bool newsletterWaits_ = false;
    // Shared by connects, exchanges and logins over the wizard's whole run.
    int failedAttempts_ = 0;
    // The disk scan is offered once, on the first visit to the shared folders page, even if the
    // user comes back to it.
    bool scanAsked_ = false;
};

// Returns true only on Yes; on No the caller shows the cancelled page again.
bool Wizard::ConfirmCancel() {
    Answer a = c_.rt.ui.Ask({Tr("Registration", "You must register to access the Tandril network.  Are you sure you want to cancel?"),
                             Tr("Registration", "Cancel Registration?"), Buttons::YesNo, Icon::Exclamation});
    return a == Answer::Yes;
}

// Clears the wait window, asks the program to exit and unwinds to RegistrationWizard with 0, so no
// caller goes on after it.
void Wizard::Leave() {
    c_.rt.ui.ShowWaitWindow("");
    c_.rt.RequestApplicationExit();
    throw Left{0};
}

void Wizard::CountFailedAttempt() {
    if (++failedAttempts_ <= kAttemptsBeforeAsking) return;
    // Example: failures one to five return above; the sixth shows the dialog and asks whether to
    // retry, and a refusal exits the program.
    c_.rt.dialog.SetDialogVisible(true);
    if (!c_.rt.ui.AskRetryRegistration()) Leave();
    c_.rt.dialog.SetStatus(Tr("Registration", "Authenticating..."));
}

// Retries once a second with no upper limit; only a quit or a refusal in CountFailedAttempt ends
// the loop.
void Wizard::ConnectUntilConnected() {
    while (!link::ConnectServer(c_.rt, c_.link, &c_.rt.dialog)) {
        if (s_.quitting) throw Left{0};
        CountFailedAttempt();
        c_.rt.Sleep(1s);
    }
}

template <typename Message>
int Wizard::Exchange(const std::string& waitText, const Message& request, std::string& reply, std::size_t size) {
    for (;;) {
        if (!c_.link.IsOpen()) {
            c_.rt.ui.ShowWaitWindow(Tr("Registration", "Connecting to server..."));
            ConnectUntilConnected();
        }
        c_.rt.ui.ShowWaitWindow(waitText);
        protocol::Send(c_.link, request);
        int answer = c_.link.ReceiveServerMessage(reply, size);
        if (answer >= 0) return answer;
        c_.link.Close();
        CountFailedAttempt();
    }
}

bool Wizard::CheckVersion() {
    // The line speed goes into the account before the check; every path here that returns gives
    // true, so this check never holds the page.
    s_.EditAccount()->lineSpeed = data_.lineSpeed;
    std::string reply;
    int type = Exchange(Tr("Registration", "Checking Version..."), protocol::VersionCheck{kVersionText, data_.lineSpeed}, reply, 99);
    c_.rt.ui.ShowWaitWindow("");
    // A refusal here means the server takes a login first; the page is accepted and the check is
    // sent after the login.
    if (RefusedBeforeLogin(type, reply)) {
        versionCheckWaits_ = true;
        return true;
    }
    if (type == static_cast<int>(MessageType::UpgradeOffer)) {
        c_.rt.dialog.SetDialogVisible(true);
        OnUpgradeOffer(c_, reply);
        // Throws without asking the program to exit, since the upgrade offer now decides what
        // happens next.
        throw Left{0};
    }
    return true;
}

bool Wizard::CheckAccount() {
    // The newsletter question comes each time this page is confirmed, before the fields are
    // checked.
    if (data_.newsletter) {
        std::string question = Tr("Registration", "Please confirm that you wish subscribe to the Tandril newsletter.  ");
        if (!data_.newUser)
            question +=
                Tr("Registration", "If you have registered with this name in the past it is not neccessary to do so again, press \"No\". ");
        if (c_.rt.ui.Ask({question, Tr("Registration", "Confirm a Server request"), Buttons::YesNo, Icon::Question}) == Answer::Yes) {
            if (LoginOnlyServer()) {
                newsletterWaits_ = true;
            } else {
                protocol::Send(c_.link, protocol::Newsletter{data_.email});
            }
        }
    }
    // 1 for a new account and 2 for an existing one.
    s_.accountOrigin = data_.newUser ? 1 : 2;
    // Trims data_'s fields in place, and a password mismatch clears both passwords.
    std::string problem = CheckAccountPage(data_.newUser, data_.user, data_.password, data_.password2, data_.email);
    if (!problem.empty()) {
        c_.rt.ui.ShowAlert(AlertKind::Modal, problem);
        return false;
    }
    std::string reply;
    if (data_.newUser) {
        for (;;) {
            int type = Exchange(Tr("Registration", "Checking user name..."), protocol::NameCheck{data_.user}, reply, 100);
            if (type == static_cast<int>(MessageType::NameFree)) break;
            const bool taken = type == static_cast<int>(MessageType::NameTaken);
            if (taken || type == static_cast<int>(MessageType::NameInvalid)) {
                c_.rt.ui.ShowWaitWindow("");
                c_.rt.ui.ShowAlert(AlertKind::Modal,
                                   Fill(511,
                                        taken ? Tr("Registration", "Name %1 is in use by another Tandril user!  Please choose another.")
                                              : Tr("Registration", "Name %1 contains invalid characters! Please choose another name!"),
                                        data_.user));
                return false;
            }
            c_.link.Close();  // anything else: connect again and ask again
        }
    } else {
        for (;;) {
            int type =
                Exchange(Tr("Registration", "Verifying Password..."), protocol::AccountCheck{data_.user, data_.password}, reply, 100);
            if (type == static_cast<int>(MessageType::AccountValid)) break;
            // Only an error whose text names the password is shown and keeps the page; other
            // answers reconnect and verify again.
            if (type == static_cast<int>(MessageType::Error) && ContainsNoCase(reply, "password")) {
                c_.rt.ui.ShowWaitWindow("");
                c_.rt.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("Registration", "Error: %1!"), reply));
                return false;
            }
            c_.link.Close();
        }
    }
    c_.rt.ui.ShowWaitWindow("");
    // The account takes the trimmed values only after the server accepted them.
    s_.EditAccount()->userName = data_.user;
    s_.EditAccount()->password = data_.password;
    s_.EditAccount()->email = data_.email;
    return true;
}

// No folder ticked: the default one, or back to the page.
bool Wizard::CheckSaveFolder() {
    if (!data_.saveFolder.empty()) return true;
    Answer a = c_.rt.ui.Ask(
        {Fill(600, Tr("Registration", "You did not choose a save folder!  Would you like to use '%1' as your folder to save new files?"),
              kDefaultSaveFolderName),
         Tr("Registration", "Save folder not specified!"), Buttons::YesNo, Icon::Question});
    if (a != Answer::Yes) return false;
    // Errors from creating or resolving the folder stay in ec and are not reported; the path is
    // stored either way.
    std::filesystem::path folder = s_.profileFolder / kDefaultSaveFolderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    data_.saveFolder = std::filesystem::absolute(folder, ec).string();
    return true;
}

bool Wizard::CheckOptionalInfo() {
    // Compared case-insensitively with the first entry of AgeChoices; a match informs the user and
    // exits the program.
    if (EqualsNoCase(data_.personal["AGE"], AgeChoices().front())) {
        c_.rt.ui.Ask({Tr("Registration",
                         "Due to the new COPPA legislation children under the age of 13 are not allowed to use Tandril. We are sorry "
                         "for the inconvenience."),
                      "Tandril", Buttons::Ok, Icon::Information});
        Leave();
    }
    return true;
}

void Wizard::ChooseDataPort() {
    c_.rt.dialog.SetDialogVisible(true);
    int port = 0;
    // The port search runs only without a proxy; with a proxy the user is asked directly.
    if (s_.settings().proxyVersion == 0) port = FindDataPort(c_, c_.dataPortCandidates);
    if (port == 0) {
        port = c_.rt.ui.AskDataPortSettings();
        // Anything outside 0 to 65534 becomes 0, which the status reports as firewalled.
        if (port < 0 || port >= 65535) port = 0;
    }
    s_.EditAccount()->dataPort = port;
    c_.rt.dialog.SetStatus(port != 0 ? Fill(99, Tr("Registration", "Using port %1!"), port)
                                     : Tr("Registration", "Classified as 'firewalled'!"));
}

int Wizard::RegisterOrLogIn() {
    for (;;) {
        if (!c_.link.IsOpen()) ConnectUntilConnected();
        std::string reply;
        int type;
        // A new user registers in one message with a reply of up to 500 bytes. An existing user
        // logs in, preceded by BeforeLogin unless the server is known to refuse it.
        if (data_.newUser) {
            protocol::Send(c_.link, protocol::Register{s_.account().userName, s_.account().password, s_.account().dataPort, kVersionText,
                                                       s_.account().lineSpeed, s_.account().email});
            type = c_.link.ReceiveServerMessage(reply, 500);
        } else {
            if (!LoginOnlyServer()) protocol::Send(c_.link, protocol::BeforeLogin{});
            protocol::Send(c_.link, protocol::Login{s_.account().userName, s_.account().password, s_.account().dataPort, kVersionText,
                                                    s_.account().lineSpeed});
            // Probe requests can come before the answer; each starts a probe and the loop reads
            // again.
            while ((type = c_.link.ReceiveServerMessage(reply, 100)) == static_cast<int>(MessageType::OutboundProbe) ||
                   type == static_cast<int>(MessageType::InboundProbe)) {
                StartConnectivityProbe(c_, static_cast<MessageType>(type), reply);
            }
        }
        if (type == static_cast<int>(MessageType::LoginAccepted)) return 1;
        // The server is now remembered, so the next pass skips BeforeLogin.
        if (RefusedBeforeLogin(type, reply)) continue;  // connected again at once, and logged in plainly
        if (type == static_cast<int>(MessageType::UpgradeOffer)) {
            // The account is saved here because the wizard does not come back to save it.
            SaveAccount(c_);
            OnUpgradeOffer(c_, reply);
            throw Left{0};
        }
        // Only an existing user's login can reach the invalid-password dialog; the connection is
        // dropped before the dialog opens.
        if (type == static_cast<int>(MessageType::Error) && !data_.newUser && ContainsNoCase(reply, "invalid password")) {
            ServerDisconnect(c_, false);
            throw Left{InvalidPasswordDialog(c_) == kLoggedIn ? 1 : 0};
        }
        c_.link.Close();
        if (type == static_cast<int>(MessageType::Error)) {
            // The server's refusal of this account is for good (a name taken or not allowed): the
            // user is told why and chooses again on the account page.
            c_.rt.ui.ShowAlert(AlertKind::Modal, reply);
            return 0;
        }
        // Any other answer counts as a failure and is retried on a new connection.
        CountFailedAttempt();
    }
}

bool Wizard::LoginOnlyServer() {
    // serversWithout920 is read and written here only under serversLock.
    std::scoped_lock lock(s_.serversLock);
    return s_.serversWithout920.count(s_.server) > 0;
}

bool Wizard::RefusedBeforeLogin(int type, const std::string& reply) {
    // Only an error whose text contains "invalid command", in any case, counts as such a refusal.
    if (type != static_cast<int>(MessageType::Error) || !ContainsNoCase(reply, "invalid command")) return false;
    {
        std::scoped_lock lock(s_.serversLock);
        s_.serversWithout920.insert(s_.server);
    }
    c_.link.Close();  // the server closes it too
    return true;
}

void Wizard::SendWhatWaitedForTheLogin() {
    // Sent on the logged-in link without reading any reply.
    if (versionCheckWaits_) protocol::Send(c_.link, protocol::VersionCheck{kVersionText, data_.lineSpeed});
    if (newsletterWaits_) protocol::Send(c_.link, protocol::Newsletter{data_.email});
}

int Wizard::Run() {
    // Starts as a new account; CheckAccount sets it from the choice on the account page.
    s_.accountOrigin = 1;
    if (!c_.rt.ui.AcceptTermsOfUse()) Leave();
    data_.lineSpeed = s_.account().lineSpeed;
    data_.sharedFolders = SharedFolderList(s_);
    data_.saveFolder = s_.settings().savePath;
    // The save folder is shared unless the stored setting says not to.
    data_.dontShareSaveFolder = !ShareSaveFolder(c_.rt.store);
    const WizardPage order[] = {WizardPage::Connection, WizardPage::Account, WizardPage::OptionalInfo, WizardPage::SharedFolders,
                                WizardPage::DownloadFolder};
    int page = 0;
    for (;;) {
        PagesFrom(order, page);
        // The shared list is cleared and rebuilt on each pass, so going through the folders again
        // after a refused account adds nothing twice.
        ClearSharedFolders(s_);
        for (const std::string& folder : data_.sharedFolders) AddSharedFolder(s_, folder);
        SetSaveFolder(s_, c_.rt.ui, data_.saveFolder);
        SetShareSaveFolder(c_.rt.store, s_, c_.rt.ui, !data_.dontShareSaveFolder);
        ChooseDataPort();
        if (RegisterOrLogIn()) break;
        page = 1;  // back to the account page
    }
    // An account left with no email gets kDefaultEmail before it is saved.
    if (s_.account().email.empty()) s_.EditAccount()->email = kDefaultEmail;
    if (data_.newUser) protocol::Send(c_.link, protocol::PersonalData{data_.personal});
    SendWhatWaitedForTheLogin();
    // Marked connected only after the login and the messages that waited for it.
    s_.connected = true;
    RegisterHotList(c_);
    SaveAccount(c_);
    return 1;
}

void Wizard::PagesFrom(const WizardPage (&order)[5], int page) {
    while (page < 5) {
        // A client that quits answers every page with Cancel and every question with No: the
        // wizard would ask again for ever, and the quit would wait for it.
        if (s_.quitting) throw Left{0};
        WizardPage current = order[page];
        // An existing user's check order never stops on this page, since CheckOptionalInfo is only
        // reached by new users.
        if (current == WizardPage::OptionalInfo && !data_.newUser) {
            page += 1;  // only new users see this page, in either direction
            continue;
        }
        if (current == WizardPage::SharedFolders && !scanAsked_) {
            scanAsked_ = true;
            Answer a =
                c_.rt.ui.Ask({Tr("Registration",
                                 "Would you like to scan your disks for files to share with the Tandril community?\nPlease remove any "
                                 "directories you do not wish to share after the scan is completed!"),
                              Tr("Registration", "Scan for files?"), Buttons::YesNo, Icon::Exclamation});
            if (a == Answer::Yes) {
                // The cancel check is taken before the scan starts, so a cancel from then on stops
                // this scan.
                const std::function<bool()> cancelled = library::CancelledFromNow(c_.library);
                std::vector<FolderProposal> proposals = library::ScanDrives(c_.library, cancelled);
                c_.rt.dialog.SetDialogVisible(false);  // the scan showed it; the wizard's pages go on without it
                // Folders the wizard's list holds already (but not yet shared) are not offered again.
                std::erase_if(proposals, [&](const FolderProposal& p) {
                    return std::any_of(data_.sharedFolders.begin(), data_.sharedFolders.end(),
                                       [&](const std::string& f) { return EqualsNoCase(f, p.folder); });
                });
                // Only the folders the user confirmed are added; they are shared later, when Run
                // applies the list.
                for (const std::string& folder : library::ConfirmedScanFolders(c_.library, proposals))
                    data_.sharedFolders.push_back(folder);
            }
        }
        WizardButton button = c_.rt.ui.ShowWizardPage(current, data_);
        if (button == WizardButton::Cancel) {
            if (ConfirmCancel()) Leave();
            // On No the same page shows again with what was typed.
            continue;
        }
        if (button == WizardButton::Back) {
            page = std::max(0, page - 1);
            // Example: an existing user on SharedFolders (3) goes back to 2, which is
            // OptionalInfo, so one more step lands on Account (1).
            if (order[page] == WizardPage::OptionalInfo && !data_.newUser) page -= 1;
            continue;
        }
        // Only four pages have checks; SharedFolders is always accepted.
        bool ok = current == WizardPage::Connection       ? CheckVersion()
                  : current == WizardPage::Account        ? CheckAccount()
                  : current == WizardPage::OptionalInfo   ? CheckOptionalInfo()
                  : current == WizardPage::DownloadFolder ? CheckSaveFolder()
                                                          : true;
        // A refused check leaves page unchanged, so the same page shows again.
        if (ok) ++page;
    }
}

}  // namespace

std::string CheckAccountPage(bool newUser, std::string& user, std::string& password, std::string& password2, std::string& email) {
    // The caller's strings are trimmed in place, so what is checked is also what the caller keeps.
    user = std::string(Trim(user));
    password = std::string(Trim(password));
    password2 = std::string(Trim(password2));
    email = std::string(Trim(email));
    if (user.empty()) return Tr("Registration", "You must choose a user name!");
    if (std::string problem = NickProblem(user); !problem.empty()) return problem;
    if (password.empty()) return Tr("Registration", "You must type a password in the first password box!");
    if (std::string problem = PasswordProblem(password); !problem.empty()) return problem;
    // Existing users need only a valid name and password.
    if (!newUser) return "";
    if (password2.empty()) return Tr("Registration", "You must type a password in the second password box!");
    if (email.empty()) return Tr("Registration", "You must type an email address in the Email Box!");
    if (password != password2) {
        // Both passwords are cleared on a mismatch, so both boxes must be typed again.
        password.clear();
        password2.clear();
        return Tr("Registration", "Password #1 and password #2 do not match!  Please re-enter your passwords.");
    }
    // Only the presence of '@' and '.' is checked: "a@b" is refused, while "a.b@c" passes.
    if (email.find('@') == std::string::npos || email.find('.') == std::string::npos)
        return Tr("Registration", "Specified email address is invalid!");
    return "";
}

int FindDataPort(Session& c, const std::vector<int>& candidates) {
    // With a proxy no port is searched and 0 is returned.
    if (c.rt.state.settings().proxyVersion != 0) return 0;
    c.rt.dialog.SetStatus(Tr("Registration", "Finding acceptable local data port..."));
    c.rt.dialog.SetProgress(0, 15);
    std::vector<std::pair<int, platform::Socket>> listeners;
    protocol::DataPortCandidates offered;
    // A port that cannot be listened on is left out of the list sent to the server.
    for (int port : candidates) {
        platform::Socket s = platform::ListenTcp(static_cast<std::uint16_t>(port), false);
        if (!s) continue;
        offered.ports.push_back(port);
        listeners.emplace_back(port, std::move(s));
    }
    int sent = 0;
    // Example: a failed send makes sent 1 and reconnects; the fifth failure returns 0, so at most
    // five sends and four reconnects.
    while (!protocol::Send(c.link, offered)) {
        if (++sent >= 5 || c.rt.state.quitting) return 0;
        link::ConnectServer(c.rt, c.link, &c.rt.dialog);
    }
    int found = 0;
    // Each pass checks every listener without waiting; at most 15 passes, ending early on a port,
    // a quit or success.
    for (int pass = 1; pass <= 15 && found == 0 && !c.rt.state.quitting; ++pass) {
        for (auto& [port, listener] : listeners) {
            if (platform::WaitReadable(listener.fd(), 0ms) != platform::WaitResult::Ready) continue;
            // The first listener that accepts a connection gives the port; a failed accept moves
            // on to the next listener.
            platform::Socket accepted(::accept(listener.fd(), nullptr, nullptr));
            if (accepted) {
                found = port;
                break;
            }
        }
        if (found) break;
        c.rt.dialog.SetProgress(pass, 15);
        // No pause after the fifteenth pass, so at most fourteen seconds are slept.
        if (pass < 15) c.rt.Sleep(1s);
    }
    // Every listener is closed before the result is reported or returned.
    listeners.clear();
    c.rt.dialog.SetProgress(0, 15);
    if (found) {
        c.rt.dialog.SetStatus(Tr("Registration", "Found acceptable data port!"));
        c.rt.dialog.SetSecondLine(Fill(99, Tr("Registration", "Using Port %1."), found));
        // A short pause so the port found stays readable before the second line is cleared.
        c.rt.Sleep(500ms);
    } else {
        c.rt.dialog.SetStatus("");
    }
    c.rt.dialog.SetSecondLine("");
    return found;
}

int RegistrationWizard(Session& client) {
    try {
        // Run gives 1 on success; a Left gives its result, which is 1 only when the
        // invalid-password dialog logged in.
        return Wizard(client).Run();
    } catch (const Left& left) {
        return left.result;
    }
}

}  // namespace tandril::session
