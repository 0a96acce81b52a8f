// Resume and web downloads below the network: the resume search's messages, the order in which
// sources are tried, resume.dat's lines, web names and the head of a web server's answer.

#include "transfer/resume.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "library/resume_list.h"
#include "platform/atomic_file.h"
#include "protocol/resume_messages.h"
#include "support/test_profile.h"
#include "transfer/web_download.h"

using namespace tandril;
using namespace tandril::transfer;
using library::IncompleteEntry;
using library::IncompleteFiles;
using library::IncompleteLine;
using library::ParseIncompleteLine;

// The search request encodes as the checksum, one blank and the size. The end marker decodes those
// same two fields back.
TEST(ResumeMessages, SearchAndEndRoundTrip) {
    EXPECT_EQ((protocol::FindSources{"0123abcd-4096", 52000}.Encode()), "0123abcd-4096 52000");
    auto end = protocol::SourcesEnd::Decode("0123abcd-4096 52000");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->checksum, "0123abcd-4096");
    EXPECT_EQ(end->size, 52000u);
    // Rejected payloads are an empty one, one with no size, a size with letters or a sign, and a
    // size too large to hold.
    for (const char* bad : {"", "onlychecksum", "hash 12x", "hash -5", "hash 99999999999"}) {
        EXPECT_FALSE(protocol::SourcesEnd::Decode(bad)) << bad;
    }
}

// Each payload gives user, address, port, quoted file name, checksum, size and an optional line
// speed. A missing or non-numeric line speed decodes as 0. A missing size, a word for the address,
// a port of 65536 or -1, or an empty quoted name drop the message.
TEST(ResumeMessages, SourceLinesNeedEveryFieldAsANumberWhereOneBelongs) {
    struct Case {
        std::string payload;
        bool decodes;
        // Port and line speed default to 0, so failing cases leave them out.
        std::uint32_t port = 0, lineSpeed = 0;
    } cases[] = {
        {"ann 16777343 6699 \"a b\\song.mp3\" h-1 5000 8", true, 6699, 8},
        {"ann 16777343 0 \"song.mp3\" h-1 5000", true, 0, 0},  // firewalled, no line speed
        {"ann 16777343 6699 \"song.mp3\" h-1 5000 fast", true, 6699, 0},
        {"ann 16777343 6699 \"song.mp3\" h-1", false},
        {"ann host 6699 \"song.mp3\" h-1 5000", false},
        {"ann 16777343 65536 \"song.mp3\" h-1 5000", false},
        {"ann 16777343 -1 \"song.mp3\" h-1 5000", false},
        {"ann 16777343 6699 \"\" h-1 5000", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        auto m = protocol::SourceFound::Decode(c.payload);
        // Only cases that decode go on to the field checks.
        ASSERT_EQ(m.has_value(), c.decodes);
        if (!m) continue;
        EXPECT_EQ(m->port, c.port);
        EXPECT_EQ(m->lineSpeed, c.lineSpeed);
        // Decoding, re-encoding and decoding again must give the same text, so Encode writes back
        // everything Decode kept, such as the blank and backslash inside the quotes.
        EXPECT_EQ(protocol::SourceFound::Decode(m->Encode())->Encode(), m->Encode());
    }
    // Fields are cut to their widths.
    auto m = protocol::SourceFound::Decode(std::string(40, 'n') + " 1 2 \"" + std::string(500, 'f') + "\" h 3");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->user.size(), 19u);
    EXPECT_EQ(m->fileName.size(), 349u);
}

