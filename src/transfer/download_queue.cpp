/*
 * Keeps the queue of downloads: records wait as Queued, and each start, end, failure or time-out
 * passes a download slot on or gives it back. The inbound list is read and changed only under
 * `c.lists.Take(false)`, while the download count has `downloadsLock` of its own. Each `Outbox` is
 * declared before the list lock, so it outlives the lock. A record marked `attached` has a worker
 * thread, and the sweep and restart logic leave it to that worker.
 */
#include "transfer/download_queue.h"

#include <algorithm>

#include "base/text.h"
#include "base/translate.h"
#include "protocol/server_messages.h"
#include "transfer/download.h"
#include "transfer/resume.h"
#include "transfer/transfers.h"
#include "transfer/web_download.h"

namespace tandril::transfer {

void AskForDownload(Transfers& c, const ListLock&, TransferRecord& r, Outbox& out) {
    r.requestTime = TransferNow();
    // A web name gets a worker here and no request to the server; `attached` is set first so the
    // time-out sweep skips it. The worker holds a pointer, so the record must outlive the worker.
    if (IsWebName(r.remoteName)) {
        // Fetched from its web server: the index server hears nothing of it.
        r.attached = true;
        TransferRecord* record = &r;
        c.rt.StartWorker([&c, record] { WebFetchWorker(c, *record); });
        return;
    }
    out.Add(protocol::DownloadRequest{r.nick, r.remoteName});
}

// Wrapper for callers that hold neither the inbound lock nor an outbox.
void AskForDownload(Transfers& c, TransferRecord& r) {
    Outbox out(c);
    ListLock lock = c.lists.Take(false);
    AskForDownload(c, lock, r, out);
}

void EnqueueDownload(Transfers& c, const std::string& remoteName, const std::string& nick, std::uint32_t size,
                     const std::string& checksum) {
    std::string localPath = DownloadPathOrAlert(c, remoteName);
    // The alert was already shown by `DownloadPathOrAlert`, so an empty path just drops the
    // request.
    if (localPath.empty()) return;
    // Nick, name and checksum are cut to 19, 349 and 49 characters. The record starts as Queued
    // and takes no slot until it is started.
    auto record = std::make_unique<TransferRecord>(false, CutText(nick, 19), CutText(remoteName, 349), CutText(checksum, 49), size, 0, 0,
                                                   c.lists.NextRowId(), TransferNow());
    record->state = TransferState::Queued;
    record->localPath = std::move(localPath);
    ListLock lock = c.lists.Take(false);
    AddTransfer(c, lock, std::move(record));
}

namespace {

// The first record waiting in `state`, from the head of the queue (the inbound lock held).
TransferRecord* FirstWaiting(Transfers& c, const ListLock& lock, TransferState state, const std::string& notOfNick = {}) {
    for (auto& r : c.lists.Of(lock, false)) {
        // An empty `notOfNick` skips no one. Otherwise records of that user (case ignored) are
        // passed over.
        if (r->state == state && (notOfNick.empty() || !EqualsNoCase(r->nick, notOfNick))) return r.get();
    }
    return nullptr;
}

// The slot of a download that ended (or waits on a full queue) passes to `next`.
void PassSlotTo(Transfers& c, const ListLock& lock, TransferRecord& next, Outbox& out) {
    SetTransferState(c, lock, next, TransferState::Connecting);
    // An end followed by a start keeps the server's count of downloads unchanged, and the local
    // count is not touched either: the slot just changes hands.
    out.Add(protocol::DownloadEnded{});
    out.Add(protocol::DownloadStarted{});
    AskForDownload(c, lock, next, out);
}

void LowerDownloadCount(Transfers& c) {
    std::scoped_lock lock(c.rt.state.downloadsLock);
    // The count is clamped at 0, so an extra call cannot drive it negative.
    c.rt.state.downloads = std::max(0, c.rt.state.downloads - 1);
}

}  // namespace

void StartNextQueuedDownload(Transfers& c) {
    // The ending download is still counted. With max 3 and 3 downloads, the slot passes on; with 4
    // (after a forced start), it is given back.
    const int downloads = c.rt.state.Downloads();
    const int maxDownloads = c.rt.state.settings().maxDownloads;
    {
        Outbox out(c);
        ListLock lock = c.lists.Take(false);
        if (downloads <= maxDownloads && c.rt.state.connected) {
            // Records the remote side queued are taken before ones only queued here.
            TransferRecord* next = FirstWaiting(c, lock, TransferState::RemotelyQueued);
            if (!next) next = FirstWaiting(c, lock, TransferState::Queued);
            // The return skips the code below, because the slot was handed over and not freed.
            if (next) return PassSlotTo(c, lock, *next, out);
        }
    }
    // No one took the slot: the count drops, the server hears of an ended download when connected,
    // and the counters are redrawn.
    LowerDownloadCount(c);
    if (c.rt.state.connected) protocol::Send(c.server, protocol::DownloadEnded{});
    ShowTransferCounters(c);
}

void OnRemoteQueueFull(Transfers& c, const protocol::RemoteQueueFull& m) {
    {
        Outbox out(c);
        ListLock lock = c.lists.Take(false);
        // Only a download that is asking or waiting has a place to queue remotely. A report for
        // anything else is ignored.
        TransferRecord* full =
            FindInbound(c, lock, m.user, m.fileName, {TransferState::Connecting, TransferState::Resuming, TransferState::RemotelyQueued});
        if (!full) return;
        SetTransferState(c, lock, *full, TransferState::RemotelyQueued);
        // Another user's Queued record may take the slot, since this user's queue is full.
        if (TransferRecord* next = c.rt.state.connected ? FirstWaiting(c, lock, TransferState::Queued, m.user) : nullptr)
            return PassSlotTo(c, lock, *next, out);
    }
    // Nobody else waits: the slot is given back here only; the server heard of the full queue.
    LowerDownloadCount(c);
    ShowTransferCounters(c);
}

void ForceTransfer(Transfers& c, const std::vector<std::uint32_t>& rowIds) {
    Outbox out(c);
    ListLock lock = c.lists.Take(false);
    for (std::uint32_t id : rowIds) {
        TransferRecord* r = c.lists.FindByRowId(lock, false, id);
        // Unknown row ids and records not waiting are skipped. The rest each take a slot with no
        // check against the limit.
        if (!r || (r->state != TransferState::Queued && r->state != TransferState::RemotelyQueued)) continue;
        TakeDownloadSlot(c, out);
        SetTransferState(c, lock, *r, TransferState::Connecting);
        AskForDownload(c, lock, *r, out);
    }
}

namespace {

void MoveInQueueLocked(Transfers& c, const ListLock& lock, QueueMove move, const std::vector<std::uint32_t>& rowIds,
                       std::vector<const char*>& alerts) {
    auto& list = c.lists.Of(lock, false);
    // The row count is compared with the list size, so when every row is selected nothing moves
    // and no alert is given.
    if (rowIds.size() >= list.size()) return;  // every row selected: nothing can move
    // Each selected record moves once. Up and Bottom take them from the top, Down and Top from the
    // bottom, so that a block of selected rows keeps its order and moves as a whole.
    std::vector<TransferRecord*> selected;
    for (auto& r : list) {
        if (std::find(rowIds.begin(), rowIds.end(), r->rowId) != rowIds.end()) selected.push_back(r.get());
    }
    if (move == QueueMove::Down || move == QueueMove::Top) std::reverse(selected.begin(), selected.end());
    for (TransferRecord* record : selected) {
        auto at = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == record; });
        const bool up = move == QueueMove::Up || move == QueueMove::Top;
        // A record already at the edge it moves toward gets an alert and stays put. The other
        // selected records still move.
        if (up ? at == list.begin() : std::next(at) == list.end()) {
            alerts.push_back(up ? QT_TRANSLATE_NOOP("Transfers", "File is already at the top of the queue!")
                                : QT_TRANSLATE_NOOP("Transfers", "File is already at the bottom of the queue!"));
            continue;
        }
        // Splice puts `at` before `to`. For A B C with B moving Down, `to` is `next(B, 2)`, which
        // is the end, so the list becomes A C B. Up puts B before A.
        auto to = move == QueueMove::Up     ? std::prev(at)
                  : move == QueueMove::Down ? std::next(at, 2)
                  : move == QueueMove::Top  ? list.begin()
                                            : list.end();
        list.splice(to, list, at);
        const auto index = static_cast<int>(
            std::distance(list.begin(), std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == record; })));
        // The view row is removed and added again at the record's new index, so the view follows
        // the list order.
        c.view.Remove(false, record->rowId);
        AddTransferRow(c, lock, *record, index);
    }
}

}  // namespace

