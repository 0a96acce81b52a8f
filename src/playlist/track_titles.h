#pragma once
// The tags of the files the lists show and the player plays, for the GUI thread: a lookup that
// never waits for the disk, and a signal once a queued file has been read.

#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "tags/tag_cache.h"

namespace tandril {
class ThreadQueue;
}

namespace tandril::playlist {

class TrackTitles : public QObject {
    Q_OBJECT
public:
    // `gui` is the queue of the thread that reads the tags and gets the signal.
    explicit TrackTitles(ThreadQueue& gui, std::size_t capacity = tags::TagCache::kDefaultCapacity,
                         tags::TagCache::Reader reader = tags::ReadTrackTags);
    ~TrackTitles() override;

    // The tags when read already; else nullopt and the file is queued (tagsRead follows).
    std::optional<tags::TrackTags> Find(const std::string& path) { return cache_.Find(path); }
    void Forget(const std::string& path) { cache_.Forget(path); }
    // How a list names a file: "Artist - Title", the title alone, or (no title in the tags, or
    // not read yet) the file's name.
    std::string ShownTitle(const std::string& path);
    std::size_t CachedCount() const { return cache_.CachedCount(); }

Q_SIGNALS:
    // A queued file's tags were read (on this object's thread).
    void tagsRead(const QString& path);

private:
    // Lets a hand-over that outlives this object find that out.
    std::shared_ptr<TrackTitles*> self_;
    tags::TagCache cache_;
};

// The file name of `path` (after its last '/').
std::string FileNameOf(const std::string& path);

}  // namespace tandril::playlist
