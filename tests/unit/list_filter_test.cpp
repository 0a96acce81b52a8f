/*
 * Tests for the list filter: SplitFilterWords splits the filter text into words to keep and words
 * to leave out, and RowMatcher, built from a ListFilter, keeps or drops FilterRows by words,
 * minimum bitrate, minimum line speed, free slots and file type. Every condition set must hold at
 * once.
 */
#include "base/list_filter.h"

#include <gtest/gtest.h>

using namespace tandril;

// Double quotes hold a phrase together, a closing quote is not needed, a leading minus moves a
// word to the excluded list, and a lone minus or an empty pair of quotes adds nothing.
TEST(ListFilter, SplitsWordsToKeepAndToLeaveOut) {
    struct Case {
        const char* words;
        QStringList include, exclude;
    } cases[] = {
        {"", {}, {}},
        {"  live   -remix ", {"live"}, {"remix"}},
        {"\"at the\" -\"radio edit\" x", {"at the", "x"}, {"radio edit"}},
        {"- -- \"\" live", {"live"}, {"-"}},  // a lone minus means nothing; "--" leaves out "-"
        {"\"unclosed quote", {"unclosed quote"}, {}},
    };
    for (const Case& c : cases) {
        QStringList include, exclude;
        // The two lists are filled through the reference arguments.
        SplitFilterWords(QString::fromUtf8(c.words), include, exclude);
        EXPECT_EQ(include, c.include) << c.words;
        EXPECT_EQ(exclude, c.exclude) << c.words;
    }
}

// A FilterRow's fields go name, bitrate, line speed and free slots; fields left out are unknown,
// and unknown fails any minimum or the free-slot demand.
TEST(ListFilter, MatchesRowsByWordsBitrateSpeedSlotsAndType) {
    // Words are matched against the whole text, folders included, ignoring case.
    const QString live = QStringLiteral("1:\\1\\Band\\Live at Leeds\\Song.MP3");
    const QString remix = QStringLiteral("1:\\1\\Band\\Song (live remix).mp3");
    const QString wma = QStringLiteral("Song live.wma");
    // A name that is only "mp3", with no dot, has no extension, so it is not an MP3.
    const QString noExtension = QStringLiteral("mp3");
    const ListFilter none;
    ListFilter words;
    words.words = QStringLiteral("LIVE -remix");
    ListFilter bitrate;
    bitrate.minBitrate = 128;
    ListFilter speed;
    speed.minLineSpeed = 8;  // DSL or faster
    ListFilter slots;
    slots.freeSlotsOnly = true;
    ListFilter mp3;
    mp3.kind = FileKind::Mp3;
    ListFilter wmaOnly;
    wmaOnly.kind = FileKind::Wma;
    // Starts from the word filter and adds a bitrate, a speed and a type, so all four conditions
    // apply.
    ListFilter all = words;
    all.minBitrate = 128;
    all.minLineSpeed = 8;
    all.kind = FileKind::Mp3;
    struct Case {
        const char* what;
        const ListFilter& filter;
        FilterRow row;
        bool kept;
    } cases[] = {
        {"no filter keeps a row that knows nothing", none, {live}, true},
        {"words: every word, case ignored", words, {live}, true},
        {"words: a left-out word drops the row", words, {remix}, false},
        {"words: the folder counts as part of the name", words, {QStringLiteral("x:\\Live\\a.mp3")}, true},
        {"words: a missing word drops the row", words, {QStringLiteral("studio.mp3")}, false},
        {"bitrate: at the minimum", bitrate, {live, 128}, true},
        {"bitrate: below it", bitrate, {live, 112}, false},
        {"bitrate: DRM (-1) fails a minimum", bitrate, {live, -1}, false},
        {"bitrate: unknown fails a minimum", bitrate, {live}, false},
        {"speed: DSL passes DSL or faster", speed, {live, 0, 8}, true},
        {"speed: T3 passes", speed, {live, 0, 10}, true},
        {"speed: cable is slower", speed, {live, 0, 7}, false},
        {"speed: unknown fails", speed, {live, 320}, false},
        {"slots: one free", slots, {live, kUnknownValue, kUnknownValue, 1}, true},
        {"slots: none free", slots, {live, kUnknownValue, kUnknownValue, 0}, false},
        {"slots: not known", slots, {live}, false},
        {"type: MP3 by extension, case ignored", mp3, {live}, true},
        {"type: WMA is not MP3", mp3, {wma}, false},
        {"type: a name that is only the extension has none", mp3, {noExtension}, false},
        {"type: WMA", wmaOnly, {wma}, true},
        {"type: MP3 is not WMA", wmaOnly, {live}, false},
        {"all at once: every condition holds", all, {live, 192, 9}, true},
        {"all at once: one fails", all, {live, 192, 7}, false},
    };
    // A fresh matcher is built from each case's filter.
    for (const Case& c : cases) EXPECT_EQ(RowMatcher(c.filter).Matches(c.row), c.kept) << c.what;
}

TEST(ListFilter, AcceptsAllOnlyWhenNothingIsAsked) {
    ListFilter filter;
    EXPECT_TRUE(RowMatcher(filter).AcceptsAll());
    filter.words = QStringLiteral("  -  ");  // nothing but a lone minus
    // A lone minus yields no words, so the filter still asks for nothing.
    EXPECT_TRUE(RowMatcher(filter).AcceptsAll());
    filter.kind = FileKind::Wma;
    EXPECT_FALSE(RowMatcher(filter).AcceptsAll());
}
