// Which events become desktop notices, and in which words.
#include "session/notice_rules.h"

#include <gtest/gtest.h>

using namespace tandril;
using namespace tandril::session;

// A match needs the name, case ignored, with no letter, digit, underscore or hyphen on either
// side; an apostrophe, colon, bracket or full stop ends a word. Accented letters count as letters,
// a later whole-word match counts even after a partial one, and an empty name never matches.
TEST(NoticeRules, TheNameIsSaidOnlyAsAWordOfItsOwn) {
    struct Case {
        const char* text;
        const char* name;
        bool said;
    } cases[] = {
        {"hi lea", "lea", true},
        {"LEA: are you there?", "lea", true},
        {"ask Lea's friend", "lea", true},
        {"(lea)", "lea", true},
        {"lea", "lea", true},
        {"leah is here", "lea", false},
        {"flea market", "lea", false},
        {"lea_2 joined", "lea", false},
        {"lea-bis joined", "lea", false},
        {"9lea", "lea", false},
        {"héléa", "lea", false},
        {"first leah then lea.", "lea", true},
        {"[dj]lea hi [dj]lea", "[dj]lea", true},
        {"le", "lea", false},
        {"anything", "", false},
        {"", "lea", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SaysName(c.text, c.name), c.said) << '"' << c.text << "\" / " << c.name;
}

// Each kind, on and off, and the rules that keep a notice away even when its kind is on.
TEST(NoticeRules, EachKindCanBeTurnedOffAndTheRulesKeepNoticesAway) {
    // The test relies on a default Settings having every kind of notice on.
    Settings on;
    Settings off;
    off.notifyPrivateMessages = off.notifyFriendsOnline = off.notifyDownloads = off.notifyNameSaid = false;

    // The body is the message as sent, angle brackets left as they are.
    auto pm = PrivateMessageNotice(on, "kim", "hello <you>", false);
    ASSERT_TRUE(pm);
    EXPECT_EQ(pm->kind, NoticeKind::PrivateMessage);
    EXPECT_EQ(pm->summary, QStringLiteral("Message from kim"));
    EXPECT_EQ(pm->body, QStringLiteral("hello <you>"));
    // The last argument says the window holding the conversation is active, which keeps the notice
    // away.
    EXPECT_FALSE(PrivateMessageNotice(on, "kim", "hello", true)) << "the window it is in is active";
    EXPECT_FALSE(PrivateMessageNotice(off, "kim", "hello", false));

    auto online = FriendOnlineNotice(on, "ray");
    ASSERT_TRUE(online);
    EXPECT_EQ(online->summary, QStringLiteral("ray is online"));
    EXPECT_FALSE(FriendOnlineNotice(off, "ray"));

    // A finished download's body is the file name alone; a failed one's adds ": " and the status
    // text.
    auto done = DownloadNotice(on, "song.mp3", true, "Complete");
    ASSERT_TRUE(done);
    EXPECT_EQ(done->kind, NoticeKind::DownloadFinished);
    EXPECT_EQ(done->summary, QStringLiteral("Download finished"));
    EXPECT_EQ(done->body, QStringLiteral("song.mp3"));
    auto failed = DownloadNotice(on, "song.mp3", false, "Timed out!");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind, NoticeKind::DownloadFailed);
    EXPECT_EQ(failed->body, QStringLiteral("song.mp3: Timed out!"));
    EXPECT_FALSE(DownloadNotice(off, "song.mp3", true, "Complete"));
    EXPECT_FALSE(DownloadNotice(off, "song.mp3", false, "Timed out!"));

    // Arguments: the user's own name, the channel, the speaker and the line.
    auto said = ChannelLineNotice(on, "lea", "#jazz", "kim", "Lea, listen to this");
    ASSERT_TRUE(said);
    EXPECT_EQ(said->kind, NoticeKind::NameSaid);
    EXPECT_EQ(said->summary, QStringLiteral("kim in #jazz"));
    EXPECT_EQ(said->body, QStringLiteral("Lea, listen to this"));
    // A line whose speaker is the user, case ignored, gives no notice.
    EXPECT_FALSE(ChannelLineNotice(on, "lea", "#jazz", "LEA", "lea is me")) << "the user's own line";
    EXPECT_FALSE(ChannelLineNotice(on, "lea", "#jazz", "kim", "leah, listen")) << "not the whole word";
    // With no name set, no line can say it.
    EXPECT_FALSE(ChannelLineNotice(on, "", "#jazz", "kim", "hello")) << "no name yet";
    EXPECT_FALSE(ChannelLineNotice(off, "lea", "#jazz", "kim", "lea, listen"));
}
