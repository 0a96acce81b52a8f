#pragma once
// The data phase every download shares, from a user or from a web server: blocks from the
// connection into the download's file, with the user's stop, the client's quit and the stall check
// looked at between blocks and during every second without data.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/unique_fd.h"
#include "transfer/resume.h"
#include "transfer/transfer_record.h"

namespace tandril::transfer {

struct Transfers;

// A user's cancel or delete (also one asked for before the data phase): the file is closed and set
// aside as `partial()` says, with no lock held; the record becomes Cancelled or goes, and the next
// queued download starts. False when no stop was asked for.
bool StopIfAsked(Transfers& c, TransferRecord& r, platform::UniqueFd& file, const std::function<PartialDownload()>& partial);

enum class BlocksEnd : std::uint8_t {
    Ended,    // no more bytes were expected, or the connection ended, stalled or could not be written
    Stopped,  // the user stopped it (the record was dealt with) or the client quits
};
// While `more()`, waits for a block and hands it to `take`, which writes what belongs to the file
// and returns false when it could not. `stopped` is asked between blocks and while idle.
BlocksEnd ReceiveBlocks(Transfers& c, TransferRecord& r, int fd, const std::function<bool()>& more,
                        const std::function<bool(const char*, std::size_t)>& take, const std::function<bool()>& stopped);

// Writes all `length` bytes; false on an error of the disk.
bool WriteAll(int fd, const char* data, std::size_t length);

}  // namespace tandril::transfer
