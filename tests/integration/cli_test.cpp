#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "chat/chat_commands.h"
#include "platform/atomic_file.h"
#include "support/child_process.h"
#include "support/fake_uploader.h"
#include "support/media_fixtures.h"
#include "support/network_user.h"
#include "transfer/data_port.h"
#include "transfer/transfers.h"

using namespace tandril;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Runs tandril-cli as `user` against the devserver, the event loop of this process (where the
// sharer lives) turning meanwhile; its exit code, or -1 when it did not end.
int RunCli(devserver::DevServer& server, const test::TestProfile& profile, const std::string& user, std::vector<std::string> extra,
           const std::string& password = "pw") {
    std::vector<std::string> argv{TANDRIL_CLI_BINARY,
                                  "--profile",
                                  profile.path().string(),
                                  "--redirector",
                                  "127.0.0.1:" + std::to_string(server.RedirectorPort()),
                                  "--user=" + user,
                                  "--password=" + password,
                                  "--save=" + (profile.path() / "Downloads").string()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    test::ChildProcess cli(argv, {"TANDRIL_PLUGIN_DIR=" TANDRIL_BUNDLED_PLUGINS});
    if (!test::RunUntil([&] { return !cli.Running(); }, 30s)) return -1;
    return cli.Wait(1s).value_or(-1);
}

// tandril-cli as `user` (password "pw"), its standard input read from `input` and what it prints
// written to `output`.
std::unique_ptr<test::ChildProcess> StartCliRedirected(const devserver::DevServer& server, const test::TestProfile& profile,
                                                       const std::string& user, std::vector<std::string> extra, const fs::path& output,
                                                       const fs::path& input = "/dev/null") {
    std::vector<std::string> argv{"/bin/sh",
                                  "-c",
                                  "exec \"$0\" \"$@\" < \"$IN\" > \"$OUT\"",
                                  TANDRIL_CLI_BINARY,
                                  "--profile",
                                  profile.path().string(),
                                  "--redirector",
                                  "127.0.0.1:" + std::to_string(server.RedirectorPort()),
                                  "--user=" + user,
                                  "--password=pw"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return std::make_unique<test::ChildProcess>(
        argv, std::vector<std::string>{"IN=" + input.string(), "OUT=" + output.string(), "TANDRIL_PLUGIN_DIR=" TANDRIL_BUNDLED_PLUGINS});
}

// ann, online, sharing one song as "Harbour Lights.mp3".
struct AnnSharesASong {
    explicit AnnSharesASong(devserver::DevServerOptions options = {}) : server(options) {}
    static fs::path MakeSong(const test::TestProfile& music) {
        fs::create_directories(music.path() / "Music");
        const fs::path song = test::EncodeMp3(music, "song", 2, 44100, "-b 128 --cbr -t");
        fs::copy_file(song, music.path() / "Music/Harbour Lights.mp3");
        return song;
    }
    bool GoOnline() {
        return ann.GoOnline(server) && test::RunUntil([&] { return server.SharedFilesOf("ann").size() == 1; });
    }

    devserver::DevServer server;
    test::TestProfile music;
    const fs::path song = MakeSong(music);
    test::NetworkUser ann{server, "ann", {.folders = {(music.path() / "Music").string()}, .dataPort = test::FreePort()}};
};

}  // namespace

TEST(CommandLine, SearchesDownloadsAndSaysHowItEnded) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    AnnSharesASong shared;
    ASSERT_TRUE(shared.GoOnline());
    devserver::DevServer& server = shared.server;

    struct Case {
        std::vector<std::string> options;
        int exitCode;
        bool downloaded;
    };
    const Case cases[] = {
        {{"--search=harbour", "--download=1"}, 0, true},  {{"--search=harbour"}, 0, false},    {{"--search=nothing-like-it"}, 3, false},
        {{"--search=harbour", "--download=2"}, 3, false}, {{"--line-speed=eleven"}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front());
        test::TestProfile bob;
        EXPECT_EQ(RunCli(server, bob, "bob", c.options), c.exitCode);
        const fs::path got = bob.path() / "Downloads/Harbour Lights.mp3";
        EXPECT_EQ(fs::exists(got), c.downloaded);
        if (c.downloaded) {
            EXPECT_EQ(platform::ReadWholeFile(got), platform::ReadWholeFile(shared.song));
        }
    }
}

// A refused login ends the command-line client with 5, every time, with or without a search; a
// password with a blank is refused before anything is sent (it would shift the login's fields).
TEST(CommandLine, ARefusedLoginAlwaysEndsOffline) {
    devserver::DevServer server;
    server.AddAccount("bob", "right");
    for (int i = 0; i < 5; ++i) {
        test::TestProfile bob;
        EXPECT_EQ(RunCli(server, bob, "bob", {"--search=anything"}, "wrong"), 5) << i;
        test::TestProfile serving;
        EXPECT_EQ(RunCli(server, serving, "bob", {}, "wrong"), 5) << i;
    }
    test::TestProfile blank;
    EXPECT_EQ(RunCli(server, blank, "carl", {"--search=anything"}, "open sesame"), 2);
    EXPECT_FALSE(server.IsOnline("carl"));
    for (const auto& f : server.FramesFrom("carl")) EXPECT_NE(f.type, 2);
    // Nicks the servers refuse or cut are refused before anything is sent too.
    for (const std::string nick : {"dot.ted", "twenty-characters-xx", "cafe\xc3\xa9"}) {
        test::TestProfile refused;
        EXPECT_EQ(RunCli(server, refused, nick, {"--search=anything"}), 2) << nick;
        EXPECT_TRUE(server.FramesFrom(nick).empty()) << nick;
    }
}

// A result line names the user, the file and, inside the parentheses, its size, bitrate, length
// and, last, its frequency.
TEST(CommandLine, AResultLineEndsWithItsFrequency) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    AnnSharesASong shared;
    ASSERT_TRUE(shared.GoOnline());
    test::TestProfile bob;
    const fs::path output = bob.path() / "output.txt";
    auto cli = StartCliRedirected(shared.server, bob, "bob", {"--search=harbour"}, output);
    ASSERT_TRUE(test::RunUntil([&] { return !cli->Running(); }, 30s));
    const std::string printed = platform::ReadWholeFile(output).value_or("");
    const std::size_t line = printed.find("  1. ann ");
    ASSERT_NE(line, std::string::npos) << printed;
    const std::string result = printed.substr(line, printed.find('\n', line) - line);
    EXPECT_NE(result.find("Harbour Lights.mp3  ("), std::string::npos) << result;
    EXPECT_NE(result.find(" bytes, 128 kbps, "), std::string::npos) << result;
    EXPECT_TRUE(result.ends_with(", 44100 Hz)")) << result;
}

