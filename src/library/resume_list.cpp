#include "library/resume_list.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "base/text.h"
#include "library/shared_list.h"
#include "platform/atomic_file.h"

namespace tandril::library {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLineLimit = 1023;  // longer lines are read in pieces: none of them is an entry
// Names tried for a partial file that finds its name taken ("name (2).mp3" and on).
constexpr int kMaxOtherNames = 1000;

// The lines of resume.dat cut at their line end; none when it cannot be read.
std::optional<std::vector<std::string>> Lines(const fs::path& file) {
    auto text = platform::ReadWholeFile(file);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find_first_of("\r\n"));
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string Join(const std::vector<IncompleteEntry>& entries) {
    std::string text;
    for (const auto& e : entries) text += IncompleteLine(e);
    return text;
}

bool Readable(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Anything at all under that name, a dangling link or one we may not look at included.
bool Taken(const fs::path& path) {
    std::error_code ec;
    const fs::file_status s = fs::symlink_status(path, ec);
    return s.type() != fs::file_type::not_found;
}

std::uintmax_t Length(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

}  // namespace

std::optional<IncompleteEntry> ParseIncompleteLine(std::string_view line) {
    if (line.size() > kLineLimit) return std::nullopt;
    std::vector<std::string> fields = SharedDatTokens(line);
    if (fields.size() < 3 || fields[0].empty() || fields[2].empty()) return std::nullopt;
    const long long size = DecimalValue(fields[1]);
    if (size < 0 || size > 0xFFFFFFFFll) return std::nullopt;
    return IncompleteEntry{CutText(fields[0], 349), static_cast<std::uint32_t>(size), CutText(fields[2], 49)};
}

std::string IncompleteLine(const IncompleteEntry& entry) {
    return "\"" + entry.path + "\" " + std::to_string(entry.size) + " " + entry.checksum + "\n";
}

bool MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return false;
    fs::remove(from, ec);
    return true;
}

std::vector<IncompleteEntry> IncompleteFiles::EntriesLocked() const {
    std::vector<IncompleteEntry> entries;
    for (const std::string& line : Lines(profile_ / "resume.dat").value_or(std::vector<std::string>{})) {
        if (auto e = ParseIncompleteLine(line)) entries.push_back(std::move(*e));
    }
    return entries;
}

std::vector<IncompleteEntry> IncompleteFiles::Entries() {
    std::scoped_lock lock(lock_);
    return EntriesLocked();
}

void IncompleteFiles::AddLocked(const IncompleteEntry& entry) {
    std::string kept;
    for (const std::string& line : Lines(profile_ / "resume.dat").value_or(std::vector<std::string>{})) {
        auto e = ParseIncompleteLine(line);
        if (e && e->path == entry.path) continue;
        if (!line.empty()) kept += line + "\n";
    }
    kept += IncompleteLine(entry);
    platform::WriteFileAtomically(profile_ / "resume.dat", kept, profile_ / "restmp.dat");
}

void IncompleteFiles::Add(const IncompleteEntry& entry) {
    std::scoped_lock lock(lock_);
    AddLocked(entry);
}

std::string IncompleteFiles::Keep(const std::string& partialFile, const std::string& baseName, std::uint32_t size,
                                  const std::string& checksum) {
    // The name is chosen and taken under the lock: two downloads of one name that end at once
    // cannot both take it.
    std::scoped_lock lock(lock_);
    const fs::path folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path target = folder / baseName;
    if (Taken(target) && target != fs::path(partialFile)) {
        const std::vector<IncompleteEntry> listed = EntriesLocked();
        auto entryOf = [&](const fs::path& p) {
            return std::find_if(listed.begin(), listed.end(), [&](const IncompleteEntry& e) { return e.path == p.string(); });
        };
        const auto there = entryOf(target);
        if (there != listed.end() && there->size == size && there->checksum == checksum) {
            // Two pieces of one file: the longer one goes on.
            if (Length(partialFile) > Length(target)) {
                MoveFile(partialFile, target);
            } else {
                fs::remove(partialFile, ec);
            }
            AddLocked({target.string(), size, checksum});
            return target.string();
        }
        const fs::path name(baseName);
        const std::string stem = name.stem().string(), extension = name.extension().string();
        for (int n = 2; n <= kMaxOtherNames && (Taken(target) || entryOf(target) != listed.end()); ++n) {
            target = folder / (stem + " (" + std::to_string(n) + ")" + extension);
        }
    }
    MoveFile(partialFile, target);  // a file that cannot be moved still gets its entry
    AddLocked({target.string(), size, checksum});
    return target.string();
}

void IncompleteFiles::Forget(const std::string& path) {
    std::scoped_lock lock(lock_);
    // A list that cannot be read (missing, or a path we may not look at) has nothing to forget.
    const auto lines = Lines(profile_ / "resume.dat");
    if (!lines) return;
    std::string kept;
    for (const std::string& line : *lines) {
        std::vector<std::string> fields = SharedDatTokens(line);
        if (!fields.empty() && !fields[0].empty() && fields[0] != path) kept += line + "\n";
    }
    platform::WriteFileAtomically(profile_ / "resume.dat", kept, profile_ / "restmp.dat");
}

std::vector<IncompleteEntry> IncompleteFiles::CleanIncompleteList() {
    std::scoped_lock lock(lock_);
    std::vector<IncompleteEntry> kept;
    const auto lines = Lines(profile_ / "resume.dat");
    if (!lines) return kept;
    for (const std::string& line : *lines) {
        auto e = ParseIncompleteLine(line);
        if (e && Readable(e->path)) kept.push_back(std::move(*e));
    }
    platform::WriteFileAtomically(profile_ / "resume.dat", Join(kept), profile_ / "restmp.dat");
    return kept;
}

}  // namespace tandril::library