TEST(ResumeSources, OwnPeerFirstThenByRoundTripLaterBeforeEarlierOnTies) {
    TransferRecord record(false, "", "song.mp3", "h", 100, /*peerAddress=*/7, 0, 1, 0);
    // Each source gets the given nick, address and ping and is handed over to InsertSource, which
    // places it in record.sources.
    auto add = [&](const std::string& nick, std::uint32_t address, std::int32_t ping) {
        auto s = std::make_unique<TransferRecord>(false, nick, "song.mp3", "h", 100, address, 6699, 0, 0);
        s->pingMs = ping;
        InsertSource(record, std::move(s));
    };
    add("slow", 1, 300);
    add("fast", 2, 20);
    add("own1", 7, 500);
    add("tie", 3, 20);
    add("own2", 7, 1);
    // A ping of -1 stands for a source that could not be pinged.
    add("unpingable", 4, -1);
    std::vector<std::string> order;
    for (auto& s : record.sources) order.push_back(s->nick);
    // Address 7 is the record's own peer, so own1 and own2 lead in the order added, whatever their
    // pings (500 and 1). Next comes unpingable (-1), then the ping of 20, where "tie", added
    // later, goes before "fast", then "slow" at 300.
    EXPECT_EQ(order, (std::vector<std::string>{"own1", "own2", "unpingable", "tie", "fast", "slow"}));
}

TEST(IncompleteFiles, LinesAndRewrites) {
    // A line is the quoted path, the size and the checksum, ending in a newline. The quotes keep
    // the blank inside the path.
    EXPECT_EQ(IncompleteLine({"/p/Incomplete/a b.mp3", 5000, "h-1"}), "\"/p/Incomplete/a b.mp3\" 5000 h-1\n");
    EXPECT_EQ(ParseIncompleteLine("\"/p/Incomplete/a b.mp3\" 5000 h-1"), (IncompleteEntry{"/p/Incomplete/a b.mp3", 5000, "h-1"}));
    // Rejected lines are an empty one, one missing the checksum, one with an empty path and one
    // with a negative size. A 2000-character path is refused as well.
    for (const char* bad : {"", "\"/p/x.mp3\" 5000", "\"\" 5000 h", "\"/p/x.mp3\" -3 h"}) EXPECT_FALSE(ParseIncompleteLine(bad)) << bad;
    EXPECT_FALSE(ParseIncompleteLine("\"" + std::string(2000, 'x') + "\" 1 h"));

    test::TestProfile profile;
    IncompleteFiles files(profile.path());
    std::filesystem::create_directories(files.Folder());
    const std::string kept = (files.Folder() / "kept.mp3").string(), gone = (files.Folder() / "gone.mp3").string();
    // Only kept.mp3 exists on disk; gone.mp3 is never created.
    std::ofstream(kept) << "abc";
    files.Add({kept, 10, "h"});
    files.Add({gone, 20, "g"});
    files.Add({kept, 30, "h2"});  // one line for one path
    // Adding a path already listed replaces its line, and the new line goes last: gone first, then
    // kept with size 30.
    EXPECT_EQ(files.Entries(), (std::vector<IncompleteEntry>{{gone, 20, "g"}, {kept, 30, "h2"}}));
    // The start-up clean-up drops the entry whose file is gone.
    EXPECT_EQ(files.CleanIncompleteList(), (std::vector<IncompleteEntry>{{kept, 30, "h2"}}));
    files.Forget(kept);
    EXPECT_TRUE(files.Entries().empty());
    // The rewrites leave no restmp.dat in the profile.
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "restmp.dat"));
}

// A resume.dat that cannot even be looked at (here a link to itself) is a list with nothing in it:
// no call on it may throw, since downloads end on workers where a throw ends the program.
TEST(IncompleteFiles, AListThatCannotBeLookedAtIsEmpty) {
    test::TestProfile profile;
    // A link pointing at itself makes every look at resume.dat fail.
    std::filesystem::create_symlink(profile.path() / "resume.dat", profile.path() / "resume.dat");
    IncompleteFiles files(profile.path());
    EXPECT_NO_THROW(files.Forget("/p/Incomplete/a.mp3"));
    // The inner EXPECT_TRUE checks that the result is empty, while the outer macro checks that the
    // call does not throw.
    EXPECT_NO_THROW(EXPECT_TRUE(files.CleanIncompleteList().empty()));
    EXPECT_TRUE(files.Entries().empty());
    // The next entry replaces it with a list of one line.
    files.Add({"/p/Incomplete/a.mp3", 5, "h-1"});
    EXPECT_EQ(files.Entries(), (std::vector<IncompleteEntry>{{"/p/Incomplete/a.mp3", 5, "h-1"}}));
}

