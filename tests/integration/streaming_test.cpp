// Streaming: a file from another user plays while it arrives, through the real download path, the
// player's feed mode and a WAV or capturing output; cancel, garbage and stalls on the way.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <filesystem>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/socket.h"
#include "player/null_sink.h"
#include "player/player.h"
#include "player/player_test_support.h"
#include "player/wav_sink.h"
#include "session/result_actions.h"
#include "support/child_process.h"
#include "support/fake_uploader.h"
#include "support/loopback_resolver.h"
#include "support/media_fixtures.h"
#include "support/network_user.h"
#include "transfer/download.h"
#include "transfer/transfers.h"

using namespace tandril;
using namespace tandril::transfer;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr double kTimeScale = 0.05;  // the peer protocol's 20-second waits last one second

// Reads under the inbound list's lock (false selects downloads). When the list does not hold
// exactly one record the answer is Queued, a state none of these tests waits for, so an empty or
// crowded list never satisfies Ends.
TransferState StateOf(Client& c) {
    auto lock = c.transfers.lists.Take(false);
    auto& list = c.transfers.lists.Of(lock, false);
    return list.size() == 1 ? list.front()->state : TransferState::Queued;
}

// Gives the status cell of the only inbound row, or an empty string otherwise; it serves both as a
// wait condition and as the failure text after an ASSERT.
std::string Status(Client& c) {
    auto rows = c.transfers.view.Rows(false);
    return rows.size() == 1 ? rows.front().cells[kStatusColumn] : "";
}

// Polls StateOf until it equals expected or the limit (20 s unless given) runs out. A true result
// only means the state was seen once, not that it stays.
bool Ends(Client& c, TransferState expected, std::chrono::milliseconds limit = 20s) {
    return test::RunUntil([&] { return StateOf(c) == expected; }, limit);
}

// The samples the player gives for the whole file, played from disk.
test::WavContents DecodeWholeFile(const test::TestProfile& dir, const fs::path& file) {
    // A separate player writes the whole file into whole.wav; its samples are the reference that
    // streamed or command-line output must match exactly.
    const fs::path out = dir.path() / "whole.wav";
    player::Player player([&] { return std::make_unique<player::WavSink>(out); });
    test::TrackEndWaiter ended(player);
    EXPECT_TRUE(player.Play(file).ok());
    EXPECT_EQ(ended.Wait(), player::TrackEnd::kFinished);
    // Stop comes before ReadWav, so the WAV is read only after the player has finished with it.
    player.Stop();
    return test::ReadWav(out);
}

fs::path Tone(const test::TestProfile& dir, double seconds) {
    // Stereo at 44100 Hz, encoded at a constant 128 kbps: these are the figures the TrackInfo
    // check expects ("MPEG 1 Layer 3, 128 kbps, 44100 Hz").
    return test::EncodeWavWithLame(dir, test::WriteToneWav(dir, "tone.wav", seconds, 44100, 2), "tone.mp3", "-b 128 --cbr");
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    // With the error_code overload a folder that was never created gives an empty list instead of
    // throwing, which is also the expected "nothing kept" result.
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    return files;
}

}  // namespace