void MoveInQueue(Transfers& c, QueueMove move, const std::vector<std::uint32_t>& rowIds) {
    // The alerts wait until the lock is let go.
    std::vector<const char*> alerts;
    {
        ListLock lock = c.lists.Take(false);
        MoveInQueueLocked(c, lock, move, rowIds, alerts);
    }
    // The strings were only marked with `QT_TRANSLATE_NOOP`, so they are translated here, after
    // the lock is let go.
    for (const char* text : alerts) c.rt.ui.ShowAlert(AlertKind::Modal, QCoreApplication::translate("Transfers", text).toStdString());
}

void TimeoutSweep(Transfers& c) {
    const std::int64_t now = TransferNow();
    int failedDownloads = 0;
    // A record whose worker runs is left to the worker's own time-outs.
    {
        Outbox out(c);
        ListLock lock = c.lists.Take(false);
        for (auto& r : c.lists.Of(lock, false)) {
            // A resumed download whose current source never answered moves on to the next one.
            if (r->state == TransferState::Resuming && r->currentSource && !r->attached && now - r->requestTime > 300) {
                // If another source takes over, the record stays in the queue. Only when none is
                // left does it fail as timed out.
                if (TryNextSource(c, lock, *r, out)) continue;
                r->timedOut = true;
                SetTransferState(c, lock, *r, TransferState::Error);
                ++failedDownloads;
                continue;
            }
            // A Connecting download without a worker fails once more than 300 (in `TransferNow`
            // units) have passed since its request.
            if (r->state != TransferState::Connecting || r->attached || now - r->requestTime <= 300) continue;
            r->timedOut = true;
            r->stopRequest = 1;
            SetTransferState(c, lock, *r, TransferState::Error);
            ++failedDownloads;
        }
    }
    {
        ListLock lock = c.lists.Take(true);
        for (auto& r : c.lists.Of(lock, true)) {
            // Uploads get 360 before they fail, and no stop request is set on them.
            if (r->state != TransferState::Connecting || r->attached || now - r->requestTime <= 360) continue;
            r->timedOut = true;
            SetTransferState(c, lock, *r, TransferState::Error);  // it held no upload slot yet
        }
    }
    // Each failed download frees a slot. `StartNextQueuedDownload` is called only after both locks
    // are let go, because it takes the inbound lock itself.
    for (int i = 0; i < failedDownloads; ++i) StartNextQueuedDownload(c);
}

