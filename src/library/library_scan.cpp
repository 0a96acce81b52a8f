/*
 * Walks shared folders recursively to collect candidate files, and serves the whole-disk scan: it
 * finds the mount points of local fixed disks in a mounts text, and merges the folders that hold
 * the found files into common parents. Walk keeps one WalkState across its recursion. That state
 * holds a PendingIndex over the pending list, so no path is added twice (case ignored), the
 * folders already visited by device and inode, and the device the scan is tied to.
 * CollapseScanFolders builds on CommonParentFolder and MostSubfoldersHaveFiles, starting its
 * pairwise search over after each merge until no merge is left.
 */
#include "library/library_scan.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_set>

#include "base/config_store.h"
#include "base/text.h"
#include "library/shared_list.h"
#include "platform/folder_listing.h"

namespace tandril::library {

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    // An empty folder gives "/name", and a folder that already ends in '/' gets no second one.
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

}  // namespace

std::vector<std::string> ScanTypeNames(const ConfigStore& store) {
    std::vector<std::string> names;
    auto key = store.OpenKey(kFileTypesKey);
    if (!key) return names;
    // The stored list is cut to 512 characters before splitting; two ';' in a row give an empty
    // name, which is kept.
    std::string list = CutText(store.GetValue(*key, "FilesToScan").value_or(""), 512);
    std::stringstream pieces(list);
    for (std::string piece; std::getline(pieces, piece, ';');) names.push_back(piece);
    return names;
}

bool IsExcludedDirectory(const std::string& folder) {
    static const char* const kExcluded[] = {
        "C:\\recycled", "c:\\windows\\tempor~1", "c:\\windows\\temporary internet files", "c:\\recycler", "/proc", "/sys", "/dev", "/run"};
    // The whole path must match, case ignored: "/proc/1" is not excluded by itself, but the walk
    // stops at "/proc" before reaching it.
    return std::any_of(std::begin(kExcluded), std::end(kExcluded), [&](const char* e) { return EqualsNoCase(folder, e); });
}

namespace {

// The pending files by path, case ignored: the index holds their positions, not copies of paths.
class PendingIndex {
public:
    // Holds a reference to the caller's vector, so that list must outlive the index; the files
    // already in it are indexed by position.
    explicit PendingIndex(const std::vector<PendingFile>& pending) : pending_(pending) {
        index_.reserve(pending.size());
        for (std::size_t i = 0; i < pending.size(); ++i) index_.insert(i);
    }
    bool Contains(std::string_view path) const { return index_.find(path) != index_.end(); }
    // The file just appended to the pending list.
    void AddLast() { index_.insert(pending_.size() - 1); }

private:
    // Hash and Equal are transparent, so Contains can look up a string_view without making an
    // index entry; for a stored position, both read the path it points to, case ignored.
    struct Hash {
        using is_transparent = void;
        const std::vector<PendingFile>* pending;
        std::size_t operator()(std::string_view path) const { return NoCaseHash{}(path); }
        std::size_t operator()(std::size_t i) const { return NoCaseHash{}((*pending)[i].path); }
    };
    struct Equal {
        using is_transparent = void;
        const std::vector<PendingFile>* pending;
        std::string_view Text(std::string_view path) const { return path; }
        std::string_view Text(std::size_t i) const { return (*pending)[i].path; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            return NoCaseEqual{}(Text(a), Text(b));
        }
    };
    const std::vector<PendingFile>& pending_;
    // The functors point at the vector itself, not at its storage, so positions stay valid when
    // push_back reallocates.
    std::unordered_set<std::size_t, Hash, Equal> index_{0, Hash{&pending_}, Equal{&pending_}};
};

struct WalkState {
    PendingIndex known;                         // the files already pending, none collected twice
    std::set<std::pair<dev_t, ino_t>> visited;  // folders walked, so that links cannot loop
    std::optional<dev_t> device;                // the disk a scan stays on
};

int Walk(const ScanContext& context, const std::string& folder, std::vector<PendingFile>& pending, WalkState& walk) {
    // An empty or excluded folder, or one that cannot be listed, adds nothing.
    if (folder.empty() || IsExcludedDirectory(folder)) return 0;
    const platform::FolderListing listing(folder);
    if (!listing.valid()) return 0;
    if (context.stayOnDevice) {
        // The first folder listed fixes the device; with stayOnDevice, a folder on any other
        // device is skipped along with everything below it.
        if (!walk.device) walk.device = listing.device();
        if (listing.device() != *walk.device) return 0;  // another file system is mounted here
    }
    // This runs after the device test: a folder reached a second time, through a link or a loop,
    // returns 0.
    if (!walk.visited.insert({listing.device(), listing.inode()}).second) return 0;
    // In name order, as the disks of the network's first users listed them: the same tree gives
    // the same folder numbers and the same announcements on every run.
    int count = 0;
    for (const platform::FolderEntry& entry : listing.Entries()) {
        const std::string& name = entry.name;
        if (entry.kind == platform::EntryKind::Folder) {  // a linked folder too: its files are shared under the link's path
            // Names starting with '.' are skipped, and the joined path is cut to 259 characters
            // before the recursion.
            if (!name.starts_with(".")) count += Walk(context, CutText(Join(folder, name), 259), pending, walk);
            continue;
        }
        if (entry.kind != platform::EntryKind::File) continue;
        const auto dot = name.rfind('.');
        // The extension keeps its dot; a name with no dot is looked up whole.
        const std::string_view extension = dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot);
        const FileType* type = context.fileTypes->FindFileType(extension);
        // A file is kept only when its type is known and that type's name is among the FilesToScan
        // names, case ignored.
        if (!type || std::none_of(context.scanTypes.begin(), context.scanTypes.end(),
                                  [&](const std::string& n) { return EqualsNoCase(n, type->name); })) {
            continue;
        }
        const std::string path = CutText(Join(folder, name), 349);
        // The path tested here is the one cut to 349 characters, the same text that is stored, so
        // the shared and pending checks compare like with like.
        if (context.isShared && context.isShared(path)) continue;
        if (walk.known.Contains(path)) continue;
        const std::uint64_t size = listing.FileSize(name).value_or(0);
        // Sizes from 4 GiB up keep only their low 32 bits, so 5 GiB is stored as 1 GiB; a size
        // that cannot be read gives 0.
        pending.push_back(PendingFile{path, "WMA-FILE", static_cast<std::uint32_t>(size & 0xFFFFFFFFu)});
        // Indexes the entry just pushed, keeping the index in step with the list for the rest of
        // the walk.
        walk.known.AddLast();
        ++count;
    }
    return count;
}

}  // namespace

