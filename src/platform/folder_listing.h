#pragma once
// One folder's names and what each one is, read through a single open folder. Every start walks
// every shared folder again, so the walk asks the kernel once per folder rather than once per
// name, and builds no path for a name it passes over.

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/unique_fd.h"

namespace tandril::platform {

enum class EntryKind : std::uint8_t { File, Folder, Other };

struct FolderEntry {
    std::string name;
    EntryKind kind = EntryKind::Other;  // what a link points to; Other for a dangling link
};

class FolderListing {
public:
    // Opens `path`, links followed; not valid when it is no folder this process may read.
    explicit FolderListing(const std::string& path);

    bool valid() const { return fd_.valid(); }
    // Which folder it is, so that a walk can tell a folder it reached twice through links.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }
    // Every entry but "." and "..", in name order (bytes compared, so the same on every machine).
    std::vector<FolderEntry> Entries() const;
    // The size of the regular file `name` in this folder (links followed).
    std::optional<std::uint64_t> FileSize(const std::string& name) const;

private:
    EntryKind KindOf(const char* name) const;

    UniqueFd fd_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace tandril::platform