TEST(Streaming, AnotherUsersFilePlaysWhileItArrivesAndNoFileIsKept) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    devserver::DevServer server;
    ASSERT_TRUE(server.Ok());
    test::TestProfile music;
    fs::create_directories(music.path() / "Music");
    const fs::path song = Tone(music, 4.0);
    fs::copy_file(song, music.path() / "Music/Blue Rock.mp3");
    const fs::path heard = music.path() / "heard.wav";
    test::NetworkUser ann{
        server,
        "ann",
        {.lineSpeed = 8, .folders = {(music.path() / "Music").string()}, .dataPort = test::FreePort(), .timeScale = kTimeScale}};
    test::NetworkUser bob{
        server, "bob", {.lineSpeed = 10, .timeScale = kTimeScale, .sink = [&] { return std::make_unique<player::WavSink>(heard); }}};
    ASSERT_TRUE(ann.GoOnline(server) && bob.GoOnline(server));
    ASSERT_TRUE(test::RunUntil([&] { return server.SharedFilesOf("ann").size() == 1; }));
    Client& c = *bob.client;
    // The limit is set to 1 and then the counter is set to 1 by hand, so every regular slot looks
    // taken before the stream starts.
    c.state.EditSettings()->maxDownloads = 1;
    const devserver::SharedFile shared = server.SharedFilesOf("ann").front();

    // The download limit does not hold a stream back: say another download holds the one slot.
    {
        std::scoped_lock lock(c.state.downloadsLock);
        c.state.downloads = 1;
    }
    // Playing a search result starts a stream that takes a slot past the limit: the count goes
    // from 1 to 2, as checked just below.
    session::PlayResult(c.session, {.fileName = shared.virtualName, .user = "ann", .size = shared.size});
    ASSERT_EQ(c.transfers.view.Rows(false).size(), 1u);
    EXPECT_EQ(c.state.Downloads(), 2);
    // Either condition is accepted, because a four-second file on loopback may finish before a
    // poll ever sees "Streaming...".
    ASSERT_TRUE(test::RunUntil([&] { return Status(c) == "Streaming..." || StateOf(c) == TransferState::Complete; }));
    ASSERT_TRUE(Ends(c, TransferState::Complete)) << Status(c);
    // The stream's slot goes back, from 2 to 1; the hand-set slot stays counted.
    EXPECT_TRUE(test::RunUntil([&] { return c.state.Downloads() == 1; }));  // its slot went back

    // What bob heard is the file, sample for sample, as playing it from disk gives it.
    const test::WavContents got = test::ReadWav(heard);
    const test::WavContents whole = DecodeWholeFile(music, song);
    ASSERT_TRUE(got.valid && whole.valid);
    EXPECT_EQ(got.sampleRate, 44100);
    EXPECT_EQ(got.channels, 2);
    EXPECT_EQ(got.frames(), whole.frames());
    EXPECT_TRUE(got.samples == whole.samples);
    // Four seconds at 44100 Hz is 176400 frames; the 0.03 s tolerance allows about 1323 frames
    // either way.
    EXPECT_NEAR(static_cast<double>(got.frames()) / 44100.0, 4.0, 0.03);
    // Nothing landed in bob's save folder.
    EXPECT_EQ(FilesIn(c.state.settings().savePath), std::vector<fs::path>{});
    EXPECT_TRUE(bob.ui.Texts("alert-modeless").empty());
}

namespace {

// A client that is not online: its stream gets its uploader's address by hand.
struct Listener {
    // profile and ui are declared before c, so both exist when c is built from them. save comes
    // after c but is first used in the body, where it is already set.
    explicit Listener(player::SinkFactory sink) : c(ui, Options(profile, std::move(sink))) {
        fs::create_directories(save);
        c.state.EditAccount()->userName = "bob";
        c.state.EditSettings()->savePath = save.string();
    }
    static ClientOptions Options(const test::TestProfile& profile, player::SinkFactory sink) {
        ClientOptions options = test::LoopbackOptions(profile.path());
        options.timeScale = kTimeScale;
        options.sink = std::move(sink);
        return options;
    }
    void From(const test::FakeUploader& peer, const std::string& name, std::uint32_t size) {
        // The download starts already Connecting with the flag set to true. The address line that
        // follows names the fake uploader's port and the same file name, so no server is needed.
        StartDownload(c.transfers, name, "evil", size, TransferState::Connecting, true);
        OnDownloadAddress(c.transfers, *protocol::DownloadAddress::Decode("evil 16777343 " + std::to_string(peer.Port()) + " \"" + name +
                                                                          "\" 0123456789abcdef 3"));
    }
    // The rowId of the first inbound row; each Listener test holds a single download.
    std::uint32_t Row() { return c.transfers.view.Rows(false).front().rowId; }
    test::TestProfile profile;
    test::ScriptedUi ui;
    Client c;
    const fs::path save = profile.path() / "Downloads";
};

}  // namespace