int WalkDirectory(const ScanContext& context, const std::string& folder, std::vector<PendingFile>& pending) {
    // Without a file type table nothing could match, so there is no walk at all.
    if (!context.fileTypes) return 0;
    // The index starts with the files already pending, so walking the same tree a second time adds
    // none.
    WalkState walk{PendingIndex(pending), {}, {}};
    return Walk(context, folder, pending, walk);
}

std::optional<std::string> CommonParentFolder(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // When one path is a prefix of the other and the longer continues with a separator, the
    // shorter is itself the parent: "/home/a" and "/home/a/b" give "/home/a". Characters are
    // compared with case.
    if (i == a.size() && i < b.size() && IsSeparator(b[i]) && a.size() >= 4) return a;
    if (i == b.size() && i < a.size() && IsSeparator(a[i]) && b.size() >= 4) return b;
    std::size_t cut = std::min(i, a.size());
    while (cut > 0 && !IsSeparator(a[cut])) --cut;
    // A parent shorter than 4 characters is refused: "/a/x" and "/a/y" cut at 2 and give nullopt;
    // a cut of 348 or more is refused too.
    if (cut < 4 || cut >= 348) return std::nullopt;
    return a.substr(0, cut);
}

// Weighs the folder's direct subfolders that hold a pending file anywhere below them against those
// that hold none. Hidden entries and those whose type cannot be read are skipped. A tie counts as
// most, so a folder with no subfolders gives true, since 0 >= 0, while a folder that cannot be
// listed gives false.
bool MostSubfoldersHaveFiles(const std::string& folder, const std::vector<PendingFile>& pending) {
    if (folder.empty()) return false;
    std::error_code ec;
    fs::directory_iterator listing(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return false;
    int populated = 0, empty = 0;
    for (const fs::directory_entry& entry : listing) {
        std::string name = entry.path().filename().string();
        std::error_code typeError;
        if (!entry.is_directory(typeError) || name.starts_with(".")) continue;
        // The trailing '/' keeps files in "/a/bc" from counting for "/a/b".
        std::string prefix = Join(folder, name) + "/";
        bool has = std::any_of(pending.begin(), pending.end(), [&](const PendingFile& p) { return p.path.starts_with(prefix); });
        (has ? populated : empty) += 1;
    }
    return populated >= empty;
}

std::vector<std::string> CollapseScanFolders(const std::vector<PendingFile>& pending) {
    std::vector<std::string> folders;
    for (const PendingFile& p : pending) {
        auto slash = p.path.find_last_of("/\\");
        // A file's folder is its path up to the last '/' or '\', cut to 348 characters; a path
        // with no separator gives an empty folder. Folders that differ only in case are listed
        // once.
        std::string folder = CutText(p.path.substr(0, slash == std::string::npos ? 0 : slash), 348);
        if (std::none_of(folders.begin(), folders.end(), [&](const std::string& f) { return EqualsNoCase(f, folder); }))
            folders.push_back(folder);
    }
    std::vector<std::string> rejected;
    bool merged = true;
    // Each pass tries ordered pairs until one merge happens, then starts over, since the merge
    // changes folders under the loops. A parent refused once is kept in rejected and never tested
    // again, so the loop ends when a full pass merges nothing. Example: "/music/rock" and
    // "/music/rap" become "/music" when at least half of its subfolders hold pending files.
    while (merged) {
        merged = false;
        for (std::size_t ai = 0; ai < folders.size() && !merged; ++ai) {
            for (std::size_t bi = 0; bi < folders.size() && !merged; ++bi) {
                const std::string& a = folders[ai];
                const std::string& b = folders[bi];
                if (a == b) continue;
                auto parent = CommonParentFolder(a, b);
                if (!parent) continue;
                if (std::any_of(rejected.begin(), rejected.end(), [&](const std::string& r) { return EqualsNoCase(r, *parent); })) continue;
                if (MostSubfoldersHaveFiles(*parent, pending)) {
                    // Copies are needed because a and b refer into folders, which the first erase
                    // changes.
                    std::string keepA = a, keepB = b;
                    std::erase(folders, keepA);
                    std::erase(folders, keepB);
                    folders.push_back(*parent);
                    merged = true;  // start the pass again from the first folder
                } else {
                    rejected.push_back(*parent);
                }
            }
        }
    }
    return folders;
}

namespace {

// Octal escapes of the mounts text ("\040" for a blank) back to their characters.
std::string DecodeMountField(const std::string& field) {
    // Three digits after a backslash are read as an octal code: "\040" gives 0*64 + 4*8 + 0 = 32,
    // a blank. The bound i + 3 < field.size() keeps all three digits inside the field.
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && std::isdigit(static_cast<unsigned char>(field[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(field[i + 2])) && std::isdigit(static_cast<unsigned char>(field[i + 3]))) {
            out.push_back(static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

// The kernel's removable flag of the disk a device ("/dev/sdb1") lives on.
bool KernelSaysRemovable(const std::string& device) {
    if (!device.starts_with("/dev/")) return false;
    std::error_code ec;
    // /sys/class/block/<name> is the partition or the disk; a partition's disk is its parent.
    fs::path node = fs::canonical(fs::path("/sys/class/block") / device.substr(5), ec);
    if (ec) return false;
    // The device's own flag is read first, then its parent's; the first file that yields a
    // character decides, with '1' meaning removable. Any failure counts as not removable.
    for (const fs::path& candidate : {node / "removable", node.parent_path() / "removable"}) {
        std::ifstream flag(candidate);
        char value = 0;
        if (flag >> value) return value == '1';
    }
    return false;
}

}  // namespace

// The first three fields of each line, split at white space, are the device, the mount point and
// the type. Shorter lines and types not in the list are skipped, and the order of the text is
// kept. Escapes are undone only after the split, so a blank written as "\040" inside a mount point
// does not break the line apart.
std::vector<MountEntry> LocalDiskMounts(const std::string& mountsText) {
    // File systems that live on a local disk; network shares (nfs, cifs, sshfs, ...), virtual and
    // in-memory ones are not among them.
    static const char* const kLocalDisk[] = {"ext2", "ext3",  "ext4",  "xfs",  "btrfs", "f2fs", "jfs",     "reiserfs", "nilfs2",
                                             "vfat", "msdos", "exfat", "ntfs", "ntfs3", "hfs",  "hfsplus", "zfs",      "bcachefs"};
    std::vector<MountEntry> mounts;
    std::stringstream lines(mountsText);
    for (std::string line; std::getline(lines, line);) {
        std::stringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type)) continue;
        if (std::none_of(std::begin(kLocalDisk), std::end(kLocalDisk), [&](const char* t) { return type == t; })) continue;
        mounts.push_back({DecodeMountField(device), DecodeMountField(mountPoint)});
    }
    return mounts;
}

std::vector<std::string> DiskRoots(const std::string& mountsText, const std::function<bool(const std::string&)>& isRemovable) {
    std::vector<std::string> roots;
    for (const MountEntry& m : LocalDiskMounts(mountsText)) {
        // Where desktops mount removable media, and whatever the kernel says is removable.
        if (m.mountPoint.starts_with("/media/") || m.mountPoint.starts_with("/run/media/") || m.mountPoint == "/media") continue;
        // An isRemovable given by the caller replaces the kernel check completely.
        if (isRemovable ? isRemovable(m.device) : KernelSaysRemovable(m.device)) continue;
        // A mount point mounted more than once is listed once, at its first place.
        if (std::find(roots.begin(), roots.end(), m.mountPoint) == roots.end()) roots.push_back(m.mountPoint);
    }
    return roots;
}

}  // namespace tandril::library
