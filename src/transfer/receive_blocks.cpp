/*
 * Moves a download's bytes from its socket into a caller-supplied sink in reads of up to 64 KiB,
 * looking at the client's quit flag, the caller's stop test and a progress refresh between blocks
 * and during each idle second. StopIfAsked reads the record's stop request under the list lock,
 * closes the file, sets the partial file aside with no lock held, then cancels or removes the
 * record and starts the next queued download.
 */
#include "transfer/receive_blocks.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "platform/socket.h"
#include "transfer/download_queue.h"
#include "transfer/transfers.h"

namespace tandril::transfer {

namespace {

constexpr std::size_t kBlock = 64 * 1024;  // read and written at once; the bytes on the wire are the same

}  // namespace

bool StopIfAsked(Transfers& c, TransferRecord& r, platform::UniqueFd& file, const std::function<PartialDownload()>& partial) {
    std::uint32_t stop = 0;
    {
        ListLock lock = c.lists.Take(false);
        stop = r.stopRequest;
    }
    if (stop == 0) return false;
    file.reset();
    SaveIncomplete(c, partial());
    {
        ListLock lock = c.lists.Take(false);
        // 1 cancels the record; any other nonzero request removes it.
        if (stop == 1) {
            SetTransferState(c, lock, r, TransferState::Cancelled);
        } else {
            RemoveTransfer(c, lock, r);
        }
    }
    StartNextQueuedDownload(c);
    return true;
}

BlocksEnd ReceiveBlocks(Transfers& c, TransferRecord& r, int fd, const std::function<bool()>& more,
                        const std::function<bool(const char*, std::size_t)>& take, const std::function<bool()>& stopped) {
    std::vector<char> block(kBlock);
    while (more()) {
        // Idle: one-second steps, each with the stop check and a progress refresh.
        platform::WaitResult ready;
        // Each timed-out second repeats the checks, so three idle seconds mean three stop checks
        // and three refreshes.
        while ((ready = platform::WaitReadable(fd, std::chrono::milliseconds(1000))) == platform::WaitResult::TimedOut) {
            if (c.rt.state.quitting || stopped()) return BlocksEnd::Stopped;
            if (!RefreshTransferProgress(c, r)) return BlocksEnd::Ended;  // stalled
        }
        if (ready == platform::WaitResult::Failed) return BlocksEnd::Ended;
        const ssize_t n = ::recv(fd, block.data(), block.size(), 0);
        // An interrupted read is retried at once, without the stop checks.
        if (n < 0 && errno == EINTR) continue;
        // 0 means the peer closed the connection.
        if (n <= 0) return BlocksEnd::Ended;
        // Checked after the read, so a block that arrives after a stop is dropped, not written.
        if (c.rt.state.quitting || stopped()) return BlocksEnd::Stopped;
        if (!take(block.data(), static_cast<std::size_t>(n))) return BlocksEnd::Ended;
        if (!RefreshTransferProgress(c, r)) return BlocksEnd::Ended;
    }
    return BlocksEnd::Ended;
}

bool WriteAll(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as failure, so the loop cannot spin forever.
        if (n <= 0) return false;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace tandril::transfer