// An uploader whose queue stays full answers 620: the client waits, and the command-line client
// gives up after --wait seconds with exit code 4.
TEST(CommandLine, ADownloadThatNeverStartsIsGivenUpAfterTheWait) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    AnnSharesASong shared;
    ASSERT_TRUE(shared.GoOnline());
    devserver::DevServer& server = shared.server;
    test::NetworkUser& ann = shared.ann;
    // One upload to bob already waits for him: with one upload per user, his next request is queued.
    ann.client->state.EditSettings()->maxUploads = 1;
    {
        auto lock = ann.client->transfers.lists.Take(true);
        auto waiting = std::make_unique<transfer::TransferRecord>(true, "bob", "/elsewhere.mp3", "h", 10, 0, 0,
                                                                  ann.client->transfers.lists.NextRowId(), transfer::TransferNow());
        transfer::AddTransfer(ann.client->transfers, lock, std::move(waiting));
    }
    test::TestProfile bob;
    EXPECT_EQ(RunCli(server, bob, "bob", {"--search=harbour", "--download=1", "--wait=2"}), 4);
    EXPECT_TRUE(server.WaitFor("ann", 619, 1s));
}

// Data that stops in the middle of the file counts as no data too: the command-line client gives up
// after --wait seconds, long before the client's own stall check would.
TEST(CommandLine, ADownloadThatStopsMidwayIsGivenUpAfterTheWait) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    AnnSharesASong shared;
    ASSERT_TRUE(shared.GoOnline());
    // ann's data port now answers with the start of the song, then nothing while the connection stays open.
    const auto port = static_cast<std::uint16_t>(shared.ann.client->state.account().dataPort);
    transfer::StopDataPortListener(shared.ann.client->transfers);
    const std::string song = *platform::ReadWholeFile(shared.song);
    test::FakeUploader stalling({.reply = std::to_string(song.size()), .body = song.substr(0, song.size() / 4), .hold = 60s, .port = port});
    test::TestProfile bob;
    EXPECT_EQ(RunCli(shared.server, bob, "bob", {"--search=harbour", "--download=1", "--wait=2"}), 4);
    EXPECT_NE(stalling.Request(), "");
}

