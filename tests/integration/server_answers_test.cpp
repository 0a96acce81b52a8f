// The answers the network's index servers really give, which a kinder server never gave: a push
// refused between two firewalled users ("firewallerror"), an empty end of a source search, a
// browse of a user who is not online or on a server without direct browse, a refused nick, and
// channel names up to 32 characters. devserver gives them by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "browse/browse.h"
#include "chat/channels.h"
#include "devserver/dev_server.h"
#include "platform/atomic_file.h"
#include "support/media_fixtures.h"
#include "support/network_user.h"
#include "transfer/download.h"
#include "transfer/resume.h"
#include "transfer/transfers.h"

using namespace tandril;
using namespace tandril::transfer;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::size_t FramesOfType(const devserver::DevServer& server, const std::string& user, int type) {
    const auto frames = server.FramesFrom(user);
    return static_cast<std::size_t>(std::count_if(frames.begin(), frames.end(), [&](const auto& f) { return f.type == type; }));
}

bool SaidInChat(const test::NetworkUser& user, const std::string& part) {
    const auto lines = user.ui.Texts("line");
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// ann shares a song; bob holds its first half in "Incomplete", listed in resume.dat.
struct PartialSong {
    PartialSong(devserver::DevServerOptions options, int annPort, int bobPort, double bobScale)
        : server(options),
          ann(server, "ann", {.folders = {(music.path() / "ann").string()}, .dataPort = annPort, .timeScale = 0.05}),
          bob(server, "bob", {.dataPort = bobPort, .timeScale = bobScale}) {}
    bool Prepare() {
        const fs::path song = test::EncodeMp3(music, "song", 2, 44100, "-b 128 --cbr -t");
        fs::create_directories(music.path() / "ann");
        fs::copy_file(song, music.path() / "ann" / "Blue Rock.mp3");
        if (!ann.GoOnline(server) || !bob.GoOnline(server) || !test::RunUntil([&] { return server.SharedFilesOf("ann").size() == 1; }))
            return false;
        const devserver::SharedFile file = server.SharedFilesOf("ann").front();
        Transfers& t = bob.client->transfers;
        fs::create_directories(t.incomplete.Folder());
        const fs::path partial = t.incomplete.Folder() / "Blue Rock.mp3";
        const std::string bytes = *platform::ReadWholeFile(song);
        if (!platform::WriteFileAtomically(partial, bytes.substr(0, bytes.size() / 2))) return false;
        t.incomplete.Add({partial.string(), file.size, file.hash});
        return true;
    }
    void Resume() { RequestResume(bob.client->transfers, bob.client->transfers.incomplete.Entries()); }
    std::optional<TransferState> State() {
        auto lock = bob.client->transfers.lists.Take(false);
        auto& list = bob.client->transfers.lists.Of(lock, false);
        if (list.size() != 1) return std::nullopt;
        return list.front()->state;
    }
    bool Ends(TransferState s, std::chrono::milliseconds within) {
        return test::RunUntil([&] { return State() == s; }, within);
    }

    devserver::DevServer server;
    test::TestProfile music;
    test::NetworkUser ann, bob;
};

}  // namespace

// Neither side can reach the other: the only source is skipped without a push request, and the
// resume ends at once with a line saying why (the servers would answer "firewallerror" to each).
TEST(ServerAnswers, AResumeBetweenTwoFirewalledUsersSendsNoPushRequest) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    PartialSong n({.resumeSearch = true}, 0, 0, 1.0);
    ASSERT_TRUE(n.Prepare());
    n.Resume();
    ASSERT_TRUE(n.Ends(TransferState::Error, 5s));
    EXPECT_EQ(FramesOfType(n.server, "bob", 500), 0u);
    EXPECT_TRUE(test::RunUntil([&] { return SaidInChat(n.bob, "ann is firewalled, as you are"); }, 5s));
    EXPECT_TRUE(fs::exists(n.bob.client->transfers.incomplete.Folder() / "Blue Rock.mp3"));
}

// With our port open the server may still take us for firewalled (here: bob logged in without a
// port and set one since, unannounced): the source is asked again twice, then given up.
TEST(ServerAnswers, AFirewallErrorIsAskedAgainTwiceAtMostWhileOurPortIsOpen) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    PartialSong n({.resumeSearch = true}, 0, 0, 0.05);
    ASSERT_TRUE(n.Prepare());
    n.bob.client->state.EditAccount()->dataPort = test::FreePort();
    n.Resume();
    ASSERT_TRUE(n.Ends(TransferState::Error, 15s));
    EXPECT_EQ(FramesOfType(n.server, "bob", 500), 3u);
    // Nothing of the answer became the download's checksum.
    for (const auto& e : n.bob.client->transfers.incomplete.Entries()) EXPECT_NE(e.checksum, "firewallerror");
}

