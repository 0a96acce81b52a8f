// Web downloads against real HTTP servers on loopback: Debian's nginx for ordinary answers, and a
// one-connection server of the test's own for answers nginx never gives (no Content-Length, a
// body cut short).
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/atomic_file.h"
#include "support/network_user.h"
#include "support/nginx.h"
#include "transfer/download.h"
#include "transfer/transfers.h"

using namespace tandril;
using namespace tandril::transfer;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Answers one connection with `answer` (after reading the request), then closes it.
class OneAnswerServer {
public:
    // Waits up to 20 s for one connection and returns without answering if none comes. The request
    // is taken from a single recv of at most 2048 bytes, so Request() holds only what arrived in
    // that first read. After SendAllBlocking the thread ends and the connection closes, which is
    // the only end a body without Content-Length has.
    explicit OneAnswerServer(std::string answer) : listening_(platform::ListenTcp(0, true)) {
        thread_ = std::jthread([this, answer = std::move(answer)] {
            if (platform::WaitReadable(listening_.fd(), 20s) != platform::WaitResult::Ready) return;
            platform::Socket c(::accept(listening_.fd(), nullptr, nullptr));
            char buffer[2048];
            const ssize_t n = ::recv(c.fd(), buffer, sizeof buffer, 0);
            {
                // request_ is written here on the server thread and read by Request() on the test
                // thread. If recv returned 0 or failed, request_ stays empty.
                std::scoped_lock lock(requestLock_);
                if (n > 0) request_.assign(buffer, static_cast<std::size_t>(n));
            }
            platform::SendAllBlocking(c.fd(), answer);
        });
    }
    std::uint16_t Port() const { return platform::LocalPort(listening_); }
    // Joins first, so it blocks until the answer has been sent or the 20 s wait for a connection
    // has run out. Only then is request_ read.
    std::string Request() {
        thread_.join();
        std::scoped_lock lock(requestLock_);
        return request_;
    }

private:
    platform::Socket listening_;
    std::mutex requestLock_;
    std::string request_;
    // Declared last, so it is destroyed first: std::jthread joins in its destructor, and the
    // thread finishes before the socket, mutex and string it uses are gone.
    std::jthread thread_;
};