// --join: the lines of standard input are said in the channel (commands too, "/help" among them),
// and the channel's lines are printed as they arrive.
TEST(CommandLine, JoinsAChannelSaysItsInputAndPrintsWhatIsSaid) {
    devserver::DevServer server;
    ASSERT_TRUE(server.Ok());
    test::NetworkUser ann(server, "ann", 8);
    ASSERT_TRUE(ann.GoOnline(server));
    ann.client->channels.JoinOrShow("#cli");
    ASSERT_TRUE(test::RunUntil([&] { return ann.client->chat.FindChannelWindow("#cli") != nullptr; }));

    test::TestProfile carl;
    const fs::path input = carl.path() / "input.txt", output = carl.path() / "output.txt";
    ASSERT_TRUE(platform::WriteFileAtomically(input, "hello from the script\n/help\n/me waves", carl.path() / "input.tmp"));
    auto cliProcess = StartCliRedirected(server, carl, "carl", {"--join=cli"}, output, input);
    test::ChildProcess& cli = *cliProcess;
    auto annSees = [&](const std::string& line) {
        return test::RunUntil([&] {
            for (const auto& l : ann.client->chat.FindChannelWindow("#cli")->chatView.Lines()) {
                if (l.plain.trimmed().toStdString() == line) return true;
            }
            return false;
        });
    };
    EXPECT_TRUE(annSees("<carl> hello from the script")) << platform::ReadWholeFile(output).value_or("");
    EXPECT_TRUE(annSees("* carl waves"));
    // The command list, printed one line each from the core's table.
    EXPECT_TRUE(test::RunUntil([&] {
        const std::string printed = platform::ReadWholeFile(output).value_or("");
        return printed.find("[#cli] * Commands:") != std::string::npos &&
               printed.find("[#cli] * /join <channel>: join a channel") != std::string::npos &&
               printed.find("[#cli] * /help: this list") != std::string::npos;
    })) << platform::ReadWholeFile(output).value_or("");
    chat::RunChatLine(ann.client->channels, *ann.client->chat.FindChannelWindow("#cli"), "hi script");
    EXPECT_TRUE(
        test::RunUntil([&] { return platform::ReadWholeFile(output).value_or("").find("[#cli] <ann> hi script") != std::string::npos; }));
    cli.Signal(SIGTERM);
    EXPECT_TRUE(cli.Wait(10s).has_value() || !cli.Running());
}

// /part on standard input leaves the channel and the program runs on: a message sent to it
// afterwards is still printed.
TEST(CommandLine, PartOnStandardInputLeavesTheChannelAndRunsOn) {
    devserver::DevServer server;
    ASSERT_TRUE(server.Ok());
    test::NetworkUser ann(server, "ann", 8);
    ASSERT_TRUE(ann.GoOnline(server));
    ann.client->channels.JoinOrShow("#cli");
    ASSERT_TRUE(test::RunUntil([&] { return ann.client->chat.FindChannelWindow("#cli") != nullptr; }));

    test::TestProfile carl;
    const fs::path input = carl.path() / "input.txt", output = carl.path() / "output.txt";
    ASSERT_TRUE(platform::WriteFileAtomically(input, "bye all\n/part\n", carl.path() / "input.tmp"));
    auto cliProcess = StartCliRedirected(server, carl, "carl", {"--join=cli"}, output, input);
    test::ChildProcess& cli = *cliProcess;
    auto printed = [&](const std::string& text) {
        return test::RunUntil([&] { return platform::ReadWholeFile(output).value_or("").find(text) != std::string::npos; });
    };
    ASSERT_TRUE(test::RunUntil([&] {
        for (const auto& l : ann.client->chat.FindChannelWindow("#cli")->chatView.Lines()) {
            if (l.plain.trimmed().toStdString() == "<carl> bye all") return true;
        }
        return false;
    })) << platform::ReadWholeFile(output).value_or("");
    EXPECT_TRUE(test::RunUntil([&] { return server.ChannelMembers("#cli") == std::vector<std::string>{"ann"}; }));
    chat::RunChatLine(ann.client->channels, ann.client->chat.Personal(), "/msg carl still there?");
    EXPECT_TRUE(printed("still there?")) << platform::ReadWholeFile(output).value_or("");
    EXPECT_TRUE(cli.Running());
    cli.Signal(SIGTERM);
    EXPECT_TRUE(cli.Wait(10s).has_value() || !cli.Running());
}

