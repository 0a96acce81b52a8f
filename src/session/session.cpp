/*
 * Starts connecting workers behind the dialog and brings the client online once a login succeeds.
 */
#include "session/session.h"

#include "base/text.h"
#include "base/translate.h"
#include "library/my_files.h"
#include "transfer/download_queue.h"

namespace tandril::session {

void RunConnectingDialog(Session& s, std::function<void(Session&)> worker) {
    // Cleared before the worker starts, so a cancel left over from an earlier dialog cannot stop
    // this one.
    s.rt.state.connectCancelled = false;
    s.rt.dialog.MarkOpen();
    // The session is captured by reference and must outlive the worker.
    s.rt.StartWorker([&s, worker = std::move(worker)] { worker(s); });
}

void GoOnline(Session& c) {
    ConnectingDialogModel& d = c.rt.dialog;
    c.link.EnableServerNotifications();
    d.SetStatus(Tr("Session", "Logged in! Sharing Files..."));
    library::AnnounceSharedFiles(c.library, true);
    c.rt.SetStatusText(
        0, Fill(99, Tr("Session", "Online (%1): Sharing %2 files."), c.rt.state.account().userName, c.rt.state.sharedFileCount.load()));
    d.SetStatus(Tr("Session", "Starting Application!"));
    transfer::RestartTransfersAfterLogin(c.transfers);
    c.rt.main.SetPagesVisible(true);
    d.PostClose(1);
    // Any non-zero accountOrigin opens the channel list; only at zero can autoJoin rejoin the
    // stored channels.
    if (c.rt.state.accountOrigin != 0) {
        c.channels.list.Open();
    } else if (c.rt.state.settings().autoJoin) {
        c.channels.AutoJoinChannels();
    }
}

}  // namespace tandril::session
