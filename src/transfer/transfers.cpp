/*
 * Carries out the record operations that every transfer path shares: state changes and the texts
 * of each record's row in the TransferView, progress refresh, adding and removing records, the
 * slot counters and the commands on selected rows. Functions taking a ListLock rely on the caller
 * holding that record's list lock; SetTransferStateUnlocked, RefreshTransferProgress and the
 * commands take it themselves. Cancel and delete leave a record whose worker runs to that worker,
 * only setting its stopRequest (1 cancel, 2 remove) and stopping its stream, and change or remove
 * idle records at once. Each download place freed this way starts one queued download after the
 * lock is let go.
 */
#include "transfer/transfers.h"

#include <cassert>

#include "base/line_speed.h"
#include "base/text.h"
#include "base/translate.h"
#include "protocol/server_messages.h"
#include "transfer/data_port.h"
#include "transfer/download_queue.h"

namespace tandril::transfer {

using namespace std::chrono_literals;

Transfers::Transfers(Runtime& runtime, protocol::FrameSender& serverLink, library::Library& lib)
    : rt(runtime), server(serverLink), library(lib), incomplete(lib.incomplete) {}
Transfers::~Transfers() = default;

namespace {

std::string SizeText(const TransferRecord& r) {
    return GroupThousands(std::to_string(r.fileSize));
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Waits in steps of at most one second so quitting is seen within a second: a 2500 ms limit waits
// 1 s, 1 s, then 0.5 s.
bool WaitForData(Transfers& c, int fd, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!c.rt.state.quitting) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left <= 0ms) return false;
        switch (platform::WaitReadable(fd, std::min<std::chrono::milliseconds>(left, 1s))) {
            case platform::WaitResult::Ready:
                return true;
            case platform::WaitResult::Failed:
                return false;
            case platform::WaitResult::TimedOut:
                break;
        }
    }
    return false;
}

Outbox::Outbox(Transfers& c) : protocol::Outbox(c.server) {}

void SetTransferState(Transfers& c, const ListLock& lock, TransferRecord& r, TransferState state) {
    assert(c.lists.Holds(lock, r.outbound));
    (void)lock;
    // The status is worked out before r.state changes, since TransferStatusText looks at the
    // previous state.
    const std::string status = TransferStatusText(r, state, r.outbound);
    c.view.Edit(r.outbound, r.rowId, [&](TransferRow& row) {
        row.cells[kSizeColumn] = SizeText(r);
        row.cells[kStatusColumn] = status;
        for (int column : {kSpeedColumn, kProgressColumn, kRateColumn, kTimeLeftColumn}) row.cells[column] = " ";
        row.percent = -1;
    });
    // Any state other than Transferring clears attached.
    if (state != TransferState::Transferring) r.attached = false;
    // Only an inbound record newly entering Complete or Error is reported; setting the same state
    // again, or Cancelled, reports nothing. The name is the base name of the local path, or of the
    // remote name while the local path is empty.
    const bool ended = !r.outbound && r.state != state && (state == TransferState::Complete || state == TransferState::Error);
    r.state = state;
    if (ended && c.downloadEnded)
        c.downloadEnded(BaseName(r.localPath.empty() ? r.remoteName : r.localPath), state == TransferState::Complete, status);
}

void SetTransferStateUnlocked(Transfers& c, TransferRecord& r, TransferState state) {
    ListLock lock = c.lists.Take(r.outbound);
    SetTransferState(c, lock, r, state);
}

void AddTransferRow(Transfers& c, const ListLock& lock, TransferRecord& r, int index) {
    assert(c.lists.Holds(lock, r.outbound));
    (void)lock;
    TransferRow row;
    row.rowId = r.rowId;
    row.cells[kNameColumn] = BaseName(r.localPath);
    row.cells[kSizeColumn] = SizeText(r);
    row.cells[kUserColumn] = r.nick;
    row.cells[kStatusColumn] = TransferStatusText(r, r.state, r.outbound);
    c.view.Insert(r.outbound, index, std::move(row));
    // requestTime restarts whenever a row is added.
    r.requestTime = TransferNow();
}

void SetTransferLineSpeed(Transfers& c, const ListLock& lock, TransferRecord& r, std::uint32_t code) {
    assert(c.lists.Holds(lock, r.outbound));
    (void)lock;
    r.peerLineSpeed = code;
    c.view.Edit(r.outbound, r.rowId, [&](TransferRow& row) { row.cells[kSpeedColumn] = LineSpeedName(static_cast<int>(code)); });
}

bool RefreshTransferProgress(Transfers& c, TransferRecord& r) {
    // The lock is held across the update and the row edit so both read the same record fields.
    ListLock lock = c.lists.Take(r.outbound);
    ProgressCells cells;
    if (!UpdateTransferProgress(r, TransferNow(), cells)) return false;
    if (cells.size.empty()) return true;  // not refreshed this time
    // Computed in 64 bits so position * 100 cannot overflow: 50,000,000 of 200,000,000 gives 25; a
    // size of 0 gives -1, no bar.
    const int percent = r.fileSize == 0 ? -1 : static_cast<int>(std::uint64_t{r.position} * 100 / r.fileSize);
    c.view.Edit(r.outbound, r.rowId, [&](TransferRow& row) {
        row.cells[kSizeColumn] = cells.size;
        row.cells[kSpeedColumn] = cells.speed;
        row.cells[kRateColumn] = cells.rate;
        // An empty time left keeps the cell's previous text.
        if (!cells.timeLeft.empty()) row.cells[kTimeLeftColumn] = cells.timeLeft;
        row.percent = percent;
    });
    return true;
}

