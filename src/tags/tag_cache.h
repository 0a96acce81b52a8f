#pragma once
// The tags of the files the user looks at, read on a worker thread and kept for the last few
// thousand files. A list asks for the rows it shows; a file not read yet is queued and read soon,
// so a slow disk never holds the caller, and the rows ask again once told.
//
// Threading: every call is safe from any thread. The read handler runs on the worker's thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "tags/tag_reader.h"

namespace tandril::tags {

class TagCache {
public:
    using Reader = std::function<TrackTags(const std::string& path)>;
    static constexpr std::size_t kDefaultCapacity = 4096;

    explicit TagCache(std::size_t capacity = kDefaultCapacity, Reader reader = ReadTrackTags);
    // Ends the worker (a read under way finishes first) and waits for it.
    ~TagCache();
    TagCache(const TagCache&) = delete;
    TagCache& operator=(const TagCache&) = delete;

    // The tags when they were read already; else nullopt, and the file is queued (once).
    std::optional<TrackTags> Find(const std::string& path);
    // Reads again on the next Find (the file was renamed over, or rewritten).
    void Forget(const std::string& path);
    // Called after each read with the file's path, on the worker's thread: quick, and without
    // calling back into the cache under a lock of the caller's.
    void SetReadHandler(std::function<void(const std::string& path)> handler);
    std::size_t CachedCount() const;

private:
    void Run(std::stop_token stop);
    void Store(const std::string& path, TrackTags tags);

    const std::size_t capacity_;
    const Reader reader_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    // Most recently used first.
    std::list<std::pair<std::string, TrackTags>> lru_;
    std::unordered_map<std::string, std::list<std::pair<std::string, TrackTags>>::iterator> index_;
    // Newest request first: the rows on screen now before the rows scrolled past.
    std::deque<std::string> queue_;
    std::unordered_set<std::string> queued_;
    std::function<void(const std::string&)> handler_;
    std::jthread worker_;  // last: it starts once the rest is made
};

}  // namespace tandril::tags
