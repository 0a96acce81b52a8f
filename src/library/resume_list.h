#pragma once
// The incomplete-file list resume.dat in the profile folder ("\"path\" size checksum" per line)
// and the "Incomplete" folder beside it where partial downloads wait to be resumed. The list has
// one owner: the downloads that keep or finish partial files and the library that deletes files
// both go through it, every rewrite goes through restmp.dat and a rename, and one lock keeps two
// writers from losing each other's lines.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandril::library {

struct IncompleteEntry {
    std::string path;        // the partial file, in the Incomplete folder
    std::uint32_t size = 0;  // the whole file's size
    std::string checksum;
    bool operator==(const IncompleteEntry&) const = default;
};

// One line of resume.dat without its line end; nullopt unless it has its three fields.
std::optional<IncompleteEntry> ParseIncompleteLine(std::string_view line);
std::string IncompleteLine(const IncompleteEntry& entry);

// A rename, or a copy and delete when the two folders lie on different file systems.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

class IncompleteFiles {
public:
    explicit IncompleteFiles(std::filesystem::path profileFolder) : profile_(std::move(profileFolder)) {}

    std::filesystem::path Folder() const { return profile_ / "Incomplete"; }
    // Every entry with its three fields, as listed (the files are not looked at).
    std::vector<IncompleteEntry> Entries();
    // Replaces any entry of the same path, then appends this one.
    void Add(const IncompleteEntry& entry);
    // Moves a partial file into the Incomplete folder under `baseName` and lists it; returns the
    // path it is listed under. A partial file that cannot be moved is listed all the same. When
    // another partial file has that name already: of two pieces of the same file (same size and
    // checksum) the longer is kept and listed; a piece of another file is kept beside it under a
    // name of its own, with a line of its own.
    std::string Keep(const std::string& partialFile, const std::string& baseName, std::uint32_t size, const std::string& checksum);
    // Drops every entry of `path`.
    void Forget(const std::string& path);
    // Keeps only the entries with three fields whose file can be read, in the standard form; the
    // ones kept are returned.
    std::vector<IncompleteEntry> CleanIncompleteList();

private:
    std::vector<IncompleteEntry> EntriesLocked() const;
    void AddLocked(const IncompleteEntry& entry);

    std::filesystem::path profile_;
    std::mutex lock_;
};

}  // namespace tandril::library
