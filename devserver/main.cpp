// devserver: runs the development index server and redirector on loopback until interrupted.

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "devserver/dev_server.h"

// Parses the command line into server options plus accounts and redirector waits to script, then
// blocks SIGINT and SIGTERM before the server is built. Threads started after that inherit the
// mask, so the signal stays pending for this thread's sigwait. The server is then started and
// scripted, and its ports are printed. When a signal arrives, main returns and the server is
// destroyed on the way out.
int main(int argc, char** argv) {
    tandril::devserver::DevServerOptions options;
    // Runs by hand send statistics every 30 seconds; --stats-seconds overrides this.
    options.statsIntervalMs = 30000;
    std::vector<std::pair<std::string, std::string>> accounts;
    int waitCount = 0, waitSeconds = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Yields the following argument and moves i past it, or an empty string when none is left.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (arg == "--port") {
            options.serverPort = static_cast<std::uint16_t>(std::stoi(next()));
        } else if (arg == "--redirector-port") {
            options.redirectorPort = static_cast<std::uint16_t>(std::stoi(next()));
        } else if (arg == "--stats-seconds") {
            // Seconds to milliseconds, e.g. 10 gives 10000.
            options.statsIntervalMs = std::stoi(next()) * 1000;
        } else if (arg == "--account") {
            std::string a = next();
            auto colon = a.find(':');
            // "alice:pw" gives ("alice", "pw"); with no colon, substr(0, npos) takes the whole
            // text and the password is empty.
            accounts.emplace_back(a.substr(0, colon), colon == std::string::npos ? "" : a.substr(colon + 1));
        } else if (arg == "--login-commands-only") {
            options.loginCommandsOnly = true;
        } else if (arg == "--resume-search") {
            options.resumeSearch = true;
        } else if (arg == "--offer-upgrade") {
            std::string offer = next();
            auto equals = offer.find('=');
            if (equals == std::string::npos) {
                std::fprintf(stderr, "devserver: --offer-upgrade takes VERSION=HOST:PATH\n");
                return 2;
            }
            // Splits at the first '=', so "2.0=host:/path" gives version "2.0" and location
            // "host:/path".
            options.upgradeOffer = std::pair(offer.substr(0, equals), offer.substr(equals + 1));
        } else if (arg == "--wait") {
            std::string w = next();
            auto colon = w.find(':');
            waitCount = std::stoi(w.substr(0, colon));
            // "3:10" scripts three WAIT 10 answers; "3" alone waits 5 seconds.
            waitSeconds = colon == std::string::npos ? 5 : std::stoi(w.substr(colon + 1));
        } else {
            std::fprintf(stderr,
                         "devserver: a development index server and redirector (a project tool, not a product)\n"
                         "usage: devserver [--port N] [--redirector-port N] [--stats-seconds N]\n"
                         "                 [--account USER:PASSWORD]... [--wait COUNT:SECONDS] [--login-commands-only]\n"
                         "                 [--resume-search] [--offer-upgrade VERSION=HOST:PATH]\n"
                         "By default it answers as most of the network's servers do: file hashes read as zeros and\n"
                         "a search for sources (215) finds none; --resume-search answers like a server built with\n"
                         "resume support.\n");
            // Any unknown argument prints the usage; only --help counts as success.
            return arg == "--help" ? 0 : 2;
        }
    }
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    tandril::devserver::DevServer server(options);
    if (!server.Ok()) {
        std::fprintf(stderr, "devserver: cannot listen on the requested ports\n");
        return 1;
    }
    for (auto& [user, password] : accounts) server.AddAccount(user, password);
    if (waitCount > 0) server.AnswerWait(waitCount, waitSeconds);
    std::printf("devserver: index server on 127.0.0.1:%u, redirector on 127.0.0.1:%u\n", server.ServerPort(), server.RedirectorPort());
    std::fflush(stdout);
    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives.
    sigwait(&signals, &received);
    return 0;
}
