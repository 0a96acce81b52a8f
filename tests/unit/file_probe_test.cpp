/*
 * Tests for FileProbe::ReadableFileSize, which gives a size for readable regular files, links to
 * them included, and nothing for folders, dangling links or missing paths. One probe is reused
 * across folders, repeated paths and a folder changed between calls. Readability goes by owner
 * bits for the user's own files and by the kernel for others'; run as superuser, the check runs in
 * a forked child that has become nobody.
 */
#include "platform/file_probe.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/test_profile.h"

namespace fs = std::filesystem;
using tandril::platform::FileProbe;

namespace {

// Creates or truncates the file to exactly count bytes of 'x'.
void WriteBytes(const fs::path& path, std::size_t count) {
    std::ofstream(path, std::ios::binary) << std::string(count, 'x');
}

}  // namespace

// One probe walks files of several folders in turn, coming back to a folder it left, as the
// lines of a library list do.
TEST(FileProbe, GivesTheSizeOfReadableRegularFilesOnly) {
    tandril::test::TestProfile dir;
    const fs::path a = dir.path() / "a", b = dir.path() / "b";
    fs::create_directories(a / "sub");
    fs::create_directories(b);
    WriteBytes(a / "one.mp3", 10);
    WriteBytes(a / "empty.mp3", 0);
    WriteBytes(b / "two.mp3", 20);
    // The link is judged by its target: a regular file of 20 bytes.
    fs::create_symlink(b / "two.mp3", a / "link.mp3");
    fs::create_symlink(b / "missing.mp3", a / "dangling.mp3");
    struct Case {
        fs::path path;
        std::optional<std::uint64_t> size;
    } cases[] = {
        {a / "one.mp3", 10},      {a / "empty.mp3", 0},
        {b / "two.mp3", 20},      {a / "link.mp3", 20},
        {a / "dangling.mp3", {}}, {a / "sub", {}},
        {a / "gone.mp3", {}},     {dir.path() / "nowhere" / "x.mp3", {}},
        {a / "one.mp3", 10},      {a / "sub" / ".." / "one.mp3", 10},
    };
    // One probe serves every case in order, going from a to b and back to a, and asking for
    // one.mp3 twice, the second time through "sub/..".
    FileProbe probe;
    for (const Case& c : cases) EXPECT_EQ(probe.ReadableFileSize(c.path.string()), c.size) << c.path;
}

TEST(FileProbe, SeesAFolderThatChangedSinceItLastLooked) {
    tandril::test::TestProfile dir;
    WriteBytes(dir.path() / "x.mp3", 5);
    FileProbe probe;
    EXPECT_EQ(probe.ReadableFileSize((dir.path() / "x.mp3").string()), 5u);
    fs::remove(dir.path() / "x.mp3");
    WriteBytes(dir.path() / "y.mp3", 7);
    // The same probe looks at the same folder again after it changed, so x must be gone and y
    // found rather than answered from the first look.
    EXPECT_EQ(probe.ReadableFileSize((dir.path() / "x.mp3").string()), std::nullopt);
    EXPECT_EQ(probe.ReadableFileSize((dir.path() / "y.mp3").string()), 7u);
}

// The user's own files are judged by their owner bits, anyone else's by the kernel. Run as the
// superuser (who may read everything), the files are handed to "nobody" and looked at as it.
TEST(FileProbe, GivesOnlyFilesTheUserMayRead) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    tandril::test::TestProfile dir;
    // Mode 0711: other users may pass through the folder by name but not list it.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    using P = fs::perms;
    // mine-write-only is refused despite others_read because, for its owner, only the owner bits
    // count and they lack read.
    const struct Case {
        const char* name;
        bool ours;
        P perms;
        bool readable;
    } cases[] = {
        {"mine.mp3", true, P::owner_read, true},
        {"mine-write-only.mp3", true, P::owner_write | P::others_read, false},
        {"mine-none.mp3", true, P::none, false},
        {"theirs-for-all.mp3", false, P::owner_read | P::others_read, true},
        {"theirs-private.mp3", false, P::owner_read | P::owner_write, false},
    };
    for (const Case& c : cases) {
        const fs::path file = dir.path() / c.name;
        WriteBytes(file, 3);
        // As superuser, "our" files are given to nobody so that the child, once it is nobody, owns
        // them; "their" files stay with root.
        if (root && c.ours) {
            ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        }
        fs::permissions(file, c.perms);
    }
    // Returns a mask with bit i set for each case i judged wrongly; cases 1 and 4 wrong give 2 +
    // 16 = 18. Five cases keep the mask at most 31, below 100, so it fits an exit status.
    auto mismatches = [&] {
        int mask = 0;
        FileProbe probe;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // Without superuser rights no file can be owned by another user, so those cases are
            // skipped.
            if (!root && !cases[i].ours) continue;  // only the superuser can give a file away
            const bool readable = probe.ReadableFileSize((dir.path() / cases[i].name).string()).has_value();
            if (readable != cases[i].readable) mask |= 1 << i;
        }
        return mask;
    };
    if (!root) {
        EXPECT_EQ(mismatches(), 0);
        return;
    }
    // The identity change is made in a child process, so the test process keeps its rights.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Supplementary groups and the group go first, while still root; after setuid neither
        // could be changed. 100 marks a failed switch.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
        ::_exit(mismatches());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a bit for each case judged wrongly (100: could not become nobody)";
}
