/*
 * A least-recently-used cache of track tags, filled by a single worker thread. Find answers hits
 * and queues misses. Run takes the newest request, reads it without the lock, and Store inserts
 * the result and trims the cache to capacity before the read handler is told. lru_ and index_
 * always hold the same paths. A path stays in queued_ from Find until Store, including while it is
 * being read.
 */
#include "tags/tag_cache.h"

#include <algorithm>

namespace tandril::tags {

TagCache::TagCache(std::size_t capacity, Reader reader)
    : capacity_(std::max<std::size_t>(capacity, 1)),
      reader_(std::move(reader)),
      worker_([this](std::stop_token stop) { Run(std::move(stop)); }) {}

TagCache::~TagCache() {
    worker_.request_stop();
    wake_.notify_all();
    // worker_ joins here, before the rest goes.
}

std::optional<TrackTags> TagCache::Find(const std::string& path) {
    {
        std::scoped_lock lock(mutex_);
        if (auto it = index_.find(path); it != index_.end()) {
            // splice moves the node to the front without invalidating the iterator that index_
            // keeps for it.
            lru_.splice(lru_.begin(), lru_, it->second);
            return it->second->second;
        }
        // A path already queued or still being read gets no second entry.
        if (!queued_.insert(path).second) return std::nullopt;
        queue_.push_front(path);
        // Requests beyond what the cache holds would push out what they are read for: the
        // oldest, long scrolled past, go.
        while (queue_.size() > capacity_) {
            // Dropped requests leave queued_ too, so a later Find queues them again; with capacity
            // 2 and queue [c, b], a Find for d leaves [d, c].
            queued_.erase(queue_.back());
            queue_.pop_back();
        }
    }
    wake_.notify_one();
    return std::nullopt;
}

void TagCache::Forget(const std::string& path) {
    std::scoped_lock lock(mutex_);
    if (auto it = index_.find(path); it != index_.end()) {
        lru_.erase(it->second);
        index_.erase(it);
    }
}

void TagCache::SetReadHandler(std::function<void(const std::string&)> handler) {
    std::scoped_lock lock(mutex_);
    handler_ = std::move(handler);
}

std::size_t TagCache::CachedCount() const {
    std::scoped_lock lock(mutex_);
    return lru_.size();
}

void TagCache::Store(const std::string& path, TrackTags tags) {
    std::scoped_lock lock(mutex_);
    queued_.erase(path);
    if (auto it = index_.find(path); it != index_.end()) {
        it->second->second = std::move(tags);
        lru_.splice(lru_.begin(), lru_, it->second);
        return;
    }
    lru_.emplace_front(path, std::move(tags));
    index_[path] = lru_.begin();
    while (lru_.size() > capacity_) {
        index_.erase(lru_.back().first);
        lru_.pop_back();
    }
}

void TagCache::Run(std::stop_token stop) {
    for (;;) {
        std::string path;
        {
            std::unique_lock lock(mutex_);
            // Returns false only when a stop is requested while the queue is empty; requests still
            // queued are read first.
            if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
            path = std::move(queue_.front());
            queue_.pop_front();
        }
        // The disk is read without the lock: Find never waits for it.
        TrackTags tags = reader_(path);
        // Stores even if Forget was called during the read.
        Store(path, std::move(tags));
        std::function<void(const std::string&)> handler;
        {
            std::scoped_lock lock(mutex_);
            // The handler is copied under the lock and called without it, so it may call Find
            // without deadlocking.
            handler = handler_;
        }
        if (handler) handler(path);
    }
}

}  // namespace tandril::tags
