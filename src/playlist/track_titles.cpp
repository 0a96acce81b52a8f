#include "playlist/track_titles.h"

#include "base/thread_queue.h"

namespace tandril::playlist {

TrackTitles::TrackTitles(ThreadQueue& gui, std::size_t capacity, tags::TagCache::Reader reader)
    : self_(std::make_shared<TrackTitles*>(this)), cache_(capacity, std::move(reader)) {
    std::weak_ptr<TrackTitles*> self = self_;
    // On the cache's worker: only the hand-over happens here.
    cache_.SetReadHandler([&gui, self](const std::string& path) {
        gui.Post([self, path] {
            if (auto titles = self.lock()) Q_EMIT(*titles)->tagsRead(QString::fromStdString(path));
        });
    });
}

TrackTitles::~TrackTitles() {
    // The worker may hand one more over while it ends: the queue outlives it, the target does not.
    self_.reset();
}

std::string TrackTitles::ShownTitle(const std::string& path) {
    const auto tags = cache_.Find(path);
    if (!tags || tags->title.empty()) return FileNameOf(path);
    if (tags->artist.empty()) return tags->title;
    return tags->artist + " - " + tags->title;
}

std::string FileNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tandril::playlist
