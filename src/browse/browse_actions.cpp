/*
 * Acts on rows picked in the browse view, downloading them or streaming one, with the file details
 * taken from the view's records and the peer from the browsed user.
 */
#include "browse/browse_actions.h"

#include "base/text.h"
#include "base/translate.h"
#include "browse/browse.h"
#include "transfer/download.h"
#include "transfer/download_queue.h"

namespace tandril::browse {

void DownloadBrowsed(Browse& b, const std::vector<std::size_t>& rows) {
    const BrowseRecords records = b.view.Records();
    const std::string nick = b.BrowsedUser();
    if (nick.empty()) return;
    for (std::size_t row : rows) {
        if (row >= records->size()) continue;
        const BrowseRecord& r = (*records)[row];
        // Started at once while fewer downloads than maxDownloads run, otherwise queued; only the
        // queued entry carries the hash.
        if (b.rt.state.Downloads() < b.rt.state.settings().maxDownloads) {
            transfer::StartDownload(b.transfers, r.name, nick, r.size);
        } else {
            transfer::EnqueueDownload(b.transfers, r.name, nick, r.size, r.hash);
        }
    }
}

void PlayBrowsed(Browse& b, std::size_t row) {
    const BrowseRecords records = b.view.Records();
    const std::string nick = b.BrowsedUser();
    if (nick.empty() || row >= records->size()) return;
    const BrowseRecord& r = (*records)[row];
    std::string_view name = r.name;
    // Case-insensitive suffix test: "song.WMA" is refused, while a name shorter than four
    // characters passes.
    if (name.size() >= 4 && EqualsNoCase(name.substr(name.size() - 4), ".wma")) {
        b.rt.ui.ShowAlert(AlertKind::Modal, Tr("ResultActions", "WMA files cannot currently be streamed."));
        return;
    }
    // Starts in the Connecting state with the last flag set; this path never queues, whatever the
    // download limit.
    transfer::StartDownload(b.transfers, r.name, nick, r.size, transfer::TransferState::Connecting, true);
}

}  // namespace tandril::browse
