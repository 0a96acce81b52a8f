/*
 * Runs one client's start-up and exit. StartClient reports settings problems and loads the file
 * types, then runs StartupDriver on the connecting dialog's worker; the command line is handled
 * once the dialog closes. StartupDriver loads or finds an account, starts the data port, builds My
 * Files, then connects and logs in. ConfirmExit and GoOffline decide about leaving, deferring the
 * exit while uploads run, and ExitApplication saves state and signals exit code 0.
 */
#include "app/startup.h"

#include <QObject>

#include "app/client.h"
#include "app/url_protocol.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "library/my_files.h"
#include "link/connect_server.h"
#include "platform/socket.h"
#include "session/account.h"
#include "session/hot_list.h"
#include "session/login.h"
#include "session/registration.h"
#include "transfer/data_port.h"
#include "transfer/download_queue.h"
#include "transfer/resume.h"

namespace tandril {

std::vector<std::filesystem::path> PreviousInstallFolders(const Client& client) {
    // The profile folder plays the part of the program's current folder and is searched first.
    std::vector<std::filesystem::path> folders{client.state.profileFolder};
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    // Adds the current folder unless it is the same as the profile folder. An error inside
    // equivalent, such as a missing folder, makes it false, so the current folder is still added.
    if (!ec && !std::filesystem::equivalent(cwd, client.state.profileFolder, ec)) folders.push_back(cwd);
    return folders;
}

namespace {

// Loaded: an account is stored now. OnlineThroughWizard: the wizard made one and the data port and
// My Files are already set up. Stopped: start-up ends.
enum class AccountSearch { Loaded, OnlineThroughWizard, Stopped };

// No stored account: an earlier installation, else the registration wizard. Stopped means that
// start-up ends here, offline or exiting.
AccountSearch FindAccount(Client& c) {
    ConnectingDialogModel& d = c.dialog;
    AppState& s = c.state;
    // Repeats until an imported account loads back; each pass starts from a cleared account and
    // reloads the hot list.
    for (;;) {
        s.ClearAccount();
        d.SetStatus(Tr("Startup", "Loading Notification List..."));
        session::LoadHotList(c.session);
        d.SetStatus(Tr("Startup", "Searching for previous installs..."));
        std::optional<std::filesystem::path> found;
        for (const auto& folder : PreviousInstallFolders(c)) {
            // The first folder that imports wins, and later folders are not tried.
            if (ImportPreviousInstall(folder, s, c.ui)) {
                found = folder;
                break;
            }
        }
        // The dialog is hidden while the wizard runs and shown again either way. A cancelled
        // wizard shows the main pages and stops start-up.
        if (!found) {
            s.ClearAccount();
            d.SetDialogVisible(false);
            if (session::RegistrationWizard(c.session)) {
                d.SetDialogVisible(true);
                // These steps run here because StartupDriver goes straight to GoOnline on this
                // result and returns.
                transfer::StartDataPortListener(c.transfers);
                d.SetStatus(Tr("Startup", "Building My Files..."));
                library::BuildMyFiles(c.library);
                return AccountSearch::OnlineThroughWizard;
            }
            d.SetDialogVisible(true);
            c.main.SetPagesVisible(true);
            return AccountSearch::Stopped;
        }
        ImportProxyFile(*found, s);
        d.SetDialogVisible(false);
        if (!c.ui.AcceptTermsOfUse()) {
            // The exit is posted to the GUI thread, since this runs on the dialog's worker.
            c.PostToGui([&c] { ExitApplication(c); });
            return AccountSearch::Stopped;
        }
        d.SetDialogVisible(true);
        // The imported account is saved and then loaded back. A failed load sends the loop round
        // again from a cleared account.
        session::SaveAccount(c.session);
        d.SetStatus(Tr("Startup", "Loading registration data..."));
        if (session::LoadAccount(c.session)) return AccountSearch::Loaded;
    }
}

}  // namespace

void StartupDriver(Client& c) {
    ConnectingDialogModel& d = c.dialog;
    AppState& s = c.state;
    // Hidden while the dialog runs; the offline endings below show them again.
    c.main.SetPagesVisible(false);
    platform::InitNetworking();
    d.SetStatus(Tr("Startup", "Loading registration data..."));
    // A stored account skips FindAccount, and the Loaded result joins the same path.
    if (!session::LoadAccount(c.session)) {
        switch (FindAccount(c)) {
            case AccountSearch::Loaded:
                break;
            case AccountSearch::OnlineThroughWizard:
                session::GoOnline(c.session);
                return;
            case AccountSearch::Stopped:
                return;
        }
    }
    transfer::StartDataPortListener(c.transfers);
    d.SetStatus(Tr("Startup", "Building My Files..."));
    library::BuildMyFiles(c.library);
    d.SetStatus(Tr("Startup", "Loading Notification List..."));
    session::LoadHotList(c.session);
    d.SetStatus(Tr("Startup", "Resolving server..."));
    platform::InitNetworking();
    // On failure the status names the proxy when one is set (proxyVersion not 0).
    if (link::ConnectServer(c.rt, c.link, &d)) {
        d.SetStatus(Tr("Startup", "Connexion au Serveur..."));
        // Any result other than a login or the upgrade taking over falls through to the failure
        // text.
        switch (session::LoginToServer(c.session, true)) {
            case session::kLoggedIn:
                session::GoOnline(c.session);
                return;
            case session::kUpgradeTookOver:
                return;  // the upgrade's own worker has the dialog now, and says how it ended
            default:
                break;
        }
        d.SetStatus(Tr("Startup", "Impossible de se connecter !"));
    } else {
        d.SetStatus(s.settings().proxyVersion != 0 ? Tr("Startup", "Unable to Connect to Proxy!")
                                                   : Tr("Startup", "Impossible de se connecter !"));
    }
    c.link.Close();  // a refused login leaves no half-open session behind
    c.main.SetPagesVisible(true);
    // With start-up failed, the dialog's button reads OK, and pressing it runs
    // CancelConnectingDialog.
    d.SetButtonText(Tr("Startup", "OK"));
}

bool LoadFileTypesOrEnd(Client& client) {
    // Bundled file types are registered in the store before the table is read from it.
    library::RegisterBundledFileTypes(client.store, library::BundledPluginFolder());
    if (auto table = library::LoadFileTypes(client.store)) {
        client.library.fileTypes = std::move(*table);
        return true;
    }
    // Without a table the user may open the download page. Either way exit code 1 is posted and
    // false returned, so StartClient stops.
    Answer a = client.ui.Ask({Tr("Startup",
                                 "Tandril could not find the TVM files required for file sharing and validation.\n"
                                 "Please get a new copy of Tandril from its web site and install it again.\n"
                                 "Press OK to open your browser at that site."),
                              Tr("Startup", "TVM's not found."), Buttons::OkCancel, Icon::Error});
    if (a == Answer::Ok) client.ui.OpenUrl(client.state.web.download);
    client.PostToGui([&client] { Q_EMIT client.exitRequested(1); });
    return false;
}

void StartClient(Client& client, std::vector<std::string> arguments) {
    client.ReportStoreProblems();
    // Entries whose partial file was deleted by hand leave resume.dat.
    client.transfers.incomplete.CleanIncompleteList();
    if (!LoadFileTypesOrEnd(client)) return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&client.dialog, &ConnectingDialogModel::closed, &client, [&client, connection, arguments] {
        QObject::disconnect(*connection);
        HandleCommandLine(client, arguments);
    });
    client.RunConnectingDialog(StartupDriver);
}

