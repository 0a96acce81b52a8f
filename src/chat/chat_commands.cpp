/*
 * Interprets a line typed into a chat window. RunChatLine hands a line without a leading slash to
 * PlainLine, which posts it to the window's channel or, in "Private", shows a hint. Any other line
 * goes through SplitCommand into a word, its arguments and a word count, and the first table row
 * naming that word (any case) is chosen. A row gated on instant messaging raises an alert when
 * that mode or its opener is missing, and a row whose minimum exceeds the count shows its syntax
 * line. Otherwise the row's function runs on a Call bundling the channels, the typing window and
 * the words; /help reads the same table through HelpText and HelpLines.
 */
#include "chat/chat_commands.h"

#include <QCoreApplication>
#include <ctime>
#include <functional>

#include "base/text.h"
#include "base/translate.h"
#include "chat/channels.h"
#include "protocol/user_info_messages.h"

namespace tandril::chat {

using namespace protocol;

namespace {

// Widths at which ReadTokens cuts a channel token and a user token.
constexpr std::size_t kChannelToken = protocol::kChannelWidth;
constexpr std::size_t kUserToken = 18;

// What a command works with.
struct Call {
    // References only: a Call is built inside RunChatLine for one command run and outlives nothing
    // it refers to.
    Channels& c;
    ChannelWindow& window;
    const CommandWords& words;

