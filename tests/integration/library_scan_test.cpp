/*
 * Tests for finding music on disk. WalkDirectory collects files of the scan types into a pending
 * list, DiskRoots and ScanRoots pick the roots to walk from a mount table, and CollapseScanFolders
 * and CommonParentFolder merge folders of found files. ScanDrives ties these together into folder
 * proposals with file counts. Each test builds a real tree with Tree inside a fresh test profile
 * directory, so paths on disk and the strings the library reports can be compared directly.
 */
#include "library/library_scan.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "app/client.h"
#include "base/shared_folders.h"
#include "library/scan_drives.h"
#include "support/loopback_resolver.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"

using namespace tandril;
using namespace tandril::library;
namespace fs = std::filesystem;

namespace {

// A file-type table with MP3 and WMA types (their modules are not needed to collect files).
FileTypeTable Types() {
    FileTypeTable table;
    table.slots.push_back(FileType{"MP3", ".mp3", "", "", "", "No URL", 2, nullptr});
    table.slots.push_back(FileType{"WMA", ".wma", "", "", "", "No URL", 3, nullptr});
    return table;
}

// Files and folders under a test profile directory; root is declared after dir so it can be built
// from dir's path.
struct Tree {
    test::TestProfile dir;
    std::string root = dir.path().string();
    // Creates any missing parent folders, then writes size bytes of 'x', so a test can check the
    // size a walk records.
    void File(const std::string& relative, std::size_t size = 10) {
        fs::create_directories((dir.path() / relative).parent_path());
        std::ofstream(dir.path() / relative) << std::string(size, 'x');
    }
    void Folder(const std::string& relative) { fs::create_directories(dir.path() / relative); }
    // Joins with '/' exactly as the walk reports paths, so At results compare equal to PendingFile
    // paths.
    std::string At(const std::string& relative) const { return root + "/" + relative; }
};

}  // namespace

// Of the six files only song.MP3 is collected: the extension matches in any letter case,
// ".mp3.txt" and a bare name do not match, the hidden folder is not entered, other.wma is not a
// scan type, and shared.mp3 is refused by the context's predicate.
TEST(LibraryScan, WalkCollectsTheFilesOfTheScanTypes) {
    Tree t;
    t.File("Music/A/song.MP3", 1234);
    t.File("Music/A/song.mp3.txt");
    t.File("Music/B/other.wma");
    t.File("Music/.hidden/secret.mp3");
    t.File("Music/noextension");
    t.File("Music/B/shared.mp3");
    FileTypeTable types = Types();
    // The third member is a predicate on full paths; a path it accepts is left out of the walk's
    // results.
    ScanContext context{&types, {"MP3"}, [&](const std::string& p) { return p == t.At("Music/B/shared.mp3"); }};
    std::vector<PendingFile> pending;
    EXPECT_EQ(WalkDirectory(context, t.root, pending), 1);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].path, t.At("Music/A/song.MP3"));
    EXPECT_EQ(pending[0].size, 1234u);
    EXPECT_EQ(pending[0].hash, "WMA-FILE");
    // Walking again adds nothing: what is pending is not collected twice.
    EXPECT_EQ(WalkDirectory(context, t.root, pending), 0);
    // Now "mp3" in lower case and an empty name are in the list too; only other.wma is new, since
    // song.MP3 is already pending, so the count is 1.
    context.scanTypes = {"mp3", "WMA", ""};
    EXPECT_EQ(WalkDirectory(context, t.root, pending), 1);  // other.wma
}

// Two links lead back up the tree, yet the walk ends and finds a.mp3 once; a missing root and an
// empty root both give 0 without failing.
TEST(LibraryScan, LinkLoopsAndUnreadableFoldersEndTheWalk) {
    Tree t;
    t.File("Music/a.mp3");
    fs::create_directory_symlink(t.dir.path() / "Music", t.dir.path() / "Music/loop");
    fs::create_directory_symlink(t.dir.path(), t.dir.path() / "Music/up");
    FileTypeTable types = Types();
    ScanContext context{&types, {"MP3"}, {}};
    std::vector<PendingFile> pending;
    EXPECT_EQ(WalkDirectory(context, t.root, pending), 1);
    EXPECT_EQ(WalkDirectory(context, t.At("nowhere"), pending), 0);
    EXPECT_EQ(WalkDirectory(context, "", pending), 0);
}