namespace {

std::string OutboundQuestion(int downloads, int uploads) {
    // With no downloads, only the upload count is filled in, singular or plural.
    if (downloads == 0) {
        return Fill(1000,
                    uploads == 1 ? Tr("Startup",
                                      "You have %1 outbound transfer in progress. Would you like to unshare your files, then "
                                      "have the application Exit automatically once these outbound transfers are complete?")
                                 : Tr("Startup",
                                      "You have %1 outbound transfers in progress. Would you like to unshare your files, then "
                                      "have the application Exit automatically once these outbound transfers are complete?"),
                    uploads);
    }
    const std::string withDownloads[2][2] = {
        {Tr("Startup",
            "You have %1 inbound transfer and %2 outbound transfer in progress. Would you like to unshare your files, then "
            "have the application Exit automatically once these outbound transfers are complete?"),
         Tr("Startup",
            "You have %1 inbound transfer and %2 outbound transfers in progress. Would you like to unshare your files, then "
            "have the application Exit automatically once these outbound transfers are complete?")},
        {Tr("Startup",
            "You have %1 inbound transfers and %2 outbound transfer in progress. Would you like to unshare your files, then "
            "have the application Exit automatically once these outbound transfers are complete?"),
         Tr("Startup",
            "You have %1 inbound transfers and %2 outbound transfers in progress. Would you like to unshare your files, "
            "then have the application Exit automatically once these outbound transfers are complete?")}};
    // The row follows the download count and the column the upload count. For example, 2 downloads
    // and 1 upload take row 1, column 0: "2 inbound transfers and 1 outbound transfer".
    return Fill(1000, withDownloads[downloads == 1 ? 0 : 1][uploads == 1 ? 0 : 1], downloads, uploads);
}

void LeaveAfterUploads(Client& c) {
    // The flag is set before the files are unshared; the status line names the account.
    c.state.exitAfterUploads = true;
    library::UnshareAllFiles(c.library);
    c.SetStatusText(0,
                    Fill(99, Tr("Startup", "Online (%1): Going Offline after Outbound Transfers Complete."), c.state.account().userName));
}

}  // namespace

