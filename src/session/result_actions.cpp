/*
 * Turns a selection of search results, or a transfer row, into user actions: downloading, adding
 * users to the hot list, asking for their info, messaging or browsing the first one, streaming a
 * file and clearing the results. Each action on search results does nothing unless the search
 * reports Idle. PlayTransfer has no such check; it plays whatever has arrived of a transfer.
 */
#include "session/result_actions.h"

#include <filesystem>

#include "base/text.h"
#include "base/translate.h"
#include "session/instant_messages.h"
#include "session/session.h"
#include "session/user_actions.h"
#include "session/user_requests.h"
#include "transfer/download.h"
#include "transfer/download_queue.h"
#include "transfer/transfers.h"

namespace tandril::session {

void DownloadResults(Session& c, const std::vector<search::SearchResult>& results) {
    if (!c.search.Idle() || results.empty()) return;
    c.rt.main.ShowPage(MainViewModel::TransfersPage);
    for (const search::SearchResult& r : results) {
        // The running count is compared for each result in turn: below maxDownloads the file
        // starts at once, otherwise it joins the queue.
        if (c.rt.state.Downloads() < c.rt.state.settings().maxDownloads) {
            transfer::StartDownload(c.transfers, r.fileName, r.user, r.size);
        } else {
            // Only the queued form carries the result's hash.
            transfer::EnqueueDownload(c.transfers, r.fileName, r.user, r.size, r.hash);
        }
    }
}

void AddResultUsersToHotList(Session& c, const std::vector<search::SearchResult>& results) {
    if (!c.search.Idle()) return;
    // Unlike DownloadResults, an empty selection here tells the user instead of silently
    // returning.
    if (results.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("ResultActions", "Select one or more Users first."));
        return;
    }
    for (const search::SearchResult& r : results) AddToHotList(c, r.user);
    // Counts results, not distinct users: two results from one user read "Added 2 Users", and one
    // result reads "Added 1 User".
    const int count = static_cast<int>(results.size());
    c.rt.ui.Ask(
        {Fill(128, count == 1 ? Tr("ResultActions", "Added %1 User to your list.") : Tr("ResultActions", "Added %1 Users to your list."),
              count),
         Tr("ResultActions", "Add Selected User to Hot List"), Buttons::Ok, Icon::Information});
}

void AskResultUsersInfo(Session& c, const std::vector<search::SearchResult>& results) {
    if (!c.search.Idle()) return;
    for (const search::SearchResult& r : results) RequestUserInfo(c, r.user);
}

void MessageResultUser(Session& c, const std::vector<search::SearchResult>& results) {
    // Only the first selected result's user is messaged, as in BrowseResultUser.
    if (c.search.Idle() && !results.empty()) OpenInstantMessage(c, results.front().user);
}

void BrowseResultUser(Session& c, const std::vector<search::SearchResult>& results) {
    if (c.search.Idle() && !results.empty()) BrowseUser(c, results.front().user);
}

void PlayResult(Session& c, const search::SearchResult& result) {
    if (!c.search.Idle()) return;
    std::string_view name = result.fileName;
    // The extension test ignores case, so "song.WMA" is refused too; a name shorter than four
    // characters skips the test.
    if (name.size() >= 4 && EqualsNoCase(name.substr(name.size() - 4), ".wma")) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("ResultActions", "WMA files cannot currently be streamed."));
        return;
    }
    // A stream starts whatever the download limit: the user is waiting to hear it.
    transfer::StartDownload(c.transfers, result.fileName, result.user, result.size, transfer::TransferState::Connecting, true);
}

void ClearResults(Session& c) {
    if (!c.search.Idle()) return;
    c.search.Clear();
}

// An unknown row gives no summary and nothing happens.
void PlayTransfer(Session& c, bool outbound, std::uint32_t rowId) {
    auto summary = transfer::SummariseTransfer(c.transfers, outbound, rowId);
    if (!summary) return;
    if (summary->state == transfer::TransferState::Connecting) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("ResultActions", "Download has not yet started!"));
        return;
    }
    // A download in progress is written beside its name and takes it once complete (a resume
    // writes the file itself): what has arrived plays, chosen by the name's extension.
    std::error_code ec;
    const bool underItsName = std::filesystem::exists(summary->localPath, ec);
    const std::string partial = transfer::PartialPath(summary->localPath);
    // Only an inbound transfer whose final name is absent plays its partial file; an error from
    // exists leaves ec set and counts as absent. The final name is passed on in every case.
    const std::string file = !outbound && !underItsName && std::filesystem::exists(partial, ec) ? partial : summary->localPath;
    c.panel.PlayDownloadFile(file, summary->localPath);
}

}  // namespace tandril::session