// A partial file moved into "Incomplete" where a partial file of the same name waits already.
TEST(IncompleteFiles, APartialFileNeverOverwritesAnotherOne) {
    struct Case {
        const char* what;
        // When listed, the line always holds size 100 and checksum h-9 (see the Add below). The
        // case's size and checksum describe the newcomer.
        bool listed;  // the one there has a line (with the size and checksum below)
        std::uint32_t size;
        std::string checksum;
        // thereLength is the length of the a.mp3 already there; newLength is the length of the
        // partial being kept.
        std::size_t thereLength, newLength;
        // What the Incomplete folder then holds, by name, and the lines of resume.dat.
        std::map<std::string, std::size_t> lengths;
        std::vector<std::pair<std::string, std::uint32_t>> lines;
    } cases[] = {
        {"a longer piece of the same file replaces the shorter", true, 100, "h-9", 10, 20, {{"a.mp3", 20}}, {{"a.mp3", 100}}},
        {"a shorter piece of the same file is dropped", true, 100, "h-9", 20, 10, {{"a.mp3", 20}}, {{"a.mp3", 100}}},
        {"another checksum keeps both", true, 100, "k-9", 20, 10, {{"a.mp3", 20}, {"a (2).mp3", 10}}, {{"a.mp3", 100}, {"a (2).mp3", 100}}},
        {"another size keeps both", true, 200, "h-9", 10, 20, {{"a.mp3", 10}, {"a (2).mp3", 20}}, {{"a.mp3", 100}, {"a (2).mp3", 200}}},
        {"an unlisted file is kept", false, 100, "h-9", 10, 20, {{"a.mp3", 10}, {"a (2).mp3", 20}}, {{"a (2).mp3", 100}}},
    };
    // Each case starts from a fresh profile, so the folders and resume.dat lines of one case never
    // reach the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestProfile profile;
        IncompleteFiles files(profile.path());
        const std::filesystem::path folder = files.Folder();
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "a.mp3") << std::string(c.thereLength, 't');
        if (c.listed) files.Add({(folder / "a.mp3").string(), 100, "h-9"});
        const std::filesystem::path partial = profile.path() / "a.mp3.part";
        std::ofstream(partial) << std::string(c.newLength, 'n');

        // Keep moves the partial in as a.mp3. With the same size and checksum as the listed line,
        // only the longer piece stays under that name. With a different checksum or size, or when
        // a.mp3 has no line, the newcomer goes to "a (2).mp3" with a line of its own.
        files.Keep(partial.string(), "a.mp3", c.size, c.checksum);
        // In every case the partial has left its old place, whether it was moved in or dropped.
        EXPECT_FALSE(std::filesystem::exists(partial));
        std::map<std::string, std::size_t> lengths;
        // Collects each file in the folder by name with its length on disk.
        for (const auto& f : std::filesystem::directory_iterator(folder)) lengths[f.path().filename().string()] = f.file_size();
        EXPECT_EQ(lengths, c.lengths);
        std::vector<std::pair<std::string, std::uint32_t>> lines;
        for (const IncompleteEntry& e : files.Entries()) lines.emplace_back(std::filesystem::path(e.path).filename().string(), e.size);
        EXPECT_EQ(lines, c.lines);
    }
    // A third of the same name finds both names taken.
    test::TestProfile profile;
    IncompleteFiles files(profile.path());
    for (const char* checksum : {"a-1", "b-1", "c-1"}) {
        // x.mp3 is written again each round, because the previous Keep moved it away; its content
        // is the checksum.
        std::ofstream(profile.path() / "x.mp3") << checksum;
        files.Keep((profile.path() / "x.mp3").string(), "x.mp3", 9, checksum);
    }
    std::vector<std::string> names;
    for (const IncompleteEntry& e : files.Entries()) names.push_back(std::filesystem::path(e.path).filename().string() + " " + e.checksum);
    // Numbering goes on past "(2)": the third name becomes "x (3).mp3".
    EXPECT_EQ(names, (std::vector<std::string>{"x.mp3 a-1", "x (2).mp3 b-1", "x (3).mp3 c-1"}));
    // The file's content, "c-1", shows the third file arrived whole under its numbered name.
    EXPECT_EQ(platform::ReadWholeFile(files.Folder() / "x (3).mp3"), "c-1");
}

