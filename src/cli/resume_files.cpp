/*
 * Resumes the incomplete downloads from the command line and ends the program once every watched
 * one has finished or disappeared. The constructor waits for the connecting dialog to close with
 * result 1 while connected. Start then requests the resumes and records, by row id, each transfer
 * left in the Resuming state. A 200 ms timer calls Check, which removes the ended entries, prints
 * their status and exits once none remain; result_ becomes kDownloadFailed if any record ended in
 * a state other than Complete.
 */
#include "cli/resume_files.h"

#include "app/client.h"
#include "app/startup.h"
#include "cli/cli_session.h"
#include "cli/terminal_ui.h"
#include "transfer/resume.h"
#include "transfer/transfers.h"

namespace tandril::cli {

ResumeFiles::ResumeFiles(Client& client, TerminalUi& ui) : client_(client), ui_(ui) {
    connect(&client_.dialog, &ConnectingDialogModel::closed, this, [this](int result) {
        // Any other dialog result, or a close while not connected, starts nothing and leaves the
        // timer stopped.
        if (result == 1 && client_.state.connected) Start();
    });
    connect(&poll_, &QTimer::timeout, this, &ResumeFiles::Check);
}

void ResumeFiles::Start() {
    const auto entries = client_.transfers.incomplete.CleanIncompleteList();
    if (entries.empty()) {
        ui_.Print("[resume] nothing to resume");
        ExitApplication(client_);
        return;
    }
    transfer::RequestResume(client_.transfers, entries);
    {
        auto lock = client_.transfers.lists.Take(false);
        // Only records in the Resuming state right after the request are watched; entries the
        // request left in another state are never reported.
        for (auto& r : client_.transfers.lists.Of(lock, false)) {
            if (r->state == transfer::TransferState::Resuming) pending_[r->rowId] = r->remoteName;
        }
    }
    for (const auto& [id, name] : pending_) ui_.Print("[resume] " + name + ": asking for sources");
    poll_.start(200);
}

void ResumeFiles::Check() {
    std::vector<std::pair<std::string, std::string>> ended;
    {
        auto lock = client_.transfers.lists.Take(false);
        for (auto it = pending_.begin(); it != pending_.end();) {
            // A record that can no longer be found by its row id counts as ended.
            transfer::TransferRecord* r = client_.transfers.lists.FindByRowId(lock, false, it->first);
            if (r && !transfer::IsTransferFinished(*r)) {
                ++it;
                continue;
            }
            // A record that vanished is reported with this text and leaves result_ unchanged.
            std::string status = "File Complete!";
            if (r) {
                // The status column of the view row with the same id replaces the default; if no
                // row matches, the default text stays.
                for (const auto& row : client_.transfers.view.Rows(false)) {
                    if (row.rowId == r->rowId) status = row.cells[transfer::kStatusColumn];
                }
                if (r->state != transfer::TransferState::Complete) result_ = kDownloadFailed;
                if (r->state == transfer::TransferState::Complete) status += " (from " + r->nick + ", " + r->localPath + ")";
            }
            ended.emplace_back(it->second, status);
            // erase returns the next entry, so the loop does not advance the iterator a second
            // time after a removal.
            it = pending_.erase(it);
        }
    }
    for (const auto& [name, status] : ended) ui_.Print("[resume] " + name + ": " + status);
    if (pending_.empty()) {
        poll_.stop();
        ExitApplication(client_);
    }
}

}  // namespace tandril::cli
