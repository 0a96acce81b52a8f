/*
 * Works out which folders a whole-disk scan should propose for sharing and asks the user which to
 * keep. UserScanPlaces finds the running user's home and media folders. ScanRoots turns a mounts
 * text and those places into the roots to walk. ScanDrives walks each root and reduces each root's
 * files to candidate folders on their own. It keeps the folders within the user's places that are
 * not proposed yet and not shared. The short ScanDrives overload fills in places and mounts,
 * CancelledFromNow gives the cancel test asked before each root, and ConfirmedScanFolders filters
 * the user's answer down to the proposals.
 */
#include "library/scan_drives.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "base/shared_folders.h"
#include "base/text.h"
#include "base/translate.h"
#include "library/library.h"
#include "library/library_scan.h"
#include "platform/atomic_file.h"

namespace tandril::library {

namespace {

// `folder` is `place` or lies below it.
bool IsWithin(const std::string& folder, const std::string& place) {
    // An empty place contains nothing, so an empty home or media folder never takes in a folder.
    if (place.empty()) return false;
    // Equal paths, or "/" as the place, count only for absolute folders: IsWithin("/home", "/") is
    // true, IsWithin("home", "/") is false.
    if (folder == place || place == "/") return !folder.empty() && folder.front() == '/';
    // The prefix must end at a separator: "/home/ann/x" is within "/home/ann" but "/home/anna" is
    // not, since the next character is 'a'. A place already ending in '/' is its own boundary.
    return folder.size() > place.size() && folder.starts_with(place) && (place.back() == '/' || folder[place.size()] == '/');
}

// Trailing slashes are dropped so that paths compare equal and IsWithin's boundary test holds:
// "/home/ann//" becomes "/home/ann", while "/" stays "/".
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Keeps first-seen order and ignores later duplicates, since several mounts or answers can name
// the same folder.
void AddOnce(std::vector<std::string>& list, const std::string& folder) {
    if (std::find(list.begin(), list.end(), folder) == list.end()) list.push_back(folder);
}

}  // namespace

ScanPlaces UserScanPlaces() {
    ScanPlaces places;
    std::string user;
    std::string passwdHome;
    // sysconf returns -1 when it has no limit to give; a 16384-byte buffer is used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // The passwd entry gives the user name for the media folders, and a home for when HOME is
    // unset or not absolute.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        if (found->pw_name) user = found->pw_name;
        if (found->pw_dir) passwdHome = found->pw_dir;
    }
    const char* home = std::getenv("HOME");
    // HOME is used only when it is an absolute path; otherwise the passwd home is used, which may
    // be empty.
    places.home = WithoutTrailingSlash(home && *home == '/' ? std::string(home) : passwdHome);
    if (places.home == "/") places.home.clear();  // a home at the root would be the whole disk
    // A name holding '/' would lead outside /media and /run/media, so such a user gets no media
    // folders.
    if (!user.empty() && user.find('/') == std::string::npos) places.mediaFolders = {"/media/" + user, "/run/media/" + user};
    return places;
}

std::vector<std::string> ScanRoots(const std::string& mountsText, const ScanPlaces& places,
                                   const std::function<bool(const std::string&)>& isRemovable) {
    std::vector<std::string> roots;
    const std::string home = WithoutTrailingSlash(places.home);
    // Each disk root is compared with the home both ways. For a home "/home/ann" and disks "/" and
    // "/home/ann/data", "/" holds the home so "/home/ann" is added, and "/home/ann/data" lies in
    // it so it is added too.
    if (!home.empty() && home != "/") {
        for (const std::string& disk : DiskRoots(mountsText, isRemovable)) {
            if (IsWithin(disk, home)) {
                AddOnce(roots, disk);  // a disk mounted in the home is the user's
            } else if (IsWithin(home, disk)) {
                AddOnce(roots, home);  // of the disk the home is on, only the home
            }
        }
    }
    // Every local mount point at or below a media folder becomes a root, such as
    // "/run/media/ann/USB". A media folder of "/" is skipped, so it cannot take in every mount.
    for (const MountEntry& m : LocalDiskMounts(mountsText)) {
        for (const std::string& media : places.mediaFolders) {
            const std::string folder = WithoutTrailingSlash(media);
            if (folder != "/" && IsWithin(m.mountPoint, folder)) AddOnce(roots, m.mountPoint);
        }
    }
    return roots;
}