TEST(Streaming, ACancelSilencesTheStreamAtOnce) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    test::TestProfile dir;
    const std::string mp3 = *platform::ReadWholeFile(Tone(dir, 3.0));
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "cancel");
        // An output that takes nothing: the worker is held inside the sound output, as it is
        // while a real device plays what it was given.
        auto capture = std::make_shared<test::Capture>();
        // With the gate shut the capture takes nothing, so once playback begins the worker stays
        // blocked inside the output.
        capture->gateOpen = false;
        Listener bob(test::CaptureTo(capture));
        // The 10 s hold keeps the connection open for longer than any wait below, so only the
        // cancel can end the stream.
        test::FakeUploader peer({.reply = std::to_string(mp3.size()), .body = mp3, .hold = 10s});
        bob.From(peer, "song.mp3", static_cast<std::uint32_t>(mp3.size()));
        ASSERT_TRUE(Ends(bob.c, TransferState::Transferring)) << Status(bob.c);
        EXPECT_EQ(Status(bob.c), "Streaming...");
        // Cancelling only after a write is pending ensures the cancel reaches a worker blocked in
        // the output, not one still connecting.
        ASSERT_TRUE(capture->WaitFor([&] { return capture->writesWaiting > 0; }));
        (remove ? DeleteTransfers : CancelTransfers)(bob.c.transfers, false, {bob.Row()});
        // The output must be aborted within 2 s, well before the peer's 10 s hold would end the
        // stream.
        EXPECT_TRUE(capture->WaitFor([&] { return capture->aborted; }, 2s));
        if (remove) {
            EXPECT_TRUE(test::RunUntil([&] { return bob.c.transfers.lists.Size(false) == 0; }, 5s));
        } else {
            EXPECT_TRUE(Ends(bob.c, TransferState::Cancelled, 5s));
        }
        // The slot comes back in both variants, so the count returns to 0.
        EXPECT_TRUE(test::RunUntil([&] { return bob.c.state.Downloads() == 0; }, 5s));
        EXPECT_EQ(bob.c.player.State(), player::PlayerState::kIdle);
        EXPECT_EQ(FilesIn(bob.save), std::vector<fs::path>{});
        // Releasing the fake uploader here lets the next loop pass start with a new peer.
        peer.StopSending();
    }
}

TEST(Streaming, APeerThatSendsNoSoundGivesTheEnginesErrorAndEndsTheStream) {
    // No byte of this is 0xFF: no MPEG frame can be found in it, however long it runs.
    std::string garbage;
    while (garbage.size() < 300 * 1024) garbage += "garbage, not sound; ";
    Listener bob(player::SinkFactory([] { return std::make_unique<player::NullSink>(); }));
    // The loop stops at exactly 307200 bytes: 15360 copies of the 20-character phrase.
    test::FakeUploader peer({.reply = std::to_string(garbage.size()), .body = garbage, .hold = 5s});
    bob.From(peer, "noise.mp3", static_cast<std::uint32_t>(garbage.size()));
    ASSERT_TRUE(Ends(bob.c, TransferState::Error)) << Status(bob.c);
    const auto alerts = bob.ui.Texts("alert-modeless");
    ASSERT_EQ(alerts.size(), 1u);
    // rfind with position 0 can only match at the start, so this is a prefix test. The next check
    // requires the engine's own message to follow the prefix.
    EXPECT_EQ(alerts.front().rfind("Unable to stream specified file: ", 0), 0u) << alerts.front();
    EXPECT_GT(alerts.front().size(), std::string("Unable to stream specified file: ").size());
    EXPECT_TRUE(test::RunUntil([&] { return bob.c.state.Downloads() == 0; }));
    EXPECT_EQ(FilesIn(bob.save), std::vector<fs::path>{});
}