// A server without resume support answers every search for sources with an empty 217 at once:
// the resume ends there, not after the minute a silent server is given.
TEST(ServerAnswers, AnEmptyEndOfSourcesEndsTheResumeAtOnce) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    PartialSong n({}, test::FreePort(), test::FreePort(), 1.0);
    ASSERT_TRUE(n.Prepare());
    n.Resume();
    ASSERT_TRUE(n.server.WaitFor("bob", 215, 5s));
    EXPECT_TRUE(n.Ends(TransferState::Error, 10s));
    EXPECT_TRUE(fs::exists(n.bob.client->transfers.incomplete.Folder() / "Blue Rock.mp3"));
}

// A browse of a user who is not online says so at once, from a server with direct browse (404
// to 640) and from one without (404 "Unknown command code 640", then 210 to 211); a server
// without direct browse still gives a user's list at once through 211.
TEST(ServerAnswers, ABrowseOfAUserWhoIsNotOnlineSaysSoAtOnce) {
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "640 known" : "640 unknown");
        devserver::DevServer server({.directBrowse = direct});
        test::NetworkUser rob(server, "rob", {.dataPort = test::FreePort(), .timeScale = 1.0});
        test::NetworkUser ann(server, "ann", {.timeScale = 1.0});
        ASSERT_TRUE(rob.GoOnline(server) && ann.GoOnline(server));
        browse::Browse& b = rob.client->browse;
        browse::ViewFiles(b, "nobody");
        EXPECT_TRUE(test::RunUntil([&] { return b.view.Status() == "User nobody is not currently online."; }, 10s)) << b.view.Status();
        EXPECT_FALSE(SaidInChat(rob, "not currently online"));
        if (direct) continue;
        // A user who is online but shares nothing: the server's list, without the 20-second wait.
        browse::ViewFiles(b, "ann");
        EXPECT_TRUE(test::RunUntil([&] { return b.view.Status() == "No Files Shared."; }, 10s)) << b.view.Status();
        EXPECT_EQ(FramesOfType(server, "rob", 211), 2u);
    }
}

// A nick the server refuses at login (10) is shown with the server's text, never as an
// "Unexpected command".
TEST(ServerAnswers, ARefusedNickIsShownWithTheServersText) {
    devserver::DevServer server;
    for (const char* text : {"Invalid nick: kim", ""}) {
        SCOPED_TRACE(text);
        test::NetworkUser kim(server, "kim", {.timeScale = 1.0});
        server.AnswerLogin("kim", 10, text);
        StartClient(*kim.client, {});
        ASSERT_TRUE(test::RunUntil([&] { return !kim.client->dialog.IsOpen() || kim.client->dialog.ButtonText() == "OK"; }));
        EXPECT_FALSE(kim.client->state.connected);
        // Shown as an alert or, when no one sits at the screen, as a chat line.
        std::vector<std::string> shown = kim.ui.Texts("alert");
        for (const auto& line : kim.ui.Texts("line")) shown.push_back(line);
        const std::string expected = *text ? text : "The server refused the user name kim.";
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& t) { return t.find(expected) != std::string::npos; }));
        for (const auto& t : shown) EXPECT_EQ(t.find("Unexpected command"), std::string::npos) << t;
    }
}

// Channel names of up to 32 characters after the "#" are joined and held whole; a longer one, or
// one with a character the servers refuse, is refused before anything is sent.
TEST(ServerAnswers, ChannelNamesUpTo32CharactersAreJoinedAndLongerOnesRefused) {
    devserver::DevServer server;
    test::NetworkUser kim(server, "kim", {.timeScale = 1.0});
    ASSERT_TRUE(kim.GoOnline(server));
    chat::Channels& channels = kim.client->channels;
    const std::string name = "#" + std::string(32, 'c');
    channels.JoinOrShow(name.substr(1));  // the server adds the "#"
    ASSERT_TRUE(test::RunUntil([&] { return kim.client->chat.FindChannelWindow(name) != nullptr; }, 5s));
    EXPECT_EQ(server.ChannelMembers(name), std::vector<std::string>{"kim"});
    for (const std::string& refused : {"#" + std::string(33, 'c'), std::string("#two words"), std::string("#a,b")}) {
        channels.JoinOrShow(refused);
    }
    EXPECT_TRUE(test::RunUntil([&] { return SaidInChat(kim, "at most 32 characters"); }, 5s));
    EXPECT_EQ(FramesOfType(server, "kim", 400), 1u);
}