// While the library inspects new files the command line shows one progress line, not a line per
// file: rewritten in place on a terminal, a line every few seconds (and the last) into a file.
TEST(CommandLine, TheLibraryShowsItsProgressOnOneLine) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    devserver::DevServer server;
    test::TestProfile music;
    const fs::path song = test::EncodeMp3(music, "song", 1, 44100, "-b 128 --cbr -t");
    fs::create_directories(music.path() / "Many");
    for (int i = 0; i < 300; ++i) fs::create_hard_link(song, music.path() / "Many" / ("track " + std::to_string(i) + ".mp3"));

    for (bool terminal : {false, true}) {
        SCOPED_TRACE(terminal ? "terminal" : "file");
        test::TestProfile bob;
        const fs::path output = bob.path() / "output.txt";
        std::string command = std::string("'") + TANDRIL_CLI_BINARY + "' --profile '" + bob.path().string() +
                              "' --redirector 127.0.0.1:" + std::to_string(server.RedirectorPort()) +
                              " --user=bob --password=pw --share='" + (music.path() / "Many").string() + "' --exit-after-startup";
        // script(1) gives the client a terminal of its own.
        if (terminal) command = "script -qfec \"" + command + "\" /dev/null";
        test::ChildProcess cli({"/bin/sh", "-c", command + " > '" + output.string() + "' 2>&1"},
                               {"TANDRIL_PLUGIN_DIR=" TANDRIL_BUNDLED_PLUGINS});
        ASSERT_TRUE(test::RunUntil([&] { return !cli.Running(); }, 60s));
        const std::string text = platform::ReadWholeFile(output).value_or("");
        EXPECT_NE(text.find("[progress] 300 of 300 files (100%)"), std::string::npos) << text;
        EXPECT_EQ(text.find("] 1 of 300\n"), std::string::npos) << "a line per file";
        std::size_t lines = 0, inPlace = 0;
        for (std::size_t at = 0; (at = text.find("[progress]", at)) != std::string::npos; ++at) {
            ++lines;
            if (at > 0 && text[at - 1] == '\r') ++inPlace;
        }
        EXPECT_GE(lines, 1u);
        if (terminal) {
            EXPECT_EQ(inPlace, lines) << text;
        } else {
            EXPECT_EQ(inPlace, 0u) << text;
            EXPECT_LE(lines, 3u) << text;  // the run lasts a few seconds at most
        }
    }
}

TEST(CommandLine, ResumesEveryListedFileAndSaysHowEachEnded) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    AnnSharesASong ann({.resumeSearch = true});  // a server that finds sources
    ASSERT_TRUE(ann.GoOnline());
    devserver::DevServer& server = ann.server;
    const fs::path& song = ann.song;
    const devserver::SharedFile shared = server.SharedFilesOf("ann").front();
    const std::string bytes = *platform::ReadWholeFile(song);

    // Half of the file waits in bob's Incomplete folder; a second entry is a file nobody shares.
    test::TestProfile bob;
    fs::create_directories(bob.path() / "Incomplete");
    const fs::path partial = bob.path() / "Incomplete/Harbour Lights.mp3", orphan = bob.path() / "Incomplete/orphan.mp3";
    ASSERT_TRUE(platform::WriteFileAtomically(partial, bytes.substr(0, bytes.size() / 2)));
    ASSERT_TRUE(platform::WriteFileAtomically(orphan, "abc"));
    ASSERT_TRUE(platform::WriteFileAtomically(bob.path() / "resume.dat", "\"" + partial.string() + "\" " + std::to_string(shared.size) +
                                                                             " " + shared.hash + "\n\"" + orphan.string() +
                                                                             "\" 1000 0123456789abcdef0123456789abcdef-1000\n"));
    EXPECT_EQ(RunCli(server, bob, "bob", {"--resume"}), 4);  // one of the two could not be resumed
    EXPECT_EQ(platform::ReadWholeFile(bob.path() / "Downloads/Harbour Lights.mp3"), bytes);
    EXPECT_EQ(platform::ReadWholeFile(orphan), "abc");  // kept for another try
    EXPECT_EQ(platform::ReadWholeFile(bob.path() / "resume.dat"),
              "\"" + orphan.string() + "\" 1000 0123456789abcdef0123456789abcdef-1000\n");
}