// The "web:\" prefix matches in any case, and the host runs to the next backslash. The rest
// becomes the path, with backslashes turned into slashes. Names fail with no path, an empty host,
// a trailing backslash and nothing after it, a blank in the host, forward slashes, or no web
// prefix. In the path, a blank becomes %20, CR and LF become %0D%0A and byte 0xE9 becomes %E9,
// while a colon stays as it is.
TEST(WebNames, HostAndPath) {
    struct Case {
        std::string name;
        bool parses;
        std::string host, path;
    } cases[] = {
        {"web:\\example.org\\music\\a.mp3", true, "example.org", "/music/a.mp3"},
        {"WEB:\\10.0.0.1\\a.mp3", true, "10.0.0.1", "/a.mp3"},
        {"web:\\host\\..\\..\\etc\\passwd", true, "host", "/../../etc/passwd"},  // the server's to refuse; the local name stays a base name
        {"web:\\host", false},
        {"web:\\\\a.mp3", false},
        {"web:\\host\\", false},
        {"web:\\ho st\\a.mp3", false},
        {"web:\\host\\My Song\r\nX: \xe9.mp3", true, "host", "/My%20Song%0D%0AX:%20%E9.mp3"},
        {"web:/host/a.mp3", false},
        {"1:\\0\\music\\a.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto web = ParseWebName(c.name);
        ASSERT_EQ(web.has_value(), c.parses);
        if (!web) continue;
        EXPECT_EQ(web->host, c.host);
        EXPECT_EQ(web->path, c.path);
    }
}

// The status comes only from a first line starting with "HTTP/" and carrying a numeric code,
// otherwise 0. A 404 still yields its length. Content-Length matches in any case of letters and is
// nullopt when absent, non-numeric or too large.
TEST(WebNames, TheHeadGivesStatusAndSize) {
    struct Case {
        std::vector<std::string> lines;
        int status;
        std::optional<std::uint32_t> length;
    } cases[] = {
        {{"HTTP/1.0 200 OK", "Content-Length: 1234"}, 200, 1234},
        {{"HTTP/1.1 206 Partial", "content-length: 99"}, 206, 99},
        {{"HTTP/1.1 404 Not Found", "Content-Length: 10"}, 404, 10},
        {{"HTTP/1.0 200 OK"}, 200, std::nullopt},
        {{"HTTP/1.0 200 OK", "Content-Length: lots"}, 200, std::nullopt},
        {{"HTTP/1.0 200 OK", "Content-Length: 99999999999"}, 200, std::nullopt},
        {{"ICY 200 OK"}, 0, std::nullopt},
        {{"HTTP/1.0 2x0 OK"}, 0, std::nullopt},
        {{}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Guards the trace text for the case with no lines at all.
        SCOPED_TRACE(c.lines.empty() ? "" : c.lines[0]);
        const WebResponseHead head = ParseResponseHead(c.lines);
        EXPECT_EQ(head.status, c.status);
        EXPECT_EQ(head.contentLength, c.length);
    }
}
