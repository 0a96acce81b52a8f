/*
 * Tests for FolderListing: entries are listed in byte order, hidden ones included, and each is
 * classed by what a link reaches, with dangling links and pipes as Other. FileSize answers only
 * for listed regular files, links to them included. A listing is valid only for a folder or a link
 * to one, and its device and inode are those of the folder reached.
 */
#include "platform/folder_listing.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/test_profile.h"

namespace fs = std::filesystem;
using tandril::platform::EntryKind;
using tandril::platform::FolderListing;

TEST(FolderListing, NamesEveryEntryInByteOrderWithWhatLinksPointTo) {
    tandril::test::TestProfile dir;
    const fs::path f = dir.path() / "f";
    fs::create_directories(f / "sub");
    fs::create_directories(dir.path() / "elsewhere");
    std::ofstream(f / "b.mp3") << "12345";
    std::ofstream(f / ".hidden.mp3") << "1";
    std::ofstream(f / "Z.mp3") << "";
    fs::create_symlink(f / "b.mp3", f / "to-file");
    fs::create_symlink(dir.path() / "elsewhere", f / "to-folder");
    fs::create_symlink(f / "missing", f / "dangling");
    // A FIFO is neither file nor folder, so it must come out as Other.
    ASSERT_EQ(::mkfifo((f / "pipe").c_str(), 0600), 0);

    const FolderListing listing(f.string());
    ASSERT_TRUE(listing.valid());
    struct Expected {
        std::string name;
        EntryKind kind;
    };
    // Byte order puts '.' before uppercase and uppercase before lowercase, so ".hidden.mp3" and
    // "Z.mp3" come before "b.mp3".
    const std::vector<Expected> expected = {
        {".hidden.mp3", EntryKind::File}, {"Z.mp3", EntryKind::File}, {"b.mp3", EntryKind::File},   {"dangling", EntryKind::Other},
        {"pipe", EntryKind::Other},       {"sub", EntryKind::Folder}, {"to-file", EntryKind::File}, {"to-folder", EntryKind::Folder},
    };
    const auto entries = listing.Entries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].kind, expected[i].kind) << entries[i].name;
    }

    // Folders, pipes and dangling links have no size, and neither has "gone", which is not in the
    // listing.
    const struct {
        const char* name;
        std::optional<std::uint64_t> size;
    } sizes[] = {{"b.mp3", 5}, {"Z.mp3", 0}, {"to-file", 5}, {"sub", {}}, {"pipe", {}}, {"dangling", {}}, {"gone", {}}};
    for (const auto& s : sizes) EXPECT_EQ(listing.FileSize(s.name), s.size) << s.name;
}

TEST(FolderListing, OnlyAFolderCanBeListedAndALinkIsTheFolderItReaches) {
    tandril::test::TestProfile dir;
    fs::create_directories(dir.path() / "real");
    std::ofstream(dir.path() / "file") << "x";
    fs::create_symlink(dir.path() / "real", dir.path() / "link");
    EXPECT_FALSE(FolderListing((dir.path() / "file").string()).valid());
    EXPECT_FALSE(FolderListing((dir.path() / "nowhere").string()).valid());
    // An invalid listing still answers Entries, with an empty list.
    EXPECT_TRUE(FolderListing((dir.path() / "nowhere").string()).Entries().empty());

    const FolderListing real((dir.path() / "real").string()), link((dir.path() / "link").string());
    ASSERT_TRUE(real.valid() && link.valid());
    // The listing through the link has the same device and inode as the real folder.
    EXPECT_EQ(real.device(), link.device());
    EXPECT_EQ(real.inode(), link.inode());
}