TEST(Streaming, AStalledPeerEndsTheStreamAndNeverHoldsTheGuiThread) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    test::TestProfile dir;
    const std::string mp3 = *platform::ReadWholeFile(Tone(dir, 3.0));
    auto tally = std::make_shared<player::NullSinkTally>();
    Listener bob(player::SinkFactory([tally] { return std::make_unique<player::NullSink>(tally); }));
    // A third of the file, then silence on an open connection for far longer than the data wait.
    test::FakeUploader peer({.reply = std::to_string(mp3.size()), .body = mp3.substr(0, mp3.size() / 3), .hold = 30s});
    // Only the first third of the file is sent, then the connection stays silent for 30 s.
    bob.From(peer, "song.mp3", static_cast<std::uint32_t>(mp3.size()));
    ASSERT_TRUE(Ends(bob.c, TransferState::Transferring));
    // Frames reaching the null sink prove playback had begun before the silence.
    ASSERT_TRUE(test::RunUntil([&] { return tally->frames > 0; }));
    // While the peer is silent the GUI thread goes on with its work.
    for (int i = 0; i < 3; ++i) {
        // Each task posted to the GUI thread must run within 2 s while the worker waits on the
        // silent peer.
        bool ran = false;
        bob.c.PostToGui([&] { ran = true; });
        EXPECT_TRUE(test::RunUntil([&] { return ran; }, 2s));
    }
    // The stream fails well before the 30 s hold ends, with no alert, unlike the garbage case.
    ASSERT_TRUE(Ends(bob.c, TransferState::Error, 20s)) << Status(bob.c);
    EXPECT_TRUE(bob.ui.Texts("alert-modeless").empty());
    EXPECT_TRUE(test::RunUntil([&] { return bob.c.state.Downloads() == 0; }));
    peer.StopSending();
}

TEST(TransferRowPlay, PlaysWhatHasArrivedOfADownloadStillUnderItsPartialName) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    test::TestProfile dir;
    const std::string mp3 = *platform::ReadWholeFile(Tone(dir, 3.0));
    auto capture = std::make_shared<test::Capture>();
    capture->gateOpen = false;  // what plays stays playing
    Listener bob(test::CaptureTo(capture));
    // An ordinary download: its first half arrives, then the uploader holds the connection.
    test::FakeUploader peer({.reply = std::to_string(mp3.size()), .body = mp3.substr(0, mp3.size() / 2), .hold = 10s});
    StartDownload(bob.c.transfers, "song.mp3", "evil", static_cast<std::uint32_t>(mp3.size()));
    // Before any address arrives there is nothing to play: this yields an alert and the player
    // stays idle.
    session::PlayTransfer(bob.c.session, false, bob.Row());
    EXPECT_EQ(bob.ui.Texts("alert"), std::vector<std::string>{"Download has not yet started!"});
    EXPECT_EQ(bob.c.player.State(), player::PlayerState::kIdle);
    OnDownloadAddress(bob.c.transfers, *protocol::DownloadAddress::Decode("evil 16777343 " + std::to_string(peer.Port()) +
                                                                          " \"song.mp3\" 0123456789abcdef 3"));
    const fs::path partial = bob.save / "song.mp3.part";
    ASSERT_TRUE(test::RunUntil([&] {
        std::error_code ec;
        // On error file_size returns the largest uintmax_t value, which passes the size
        // comparison, so the !ec check is what rejects a file that does not exist yet.
        return fs::file_size(partial, ec) >= mp3.size() / 2 && !ec;
    }));
    session::PlayTransfer(bob.c.session, false, bob.Row());
    // Playback opens the partial file by its .part name while the download keeps writing to it.
    EXPECT_EQ(bob.c.panel.NowPlaying(), partial.string());
    EXPECT_EQ(bob.c.player.State(), player::PlayerState::kPlaying);
    EXPECT_EQ(bob.c.panel.TrackInfo(), "MPEG 1 Layer 3, 128 kbps, 44100 Hz");
    // The panel is stopped before the cancel, so the cancel only has to end the download.
    bob.c.panel.Stop();
    CancelTransfers(bob.c.transfers, false, {bob.Row()});
    EXPECT_TRUE(Ends(bob.c, TransferState::Cancelled, 20s));
    peer.StopSending();
}

TEST(Streaming, WithoutASoundOutputTheStreamSaysSoAndWaitsForTheSweep) {
    // The WAV sink cannot open a file in a folder that does not exist, so the stream has no
    // output.
    Listener bob(player::SinkFactory([] { return std::make_unique<player::WavSink>("/nonexistent-folder/x.wav"); }));
    test::FakeUploader peer({.reply = "1000", .body = std::string(1000, 'x'), .hold = 5s});
    bob.From(peer, "song.mp3", 1000);
    ASSERT_TRUE(test::RunUntil([&] { return !bob.ui.Texts("alert-modeless").empty(); }));
    EXPECT_EQ(bob.ui.Texts("alert-modeless"), std::vector<std::string>{"Failed to stream specified file!"});
    // Left Connecting, no longer attached: the unanswered-request sweep fails it in time.
    EXPECT_TRUE(Ends(bob.c, TransferState::Connecting));
    {
        auto lock = bob.c.transfers.lists.Take(false);
        EXPECT_FALSE(bob.c.transfers.lists.Of(lock, false).front()->attached);
    }
    EXPECT_EQ(FilesIn(bob.save), std::vector<fs::path>{});
}

