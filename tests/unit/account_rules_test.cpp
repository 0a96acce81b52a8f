// What the servers take as a nick, a password and a channel name, checked before anything is sent.
#include "base/account_rules.h"

#include <gtest/gtest.h>

#include "protocol/chat_messages.h"

using namespace tandril;

// Each nick is paired with whether NickProblem gives an empty string, that is, whether it is
// accepted; 19 characters pass and 20 do not.
TEST(AccountRules, NicksThatTheServersRefuseAreNamedWithTheirRule) {
    struct Case {
        std::string nick;
        bool taken;
    } cases[] = {
        {"kim", true},
        {"Kim_2[x]", true},
        {std::string(19, 'n'), true},
        {std::string(20, 'n'), false},  // cut by some servers: another account
        {"", false},
        {"two words", false},
        {"tab\there", false},
        {"del\x7f", false},
        {"Zo\xc3\xa9", false},  // an accent
    };
    for (const Case& c : cases) EXPECT_EQ(NickProblem(c.nick).empty(), c.taken) << c.nick;
    // Each refused character sits between two allowed letters, so only that character can cause
    // the refusal, not length or emptiness.
    for (char refused : std::string("%$*?\",.!-")) EXPECT_FALSE(NickProblem(std::string("a") + refused + "b").empty()) << refused;
    // One past the limit: the refusal text must carry the number 19 so the user learns the rule,
    // not only that the nick failed.
    EXPECT_NE(NickProblem(std::string(20, 'n')).find("19"), std::string::npos);
}

TEST(AccountRules, PasswordsWithBlanksOrControlCharactersAreRefused) {
    EXPECT_EQ(PasswordProblem("s3cret!%\xc3\xa9"), "");
    // The last case is split into two literals because a hex escape is greedy: written as one, the
    // escape would go on to swallow the hex letter "b" of "breaking".
    for (const char* bad : {"open sesame", "tab\t", "nl\n", "\x7f",
                            "non\xc2\xa0"
                            "breaking"})
        EXPECT_NE(PasswordProblem(bad), "") << bad;
}

// Names are taken with or without the leading '#'; the 32-character limit counts only what follows
// it.
TEST(AccountRules, ChannelNamesUpTo32CharactersAfterTheHash) {
    struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"#lobby", true},
        {"lobby", true},
        {"#" + std::string(32, 'c'), true},
        {std::string(32, 'c'), true},
        {"#" + std::string(33, 'c'), false},
        {"#", false},
        {"#two words", false},
        {"#caf\xc3\xa9", false},
        {"#a,b", false},
        {"#!~[]", true},
    };
    for (const Case& c : cases) EXPECT_EQ(protocol::ChannelNameProblem(c.name).empty(), c.taken) << c.name;
    // Each refused character follows "#a", so the name is otherwise valid and short.
    for (char refused : std::string("%$*?\",")) EXPECT_FALSE(protocol::ChannelNameProblem(std::string("#a") + refused).empty()) << refused;
    // Held whole where the protocol reads it.
    auto joined = protocol::ChannelJoined::Decode("#" + std::string(32, 'c'));
    // A 32-character name, the longest the rules accept, must come back whole, not cut by the
    // decoder.
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->channel, "#" + std::string(32, 'c'));
}