// The row goes first while r is valid; remove_if frees the record, so r must not be used after
// this call.
void RemoveTransfer(Transfers& c, const ListLock& lock, TransferRecord& r) {
    const bool outbound = r.outbound;
    c.view.Remove(outbound, r.rowId);
    c.lists.Of(lock, outbound).remove_if([&](const auto& p) { return p.get() == &r; });
}

TransferRecord& AddTransfer(Transfers& c, const ListLock& lock, std::unique_ptr<TransferRecord> record) {
    TransferRecord& r = c.lists.Append(lock, std::move(record));
    AddTransferRow(c, lock, r);
    return r;
}

void ShowTransferCounters(Transfers& c) {
    c.view.SetInfo(Fill(64, Tr("Transfers", "Inbound Transfers:    %1"), c.rt.state.Downloads()),
                   Fill(64, Tr("Transfers", "Outbound Transfers:    %1"), c.rt.state.Uploads()));
}

void TakeDownloadSlot(Transfers& c, Outbox& out) {
    {
        std::scoped_lock lock(c.rt.state.downloadsLock);
        ++c.rt.state.downloads;
    }
    // The frame is queued in the outbox rather than sent, since callers may hold a list lock.
    if (c.rt.state.connected) out.Add(protocol::DownloadStarted{});
    ShowTransferCounters(c);
}

void TakeUploadSlot(Transfers& c) {
    {
        std::scoped_lock lock(c.rt.state.uploadsLock);
        ++c.rt.state.uploads;
    }
    if (c.rt.state.connected) protocol::Send(c.server, protocol::UploadStarted{});
    ShowTransferCounters(c);
}

void ReleaseUploadSlot(Transfers& c) {
    int left = 0;
    {
        std::scoped_lock lock(c.rt.state.uploadsLock);
        // The counter never goes below 0; reaching 0 with exitAfterUploads set asks the
        // application to exit.
        c.rt.state.uploads = std::max(0, c.rt.state.uploads - 1);
        left = c.rt.state.uploads;
    }
    if (c.rt.state.connected) protocol::Send(c.server, protocol::UploadEnded{});
    ShowTransferCounters(c);
    if (left == 0 && c.rt.state.exitAfterUploads) c.rt.RequestApplicationExit();
}

// An upload holds its slot only while its connection is served: one still waiting for the
// requester (Connecting) has none to give back.
void CancelTransfers(Transfers& c, bool outbound, const std::vector<std::uint32_t>& rowIds) {
    int freedDownloads = 0;
    std::vector<std::uint32_t> streams;
    {
        ListLock lock = c.lists.Take(outbound);
        for (std::uint32_t id : rowIds) {
            TransferRecord* r = c.lists.FindByRowId(lock, outbound, id);
            if (!r) continue;
            const TransferState s = r->state;
            // A record with a running worker only gets stopRequest 1 here; its worker sets the
            // final state.
            if (s == TransferState::Transferring || r->attached) {
                r->stopRequest = 1;
                if (r->streaming) streams.push_back(id);
            } else if (s == TransferState::Connecting || (!outbound && s == TransferState::Resuming)) {
                SetTransferState(c, lock, *r, TransferState::Cancelled);
                if (!outbound) ++freedDownloads;
            } else if (!outbound && (s == TransferState::Queued || s == TransferState::RemotelyQueued)) {
                SetTransferState(c, lock, *r, TransferState::Cancelled);
            }
        }
    }
    // Streams are stopped and queued downloads started after the list lock is let go;
    // Streams::Stop takes the registry's own lock.
    for (std::uint32_t id : streams) c.streams.Stop(id);  // the sound stops now, not at the next block
    for (int i = 0; i < freedDownloads; ++i) StartNextQueuedDownload(c);
}

void DeleteTransfers(Transfers& c, bool outbound, const std::vector<std::uint32_t>& rowIds) {
    int freedDownloads = 0;
    std::vector<std::uint32_t> streams;
    {
        ListLock lock = c.lists.Take(outbound);
        for (std::uint32_t id : rowIds) {
            TransferRecord* r = c.lists.FindByRowId(lock, outbound, id);
            if (!r) continue;
            // As in cancel, but with stopRequest 2 so the worker removes the record itself; every
            // other record is removed at once, finished ones too.
            if (r->state == TransferState::Transferring || r->attached) {
                r->stopRequest = 2;
                if (r->streaming) streams.push_back(id);
                continue;
            }
            if (!outbound && (r->state == TransferState::Connecting || r->state == TransferState::Resuming)) ++freedDownloads;
            RemoveTransfer(c, lock, *r);
        }
    }
    for (std::uint32_t id : streams) c.streams.Stop(id);
    for (int i = 0; i < freedDownloads; ++i) StartNextQueuedDownload(c);
}

void ClearFinishedTransfers(Transfers& c) {
    for (bool outbound : {false, true}) {
        ListLock lock = c.lists.Take(outbound);
        auto& list = c.lists.Of(lock, outbound);
        for (auto it = list.begin(); it != list.end();) {
            // The iterator moves on before RemoveTransfer erases the element it pointed to.
            TransferRecord& r = **it++;
            // A finished record that is still attached is left to its worker.
            if (IsTransferFinished(r) && !r.attached) RemoveTransfer(c, lock, r);
        }
    }
}

std::optional<TransferSummary> SummariseTransfer(Transfers& c, bool outbound, std::uint32_t rowId) {
    ListLock lock = c.lists.Take(outbound);
    TransferRecord* r = c.lists.FindByRowId(lock, outbound, rowId);
    if (!r) return std::nullopt;
    // The fields are copied under the lock so the caller may use them after it is let go.
    return TransferSummary{r->nick, r->localPath, r->state, r->position};
}

}  // namespace tandril::transfer