std::vector<FolderProposal> ScanDrives(Library& client, const ScanPlaces& places, const std::string& mountsText,
                                       const std::function<bool()>& cancelled) {
    client.rt.dialog.SetDialogVisible(true);
    client.rt.dialog.SetStatus(Tr("MyFiles", "Searching for files..."));
    std::error_code ec;
    // An error removing shared.dat lands in ec and is ignored, and the scan goes on.
    std::filesystem::remove(client.rt.state.profileFolder / "shared.dat", ec);
    // A file already shared is neither collected again nor counted: a folder that holds nothing
    // new is not proposed.
    ScanContext context{&client.fileTypes, ScanTypeNames(client.rt.store),
                        [&client](const std::string& path) {
                            // Each lookup takes the shared list's lock for just the time of the
                            // find.
                            std::scoped_lock lock(client.sharedList.lock);
                            return client.sharedList.Find(path) != nullptr;
                        },
                        true};
    // Each root's files are reduced on their own: a common parent of two roots would be a folder
    // that is not the user's (the folder holding the home and the media folders, say).
    std::vector<std::vector<PendingFile>> found;
    // No isRemovable is passed, so ScanRoots gets its empty default. The status line is set before
    // the cancel test, and found gets one list per root walked.
    for (const std::string& root : ScanRoots(mountsText, places)) {
        client.rt.dialog.SetSecondLine(Fill(255, Tr("MyFiles", "Scanning drive %1..."), root));
        if (cancelled()) break;
        WalkDirectory(context, root, found.emplace_back());
    }
    std::vector<FolderProposal> proposals;
    for (const std::vector<PendingFile>& pending : found) {
        for (const std::string& folder : CollapseScanFolders(pending)) {
            // A folder from CollapseScanFolders is kept only when it is within the home or a media
            // folder, was not proposed from an earlier root, and is not shared yet.
            const bool theUsers = IsWithin(folder, WithoutTrailingSlash(places.home)) ||
                                  std::any_of(places.mediaFolders.begin(), places.mediaFolders.end(),
                                              [&](const std::string& media) { return IsWithin(folder, WithoutTrailingSlash(media)); });
            const bool known = std::any_of(proposals.begin(), proposals.end(), [&](const FolderProposal& p) { return p.folder == folder; });
            if (!theUsers || known || IsSharedFolder(client.rt.state, folder)) continue;
            // The count is of this root's pending files at or below the folder:
            // "/home/ann/a/1.mp3" and "/home/ann/a/b/2.mp3" both count for "/home/ann/a".
            const auto count =
                std::count_if(pending.begin(), pending.end(), [&](const PendingFile& p) { return IsWithin(p.path, folder); });
            proposals.push_back({folder, static_cast<int>(count)});
        }
    }
    client.rt.dialog.SetSecondLine("");
    // A cancel that comes during the last walk still throws away every proposal gathered.
    if (cancelled()) return {};
    return proposals;
}

std::vector<FolderProposal> ScanDrives(Library& client, const std::function<bool()>& cancelled) {
    // Places and mounts set on the library are used first. Otherwise this user's places and
    // /proc/self/mounts are used, with an empty text when that file cannot be read.
    const ScanPlaces places = client.scanPlaces ? *client.scanPlaces : UserScanPlaces();
    const std::string mounts = client.scanMounts ? *client.scanMounts : platform::ReadWholeFile("/proc/self/mounts").value_or("");
    return ScanDrives(client, places, mounts, cancelled);
}

std::function<bool()> CancelledFromNow(Library& client) {
    AppState& state = client.rt.state;
    // The counter is read once, here. The function turns true once it has changed, so any cancel
    // after this call counts. It holds a reference to state, which must outlive it.
    return [&state, start = state.connectCancels.load()] { return state.connectCancels.load() != start; };
}

std::vector<std::string> ConfirmedScanFolders(Library& client, const std::vector<FolderProposal>& proposals) {
    // With no proposals the user is not asked at all.
    if (proposals.empty()) return {};
    std::vector<std::string> confirmed;
    // Answers not among the proposals are dropped and duplicates are kept once, in the order
    // ConfirmScanFolders returns them.
    for (const std::string& folder : client.rt.ui.ConfirmScanFolders(proposals)) {
        const bool proposed = std::any_of(proposals.begin(), proposals.end(), [&](const FolderProposal& p) { return p.folder == folder; });
        if (proposed) AddOnce(confirmed, folder);
    }
    return confirmed;
}

}  // namespace tandril::library
