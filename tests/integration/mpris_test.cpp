// The desktop's media controls against the running headless player: a session bus of the test's
// own (never the developer's), the player offering its playlist on it, and the controls' own
// command-line client driving it.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/atomic_file.h"
#include "support/child_process.h"
#include "support/media_fixtures.h"
#include "support/test_profile.h"

namespace tandril::test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kInnerMark = "TANDRIL_MPRIS_OWN_BUS";

bool Have(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// What a command prints on standard output, without the last line feed.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe)) text += buffer.data();
        ::pclose(pipe);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

std::string Ctl(const std::string& arguments) {
    return Output("playerctl -p tandril " + arguments);
}

// Checks `done` again every 50 ms until it holds or 20 seconds have passed.
template <class Done>
bool WaitUntil(Done done) {
    const auto end = std::chrono::steady_clock::now() + 20s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

double Seconds(const std::string& text) {
    return text.empty() ? -1.0 : std::strtod(text.c_str(), nullptr);
}

// Runs the rest of this test again inside a session bus of its own.
TEST(Mpris, MediaControlsPlaySkipSeekAndReadWhatPlays) {
    if (!std::getenv(kInnerMark)) {
        if (!Have("dbus-run-session") || !Have("playerctl")) GTEST_SKIP() << "needs dbus-run-session and playerctl (scripts/setup.sh)";
        if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg makes the test files (scripts/setup.sh)";
        std::error_code ec;
        const fs::path self = fs::read_symlink("/proc/self/exe", ec);
        ASSERT_FALSE(ec);
        ChildProcess inner({Output("command -v dbus-run-session"), "--", self.string(), "--gtest_filter=Mpris.*"},
                           {std::string(kInnerMark) + "=1"});
        ASSERT_TRUE(inner.Started());
        EXPECT_EQ(inner.Wait(100s).value_or(-1), 0) << "the run on its own bus failed (its output is above)";
        return;
    }

    TestProfile dir;
    const fs::path wav = WriteToneWav(dir, "tone.wav", 8.0, 44100, 2);
    std::string m3u;
    for (const char* n : {"One", "Two", "Three"}) {
        const std::string name = std::string(n) + ".mp3";
        MakeWithFfmpeg(
            dir, name,
            "-i '" + wav.string() + "' -c:a libmp3lame -metadata title=" + n + " -metadata artist='The Band' -metadata album=Live");
        m3u += name + "\n";
    }
    dir.Write("list.m3u", m3u);
    // A silent output that keeps real time: the position moves as it would on a sound card.
    ChildProcess player({TANDRIL_CLI_BINARY, "--playlist=" + (dir.path() / "list.m3u").string(), "--sink=clock"});
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(WaitUntil([] { return Ctl("status") == "Stopped"; })) << "the player never appeared on the bus";

    // What the desktop's controls see change: announced by the player, not found by polling.
    const fs::path followed = dir.path() / "followed.txt";
    ChildProcess follow({"/bin/sh", "-c", "exec playerctl -p tandril --follow status > '" + followed.string() + "'"});
    ASSERT_TRUE(WaitUntil([&] { return platform::ReadWholeFile(followed).value_or("").find("Stopped") != std::string::npos; }));

    Output("playerctl -p tandril play-pause");
    EXPECT_TRUE(WaitUntil([] { return Ctl("status") == "Playing"; }));
    EXPECT_TRUE(WaitUntil([] { return Ctl("metadata --format '{{title}}|{{artist}}|{{album}}'") == "One|The Band|Live"; }))
        << Ctl("metadata");
    EXPECT_NEAR(std::strtoll(Ctl("metadata mpris:length").c_str(), nullptr, 10) / 1e6, 8.0, 0.2);
    EXPECT_TRUE(WaitUntil([&] { return platform::ReadWholeFile(followed).value_or("").find("Playing") != std::string::npos; }));

    Output("playerctl -p tandril next");
    EXPECT_TRUE(WaitUntil([] { return Ctl("metadata title") == "Two"; }));
    Output("playerctl -p tandril previous");
    EXPECT_TRUE(WaitUntil([] { return Ctl("metadata title") == "One"; }));
    EXPECT_EQ(Ctl("status"), "Playing");

    // To a time, then back by a step: the position follows both.
    Output("playerctl -p tandril position 5");
    EXPECT_TRUE(WaitUntil([] { return Seconds(Ctl("position")) >= 5.0; }));
    EXPECT_LT(Seconds(Ctl("position")), 7.0);
    Output("playerctl -p tandril position 3-");
    EXPECT_TRUE(WaitUntil([] { return Seconds(Ctl("position")) < 4.5; })) << Ctl("position");
    EXPECT_GE(Seconds(Ctl("position")), 1.9);

    Output("playerctl -p tandril play-pause");
    EXPECT_TRUE(WaitUntil([] { return Ctl("status") == "Paused"; }));
    EXPECT_TRUE(WaitUntil([&] { return platform::ReadWholeFile(followed).value_or("").find("Paused") != std::string::npos; }));
    const double paused = Seconds(Ctl("position"));
    EXPECT_EQ(Ctl("metadata title"), "One");
    Output("playerctl -p tandril play");
    EXPECT_TRUE(WaitUntil([] { return Ctl("status") == "Playing"; }));
    EXPECT_GE(Seconds(Ctl("position")), paused);

    // The desktop may end the player; it goes in order.
    Output(
        "dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.tandril /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Quit");
    EXPECT_EQ(player.Wait(20s).value_or(-1), 0);
    follow.Signal(SIGTERM);
    follow.Wait(20s);
}

}  // namespace
}  // namespace tandril::test