// The fixed seed gives the same bytes for the same n in every call and run. Each byte is taken
// from one mt19937 output narrowed to char.
std::string RandomBytes(std::size_t n) {
    std::mt19937 random(7);
    std::string bytes(n, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// Builds a fresh devserver and puts "bob" online on it. Each test builds its rig only after its
// HTTP server exists, then points transfers.webPort at that server.
struct WebRig {
    WebRig() {
        EXPECT_TRUE(server.Ok());
        EXPECT_TRUE(bob.GoOnline(server));
    }
    Client& client() { return *bob.client; }
    fs::path SaveFolder() { return client().state.settings().savePath; }
    fs::path IncompleteFolder() { return client().transfers.incomplete.Folder(); }
    // Reads the state only while exactly one transfer is listed. For an empty list, or one with
    // two or more transfers, it reports Connecting, so Ends() keeps waiting instead of reading the
    // wrong transfer.
    TransferState State() {
        auto lock = client().transfers.lists.Take(false);
        auto& list = client().transfers.lists.Of(lock, false);
        return list.size() == 1 ? list.front()->state : TransferState::Connecting;
    }
    // Polls State() for up to 15 s and returns false on time-out. Callers ASSERT on it and print
    // Status() to show where the transfer stopped.
    bool Ends(TransferState s) {
        return test::RunUntil([&] { return State() == s; }, 15s);
    }
    // Follows the same one-row rule as State(), giving "" when the view does not hold exactly one
    // row.
    std::string Status() {
        auto rows = client().transfers.view.Rows(false);
        return rows.size() == 1 ? rows.front().cells[kStatusColumn] : "";
    }
    // True if any frame the server received from bob has this type.
    bool SentToServer(int type) {
        for (const auto& f : server.FramesFrom("bob")) {
            if (f.type == type) return true;
        }
        return false;
    }
    // Every file below the save folder and the Incomplete folder, with its contents.
    std::map<std::string, std::string> Files() {
        // Keys are relative to bob's profile, so a file in the save folder reads as
        // "Downloads/evil.mp3". A folder that does not exist is skipped through the error_code
        // overload instead of throwing.
        std::map<std::string, std::string> files;
        for (const fs::path& folder : {SaveFolder(), IncompleteFolder()}) {
            std::error_code ec;
            if (!fs::exists(folder, ec)) continue;
            for (auto& e : fs::recursive_directory_iterator(folder)) {
                if (e.is_regular_file()) files[fs::relative(e.path(), bob.profile.path()).string()] = *platform::ReadWholeFile(e.path());
            }
        }
        return files;
    }
    // Must stay above bob: members are built in declaration order, and bob's initializer uses
    // server.
    devserver::DevServer server;
    test::NetworkUser bob{server, "bob", {.timeScale = 0.05}};
};

bool HaveNginx() {
    return fs::exists(test::kNginx);
}

}  // namespace

TEST(WebDownload, AFileFromARealWebServerArrivesByteForByte) {
    if (!HaveNginx()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    test::TestProfile web;
    test::Nginx nginx(web);
    ASSERT_TRUE(nginx.Listening());
    // 300 KiB of random bytes, so any lost, repeated or reordered chunk shows in the byte
    // comparison.
    const std::string song = RandomBytes(300 * 1024);
    fs::create_directories(nginx.root() / "music");
    std::ofstream(nginx.root() / "music/Web Song.mp3", std::ios::binary) << song;
    WebRig rig;
    rig.client().transfers.webPort = nginx.Port();

    // The backslash-separated name after the host becomes the URL path, and the space goes out as
    // %20, as the access-log check shows. With 0 as the result size, the size has to come from the
    // server.
    StartDownload(rig.client().transfers, "web:\\127.0.0.1\\music\\Web Song.mp3", "radio", 0);
    ASSERT_TRUE(rig.Ends(TransferState::Complete)) << rig.Status();
    EXPECT_EQ(rig.Status(), "File Complete!");
    EXPECT_EQ(platform::ReadWholeFile(rig.SaveFolder() / "Web Song.mp3"), song);
    EXPECT_NE(nginx.AccessLog().find("\"GET /music/Web%20Song.mp3 HTTP/1.0\" 200"), std::string::npos) << nginx.AccessLog();
    // The size came from Content-Length; the index server heard of no download request.
    {
        auto lock = rig.client().transfers.lists.Take(false);
        EXPECT_EQ(rig.client().transfers.lists.Of(lock, false).front()->fileSize, song.size());
    }
    EXPECT_FALSE(rig.SentToServer(203));
}

// A file of that name in the save folder is the user's: asked about before anything is fetched,
// it is kept on Cancel, the download takes the new name on Rename, and only Overwrite replaces it.
TEST(WebDownload, AFileOfTheSameNameIsAskedAboutFirst) {
    if (!HaveNginx()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    test::TestProfile web;
    test::Nginx nginx(web);
    ASSERT_TRUE(nginx.Listening());
    const std::string song = RandomBytes(64 * 1024);
    std::ofstream(nginx.root() / "song.mp3", std::ios::binary) << song;
    using Choice = UiPort::ExistingFile;
    struct Case {
        Choice answer;
        TransferState end;
        std::string mine, other;  // what "song.mp3" and "other.mp3" hold afterwards
    } cases[] = {
        {{Choice::Cancel, ""}, TransferState::Cancelled, "mine", ""},
        {{Choice::Rename, "other.mp3"}, TransferState::Complete, "mine", song},
        {{Choice::Overwrite, ""}, TransferState::Complete, song, ""},
    };
    for (const Case& t : cases) {
        WebRig rig;
        rig.client().transfers.webPort = nginx.Port();
        fs::create_directories(rig.SaveFolder());
        std::ofstream(rig.SaveFolder() / "song.mp3", std::ios::binary) << "mine";
        // Queued before the download starts, because the question is asked before anything is
        // fetched.
        rig.bob.ui.existingFileAnswers.push_back(t.answer);
        StartDownload(rig.client().transfers, "web:\\127.0.0.1\\song.mp3", "radio", 0);
        // For Cancel, the transfer must end Cancelled, and the user's "mine" must be left as it
        // was.
        ASSERT_TRUE(rig.Ends(t.end)) << rig.Status();
        EXPECT_EQ(rig.bob.ui.Texts("existing-file"), std::vector<std::string>{"song.mp3"});
        EXPECT_EQ(platform::ReadWholeFile(rig.SaveFolder() / "song.mp3").value_or(""), t.mine);
        EXPECT_EQ(platform::ReadWholeFile(rig.SaveFolder() / "other.mp3").value_or(""), t.other);
    }
}

TEST(WebDownload, AnErrorPageIsAnErrorAndNothingIsSaved) {
    if (!HaveNginx()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    test::TestProfile web;
    // Adds a location to the nginx setup that answers 500, so a server error can be tested next to
    // a plain 404.
    test::Nginx nginx(web, "  location /broken/ { return 500; }\n");
    ASSERT_TRUE(nginx.Listening());
    struct Case {
        const char* name;
        const char* status;
    } cases[] = {
        {"web:\\127.0.0.1\\music\\missing.mp3", "404"},
        {"web:\\127.0.0.1\\broken\\song.mp3", "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebRig rig;
        rig.client().transfers.webPort = nginx.Port();
        // A result size is given here, so the error comes from the status line alone.
        StartDownload(rig.client().transfers, c.name, "radio", 4096);
        ASSERT_TRUE(rig.Ends(TransferState::Error)) << rig.Status();
        EXPECT_NE(rig.Status().find(c.status), std::string::npos) << rig.Status();
        EXPECT_TRUE(rig.Files().empty());
        // Neither a file nor resume.dat may be left behind by a failed request.
        EXPECT_FALSE(fs::exists(rig.bob.profile.path() / "resume.dat"));
        EXPECT_TRUE(test::RunUntil([&] { return rig.client().state.Downloads() == 0; }));  // the slot was given back
    }
}

TEST(WebDownload, WithoutContentLengthTheResultsSizeOrTheEndOfTheConnectionCounts) {
    const std::string body = RandomBytes(50000);
    // Covers a result size equal to the body, which can bound the read, and 0, where only the
    // server closing the connection ends the body.
    for (std::uint32_t resultSize : {static_cast<std::uint32_t>(body.size()), 0u}) {
        SCOPED_TRACE(resultSize);
        OneAnswerServer http("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\n\r\n" + body);
        WebRig rig;
        rig.client().transfers.webPort = http.Port();
        StartDownload(rig.client().transfers, "web:\\127.0.0.1\\a\\b\\plain.mp3", "radio", resultSize);
        ASSERT_TRUE(rig.Ends(TransferState::Complete)) << rig.Status();
        EXPECT_EQ(platform::ReadWholeFile(rig.SaveFolder() / "plain.mp3"), body);
        // The request as the protocol writes it: line feeds only.
        EXPECT_EQ(http.Request(), "GET /a/b/plain.mp3 HTTP/1.0\nHost: 127.0.0.1\n\n");
    }
}

// Neither the server nor the result gives a size: the body stops at the bound, as an error, and
// nothing is kept.
TEST(WebDownload, ABodyOfUnknownSizeStopsAtTheBound) {
    // A 50000-byte body with no Content-Length, a result size of 0 and a bound of 20000, so the
    // read passes the bound before the connection closes.
    OneAnswerServer http("HTTP/1.0 200 OK\r\n\r\n" + RandomBytes(50000));
    WebRig rig;
    rig.client().transfers.webPort = http.Port();
    rig.client().transfers.webBodyLimit = 20000;
    StartDownload(rig.client().transfers, "web:\\127.0.0.1\\endless.mp3", "radio", 0);
    ASSERT_TRUE(rig.Ends(TransferState::Error)) << rig.Status();
    // The status reports the bound that was crossed, not how many bytes arrived.
    EXPECT_EQ(rig.Status(), "Erreur: plus de 20000 octets");
    EXPECT_TRUE(rig.Files().empty());
    EXPECT_TRUE(rig.client().transfers.incomplete.Entries().empty());
}

TEST(WebDownload, ABodyShorterThanContentLengthIsKeptAsIncomplete) {
    // Announces 5000 bytes but sends only 10 before closing.
    OneAnswerServer http("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n0123456789");
    WebRig rig;
    rig.client().transfers.webPort = http.Port();
    StartDownload(rig.client().transfers, "web:\\127.0.0.1\\cut.mp3", "radio", 0);
    ASSERT_TRUE(rig.Ends(TransferState::Error)) << rig.Status();
    EXPECT_FALSE(fs::exists(rig.SaveFolder() / "cut.mp3"));
    EXPECT_EQ(platform::ReadWholeFile(rig.IncompleteFolder() / "cut.mp3"), "0123456789");
    const auto entries = rig.client().transfers.incomplete.Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The entry records the announced 5000 rather than the 10 bytes received, alongside the
    // partial file's path.
    EXPECT_EQ(entries[0], (library::IncompleteEntry{(rig.IncompleteFolder() / "cut.mp3").string(), 5000, "x"}));
}

TEST(WebDownload, NamesThatClimbOutOfTheSaveFolderLandInsideIt) {
    OneAnswerServer http("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n\r\nevil");
    WebRig rig;
    rig.client().transfers.webPort = http.Port();
    // Each ".." step is dropped, and only the last part of the name is used under the save folder.
    StartDownload(rig.client().transfers, "web:\\127.0.0.1\\..\\..\\..\\evil.mp3", "radio", 0);
    ASSERT_TRUE(rig.Ends(TransferState::Complete)) << rig.Status();
    EXPECT_EQ((rig.Files()), (std::map<std::string, std::string>{{"Downloads/evil.mp3", "evil"}}));
    EXPECT_FALSE(fs::exists(rig.bob.profile.path() / "evil.mp3"));
    // A name whose last part is ".." has no file name at all: refused before anything is asked.
    StartDownload(rig.client().transfers, "web:\\127.0.0.1\\music\\..", "radio", 0);
    // The refused name adds no transfer: only the first, completed one is listed.
    EXPECT_EQ(rig.client().transfers.lists.Size(false), 1u);
    EXPECT_FALSE(rig.bob.ui.Texts("alert-modeless").empty());
}