namespace {

// tandril-cli with `args`, the event loop of this process (where a sharer may live) turning
// meanwhile; its exit code, or -1 when it did not end.
int RunCli(std::vector<std::string> args, std::vector<std::string> env = {}) {
    // The CLI binary becomes argv[0], and the plugin folder is always added to the environment.
    args.insert(args.begin(), TANDRIL_CLI_BINARY);
    env.push_back("TANDRIL_PLUGIN_DIR=" TANDRIL_BUNDLED_PLUGINS);
    test::ChildProcess cli(args, env);
    // This waits up to 60 s while this process's event loop keeps running; a CLI still running
    // then counts as -1.
    if (!test::RunUntil([&] { return !cli.Running(); }, 60s)) return -1;
    return cli.Wait(1s).value_or(-1);
}

}  // namespace

TEST(CommandLinePlayer, PlaysAFileOrSaysWhyNot) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    test::TestProfile dir;
    const fs::path song = Tone(dir, 2.0);
    const fs::path out = dir.path() / "out.wav";
    // Exit code 0, and the WAV output must match sample for sample what playing from disk gives.
    EXPECT_EQ(RunCli({"--play=" + song.string(), "--sink=wav:" + out.string()}), 0);
    const test::WavContents got = test::ReadWav(out);
    const test::WavContents whole = DecodeWholeFile(dir, song);
    ASSERT_TRUE(got.valid);
    EXPECT_TRUE(got.samples == whole.samples);
    EXPECT_EQ(RunCli({"--play=" + song.string(), "--sink=null"}), 0);

    dir.Write("notes.txt", "x");
    // A text file and a missing file both end with 6; an unknown sink name ends with 2 in the next
    // check.
    EXPECT_EQ(RunCli({"--play=" + (dir.path() / "notes.txt").string(), "--sink=null"}), 6);
    EXPECT_EQ(RunCli({"--play=" + (dir.path() / "missing.mp3").string(), "--sink=null"}), 6);
    EXPECT_EQ(RunCli({"--play=" + song.string(), "--sink=speakers"}), 2);
    // No sound server: the device alert, at once.
    EXPECT_EQ(RunCli({"--play=" + song.string()}, {"PULSE_SERVER=unix:/nonexistent/tandril-no-server"}), 6);
}

TEST(CommandLinePlayer, StreamsASearchResult) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    devserver::DevServer server;
    test::TestProfile music;
    fs::create_directories(music.path() / "Music");
    const fs::path song = Tone(music, 2.0);
    fs::copy_file(song, music.path() / "Music/Harbour Lights.mp3");
    test::NetworkUser ann{server, "ann", {.folders = {(music.path() / "Music").string()}, .dataPort = test::FreePort()}};
    ASSERT_TRUE(ann.GoOnline(server));
    ASSERT_TRUE(test::RunUntil([&] { return server.SharedFilesOf("ann").size() == 1; }));
    test::TestProfile bob;
    const fs::path out = bob.path() / "heard.wav";
    // The profile is new and the redirector is the dev server's. The lowercase search word is
    // expected to find "Harbour Lights", and the first result is streamed into the WAV sink.
    EXPECT_EQ(RunCli({"--profile", bob.path().string(), "--redirector", "127.0.0.1:" + std::to_string(server.RedirectorPort()),
                      "--user=bob", "--password=pw", "--save=" + (bob.path() / "Downloads").string(), "--search=harbour", "--stream=1",
                      "--sink=wav:" + out.string()}),
              0);
    EXPECT_TRUE(test::ReadWav(out).samples == DecodeWholeFile(music, song).samples);
    // Streaming leaves no copy of the file in the save folder.
    EXPECT_FALSE(fs::exists(bob.path() / "Downloads/Harbour Lights.mp3"));
}
