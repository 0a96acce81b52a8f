/*
 * Connects the session to the server, either when the user asks or from a background thread that
 * retries after long random pauses. Both paths set the data port from the account first and then
 * run ReconnectDriver. ReconnectDriver connects, logs in, shares files and restarts transfers
 * while reporting through the connecting dialog. connectInProgress stays set for the whole
 * attempt, so the retry thread gives up while another attempt runs.
 */
#include "session/reconnect.h"

#include <ctime>

#include "base/text.h"
#include "base/translate.h"
#include "library/my_files.h"
#include "link/connect_server.h"
#include "search/search_session.h"
#include "session/account_changes.h"
#include "session/login.h"
#include "session/session.h"
#include "transfer/data_port.h"
#include "transfer/download_queue.h"

namespace tandril::session {

void ConnectCommand(Session& client) {
    // The data port is set before the connected check, so it is set even when nothing connects.
    transfer::SetDataPort(client.transfers, client.rt.state.account().dataPort);
    if (client.rt.state.connected) {
        client.chat.ShowSystemLine(Tr("Session", "You are already connected!"));
    } else {
        RunConnectingDialog(client, ReconnectDriver);
    }
}

void ReconnectThread(Session& c) {
    AppState& s = c.rt.state;
    if (s.connected) return;
    while (!s.quitting) {
        // Example: with the window shown the pause is 300 plus 0 to 899 seconds (5 to 20 minutes);
        // minimised it is 3600 plus the same (60 to 75 minutes).
        unsigned base = s.mainWindowMinimised ? 3600 : 300;
        c.rt.Sleep(std::chrono::seconds(base + c.rt.Random() % 900));
        // Checked again after the pause, since a quit, a manual connect or a finished login may
        // have happened while it slept.
        if (s.quitting || s.connectInProgress || s.connected) return;
        transfer::SetDataPort(c.transfers, c.rt.state.account().dataPort);
        if (s.connected) {
            c.chat.ShowSystemLine(Tr("Session", "You are already connected!"));
        } else {
            // The connecting dialog runs its worker on this thread.
            c.rt.dialog.MarkOpen();
            ReconnectDriver(c);
        }
        // Only a successful login ends the loop; a failed attempt waits for the next pause.
        if (s.connected) return;
    }
}

void StartReconnectThread(Session& client) {
    // The client is captured by reference, so the Session must outlive the worker.
    client.rt.StartWorker([&client] { ReconnectThread(client); });
}

void ReconnectDriver(Session& c) {
    AppState& s = c.rt.state;
    // Taken at the start, so a failure message shows when the attempt began.
    std::string when = CTimeText(std::time(nullptr));
    // Every failure path runs this: the link is closed, the flag cleared, the dialog closed with 0
    // and a search asked for offline dropped.
    auto fail = [&] {
        c.link.Close();  // nothing half-open stays behind a failed login
        c.chat.ShowInBothWindows(Fill(255, Tr("Session", "Unable to reconnect to server! (%1)"), when));
        s.connectInProgress = false;
        c.rt.dialog.PostClose(0);
        s.searchRequestedWhileOffline = false;
    };
    s.connectInProgress = true;
    c.rt.dialog.SetStatus(Tr("Session", "Connecting to server..."));
    if (!link::ConnectServer(c.rt, c.link, &c.rt.dialog)) return fail();
    c.rt.dialog.SetStatus(Tr("Session", "Connexion au Serveur..."));
    // The lines after the switch run only when LoginToServer returns kLoggedIn.
    s.connected = false;
    switch (LoginToServer(c, false)) {
        case kLoggedIn:
            break;
        case kUpgradeTookOver:
            s.connectInProgress = false;  // the dialog is the upgrade's now: nothing is written over it
            return;
        default:
            return fail();
    }

    c.chat.ShowInBothWindows(Tr("Session", "Connecté au serveur!"));
    c.rt.dialog.SetStatus(Tr("Session", "Logged in! Sharing files..."));
    library::AnnounceSharedFiles(c.library, true);
    c.rt.SetStatusText(0, Fill(99, Tr("Session", "Online (%1): Sharing %2 files."), s.account().userName, s.sharedFileCount.load()));
    transfer::RestartTransfersAfterLogin(c.transfers);
    if (s.settings().autoJoin) c.channels.AutoJoinChannels();
    // The flag is cleared before the dialog is closed with 1, so the retry thread no longer sees
    // an attempt in progress.
    s.connectInProgress = false;
    c.rt.dialog.PostClose(1);
    c.link.EnableServerNotifications();
    // The search asked for while offline runs where every search runs: on the GUI thread.
    if (s.searchRequestedWhileOffline.exchange(false)) c.rt.PostToGui([&c] { search::StartSearch(c.search, c.search.pending); });
}

}  // namespace tandril::session