// Music kept elsewhere and linked into a shared folder is found, under the link's path.
TEST(LibraryScan, LinkedFoldersAreWalked) {
    // The track really lives under Elsewhere, but the pending path goes through the Music/Album
    // link.
    Tree t;
    t.File("Elsewhere/Album/track.mp3");
    t.Folder("Music");
    fs::create_directory_symlink(t.dir.path() / "Elsewhere/Album", t.dir.path() / "Music/Album");
    FileTypeTable types = Types();
    ScanContext context{&types, {"MP3"}, {}};
    std::vector<PendingFile> pending;
    EXPECT_EQ(WalkDirectory(context, t.At("Music"), pending), 1);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].path, t.At("Music/Album/track.mp3"));
}

// Only local fixed disks are scanned: not network shares, virtual file systems or removable media.
TEST(LibraryScan, DiskRootsAreLocalFixedDisks) {
    // Lines in /proc/mounts form: device, mount point, type, options; "\040" is the escaped space,
    // and "/" is listed twice.
    const std::string mounts =
        "/dev/vda1 / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "server:/export /mnt/nfs nfs4 rw 0 0\n"
        "//nas/music /mnt/nas cifs rw 0 0\n"
        "me@host:/ /mnt/ssh fuse.sshfs rw 0 0\n"
        "tmpfs /tmp tmpfs rw 0 0\n"
        "/dev/sdb1 /media/me/USB vfat rw 0 0\n"
        "/dev/sdc1 /mnt/stick exfat rw 0 0\n"
        "/dev/vdb1 /srv/My\\040Music xfs rw 0 0\n"
        "overlay /var/lib/x overlay rw 0 0\n"
        "/dev/vda1 / ext4 rw 0 0\n";
    // Only sdc1 counts as removable; sdb1 is a vfat stick under /media that the predicate does not
    // name.
    auto removable = [](const std::string& device) { return device == "/dev/sdc1"; };
    // "/" appears once despite the duplicate line, and the escape is decoded to "My Music"; every
    // other line is dropped.
    EXPECT_EQ(DiskRoots(mounts, removable), (std::vector<std::string>{"/", "/srv/My Music"}));
}

// A disk scan does not walk into another file system mounted inside the disk (in a mount namespace
// of a child process, where a small memory file system is mounted for the test).
TEST(LibraryScan, AScanStaysOnItsDisk) {
    Tree t;
    t.File("disk/Music/here.mp3");
    t.Folder("disk/mounted");
    const std::string mounted = t.At("disk/mounted");
    const std::string root = t.At("disk");
    // The child does the mounting so the test process's own mounts are not changed.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A new mount namespace with "/" made private keeps the tmpfs from showing outside the
        // child; exit code 77 marks that the setup was refused.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mounted.c_str(), "tmpfs", 0, "size=1m") != 0) {
            ::_exit(77);
        }
        std::ofstream(mounted + "/there.mp3") << "x";
        FileTypeTable types = Types();
        std::vector<PendingFile> pending;
        // The fourth member set to true keeps the walk on the root's own file system, so only
        // here.mp3 counts; without it there.mp3 is found as well, making 2.
        ScanContext scan{&types, {"MP3"}, {}, true};
        const int onDisk = WalkDirectory(scan, root, pending);
        ScanContext shared{&types, {"MP3"}, {}};
        pending.clear();
        const int everywhere = WalkDirectory(shared, root, pending);
        ::_exit(onDisk == 1 && everywhere == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 77 means the mount was not allowed, so the test is skipped instead of failing.
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "mounting in a namespace of our own needs root (CI runs as root)";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the scan walked into the mounted file system";
}

TEST(LibraryScan, ExcludedFolders) {
    // Matching ignores letter case ("/SYS") and handles Windows paths with backslashes.
    for (const char* excluded : {"/proc", "/SYS", "c:\\Recycler", "C:\\WINDOWS\\Temporary Internet Files"}) {
        EXPECT_TRUE(IsExcludedDirectory(excluded)) << excluded;
    }
    // Only the folders themselves are excluded: a subfolder of /proc, Recycler on another drive
    // and a "recycler" folder in a home are all walked.
    for (const char* walked : {"/proc/self", "D:\\recycler", "/home/user/recycler"}) {
        EXPECT_FALSE(IsExcludedDirectory(walked)) << walked;
    }
}

// nullopt means nothing in common but the root; "/abc" against "/abd" shows that names are
// compared as whole path parts, not characters.
TEST(LibraryScan, CommonParents) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<std::string> parent;
    };
    const Case cases[] = {
        {"/home/u/Music/A", "/home/u/Music/B", "/home/u/Music"},
        {"/home/u/Music", "/home/u/Music/B", "/home/u/Music"},
        {"/home/u/Music/B/C", "/home/u/Music", "/home/u/Music"},
        {"/a/x", "/b/y", std::nullopt},  // only the root in common
        {"/abc/x", "/abd/y", std::nullopt},
        {"/home/u/A", "/media/B", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CommonParentFolder(c.a, c.b), c.parent) << c.a << " " << c.b;
}

