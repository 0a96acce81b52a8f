// devserver's side of the protocol, driven over a real connection with raw frames.
#include "devserver/dev_server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include "protocol/framing.h"

using namespace tandril;
using namespace std::chrono_literals;

namespace {

// A bare protocol client that connects on construction and exchanges whole frames only, so a test
// can send any type and payload it likes.
struct RawClient {
    explicit RawClient(std::uint16_t port) {
        EXPECT_EQ(platform::ConnectBlocking({0x7F000001, port}, 2s, socket), platform::ConnectResult::Connected);
    }
    void Send(int type, const std::string& payload) {
        ASSERT_TRUE(platform::SendAllBlocking(socket.fd(), protocol::EncodeFrame(static_cast<std::uint16_t>(type), payload)));
    }
    // Returns the next frame as type and payload, taking it first from bytes already buffered, so
    // several frames that arrived in one recv come out one per call. It gives {-1, ""} when
    // nothing arrives for 5 seconds or the peer closes or errs, and the tests read -1 as the
    // connection having ended.
    std::pair<int, std::string> Receive() {
        for (;;) {
            auto frame = protocol::ParseFrame(inbox);
            if (frame.status == protocol::FrameStatus::Complete) {
                std::pair<int, std::string> result{frame.type, std::string(frame.payload)};
                // Only the consumed bytes are dropped, so a partial next frame stays buffered for
                // the following read.
                inbox.erase(0, frame.consumed);
                return result;
            }
            if (platform::WaitReadable(socket.fd(), 5s) != platform::WaitResult::Ready) return {-1, ""};
            char buf[4096];
            ssize_t n = ::recv(socket.fd(), buf, sizeof buf, 0);
            if (n <= 0) return {-1, ""};
            inbox.append(buf, static_cast<std::size_t>(n));
        }
    }
    platform::Socket socket;
    std::string inbox;
};

// Reads until the redirector closes the connection or stays silent for 2 seconds, so the whole
// reply comes back however its bytes were split.
std::string AskRedirector(std::uint16_t port) {
    platform::Socket s;
    EXPECT_EQ(platform::ConnectBlocking({0x7F000001, port}, 2s, s), platform::ConnectResult::Connected);
    std::string reply;
    char buf[100];
    while (platform::WaitReadable(s.fd(), 2s) == platform::WaitResult::Ready) {
        ssize_t n = ::recv(s.fd(), buf, sizeof buf, 0);
        if (n <= 0) break;
        reply.append(buf, static_cast<std::size_t>(n));
    }
    return reply;
}

}  // namespace

TEST(DevServer, RedirectorNamesTheServerOrSaysWait) {
    devserver::DevServer server;
    // With these arguments only the first of the two requests below is told to wait; the second
    // gets the server's address and port.
    server.AnswerWait(1, 7);
    EXPECT_EQ(AskRedirector(server.RedirectorPort()), "WAIT 7\r\n");
    EXPECT_EQ(AskRedirector(server.RedirectorPort()), "127.0.0.1:" + std::to_string(server.ServerPort()) + "\r\n");
    EXPECT_EQ(server.RedirectorRequests(), 2);
}

TEST(DevServer, RegistersChecksNamesAndLogsIn) {
    devserver::DevServer server;
    server.AddAccount("taken", "pw");
    RawClient c(server.ServerPort());
    struct Step {
        int type;
        std::string payload;
        int replyType;
    };
    // Each step sends one frame and reads exactly one reply before the next, so replies pair with
    // requests in order. Reply type 0 is the one that carries refusal text, as the later tests
    // show.
    const Step steps[] = {
        {7, "taken", 9},
        {7, "bad*name", 10},
        {7, "newbie", 8},
        {11, "taken pw", 12},
        {11, "taken wrong", 0},
        {6, "taken x 0 \"v2.0 BETA 9.4\" 8 a@b.c 0", 0},
        {6, "newbie secret 6699 \"v2.0 BETA 9.4\" 8 newbie@example.org 0", 3},
        {750, "1765000000", 750},
    };
    for (const Step& s : steps) {
        c.Send(s.type, s.payload);
        auto reply = c.Receive();
        EXPECT_EQ(reply.first, s.replyType) << s.type << " " << s.payload;
        if (s.type == 750) {
            EXPECT_EQ(reply.second, "127.0.0.1 ");  // like the network's servers: a server's name, not the time sent
        }
    }
    EXPECT_TRUE(server.IsOnline("newbie"));
    auto frames = server.FramesFrom("newbie");  // everything this connection sent, from its first frame
    // Every frame of the table counts under newbie, including those sent before it logged in and
    // the refused ones, so the record starts at the first name check.
    ASSERT_EQ(frames.size(), std::size(steps));
    EXPECT_EQ(frames.front().type, 7);
}

// As the network's servers do: a nick they refuse gets 10 "Invalid nick: NAME", and a second
// session under the same nick ends the older one.
TEST(DevServer, RefusesNicksAndEndsAnOlderSessionOfTheSameNick) {
    devserver::DevServer server;
    RawClient dotted(server.ServerPort());
    // The dot alone gets the nick refused, and the reply quotes the nick back.
    dotted.Send(2, "dot.ted pw 0 \"v2.0 BETA 9.4\" 0 4853 0");
    EXPECT_EQ(dotted.Receive(), (std::pair<int, std::string>{10, "Invalid nick: dot.ted"}));

    RawClient first(server.ServerPort()), second(server.ServerPort());
    first.Send(2, "ann pw 0 \"v2.0 BETA 9.4\" 0 4853 0");
    EXPECT_EQ(first.Receive().first, 3);
    second.Send(2, "ann pw 0 \"v2.0 BETA 9.4\" 0 4853 0");
    EXPECT_EQ(second.Receive().first, 3);
    EXPECT_EQ(first.Receive().first, -1);  // closed
    EXPECT_TRUE(server.IsOnline("ann"));
}

