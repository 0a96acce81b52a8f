// Seeking within a file while its engine decodes, and the length the headers tell.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "player/player.h"
#include "player/player_test_support.h"
#include "support/media_fixtures.h"

namespace tandril::test {
namespace {

using namespace std::chrono_literals;
using player::PlayerState;

struct Kind {
    const char* name;
    bool (*have)();
    std::filesystem::path (*make)(const TestProfile&, const std::string&, double);
    // How far before the asked time a seek may land: MPEG to the sample, WMA to the packet.
    std::chrono::milliseconds landing;
};

std::filesystem::path Mp3(const TestProfile& dir, const std::string& name, double seconds) {
    return EncodeWavWithLame(dir, WriteToneWav(dir, name + ".wav", seconds, 44100, 2), name + ".mp3", "-b 128 --cbr");
}

std::filesystem::path Wma(const TestProfile& dir, const std::string& name, double seconds) {
    auto wav = WriteToneWav(dir, name + ".wav", seconds, 44100, 2);
    return MakeWithFfmpeg(dir, name + ".wma", "-i '" + wav.string() + "' -c:a wmav2 -b:a 128k");
}

const Kind kKinds[] = {{"MP3", &HaveLame, &Mp3, 60ms}, {"WMA", &HaveFfmpeg, &Wma, 400ms}};

double HeardSeconds(Capture& capture) {
    const auto samples = capture.Samples();
    return capture.format.channels ? static_cast<double>(samples.size()) / capture.format.channels / capture.format.sampleRate : 0.0;
}

TEST(Seek, LandsWhereAskedAndPlaysOnlyTheRestWithTheLengthFromTheHeaders) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        if (!kind.have()) GTEST_SKIP() << "lame and ffmpeg make the test files (scripts/setup.sh)";
        TestProfile dir;
        const auto file = kind.make(dir, "six", 6.0);
        auto capture = std::make_shared<Capture>();
        capture->gateOpen = false;
        player::Player player(CaptureTo(capture));
        TrackEndWaiter ended(player);
        ASSERT_TRUE(player.Play(file).ok());
        ASSERT_TRUE(capture->WaitFor([&] { return capture->writesWaiting > 0; }));
        // Encoder padding makes the headers' length a little longer than the audio.
        EXPECT_NEAR(static_cast<double>(player.Length().count()), 6000.0, 120.0);

        ASSERT_TRUE(player.Seek(4000ms));
        // The position reads as the target at once: a bar let go there does not jump back.
        EXPECT_EQ(player.Position(), 4000ms);
        capture->Update([](Capture& c) { c.gateOpen = true; });
        ASSERT_EQ(ended.Wait(), player::TrackEnd::kFinished);
        // One piece decoded before the seek, then the last two seconds (and what the landing adds).
        const double heard = HeardSeconds(*capture);
        EXPECT_GT(heard, 2.0 - 0.15);
        EXPECT_LT(heard, 2.0 + 0.15 + kind.landing.count() / 1000.0);
        EXPECT_GE(player.Position(), 5800ms);
    }
}

TEST(Seek, APausedTrackStaysPausedAndSeeksPastTheEndFinishIt) {
    if (!HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    TestProfile dir;
    const auto file = Mp3(dir, "three", 3.0);
    auto capture = std::make_shared<Capture>();
    capture->gateOpen = false;
    player::Player player(CaptureTo(capture));
    TrackEndWaiter ended(player);
    EXPECT_FALSE(player.Seek(1s));  // nothing plays
    ASSERT_TRUE(player.Play(file).ok());
    ASSERT_TRUE(capture->WaitFor([&] { return capture->writesWaiting > 0; }));
    player.Pause();
    capture->Update([](Capture& c) { c.gateOpen = true; });
    ASSERT_TRUE(player.Seek(2s));
    EXPECT_EQ(player.State(), PlayerState::kPaused);
    EXPECT_EQ(player.Position(), 2s);
    ASSERT_TRUE(player.Seek(1h));
    player.Resume();
    ASSERT_EQ(ended.Wait(), player::TrackEnd::kFinished);
    EXPECT_LT(HeardSeconds(*capture), 1.5);
}

// Seeks from several threads while the engine decodes, pauses and resumes: the decoder is only
// ever touched by its engine thread (the thread sanitizer watches this test), and the track
// still ends normally.
TEST(Seek, SeeksFromManyThreadsWhileTheEngineDecodes) {
    if (!HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    TestProfile dir;
    const auto file = Mp3(dir, "four", 4.0);
    auto capture = std::make_shared<Capture>();
    capture->gateOpen = false;
    player::Player player(CaptureTo(capture));
    TrackEndWaiter ended(player);
    ASSERT_TRUE(player.Play(file).ok());
    ASSERT_TRUE(capture->WaitFor([&] { return capture->writesWaiting > 0; }));
    std::atomic<bool> go{true};
    std::vector<std::jthread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200 && go; ++i) {
                player.Seek(std::chrono::milliseconds((i * 37 + t * 500) % 3000));
                (void)player.Position();
                (void)player.Length();
                if (t == 0) (i % 2 ? player.Resume() : player.Pause());
            }
        });
    }
    capture->Update([](Capture& c) { c.gateOpen = true; });
    threads.clear();
    player.Resume();
    ASSERT_EQ(ended.Wait(), player::TrackEnd::kFinished);
}

}  // namespace
}  // namespace tandril::test