TEST(LibraryScan, CollapseMergesIntoParentsWhereMostSubfoldersHoldFiles) {
    {
        Tree t;
        t.File("Music/A/x.mp3");
        t.File("Music/B/y.mp3");
        // Only the path is set; collapsing looks at where the files lie, not at their sizes.
        std::vector<PendingFile> pending{{t.At("Music/A/x.mp3")}, {t.At("Music/B/y.mp3")}};
        // Both subfolders of Music hold candidates, so they merge into Music.
        EXPECT_EQ(CollapseScanFolders(pending), std::vector<std::string>{t.At("Music")});
    }
    {
        Tree t;
        t.File("Music/A/x.mp3");
        t.File("Music/B/y.mp3");
        t.Folder("Music/C");
        t.Folder("Music/D");
        t.Folder("Music/E");  // more subfolders without candidates than with: no merge (a tie merges)
        std::vector<PendingFile> pending{{t.At("Music/A/x.mp3")}, {t.At("Music/B/y.mp3")}};
        EXPECT_EQ(CollapseScanFolders(pending), (std::vector<std::string>{t.At("Music/A"), t.At("Music/B")}));
    }
}

// Two disks under t.root; ScanDrives walks each, proposes collapsed folders, and is run once
// normally and once cancelled.
TEST(LibraryScan, ScanDrivesProposesFoldersAndHonoursCancel) {
    Tree t;
    t.File("disk1/Music/A/x.mp3");
    t.File("disk1/Music/B/y.mp3");
    t.File("disk2/Other/z.wma");
    // Three empty folders beside disk1 and disk2 outnumber them, so the two disks are not merged
    // into t.root.
    for (const char* empty : {"e1", "e2", "e3"}) t.Folder(empty);  // the two disks' common parent is mostly empty
    std::string mounts =
        "/dev/sda1 " + t.At("disk1") + " ext4 rw 0 0\n" + "proc /proc proc rw 0 0\n" + "/dev/sdb1 " + t.At("disk2") + " ext4 rw 0 0\n";
    // Without a removable predicate both ext4 disks are kept and proc is dropped, in mount-table
    // order.
    EXPECT_EQ(DiskRoots(mounts), (std::vector<std::string>{t.At("disk1"), t.At("disk2")}));
    const ScanPlaces places{t.root, {}};
    for (bool cancelled : {false, true}) {
        test::TestProfile profile;
        test::ScriptedUi ui;
        Client client(ui, test::LoopbackOptions(profile.path()));
        ui.Watch(client);
        client.library.fileTypes = Types();
        ConfigKey key = client.store.CreateKey(kFileTypesKey);
        client.store.SetValue(key, "FilesToScan", "MP3;WMA");
        profile.Write("shared.dat", "old list\n");
        AddSharedFolder(client.state, t.At("disk2/Other"));
        int asked = 0;
        // The cancel check returns false on its first call and, in the cancelled run, true from
        // the second on.
        auto proposals = ScanDrives(client.library, places, mounts, [&] { return ++asked > 1 && cancelled; });
        // The old shared.dat is gone after the scan, cancelled or not.
        EXPECT_FALSE(fs::exists(profile.path() / "shared.dat"));
        std::vector<std::pair<std::string, int>> found;
        for (const FolderProposal& p : proposals) found.emplace_back(p.folder, p.fileCount);
        if (cancelled) {
            EXPECT_TRUE(found.empty());  // the first disk was walked, the second not, nothing proposed
        } else {
            // A folder shared already is not proposed again.
            EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{t.At("disk1/Music"), 2}}));
        }
        // Proposals are only returned; the shared folder list still holds just the folder shared
        // beforehand.
        EXPECT_EQ(SharedFolderList(client.state), std::vector<std::string>{t.At("disk2/Other")});  // the scan shares nothing itself
        EXPECT_EQ(ui.Texts("dialog"), std::vector<std::string>{"Searching for files..."});
        auto lines = ui.Texts("dialog2");
        ASSERT_FALSE(lines.empty());
        // The first progress line names the first disk root.
        EXPECT_EQ(lines.front(), "Scanning drive " + t.At("disk1") + "...");
    }
}

