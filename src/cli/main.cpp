// tandril-cli: the client without windows. Status texts, alerts and questions appear on standard
// output; questions are answered from the options, so it runs unattended.

#include <QCoreApplication>

#include "app/client.h"
#include "app/front_end.h"
#include "app/startup.h"
#include "cli/browse_option.h"
#include "cli/channel_chat.h"
#include "cli/cli_session.h"
#include "cli/play_file.h"
#include "cli/play_playlist.h"
#include "cli/private_messages.h"
#include "cli/progress_line.h"
#include "cli/resume_files.h"
#include "cli/terminal_ui.h"
#include "player/sink_choice.h"
#include "protocol/chat_messages.h"

using namespace tandril;

int main(int argc, char** argv) {
    // The extra option names that ExtraOption reads below; the parser reports malformed input
    // through options.error.
    FrontEndOptions options = ParseFrontEndOptions(argc, argv, {"answer",     "terms",     "exit-after-startup",
                                                                "help",       "user",      "password",
                                                                "line-speed", "data-port", "share",
                                                                "save",       "search",    "download",
                                                                "serve",      "stream",    "play",
                                                                "sink",       "wait",      "join",
                                                                "message",    "browse",    "resume",
                                                                "playlist"});
    // --play runs before any profile, network client or QCoreApplication and ends the program with
    // its own code; with a parse error it falls through so that PrepareStart handles the error.
    if (auto play = ExtraOption(options, "play"); play && options.error.empty()) {
        cli::TerminalUi ui(Answer::Yes, true);
        return cli::PlayFileHeadless(*play, ExtraOption(options, "sink").value_or(""), ui);
    }
    // Unlike --play, the playlist needs a QCoreApplication before it starts.
    if (auto list = ExtraOption(options, "playlist"); list && options.error.empty()) {
        QCoreApplication app(argc, argv);
        cli::TerminalUi ui(Answer::Yes, true);
        return cli::PlayPlaylistHeadless(*list, ExtraOption(options, "sink").value_or(""), ui);
    }
    int exitCode = 0;
    // A null profile means start-up should stop (usage, help or failure), and exitCode then holds
    // the code to return.
    auto profile = PrepareStart(options,
                                "usage: tandril-cli [--profile DIR] [--redirector HOST[:PORT]] [--fallback-redirector HOST]\n"
                                "                   [--answer=yes|no|cancel] [--terms=yes|no] [--exit-after-startup]\n"
                                "                   [--user=NAME --password=PW [--line-speed=0..10] [--data-port=PORT]\n"
                                "                    [--share=DIR[:DIR...]] [--save=DIR]]\n"
                                "                   [--search=WORDS [--download=N [--wait=SECONDS] | --stream=N] [--serve]]\n"
                                "                   [--join=CHANNEL] [--message=USER:TEXT] [--play=FILE] [--browse=USER]\n"
                                "                   [--sink=pulse|null|clock|wav:PATH] [--resume] [--playlist=FILE]\n"
                                "                   [-P LINK | UPGRADE PATH | LINK]\n"
                                "Without --search it stays online, serving uploads, until interrupted. A download\n"
                                "that gets no data for --wait seconds (120 by default) is given up (exit code 4),\n"
                                "whether it waits for an answer, in a queue or in the middle of the file. With\n"
                                "--join the channel's lines are printed and each line of standard input is said there.\n"
                                "--message sends USER a private message once online; private messages received\n"
                                "are printed.\n"
                                "Exit codes: 0 done, 1 start-up failed, 2 usage, 3 nothing found (or no result N),\n"
                                "            4 download failed, 5 could not get online, 6 did not play.\n"
                                "--play plays one file and ends; --stream plays result N while it downloads.\n"
                                "--playlist offers FILE to the desktop's media controls until they ask it to quit.\n"
                                "--browse prints the files USER shares and ends (3 when there are none, 4 when\n"
                                "the list could not be had).\n"

                                "--resume resumes every file listed in resume.dat, prints how each ended, and ends.\n",
                                exitCode);
    if (!profile) return exitCode;

    QCoreApplication app(argc, argv);
    std::string answer = ExtraOption(options, "answer").value_or("yes");
    // Any --answer other than "no" or "cancel" answers yes, and any --terms other than "no"
    // accepts.
    cli::TerminalUi ui(answer == "no"       ? Answer::No
                       : answer == "cancel" ? Answer::Cancel
                                            : Answer::Yes,
                       ExtraOption(options, "terms").value_or("yes") != "no");
    // Account options are written into the profile before the Client is built, and a malformed one
    // ends with the usage code.
    if (!cli::ApplyAccountOptions(options, *profile, ui)) return cli::kUsage;
    ClientOptions clientOptions{*profile, options.endpoints};
    // An unrecognised --sink ends with the usage code before any client is built.
    if (auto sink = player::SinkFactoryFor(ExtraOption(options, "sink").value_or(""))) {
        clientOptions.sink = *sink;
    } else {
        ui.Print("--sink: pulse, null, clock or wav:PATH");
        return cli::kUsage;
    }
    Client client(ui, clientOptions);
    // The session and option handlers below are created before RunClient, so their connections are
    // in place before the client emits anything.
    cli::CliSession session(client, ui, options);
    std::unique_ptr<cli::ChannelChat> channelChat;
    if (auto channel = ExtraOption(options, "join")) {
        // The channel name is checked before any connection is tried.
        if (const std::string problem = protocol::ChannelNameProblem(*channel); !problem.empty()) {
            ui.Print("--join: " + problem);
            return cli::kUsage;
        }
        channelChat = std::make_unique<cli::ChannelChat>(client, *channel);
    }
    std::optional<std::pair<std::string, std::string>> message;
    if (auto text = ExtraOption(options, "message")) {
        message = cli::ParseMessageOption(*text);
        if (!message) {
            ui.Print("--message: USER:TEXT");
            return cli::kUsage;
        }
    }
    // Created even without --message, so that received private messages are always printed.
    cli::PrivateMessages privateMessages(client, ui, message);
    std::unique_ptr<cli::BrowseOption> browseOption;
    if (auto user = ExtraOption(options, "browse")) browseOption = std::make_unique<cli::BrowseOption>(client, ui, *user);
    // --resume: every entry of resume.dat, then the end.
    std::unique_ptr<cli::ResumeFiles> resume;
    if (ExtraOption(options, "resume")) resume = std::make_unique<cli::ResumeFiles>(client, ui);
    // Builds printers that skip empty texts, so a cleared status prints nothing.
    auto print = [&ui](const char* prefix) {
        return [&ui, prefix](const QString& text) {
            if (!text.isEmpty()) ui.Print(prefix + text.toStdString());
        };
    };
    // Printed on the thread that changed the text (printing is thread-safe): nothing crosses
    // threads through Qt's event queue.
    const auto direct = Qt::DirectConnection;
    QObject::connect(&client.dialog, &ConnectingDialogModel::statusChanged, &client, print("[Statut Utilisateur] "), direct);
    // The dialog counts the files it inspects on its second line ("n of m"): a progress line here.
    cli::ProgressLine progress([&ui](const std::string& text, bool final) { ui.ShowProgress(text, final); },
                               ui.OnTerminal() ? std::chrono::milliseconds(100) : std::chrono::seconds(5));
    QObject::connect(
        &client.dialog, &ConnectingDialogModel::secondLineChanged, &client,
        [&ui, &progress](const QString& text) {
            // "n of m" texts feed the progress line; any other non-empty text is printed as a
            // status line.
            if (auto count = cli::FileCount(text.toStdString())) {
                progress.Update(count->first, count->second);
            } else if (!text.isEmpty()) {
                ui.Print("[Statut Utilisateur] " + text.toStdString());
            }
        },
        direct);
    QObject::connect(
        &client.main, &MainViewModel::statusTextChanged, &client,
        [&ui](int part, const QString& t) { ui.Print("[status " + std::to_string(part) + "] " + t.toStdString()); }, direct);
    QObject::connect(
        &client.chat, &chat::ChatWindows::lineShown, &client,
        [&ui](const QString& window, const QString& line) { ui.Print("[" + window.toStdString() + "] " + line.toStdString()); }, direct);
    QObject::connect(&client, &Client::linkReceived, &client, print("[link] "));
    if (ExtraOption(options, "exit-after-startup")) {
        // Ends once start-up is over, online (the dialog closed) or not (its button says "OK").
        QObject::connect(&client.dialog, &ConnectingDialogModel::closed, &client, [&client] { ExitApplication(client); });
        QObject::connect(
            &client.dialog, &ConnectingDialogModel::buttonTextChanged, &client,
            [&client](const QString& t) {
                // Posted rather than called, because this signal is taken on the emitting thread.
                if (t == QLatin1String("OK")) client.PostToGui([&client] { ExitApplication(client); });
            },
            direct);
    }
    const int code = RunClient(client, options.arguments);
    // A failed run returns the client's own code, which overrides every option's result.
    if (code != 0) return code;
    // A refused login counts as offline even when the client ended normally.
    if (ui.LoginRefused()) return cli::kOffline;
    // With --browse, the browse outcome decides the exit code, whatever the session recorded.
    if (browseOption) return browseOption->Result();
    // The resume outcome counts only when the session itself ended with kDone.
    return session.Result() == cli::kDone && resume ? resume->Result() : session.Result();
}
