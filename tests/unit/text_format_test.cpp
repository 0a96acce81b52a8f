#include <gtest/gtest.h>

#include <clocale>
#include <ctime>

#include "base/text.h"

using namespace tandril;

TEST(TextFormat, GroupsThousandsWithCommas) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {Case{"1234567", "1,234,567"}, Case{"89", "89"}, Case{"1234", "1,234"}, Case{"123", "123"}, Case{"1000", "1,000"},
                          Case{"", "0"}}) {
        EXPECT_EQ(GroupThousands(c.in), c.out) << c.in;
    }
    std::string long40(40, '9');  // 53 characters with commas: left as it was
    EXPECT_EQ(GroupThousands(long40), long40);
}

TEST(TextFormat, FormatCutsWithoutSplittingCharacters) {
    EXPECT_EQ(Format(5, "%s", "abcdefgh"), "abcde");
    EXPECT_EQ(Format(2, "%s", "é"), "é");
    EXPECT_EQ(Format(1, "%s", "é"), "");
    EXPECT_EQ(Format(99, "Online (%s): Sharing %d files.", "bob", 12), "Online (bob): Sharing 12 files.");
}

TEST(TextFormat, CutTextKeepsUtf8CharactersWholeAndCutsOtherBytesWhereAsked) {
    struct Case {
        std::string in;
        std::size_t max;
        std::string out;
    };
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"ab\xc3\xa9", 3, "ab"},  // "é" would be split: it goes whole
        {"a\xf0\x9f\x8e\xb5"
         "b",
         4, "a"},  // a four-byte character
        {"a\xf0\x9f\x8e\xb5"
         "b",
         5, "a\xf0\x9f\x8e\xb5"},
        {std::string(10, '\xba'), 5, std::string(5, '\xba')},  // Windows-1252 "º": not UTF-8
        {"/music/" + std::string(400, '\xbd'), 349, "/music/" + std::string(342, '\xbd')},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CutText(k.in, k.max), k.out) << k.in.size() << " bytes cut to " << k.max;
    }
}

TEST(TextFormat, CTimeTextHasTheStandardForm) {
    std::string t = CTimeText(0);
    EXPECT_EQ(t.size(), 25u);
    EXPECT_EQ(t.back(), '\n');
}

// Qt sets the C library's locale from the environment at start-up; ping lines and "Last Online"
// must still read as the C library's English time, not "jeu. janv. ...".
TEST(TextFormat, CTimeTextIsEnglishWhateverTheLocale) {
    struct RestoreLocale {
        std::string saved = std::setlocale(LC_ALL, nullptr);
        ~RestoreLocale() { std::setlocale(LC_ALL, saved.c_str()); }
    } restore;
    const char* french = nullptr;
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR@euro", "fr_FR.ISO-8859-1", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) {
            french = name;
            break;
        }
    }
    if (!french) GTEST_SKIP() << "no French locale is installed";
    // A day below 10 (blank-padded), one of two digits, and a date past 2038.
    for (long long when : {0LL, 1000000000LL, 1262304000LL + 3 * 86400, 2240611200LL}) {
        std::time_t t = static_cast<std::time_t>(when);
        std::tm local{};
        localtime_r(&t, &local);
        char expected[32];
        ASSERT_NE(asctime_r(&local, expected), nullptr);  // the locale-blind form of the C library
        EXPECT_EQ(CTimeText(when), expected) << "under " << french;
    }
}