namespace {

// Queued downloads start in list order while download slots are free.
void StartQueuedDownloadsThatFit(Transfers& c, const ListLock& lock, Outbox& out) {
    const int maxDownloads = c.rt.state.settings().maxDownloads;
    for (auto& r : c.lists.Of(lock, false)) {
        // The count is read again on each pass, so slots taken in this loop count against the
        // limit. With max 3 and one running, at most two Queued records start.
        if (c.rt.state.Downloads() >= maxDownloads) break;
        if (r->state != TransferState::Queued) continue;
        SetTransferState(c, lock, *r, TransferState::Connecting);
        AskForDownload(c, lock, *r, out);
        TakeDownloadSlot(c, out);
    }
}

}  // namespace

void StartQueuedDownloadsThatFit(Transfers& c) {
    // While disconnected, no request can reach the server, so nothing starts.
    if (!c.rt.state.connected) return;
    {
        Outbox out(c);
        ListLock lock = c.lists.Take(false);
        StartQueuedDownloadsThatFit(c, lock, out);
    }
    ShowTransferCounters(c);
}

void RestartTransfersAfterLogin(Transfers& c) {
    {
        std::scoped_lock lock(c.rt.state.downloadsLock);
        // The count is rebuilt from the records below rather than trusted across the new login.
        c.rt.state.downloads = 0;
    }
    Outbox out(c);
    ListLock lock = c.lists.Take(false);
    for (auto& r : c.lists.Of(lock, false)) {
        if (r->state == TransferState::Transferring || r->attached) {
            TakeDownloadSlot(c, out);  // still running: it keeps its slot
        } else if (r->state == TransferState::Connecting || r->state == TransferState::Resuming) {
            // A request from before the login is not kept waiting: Connecting or Resuming records
            // without a worker are marked Error.
            SetTransferState(c, lock, *r, TransferState::Error);
        }
    }
    StartQueuedDownloadsThatFit(c, lock, out);
    ShowTransferCounters(c);
}

}  // namespace tandril::transfer