// Home, any disk mounted under home and the user's own media folders are scanned; "/" and /srv are
// not.
TEST(LibraryScan, TheScanWalksOnlyTheUsersHomeAndMedia) {
    const std::string mounts =
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/sdb1 /home/ann/data xfs rw 0 0\n"
        "/dev/sdc1 /srv ext4 rw 0 0\n"
        "server:/x /home/ann/net nfs rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sdd1 /media/ann/STICK vfat rw 0 0\n"
        "/dev/sde1 /media/bob/STICK vfat rw 0 0\n"
        "/dev/sdf1 /run/media/ann/MY\\040CARD exfat rw 0 0\n"
        "/dev/sdg1 /run/media/annie/CARD exfat rw 0 0\n";
    auto notRemovable = [](const std::string&) { return false; };
    // The NFS mount under home is left out; /media/bob is another user's folder, and
    // /run/media/annie is kept out because "annie" is not the folder "ann".
    EXPECT_EQ(ScanRoots(mounts, {"/home/ann", {"/media/ann", "/run/media/ann"}}, notRemovable),
              (std::vector<std::string>{"/home/ann", "/home/ann/data", "/media/ann/STICK", "/run/media/ann/MY CARD"}));
    // A home that is a disk of its own; a trailing '/' changes nothing.
    EXPECT_EQ(ScanRoots("/dev/sda1 / ext4 rw 0 0\n/dev/sda3 /home/ann ext4 rw 0 0\n", {"/home/ann/", {}}, notRemovable),
              std::vector<std::string>{"/home/ann"});
    // No home known: only the media.
    EXPECT_EQ(ScanRoots(mounts, {"", {"/media/ann"}}, notRemovable), std::vector<std::string>{"/media/ann/STICK"});
}

// A first run on a machine with other users, system test data and scratch folders: only the
// user's own folders are proposed, each with the number of files found in it; files already shared
// are neither counted nor proposed.
TEST(LibraryScan, OnlyTheUsersOwnFoldersAreProposedWithTheirFileCounts) {
    // A whole machine's tree under t.root, with mount lines for the root disk and three removable
    // media.
    Tree t;
    t.File("home/ann/Music/A/x.mp3");
    t.File("home/ann/Music/B/y.mp3");
    t.File("home/ann/Music/B/z.wma");
    t.File("home/ann/Podcasts/p.mp3");
    t.File("home/ann/Old/shared1.mp3");
    t.File("home/ann/Podcasts/shared2.mp3");
    for (const char* empty : {"home/ann/Desktop", "home/ann/Documents", "home/ann/Downloads"}) t.Folder(empty);
    t.File("home/bob/Music/b.mp3");
    t.File("usr/share/sounds/test.mp3");
    t.File("tmp/scratch/s.mp3");
    t.File("media/ann/STICK/Songs/a.mp3");
    t.File("media/bob/DISK/c.mp3");
    t.File("run/media/ann/CARD/d.mp3");
    const std::string mounts = "/dev/sda1 " + t.root + " ext4 rw 0 0\n/dev/sdb1 " + t.At("media/ann/STICK") + " vfat rw 0 0\n" +
                               "/dev/sdc1 " + t.At("media/bob/DISK") + " vfat rw 0 0\n/dev/sdd1 " + t.At("run/media/ann/CARD") +
                               " exfat rw 0 0\n";

    test::TestProfile profile;
    test::ScriptedUi ui;
    Client client(ui, ClientOptions{profile.path()});
    client.library.fileTypes = Types();
    client.store.SetValue(client.store.CreateKey(kFileTypesKey), "FilesToScan", "MP3;WMA");
    // Records in the shared list take these two files out of the counts.
    for (const char* shared : {"home/ann/Old/shared1.mp3", "home/ann/Podcasts/shared2.mp3"})
        client.library.sharedList.Append(SharedFileRecord{"hash", t.At(shared), 10});
    // With scanPlaces and scanMounts set on the library, the ScanDrives overload that takes only a
    // cancel check reads them instead of the machine's own.
    client.library.scanPlaces = ScanPlaces{t.At("home/ann"), {t.At("media/ann"), t.At("run/media/ann")}};
    client.library.scanMounts = mounts;
    std::vector<std::pair<std::string, int>> found;
    for (const FolderProposal& p : ScanDrives(client.library, [] { return false; })) found.emplace_back(p.folder, p.fileCount);
    // Music counts 3 after merging A and B; home/ann is not merged, as only Music and Podcasts of
    // its six subfolders hold unshared files; Old holds only a shared file and is not proposed.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>{{t.At("home/ann/Podcasts"), 1},
                                                               {t.At("home/ann/Music"), 3},
                                                               {t.At("media/ann/STICK/Songs"), 1},
                                                               {t.At("run/media/ann/CARD"), 1}}));
}