    const std::string& args() const { return words.arguments; }
    // The arguments split at their first blank; the rest trimmed.
    std::string First() const { return args().substr(0, args().find(' ')); }
    // Keeps everything after the first blank, so "bob hello there" gives First "bob" and Rest
    // "hello there"; with no blank, First is the whole argument string and Rest is empty.
    std::string Rest() const {
        std::size_t blank = args().find(' ');
        return blank == std::string::npos ? std::string() : std::string(Trim(std::string_view(args()).substr(blank)));
    }
    // SplitCommand trims the arguments, so a blank here always means at least two words.
    bool HasBlank() const { return args().find(' ') != std::string::npos; }
    // Notices go to the window the line was typed in; ShowSystemLine looks the window up by name
    // only when the GUI thread runs it, so a window closed meanwhile gets nothing.
    void Show(const std::string& text) const { c.windows.ShowSystemLine(window.name, text); }
    // Targets whichever window is current at call time, which need not be the typing window.
    void ShowInCurrent(const std::string& text) const { c.windows.ShowSystemLine(c.windows.Current().name, text); }
    template <typename Message>
    void Send(const Message& m) const {
        // Qualified so that the protocol function is called rather than this member, which
        // unqualified lookup inside the class would find first.
        protocol::Send(c.sender, m);
    }
    // The operators' requests about a user: "user" alone, or "user \"reason\"".
    template <typename Message>
    void SendWithReason() const {
        // With a blank, the first word is the user and the rest is the reason, e.g. "bob spamming
        // links" gives {"bob", "spamming links"}; without one, the whole arguments are the user
        // and no reason is sent.
        if (HasBlank()) {
            Send(Message{First(), Rest()});
        } else {
            Send(Message{args(), std::nullopt});
        }
    }
};

// Tokens: runs of non-blanks, a leading double quote skipped and trailing ones dropped, cut.
struct Tokens {
    // Always holds exactly `count` entries; tokens past the end of the text are empty strings.
    std::vector<std::string> tokens;
    std::string after;  // what follows the last token read, trimmed
};
// `widths` must hold at least `count` entries. Example: "\"#games\" bob be nice" with count 2
// gives tokens "#games" and "bob" and `after` "be nice"; when the text runs out, end falls back to
// its size and the token comes out empty.
Tokens ReadTokens(std::string_view text, int count, const std::vector<std::size_t>& widths) {
    Tokens t;
    std::size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        std::size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view token = text.substr(pos, end - pos);
        if (!token.empty() && token.front() == '"') token.remove_prefix(1);
        while (!token.empty() && token.back() == '"') token.remove_suffix(1);
        // The width is applied after the quotes are removed, so they do not take up any of it.
        t.tokens.push_back(CutText(token, widths[static_cast<std::size_t>(i)]));
        pos = end;
    }
    // Everything past the last token read, so a reason of several words is kept whole.
    t.after = std::string(Trim(text.substr(std::min(pos, text.size()))));
    return t;
}

// For /kick, /cban and /cunban: channel, user, then the remaining text as the third field, empty
// when nothing follows; the rows' minimum of 2 means two words were typed.
template <typename Message>
void SendChannelUser(const Call& k) {
    Tokens t = ReadTokens(k.args(), 2, {kChannelToken, kUserToken});
    k.Send(Message{t.tokens[0], t.tokens[1], t.after});
}

// The first argument word as a channel name, quotes stripped and cut to the channel width;
// anything after it is ignored.
std::string ChannelToken(const Call& k) {
    return ReadTokens(k.args(), 1, {kChannelToken}).tokens[0];
}

// A command's syntax line with "%s" standing for the command word as typed.
std::string WithWord(std::string syntax, const std::string& word) {
    // Only the first "%s" is replaced, e.g. "/%s <channel>" with the word "leave" becomes "/leave
    // <channel>"; a line without "%s" comes back unchanged.
    if (auto at = syntax.find("%s"); at != std::string::npos) syntax.replace(at, 2, word);
    return syntax;
}

// A server ping stores its send time in serverPingSent and carries the wall-clock seconds; a user
// ping sends the whole arguments as the user name.
void Ping(const Call& k, bool server) {
    std::string when = NowText();
    if (server) {
        k.c.windows.ShowInBothWindows(Fill(255, Tr("ChatCommands", "[%1] Ping sent to server..."), when));
        k.c.serverPingSent = k.c.now();
        k.Send(ServerPingRequest{static_cast<unsigned long long>(std::time(nullptr))});
    } else {
        k.c.windows.ShowInBothWindows(Fill(255, Tr("ChatCommands", "[%1] Ping to %2..."), when, k.args()));
        k.Send(UserPingRequest{k.args()});
    }
}

// With a name, leaves that channel if a window for it exists (any case). Without one, leaves the
// typing window, except "Private", which is no channel and gets the syntax line instead; nothing
// touches k.window after Leave.
void Part(const Call& k) {
    if (!k.args().empty()) {
        if (ChannelWindow* target = k.c.windows.FindChannelWindow(k.args())) {
            k.c.Leave(*target);
        } else {
            k.Show(Fill(255, Tr("ChatCommands", "You are not in '%1'!"), k.args()));
        }
    } else if (k.window.IsPersonal()) {
        // The syntax line shows the command word as typed, so "/leave" is answered with "/leave
        // <channel>".
        k.Show(CutText(WithWord(Tr("ChatCommands", "Proper syntax: /%s <channel>"), k.words.word), 255));
    } else {
        k.c.Leave(k.window);
    }
}

void Tell(const Call& k) {
    std::string user = k.First(), text = k.Rest();
    k.Send(PrivateMessage{user, text});
    std::string line = Fill(kMaxChatLine, Tr("ChatCommands", "* You tell %1: %2"), user, text);
    ChatWindows& w = k.c.windows;
    w.AppendLine(w.Personal(), "Send Message (IRC)", line, false);
    if (&w.Current() != &w.Personal()) w.AppendLine(k.window, "Send Message (IRC)", line, false);
}

// Takes the first field, up to 20 wide and trimmed; an empty name does nothing. RunChatLine has
// already checked that openInstantMessage is set before this row runs.
void Query(const Call& k) {
    std::string user(Trim(GetField(k.args(), 1, 20).value_or("")));
    if (!user.empty()) k.c.openInstantMessage(user);
}

// User and password are both needed, while the reason is passed as GetField gives it; when either
// of the first two is missing, nothing is sent and nothing is shown.
void SetPassword(const Call& k) {
    auto user = GetField(k.args(), 1, 20), password = GetField(k.args(), 2, 20), reason = GetField(k.args(), 3, 128);
    if (!user || !password) return;
    k.Send(SetUserPassword{*user, *password, reason});
}

// The channel sent is the current window's name, not the typing window's; from the personal window
// it only shows a notice there.
void Emote(const Call& k) {
    ChatWindows& w = k.c.windows;
    if (&w.Current() == &w.Personal()) {
        w.ShowSystemLine(w.Personal().name, Tr("ChatCommands", "This command will only work from a channel window!"));
        return;
    }
    k.Send(EmoteRequest{w.Current().name, k.args()});
}

// Nothing is sent while disconnected; both notices go to the current window.
void ChannelBanList(const Call& k) {
    if (!k.c.rt.state.connected) {
        k.ShowInCurrent(Tr("ChatCommands", "You must be connected to get a channel ban list!"));
        return;
    }
    k.Send(ChannelBanListRequest{ChannelToken(k)});
    k.ShowInCurrent(Tr("ChatCommands", "Getting channel ban list!"));
}

// One line for each row of the table, by the row's first name, in the user's language.
const char* HelpText(const std::string& firstName) {
    // Keyed by each table row's first name exactly as spelled there, lowercase channel rows
    // included, because the lookup below compares with case. QT_TRANSLATE_NOOP only marks the
    // texts for translation; HelpLines translates them when listing.
    static const std::pair<const char*, const char*> lines[] = {
        {"MSG", QT_TRANSLATE_NOOP("ChatCommands", "/msg <user> <message> (or /tell): send a private message")},
        {"CLEAR", QT_TRANSLATE_NOOP("ChatCommands", "/clear (or /cls): empty this window")},
        {"TOPIC", QT_TRANSLATE_NOOP("ChatCommands", "/topic <channel> <topic>: set a channel's topic")},
        {"FINGER", QT_TRANSLATE_NOOP("ChatCommands", "/finger [user] (or /whois): show a user's information, yours without a name")},
        {"SETUSERLEVEL", QT_TRANSLATE_NOOP("ChatCommands", "/setuserlevel <user> <level>: change a user's level (moderators)")},
        {"SETLINESPEED", QT_TRANSLATE_NOOP("ChatCommands", "/setlinespeed <user> <line speed>: change a user's line speed (moderators)")},
        {"SETCONNECTION", QT_TRANSLATE_NOOP("ChatCommands", "/setconnection <user> <connection type>: the same as /setlinespeed")},
        {"MOTD", QT_TRANSLATE_NOOP("ChatCommands", "/motd: show the server's message of the day")},
        {"JOIN", QT_TRANSLATE_NOOP("ChatCommands", "/join <channel>: join a channel")},
        {"PART", QT_TRANSLATE_NOOP("ChatCommands", "/part [channel] (or /leave): leave this channel, or the one named")},
        {"ANNOUNCE", QT_TRANSLATE_NOOP("ChatCommands", "/announce <message>: a message to every user (moderators)")},
        {"OPSAY", QT_TRANSLATE_NOOP("ChatCommands", "/opsay <message>: a message to every moderator (moderators)")},
        {"KILL", QT_TRANSLATE_NOOP("ChatCommands", "/kill <user> [reason]: disconnect a user (moderators)")},
        {"QUERY", QT_TRANSLATE_NOOP("ChatCommands", "/query <user>: open an instant-message window with a user")},
        {"kick", QT_TRANSLATE_NOOP("ChatCommands", "/kick <channel> <user> [reason]: put a user out of a channel")},
        {"cban",
         QT_TRANSLATE_NOOP("ChatCommands", "/cban <channel> <user> [reason] (or /chanban, /channelban): ban a user from a channel")},
        {"cunban", QT_TRANSLATE_NOOP("ChatCommands", "/cunban <channel> <user> (or /chanunban, /channelunban): lift a channel ban")},
        {"cbanlist", QT_TRANSLATE_NOOP("ChatCommands", "/cbanlist <channel> (or /chanbanlist, /channelbanlist): list a channel's bans")},
        {"cbanclear",
         QT_TRANSLATE_NOOP("ChatCommands", "/cbanclear <channel> (or /chanbanclear, /channelbanclear): lift every ban of a channel")},
        {"UNNUKE", QT_TRANSLATE_NOOP("ChatCommands", "/unnuke <user>: give a nuked user's account back (moderators)")},
        {"SETCONFIG", QT_TRANSLATE_NOOP("ChatCommands", "/setconfig <config string> (or /conf): change a server setting (Elite only)")},
        {"RELOADCONFIG", QT_TRANSLATE_NOOP("ChatCommands", "/reloadconfig <config variable>: reload a server setting (Elite only)")},
        {"SERVERVERSION", QT_TRANSLATE_NOOP("ChatCommands", "/serverversion: show the server's version")},
        {"CLEARCHAN", QT_TRANSLATE_NOOP("ChatCommands", "/clearchan <channel> (or /clearchannel): empty a channel (Elite only)")},
        {"ME", QT_TRANSLATE_NOOP("ChatCommands", "/me <message> (or /i): an action in this channel")},
        {"BAN", QT_TRANSLATE_NOOP("ChatCommands", "/ban <user|address> [reason] (or /nuke): ban a user or an address (moderators)")},
        {"SETDATAPORT", QT_TRANSLATE_NOOP("ChatCommands", "/setdataport <user> <port>: change a user's data port (moderators)")},
        {"UNBAN", QT_TRANSLATE_NOOP("ChatCommands", "/unban <user|address>: lift a ban (moderators)")},
        {"BANLIST", QT_TRANSLATE_NOOP("ChatCommands", "/banlist: list the server's bans (moderators)")},
        {"SETPASSWORD",
         QT_TRANSLATE_NOOP("ChatCommands", "/setpassword <user> <password> [reason]: change a user's password (moderators)")},
        {"CLOAK", QT_TRANSLATE_NOOP("ChatCommands", "/cloak: hide from the user lists (moderators)")},
        {"MUZZLE", QT_TRANSLATE_NOOP("ChatCommands", "/muzzle <user> [reason]: stop a user's public messages (moderators)")},
        {"UNMUZZLE", QT_TRANSLATE_NOOP("ChatCommands", "/unmuzzle <user>: let a muzzled user speak again (moderators)")},
        {"SPING", QT_TRANSLATE_NOOP("ChatCommands", "/sping (or /serverping): measure how long the server takes to answer")},
        {"PING", QT_TRANSLATE_NOOP("ChatCommands", "/ping <user>: measure how long a user takes to answer")},
        {"HELP", QT_TRANSLATE_NOOP("ChatCommands", "/help: this list")},
    };
    for (const auto& [name, text] : lines) {
        if (firstName == name) return text;
    }
    // A row without a help text is listed by HelpLines as just "/" and its first name.
    return nullptr;
}

// Declared ahead because the table names Help before its body.
void Help(const Call& k);

// One table row: names compared without case, the least word count, the syntax shown below it, and
// what runs.
struct Command {
    std::vector<std::string> names;
    // Compared with CommandWords::count: 0 accepts a bare command, while 2 needs at least two
    // argument words.
    int minimum;
    // Empty in rows with minimum 0, where it can never be shown because count is never negative.
    const char* syntax;  // "%s" stands for the command word as typed
    std::function<void(const Call&)> run;
    // Only with instant messages on (and the part that shows them); otherwise an alert says so,
    // whatever the words.
    bool instantMessaging = false;
};

// Built once on first use and searched in order: the first row naming a word wins, so a name
// listed twice would only ever reach its first row. The order is also the /help order.
const std::vector<Command>& Table() {
    static const std::vector<Command> table = {
        {{"MSG", "TELL"}, 2, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /%s <User> <Message>"), Tell},
        {{"CLEAR", "CLS"}, 0, "", [](const Call& k) { ClearChatControl(k.window.chatView); }},
        {{"TOPIC"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /topic <Channel> <Topic>"),
         [](const Call& k) {
             // Channel is the first word and topic the rest; the minimum of 2 means both were
             // typed.
             k.Send(ChannelTopic{k.First(), k.Rest()});
         }},
        {{"FINGER", "WHOIS"},
         0,
         "",
         [](const Call& k) { k.Send(UserInfoRequest{k.args().empty() ? k.c.rt.state.account().userName : k.First()}); }},
        {{"SETUSERLEVEL"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /setuserlevel <user> <new level>"),
         [](const Call& k) { k.Send(SetUserLevel{k.args()}); }},
        {{"SETLINESPEED"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /setlinespeed <user> <new line speed>"),
         [](const Call& k) { k.Send(SetUserLineSpeed{k.args()}); }},
        {{"SETCONNECTION"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /setconnection <user> <new connection type>"),
         [](const Call& k) { k.Send(SetUserLineSpeed{k.args()}); }},
        {{"MOTD"}, 0, "", [](const Call& k) { k.Send(MessageOfTheDayRequest{}); }},
        {{"JOIN"}, 1, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /join <channel>"), [](const Call& k) { k.c.JoinOrShow(k.args()); }},
        {{"PART", "LEAVE"}, 0, "", Part},
        {{"ANNOUNCE"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /announce <message to all users>"),
         [](const Call& k) { k.Send(AnnounceRequest{k.args()}); }},
        {{"OPSAY"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /opsay <message to all ops>"),
         [](const Call& k) { k.Send(OpsayRequest{k.args()}); }},
        {{"KILL"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /kill <jerk> [reason]"),
         [](const Call& k) { k.SendWithReason<KillUser>(); }},
        {{"QUERY"}, 1, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /query <user>"), Query, true},
        {{"kick"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /kick <channel> <user> [reason]"),
         SendChannelUser<KickFromChannel>},
        {{"cban", "chanban", "channelban"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /cban <channel> <user> [reason]"),
         SendChannelUser<ChannelBan>},
        {{"cunban", "chanunban", "channelunban"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /cunban <channel> <user> [reason]"),
         SendChannelUser<ChannelUnban>},
        {{"cbanlist", "chanbanlist", "channelbanlist"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /cbanlist <channel>"),
         ChannelBanList},
        {{"cbanclear", "chanbanclear", "channelbanclear"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /cbanclear <channel>"),
         [](const Call& k) { k.Send(ChannelBanClear{ChannelToken(k)}); }},
        {{"UNNUKE"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /unnuke <nuked user>"),
         [](const Call& k) { k.Send(UnnukeUser{k.args()}); }},
        {{"SETCONFIG", "CONF"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax (Elite only): /setconfig <config string>"),
         [](const Call& k) { k.Send(SetConfig{k.args()}); }},
        {{"RELOADCONFIG"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax (Elite only): /reloadconfig <config variable>"),
         [](const Call& k) { k.Send(ReloadConfig{k.args()}); }},
        {{"SERVERVERSION"}, 0, "", [](const Call& k) { k.Send(ServerVersionRequest{}); }},
        {{"CLEARCHAN", "CLEARCHANNEL"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax (Elite only): /%s <channel>"),
         [](const Call& k) { k.Send(ClearChannel{k.args()}); }},
        {{"ME", "I"}, 1, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax (Elite only): /%s <message>"), Emote},
        {{"BAN", "NUKE"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /ban <user|address> [reason]"),
         [](const Call& k) { k.SendWithReason<BanUser>(); }},
        {{"SETDATAPORT"},
         2,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /setdataport <user> <new port>"),
         [](const Call& k) { k.Send(SetUserDataPort{k.args()}); }},
        {{"UNBAN"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /unban <user|address>"),
         [](const Call& k) { k.SendWithReason<UnbanUser>(); }},
        {{"BANLIST"}, 0, "", [](const Call& k) { k.Send(BanListRequest{}); }},
        {{"SETPASSWORD"}, 2, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /setpassword <user> <password> [reason]"), SetPassword},
        {{"CLOAK"}, 0, "", [](const Call& k) { k.Send(CloakRequest{}); }},
        {{"MUZZLE"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /muzzle <user> [reason]"),
         [](const Call& k) { k.SendWithReason<MuzzleUser>(); }},
        {{"UNMUZZLE"},
         1,
         QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /unmuzzle <muzzled user>"),
         [](const Call& k) { k.SendWithReason<UnmuzzleUser>(); }},
        {{"SPING", "SERVERPING"}, 0, "", [](const Call& k) { Ping(k, true); }},
        {{"PING"}, 1, QT_TRANSLATE_NOOP("ChatCommands", "Proper syntax: /ping <user>"), [](const Call& k) { Ping(k, false); }},
        {{"HELP"}, 0, "", Help},
    };
    return table;
}

// Goes through HelpLines, so a row added to the table appears in /help even without a help text.
void Help(const Call& k) {
    k.Show(QCoreApplication::translate("ChatCommands", "Commands:").toStdString());
    for (const std::string& text : HelpLines()) k.Show(text);
}

// In a channel window, the trimmed line becomes a public message, and a blank one sends nothing.
// "Private" has no channel, so it shows a hint that depends on whether the client is connected.
void PlainLine(Channels& c, ChannelWindow& window, const std::string& line) {
    std::string text(Trim(line));
    if (window.name != kPrivateWindow) {
        if (!text.empty()) Send(c.sender, PublicMessage{window.name, text});
        return;  // the server sends the line back to everybody in the channel, this user too
    }
    c.windows.ShowSystemLine(window.name, c.rt.state.connected
                                              ? Tr("ChatCommands", "Use the 'Chat Rooms' button in the bottom right to join a channel!")
                                              : Tr("ChatCommands", "Use File->Connect to connect to the Tandril server!"));
}

}  // namespace

// Drops every leading slash, so "//join x" reads as "join", and keeps the word's case. Example:
// "/kick  #a   bob" gives word "kick", arguments "#a   bob" and count 2, because count grows at
// each blank that follows a non-blank.
CommandWords SplitCommand(std::string_view line) {
    CommandWords w;
    while (!line.empty() && line.front() == '/') line.remove_prefix(1);
    std::size_t blank = line.find(' ');
    w.word = std::string(line.substr(0, blank));
    if (blank != std::string_view::npos) w.arguments = std::string(Trim(line.substr(blank + 1)));
    if (!w.arguments.empty()) {
        // The arguments are trimmed, so they begin with a word and every counted blank starts
        // another one.
        w.count = 1;
        for (std::size_t i = 1; i < w.arguments.size(); ++i) {
            if (w.arguments[i] == ' ' && w.arguments[i - 1] != ' ') ++w.count;
        }
    }
    return w;
}

std::vector<std::vector<std::string>> CommandNames() {
    std::vector<std::vector<std::string>> names;
    for (const Command& command : Table()) names.push_back(command.names);
    return names;
}

// Translated on each call, so the list follows the language in use at that moment.
std::vector<std::string> HelpLines() {
    std::vector<std::string> lines;
    for (const Command& command : Table()) {
        const char* text = HelpText(command.names.front());
        lines.push_back(text ? QCoreApplication::translate("ChatCommands", text).toStdString() : "/" + command.names.front());
    }
    return lines;
}

// The line is stored before it runs, because running it may close the window.
void OnChannelLine(Channels& c, ChannelWindow& window, const std::string& text) {
    window.RememberTyped(text);
    RunChatLine(c, window, text);
}

void RunChatLine(Channels& c, ChannelWindow& window, const std::string& text) {
    // Empty text also goes to PlainLine, which sends nothing in a channel but still shows the hint
    // in "Private".
    if (text.empty() || text.front() != '/') return PlainLine(c, window, text);
    CommandWords words = SplitCommand(text);
    for (const Command& command : Table()) {
        // Compared without case, so "/JOIN", "/join" and "/Join" all match the same row.
        bool named =
            std::any_of(command.names.begin(), command.names.end(), [&](const std::string& n) { return EqualsNoCase(n, words.word); });
        if (!named) continue;
        Call call{c, window, words};
        // Checked before the word count, so a bare /query still raises the alert when instant
        // messaging is off.
        if (command.instantMessaging && (!c.rt.state.settings().instantMessaging || !c.openInstantMessage)) {
            c.rt.ui.ShowAlert(AlertKind::Modal, Tr("ChatCommands", "/query is available only in the 'instant messaging' mode."));
            return;
        }
        if (words.count < command.minimum) {
            // The syntax is translated only here, from the row's untranslated text, and then gets
            // the word as typed.
            call.Show(WithWord(QCoreApplication::translate("ChatCommands", command.syntax).toStdString(), words.word));
            return;
        }
        command.run(call);
        return;
    }
    // Reached only when no row names the word; the word is shown as it was typed.
    c.windows.ShowSystemLine(window.name, Fill(99, Tr("ChatCommands", "Unknown Command '%1'!"), words.word));
}

}  // namespace tandril::chat
