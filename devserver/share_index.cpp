/*
 * Keeps each user's shared files as learned from share payloads, and answers searches and lookups
 * over them. ShareBatch and ShareOne parse file entries with FileAt and store them through Add.
 * Add keeps each user's list in share order, plus a lower-cased name map pointing into that list.
 * Unshare, Find and Search use both structures, and KeepOnly drops whole users.
 */
#include "devserver/share_index.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/text.h"
#include "base/wire_text.h"

namespace tandril::devserver {
namespace {

template <typename T>
std::optional<T> NumberField(const std::string& payload, int n) {
    // The whole field must be the number. An absent or empty field, a parse error, trailing
    // characters or a value outside T's range all give nullopt, so "128k" fails.
    auto text = GetField(payload, n, 32);
    T value{};
    if (!text || text->empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// The five values that follow a name at field `n`.
std::optional<SharedFile> FileAt(const std::string& payload, const std::string& name, int n) {
    auto hash = GetField(payload, n, 64);
    auto size = NumberField<std::uint32_t>(payload, n + 1);
    auto bitrate = NumberField<int>(payload, n + 2), frequency = NumberField<int>(payload, n + 3),
         length = NumberField<int>(payload, n + 4);
    // Fields n to n+4 are hash, size, bitrate, frequency and length. Any missing or malformed one,
    // or an empty hash, rejects the whole entry.
    if (!hash || hash->empty() || !size || !bitrate || !frequency || !length) return std::nullopt;
    // The name goes through FromWireText, while the hash is kept as sent.
    return SharedFile{FromWireText(name), *hash, *size, *bitrate, *frequency, *length};
}

}  // namespace

namespace {

std::string NameKey(std::string_view name) {
    std::string key(name);
    // Folds byte by byte with std::tolower, so in the default C locale only ASCII letters fold,
    // and UTF-8 bytes above 0x7F stay as they are.
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

}  // namespace

void ShareIndex::Add(const std::string& user, SharedFile file) {
    // operator[] creates the user's entry on that user's first file.
    UserFiles& u = files_[user];
    std::string key = NameKey(file.virtualName);
    // Shared again: it moves to the end.
    if (auto old = u.byName.find(key); old != u.byName.end()) u.files.erase(old->second);
    u.files.push_back(std::move(file));
    // Overwrites any earlier entry for the key, which pointed at the node just erased, with the
    // new last node.
    u.byName[std::move(key)] = std::prev(u.files.end());
}

void ShareIndex::ShareBatch(const std::string& user, const std::string& payload) {
    // Field 1 is the folder prefix, prepended to every name. Entries start at field 2 and take six
    // fields each, so the second entry's name is at field 8 and its values at fields 9 to 13.
    auto prefix = GetField(payload, 1, 2048);
    if (!prefix || prefix->empty()) return;
    for (int n = 2;; n += 6) {
        auto name = GetField(payload, n, 2048);
        // An absent or empty name ends the batch normally. A malformed entry below also ends it,
        // keeping the entries already added.
        if (!name || name->empty()) return;
        auto file = FileAt(payload, *prefix + *name, n + 1);
        if (!file) return;
        Add(user, std::move(*file));
    }
}

void ShareIndex::ShareOne(const std::string& user, const std::string& payload) {
    auto name = GetField(payload, 1, 2048);
    if (!name || name->empty()) return;
    // Field 1 is the name and fields 2 to 6 its values; a malformed entry is dropped without
    // notice.
    if (auto file = FileAt(payload, *name, 2)) Add(user, std::move(*file));
}

bool ShareIndex::Unshare(const std::string& user, const std::string& payload) {
    auto it = files_.find(user);
    if (it == files_.end()) return false;
    // The whole payload is the name. The user's entry stays in files_ even after its last file is
    // withdrawn.
    auto file = it->second.byName.find(NameKey(FromWireText(payload)));
    if (file == it->second.byName.end()) return false;
    it->second.files.erase(file->second);
    it->second.byName.erase(file);
    return true;
}

void ShareIndex::KeepOnly(const std::set<std::string>& onlineUsers) {
    // Users missing from the set lose their list and name map together.
    std::erase_if(files_, [&](const auto& entry) { return !onlineUsers.count(entry.first); });
}

namespace {

bool Holds(const std::optional<protocol::Comparison>& comparison, int value, int limit) {
    // An absent comparison accepts any value, and any comparison other than AtBest or AtLeast
    // counts as equality.
    if (!comparison) return true;
    if (*comparison == protocol::Comparison::AtBest) return value <= limit;
    if (*comparison == protocol::Comparison::AtLeast) return value >= limit;
    return value == limit;
}

}  // namespace

std::vector<std::string> ShareIndex::Search(const protocol::SearchRequest& query, const std::map<std::string, UserLine>& users,
                                            const std::string& asker, bool showHashes) const {
    const auto askerLine = users.find(asker);
    // An asker missing from `users` counts as not firewalled. An unknown sharer, however, gets a
    // default UserLine with dataPort 0, so it counts as firewalled below.
    const bool askerFirewalled = askerLine != users.end() && askerLine->second.dataPort == 0;
    std::vector<std::string> words;
    // Empty artist and title add no word, so a query with neither matches every name.
    for (const std::string* word : {&query.artist, &query.title}) {
        if (!word->empty()) words.push_back(*word);
    }
    const int bitrate = static_cast<int>(DecimalValue(query.bitrate));
    std::vector<std::string> results;
    for (const auto& [user, shared] : files_) {
        const auto& files = shared.files;
        auto line = users.find(user);
        UserLine who = line == users.end() ? UserLine{} : line->second;
        // The line-speed test skips all of one user's files at once.
        if (!Holds(query.lineSpeedComparison, who.lineSpeed, query.lineSpeed)) continue;
        if (askerFirewalled && who.dataPort == 0) continue;
        for (const SharedFile& f : files) {
            // Checked before each file, so the search stops as soon as maxResults results are in.
            // A maxResults of 0 or less returns empty at the first file.
            if (static_cast<int>(results.size()) >= query.maxResults) return results;
            // Every word must occur in the name, case ignored.
            bool named = std::all_of(words.begin(), words.end(), [&](const std::string& w) { return ContainsNoCase(f.virtualName, w); });
            if (!named || !Holds(query.bitrateComparison, f.bitrate, bitrate)) continue;
            // Without showHashes the hash is 32 '0' characters, and the last field is always 0.
            protocol::SearchResult result{f.virtualName, showHashes ? f.hash : std::string(32, '0'),
                                          f.size,        f.bitrate,
                                          f.frequency,   f.length,
                                          user,          who.address,
                                          who.lineSpeed, 0};
            results.push_back(ToWireText(result.Encode()));
        }
    }
    return results;
}

std::vector<SharedFile> ShareIndex::FilesOf(const std::string& user) const {
    auto it = files_.find(user);
    if (it == files_.end()) return {};
    return {it->second.files.begin(), it->second.files.end()};
}

std::pair<std::uint64_t, std::uint64_t> ShareIndex::Totals() const {
    std::uint64_t count = 0, bytes = 0;
    for (const auto& [user, shared] : files_) {
        count += shared.files.size();
        // The sum is kept in 64 bits, so many 32-bit sizes do not wrap the total.
        for (const SharedFile& f : shared.files) bytes += f.size;
    }
    return {count, bytes};
}

const SharedFile* ShareIndex::Find(const std::string& user, const std::string& virtualName) const {
    auto files = files_.find(user);
    if (files == files_.end()) return nullptr;
    auto file = files->second.byName.find(NameKey(virtualName));
    // The pointer aims into the user's list. It is good only until that file is withdrawn or
    // shared again, or the user is dropped by KeepOnly.
    return file == files->second.byName.end() ? nullptr : &*file->second;
}

}  // namespace tandril::devserver
