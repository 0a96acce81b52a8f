#include "tags/tag_reader.h"

#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tstring.h>

namespace tandril::tags {

namespace {

// Tags may hold anything; a name is one line, and a tag of a thousand characters is not one.
constexpr std::size_t kMaxField = 255;

std::string Field(const TagLib::String& value) {
    std::string text = value.stripWhiteSpace().to8Bit(true);
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == '\0') c = ' ';
    }
    if (text.size() > kMaxField) {
        text.resize(kMaxField);
        // Never half a UTF-8 character at the cut.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) text.pop_back();
    }
    return text;
}

}  // namespace

TrackTags ReadTrackTags(const std::string& path) {
    TrackTags tags;
    if (path.empty()) return tags;
    try {
        // Tags alone: the audio properties would walk the frames, which is the slow part.
        TagLib::FileRef file(path.c_str(), false);
        if (file.isNull() || !file.tag()) return tags;
        const TagLib::Tag* tag = file.tag();
        tags.title = Field(tag->title());
        tags.artist = Field(tag->artist());
        tags.album = Field(tag->album());
    } catch (...) {
        // A damaged file may make the library run out of memory on a bogus size: no tags then.
        return {};
    }
    return tags;
}

}  // namespace tandril::tags
