/*
 * Reads one folder through a descriptor opened at construction: Entries lists its names with their
 * kinds, and FileSize and KindOf stat names relative to that descriptor with fstatat, so no full
 * path is ever built. The device and inode taken at open identify the folder. If the open fails
 * the object is invalid, and every query then returns an empty list or nullopt.
 */
#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace tandril::platform {

FolderListing::FolderListing(const std::string& path) {
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    // On a failed open or fstat the local descriptor is closed on return, so valid() is false and
    // device and inode stay 0.
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return;
    device_ = st.st_dev;
    inode_ = st.st_ino;
    fd_ = std::move(fd);
}

EntryKind FolderListing::KindOf(const char* name) const {
    struct stat st {};
    // Flags 0 follow links, so a link reports its target's kind; a dangling link fails here and
    // counts as Other.
    if (::fstatat(fd_.get(), name, &st, 0) != 0) return EntryKind::Other;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    return S_ISREG(st.st_mode) ? EntryKind::File : EntryKind::Other;
}

std::vector<FolderEntry> FolderListing::Entries() const {
    std::vector<FolderEntry> entries;
    if (!valid()) return entries;
    // The directory stream takes its descriptor for itself; ours stays open for the lookups.
    const int own = ::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (own < 0) return entries;
    // Once fdopendir has taken own, closedir closes it along with the stream; own is closed by
    // hand only when fdopendir fails.
    const std::unique_ptr<DIR, int (*)(DIR*)> stream(::fdopendir(own), ::closedir);
    if (!stream) {
        ::close(own);
        return entries;
    }
    while (const dirent* entry = ::readdir(stream.get())) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        EntryKind kind = EntryKind::Other;
        switch (entry->d_type) {
            case DT_REG:
                kind = EntryKind::File;
                break;
            case DT_DIR:
                kind = EntryKind::Folder;
                break;
            case DT_LNK:
            case DT_UNKNOWN:
                kind = KindOf(name);
                break;  // a link, or a file system that does not say
            default:
                break;
        }
        entries.push_back({name, kind});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

std::optional<std::uint64_t> FolderListing::FileSize(const std::string& name) const {
    struct stat st {};
    // Also nullopt for a folder, a special file or a missing name.
    if (!valid() || ::fstatat(fd_.get(), name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

}  // namespace tandril::platform