bool ConfirmExit(Client& c) {
    int uploads = c.state.Uploads();
    int downloads = c.state.Downloads();
    // Uploads are asked about first, and that question covers any downloads too. Downloads alone
    // get a yes/no question.
    if (uploads > 0) {
        std::string text = OutboundQuestion(downloads, uploads);
        Answer a = c.ui.Ask({text, Tr("Startup", "Transfers in Progress!"), Buttons::YesNoCancel, Icon::Exclamation});
        // True lets the exit go ahead now; No is the only answer that does so here.
        if (a == Answer::No) return true;
        // Cancel, like Yes, unshares and defers the exit: the user asked to leave, not to stay.
        LeaveAfterUploads(c);
        return false;
    }
    if (downloads > 0) {
        std::string text = Fill(1000,
                                downloads == 1 ? Tr("Startup", "You have %1 download in progress. Are you sure you want to exit?")
                                               : Tr("Startup", "You have %1 downloads in progress. Are you sure you want to exit?"),
                                downloads);
        // Any answer but No confirms the exit.
        return c.ui.Ask({text, Tr("Startup", "Transfers in Progress!"), Buttons::YesNo, Icon::Exclamation}) != Answer::No;
    }
    return true;
}

void GoOffline(Client& c) {
    Answer a = c.ui.Ask({Tr("Startup",
                            "Would you like to unshare your files, then have the application Exit automatically once these "
                            "outbound transfers are complete?"),
                         Tr("Startup", "Go Offline?"), Buttons::YesNo, Icon::Question});
    // Only Yes acts: with uploads running the exit is deferred, otherwise the program exits now.
    if (a != Answer::Yes) return;
    if (c.state.Uploads() > 0) {
        LeaveAfterUploads(c);
    } else {
        ExitApplication(c);
    }
}

void ExitApplication(Client& c) {
    // Each placement is saved only when the skin supplied its function and that function returned
    // a value.
    if (c.windowGeometry) {
        if (auto geometry = c.windowGeometry()) SaveWindowPlacement(c.store, geometry->first, geometry->second);
    }
    if (c.windowNormalRect) {
        if (auto normal = c.windowNormalRect()) SaveNormalWindowRect(c.store, *normal);
    }
    // The account is saved only when it was loaded from the store (accountOrigin 0).
    if (c.state.accountOrigin == 0) session::SaveAccount(c.session);
    transfer::SaveIncompleteDownloads(c.transfers);
    c.channels.CloseChannelWindowsSilently();
    c.link.DisableServerNotifications();
    c.link.Close();
    c.state.quitting = true;
    Q_EMIT c.exitRequested(0);
}

}  // namespace tandril