TEST(DevServer, LoginRefusalsAndScriptedFrames) {
    devserver::DevServerOptions options;
    // Statistics frames (214) come every 20 ms, so the reads below skip them until the figure they
    // expect appears.
    options.statsIntervalMs = 20;
    devserver::DevServer server(options);
    server.AddAccount("ann", "right");
    RawClient wrong(server.ServerPort());
    wrong.Send(2, "ann wrong 0 \"v2.0 BETA 9.4\" 0 4853 0");
    EXPECT_EQ(wrong.Receive(), (std::pair<int, std::string>{0, "invalid password"}));

    RawClient right(server.ServerPort());
    // A frame sent before login is still recorded, and WaitFor finds it at the end.
    right.Send(920, "1");
    right.Send(2, "ann right 0 \"v2.0 BETA 9.4\" 0 4853 0");
    EXPECT_EQ(right.Receive().first, 3);
    // The statistics count what is really shared: users, files, whole gigabytes.
    EXPECT_EQ(right.Receive(), (std::pair<int, std::string>{214, "1 0 0"}));
    // One file of 2,000,000,000 bytes counts as 1 whole gigabyte, as with gigabytes of 2^30 bytes:
    // 2,000,000,000 / 1,073,741,824 ≈ 1.86, kept as 1, hence "1 1 1".
    right.Send(100, "\"C:\\Music\\big.mp3\" 0123456789abcdef0123456789abcdef 2000000000 128 44100 60");
    std::pair<int, std::string> stats;
    // Older figures may still arrive before the share is counted, so repeats of them are skipped.
    do stats = right.Receive();
    while (stats == std::pair<int, std::string>{214, "1 0 0"});
    EXPECT_EQ(stats, (std::pair<int, std::string>{214, "1 1 1"}));
    ASSERT_TRUE(server.SendTo("ann", 404, "scripted"));
    std::pair<int, std::string> got;
    // Statistics keep arriving and may come before the scripted frame, so every 214 frame is
    // skipped.
    do got = right.Receive();
    while (got.first == 214);
    EXPECT_EQ(got, (std::pair<int, std::string>{404, "scripted"}));
    EXPECT_TRUE(server.WaitFor("ann", 920, 1s));

    // The refusal is by nick, and reply type 0 carries the text given here.
    server.RefuseLogin("bo", "Server is full");
    RawClient refused(server.ServerPort());
    refused.Send(2, "bo x 0 \"v\" 0 4853 0");
    EXPECT_EQ(refused.Receive(), (std::pair<int, std::string>{0, "Server is full"}));
}

// ShareBatch's payload opens with a quoted folder that is put in front of each following entry's
// name. Each entry is a quoted name, hash, size, bitrate, frequency and length.
TEST(ShareIndex, KeepsEachUsersFilesAndWithdrawsThemByTheBareName) {
    devserver::ShareIndex index;
    index.ShareBatch("ann", "\"1:\\1\\\" \"Rock\\a.mp3\" h-1 100 128 44100 60 \"Rock\\b c.mp3\" h-2 200 192 48000 61");
    index.ShareOne("ann", "\"2:\\2\\x.mp3\" h-3 300 -1 -1 -1");
    // bob's second entry has a non-numeric size, so it and the entry after it are dropped and only
    // y.mp3 is kept.
    index.ShareBatch("bob", "\"1:\\1\\\" \"y.mp3\" h-4 400 128 44100 60 \"broken.mp3\" h-5 notanumber 1 2 3 \"after.mp3\" h 1 2 3 4");
    auto ann = index.FilesOf("ann");
    ASSERT_EQ(ann.size(), 3u);
    EXPECT_EQ(ann[1], (devserver::SharedFile{"1:\\1\\Rock\\b c.mp3", "h-2", 200, 192, 48000, 61}));
    EXPECT_EQ(ann[2], (devserver::SharedFile{"2:\\2\\x.mp3", "h-3", 300, -1, -1, -1}));
    EXPECT_EQ(index.FilesOf("bob").size(), 1u);  // a malformed entry ends its batch
    // The whole payload of 102 is the name: a quoted name matches nothing.
    EXPECT_FALSE(index.Unshare("ann", "\"1:\\1\\Rock\\a.mp3\""));
    EXPECT_TRUE(index.Unshare("ann", "1:\\1\\Rock\\a.mp3"));
    // A name already withdrawn gives false, and the index stays unchanged.
    EXPECT_FALSE(index.Unshare("ann", "1:\\1\\Rock\\a.mp3"));
    EXPECT_EQ(index.FilesOf("ann").size(), 2u);
    // KeepOnly drops every user not named, together with all their files.
    index.KeepOnly({"bob"});
    EXPECT_TRUE(index.FilesOf("ann").empty());
    EXPECT_EQ(index.FilesOf("bob").size(), 1u);
}
