#pragma once
// A file's title, artist and album from its tags (ID3v1 and v2 in MP3, the content description
// in WMA, and whatever else the tag library knows).

#include <string>

namespace tandril::tags {

struct TrackTags {
    std::string title, artist, album;  // UTF-8; empty when the tag has none
    bool Empty() const { return title.empty() && artist.empty() && album.empty(); }
    friend bool operator==(const TrackTags&, const TrackTags&) = default;
};

// Reads the tags only (not the audio). A missing, unreadable, damaged or unknown file gives
// empty tags; nothing in a file can make it throw.
TrackTags ReadTrackTags(const std::string& path);

}  // namespace tandril::tags
