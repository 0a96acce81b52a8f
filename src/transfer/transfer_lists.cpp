/*
 * Hands out row ids and gives access to the inbound and outbound record lists, which are reached
 * only through a ListLock that must hold that list's lock, checked by assert. It also turns a
 * running transfer's record into the texts of its progress cells, refreshing at most every two
 * seconds and reporting one that has made no progress for many refreshes in a row.
 */
#include "transfer/transfer_lists.h"

#include <cassert>

#include "base/line_speed.h"
#include "base/text.h"
#include "base/translate.h"

namespace tandril::transfer {

// Ids cycle from 1 to 1000 under their own mutex, so 0 is never handed out: 999 gives 1000, then
// 1000 gives 1. After a wrap, FindByRowId returns the first record in list order with the id.
std::uint32_t TransferLists::NextRowId() {
    std::scoped_lock lock(rowIdLock_);
    lastRowId_ = lastRowId_ >= 1000 ? 1 : lastRowId_ + 1;
    return lastRowId_;
}

// The lock is only looked at by the assert; without asserts it is unused, hence the void cast.
TransferLists::List& TransferLists::Of(const ListLock& lock, bool outbound) {
    assert(Holds(lock, outbound));
    (void)lock;
    return outbound ? outbound_ : inbound_;
}

TransferRecord& TransferLists::Append(const ListLock& lock, std::unique_ptr<TransferRecord> record) {
    List& list = Of(lock, record->outbound);
    list.push_back(std::move(record));
    return *list.back();
}

TransferRecord* TransferLists::FindByRowId(const ListLock& lock, bool outbound, std::uint32_t rowId) {
    for (auto& r : Of(lock, outbound)) {
        if (r->rowId == rowId) return r.get();
    }
    return nullptr;
}

// Compares addresses only, so it tells whether a pointer still names a record of the list without
// reading through it.
bool TransferLists::Contains(const ListLock& lock, bool outbound, const TransferRecord* record) {
    for (auto& r : Of(lock, outbound)) {
        if (r.get() == record) return true;
    }
    return false;
}

// Returns false only to ask the caller to abandon the transfer: after 30 refreshes in a row with a
// rate of 0. It returns true with the cells untouched when streaming, within two seconds of the
// last refresh, or when not Transferring; the caller tells this by an empty size cell.
bool UpdateTransferProgress(TransferRecord& r, std::int64_t now, ProgressCells& cells) {
    if (r.streaming || now - r.lastUpdate < 2) return true;
    r.lastUpdate = now;
    if (r.state != TransferState::Transferring) return true;
    cells.size =
        Fill(128, Tr("Transfers", "%1 of %2"), GroupThousands(std::to_string(r.position)), GroupThousands(std::to_string(r.fileSize)));
    cells.speed = LineSpeedName(static_cast<int>(r.peerLineSpeed));
    AddRateSample(r, now);
    const double rate = TransferRate(r);
    if (rate == 0) {
        if (++r.idleUpdates >= 30) return false;
    } else {
        r.idleUpdates = 0;
    }
    if (rate != 0) {
        cells.rate = Fill(32, Tr("Transfers", "%1 k/s"), Format(32, "%.2f", rate));
        // Bytes left times 0.001 gives kilobytes, divided by k/s: 500000 bytes left at 25 k/s is
        // 500 / 25 = 20 s, shown as "00:00:20".
        const double left = (static_cast<double>(r.fileSize) - static_cast<double>(r.position)) * 0.001 / rate;
        cells.timeLeft = TimeLeftText(static_cast<std::int64_t>(left));
    } else if (r.sampleCount >= 2) {
        // Measured, and nothing moves: no rate and no time left to show, rather than the last ones.
        cells.rate = "--";
        cells.timeLeft = "--";
    } else {
        // With fewer than two samples the rate is 0, so this shows "0.00 k/s" and leaves timeLeft
        // empty, which the caller keeps as it was.
        cells.rate = Fill(32, Tr("Transfers", "%1 k/s"), Format(32, "%.2f", rate));  // not measured yet
    }
    return true;
}

}  // namespace tandril::transfer
