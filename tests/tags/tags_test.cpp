// Tags from real files made by the encoders, damaged files, and the cache that reads them on its
// worker.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "platform/atomic_file.h"
#include "support/media_fixtures.h"
#include "support/test_profile.h"
#include "tags/tag_cache.h"
#include "tags/tag_reader.h"

namespace tandril::test {
namespace {

using namespace std::chrono_literals;
using tags::TrackTags;

// A tagged file of each kind, as an encoder writes it (ID3v2 in MP3, the content description and
// extended attributes in WMA).
std::filesystem::path Tagged(const TestProfile& dir, const std::string& name, const std::string& codec) {
    const auto wav = WriteToneWav(dir, name + ".wav", 0.5, 44100, 2);
    return MakeWithFfmpeg(dir, name,
                          "-i '" + wav.string() + "' -c:a " + codec +
                              " -metadata title='Été indien' -metadata artist='Les Ondes' -metadata album='Première Face'");
}

TEST(TagReader, ReadsTitleArtistAndAlbumOfMp3AndWma) {
    if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg makes the test files (scripts/setup.sh)";
    TestProfile dir;
    const TrackTags expected{"Été indien", "Les Ondes", "Première Face"};
    EXPECT_EQ(tags::ReadTrackTags(Tagged(dir, "t.mp3", "libmp3lame").string()), expected);
    EXPECT_EQ(tags::ReadTrackTags(Tagged(dir, "t.wma", "wmav2").string()), expected);
    // A file without tags gives none.
    const auto plain = MakeWithFfmpeg(dir, "plain.mp3", "-i '" + WriteToneWav(dir, "p.wav", 0.5, 44100, 2).string() + "' -c:a libmp3lame");
    EXPECT_TRUE(tags::ReadTrackTags(plain.string()).Empty());
}

TEST(TagReader, DamagedOrForeignFilesGiveNoTagsAndNeverCrash) {
    if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg makes the test files (scripts/setup.sh)";
    TestProfile dir;
    const std::string good = platform::ReadWholeFile(Tagged(dir, "good.mp3", "libmp3lame")).value_or("");
    const std::string wma = platform::ReadWholeFile(Tagged(dir, "good.wma", "wmav2")).value_or("");
    // An ID3v2 header that claims 256 MiB of tag, followed by nothing.
    const std::string hugeTag = std::string("ID3\x04\x00\x00\x7f\x7f\x7f\x7f", 10) + "TIT2";
    std::string garbage(4096, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 251);
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c :
         {Case{"empty.mp3", ""}, Case{"header-only.mp3", good.substr(0, 10)}, Case{"half-tag.mp3", good.substr(0, 40)},
          Case{"huge-tag.mp3", hugeTag}, Case{"garbage.mp3", garbage}, Case{"garbage.wma", garbage}, Case{"cut.wma", wma.substr(0, 100)},
          Case{"header-only.wma", wma.substr(0, 30)}, Case{"asf-in-mp3.mp3", wma}, Case{"text.mp3", "just some words\n"}}) {
        SCOPED_TRACE(c.name);
        dir.Write(c.name, c.bytes);
        const TrackTags read = tags::ReadTrackTags((dir.path() / c.name).string());
        // Whatever a damaged file holds, it is no more than a short line of text per field.
        EXPECT_LE(read.title.size(), 255u);
        EXPECT_EQ(read.title.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(tags::ReadTrackTags((dir.path() / "missing.mp3").string()).Empty());
    EXPECT_TRUE(tags::ReadTrackTags(dir.path().string()).Empty());  // a folder
    EXPECT_TRUE(tags::ReadTrackTags("").Empty());
}

// A reader the test holds back, counting the files it was asked for and on which thread.
struct HeldReader {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::vector<std::string> asked;
    std::set<std::thread::id> threads;
    TrackTags Read(const std::string& path) {
        std::unique_lock lock(mutex);
        asked.push_back(path);
        threads.insert(std::this_thread::get_id());
        changed.notify_all();
        changed.wait_for(lock, 20s, [&] { return open; });
        return {"title of " + path, "", ""};
    }
    void Open() {
        std::scoped_lock lock(mutex);
        open = true;
        changed.notify_all();
    }
    template <class Done>
    bool WaitFor(Done done) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 20s, done);
    }
};

TEST(TagCache, AFindNeverWaitsForTheDiskAndEachFileIsReadOnceOnTheWorker) {
    auto reader = std::make_shared<HeldReader>();
    std::mutex readMutex;
    std::condition_variable readChanged;
    std::vector<std::string> told;
    tags::TagCache cache(8, [reader](const std::string& p) { return reader->Read(p); });
    cache.SetReadHandler([&](const std::string& path) {
        std::scoped_lock lock(readMutex);
        told.push_back(path);
        readChanged.notify_all();
    });
    // The reader is stuck on "a": Find still answers at once, and asks only once per file.
    EXPECT_FALSE(cache.Find("a"));
    ASSERT_TRUE(reader->WaitFor([&] { return reader->asked.size() == 1; }));
    EXPECT_FALSE(cache.Find("a"));
    EXPECT_FALSE(cache.Find("b"));
    EXPECT_FALSE(cache.Find("b"));
    reader->Open();
    {
        std::unique_lock lock(readMutex);
        ASSERT_TRUE(readChanged.wait_for(lock, 20s, [&] { return told.size() == 2; }));
    }
    EXPECT_EQ(cache.Find("a")->title, "title of a");
    EXPECT_EQ(cache.Find("b")->title, "title of b");
    std::scoped_lock lock(reader->mutex);
    EXPECT_EQ(reader->asked, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(reader->threads.size(), 1u);
    EXPECT_NE(*reader->threads.begin(), std::this_thread::get_id());
}

TEST(TagCache, KeepsTheMostRecentlyUsedWithinItsBoundAndForgetsOnRequest) {
    std::mutex mutex;
    std::condition_variable changed;
    int reads = 0;
    tags::TagCache cache(3, [](const std::string& p) { return TrackTags{p, "", ""}; });
    cache.SetReadHandler([&](const std::string&) {
        std::scoped_lock lock(mutex);
        ++reads;
        changed.notify_all();
    });
    auto readAll = [&](std::initializer_list<const char*> paths) {
        int before = 0;
        {
            std::scoped_lock lock(mutex);
            before = reads;
        }
        int queued = 0;
        for (const char* p : paths) queued += cache.Find(p) ? 0 : 1;
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 20s, [&] { return reads == before + queued; });
    };
    ASSERT_TRUE(readAll({"a", "b", "c"}));
    // Whatever order the worker read them in, these uses leave "b" the least recently used.
    EXPECT_TRUE(cache.Find("c"));
    EXPECT_TRUE(cache.Find("a"));
    ASSERT_TRUE(readAll({"d"}));
    EXPECT_EQ(cache.CachedCount(), 3u);
    EXPECT_TRUE(cache.Find("a"));
    EXPECT_TRUE(cache.Find("c"));
    EXPECT_TRUE(cache.Find("d"));
    EXPECT_FALSE(cache.Find("b"));  // pushed out, asked again
    cache.Forget("d");
    EXPECT_FALSE(cache.Find("d"));
}

}  // namespace
}  // namespace tandril::test
