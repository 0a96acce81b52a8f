/*
 * Builds one client: every part is constructed over the runtime, then the transfers' callbacks,
 * the channel actions and the server link's callbacks are wired to session functions. Stored
 * network endpoints are read and any given overrides applied over them. Server frames go to the
 * session dispatcher, and an exception escaping it becomes FatalError. The destructor stops the
 * player, the data-port listener and the link before joining the workers.
 */
#include "app/client.h"

#include "app/startup.h"
#include "base/fatal_error.h"
#include "base/settings.h"
#include "base/translate.h"
#include "browse/list_exchange.h"
#include "player/pulse_sink.h"
#include "search/icmp_ping.h"
#include "session/dispatcher.h"
#include "session/ignore_list.h"
#include "session/instant_messages.h"
#include "session/reconnect.h"
#include "session/server_disconnect.h"
#include "transfer/data_port.h"

namespace tandril {

Client::Client(UiPort& uiPort, ClientOptions options)
    : rt(uiPort, options.profileFolder, options.timeScale),
      ui(rt.ui),
      state(rt.state),
      store(rt.store),
      gui(rt.gui),
      main(rt.main),
      dialog(rt.dialog),
      player(options.sink ? options.sink : player::SinkFactory([] { return std::make_unique<player::PulseSink>(); })),
      chat(schemes, rt.gui, [this] { return state.settings().swearFilter; }),
      link(rt.gui),
      channels(rt, link, chat),
      library(rt, link),
      transfers(rt, link, library),
      search(rt, link),
      titles(rt.gui),
      panel(rt, player),
      hotList(schemes),
      userInfo(schemes),
      instantMessages(schemes, [this] { return state.settings().swearFilter; }),
      browse(rt, link, library, transfers, hotList),
      session{rt,         link,     schemes,
              chat,       channels, library,
              transfers,  search,   panel,
              hotList,    userInfo, instantMessages,
              ignoreList, browse,   options.dataPortCandidates} {
    // The resolver is moved into the runtime, empty included.
    rt.resolveHost = std::move(options.resolveHost);
    transfers.streams.SetPlayer(&player);
    transfers.listConnection = [this](protocol::PeerCommand command, int socket, const std::string& rest) {
        browse::ListConnection(browse, command, socket, rest);
    };
    // The notice is posted to the GUI thread, where the chat shows it as a system line.
    transfers.notice = [this](const std::string& text) { rt.PostToGui([this, text] { chat.ShowSystemLine(text); }); };
    transfers.downloadEnded = [this](const std::string& file, bool finished, const std::string& status) {
        // Posting first makes the signal fire on the GUI thread, as the header promises.
        rt.PostToGui([this, file, finished, status] {
            Q_EMIT downloadEnded(QString::fromStdString(file), finished, QString::fromStdString(status));
        });
    };
    transfers.ping = [](std::uint32_t address, std::chrono::milliseconds limit) { return search::PingHost(address, limit); };
    channels.openInstantMessage = [this](const std::string& user) { session::OpenInstantMessage(session, user); };
    channels.ignoreUser = [this](const std::string& user) { session::IgnoreUser(session, user); };
    state.endpoints = ReadNetworkEndpoints(store);
    const EndpointOverrides& given = options.endpoints;
    // Each given override replaces only its own value; the others keep what the store held.
    if (given.primaryRedirector) state.endpoints.primaryRedirector = *given.primaryRedirector;
    if (given.fallbackRedirector) state.endpoints.fallbackRedirector = *given.fallbackRedirector;
    if (given.redirectorPort) state.endpoints.redirectorPort = *given.redirectorPort;
    link.SetStallTimeout(options.serverStallTimeout);
    // A failed send only disconnects. A lost connection disconnects and then applies the reconnect
    // rule.
    link.SetCallbacks({
        .sendFailed = [this] { session::ServerDisconnect(session, true); },
        .frameArrived =
            [this](int type, const std::string& payload) {
                // Any exception while handling one frame ends in the fatal-error box and exit code
                // 1.
                try {
                    session::ServerDispatcher(session, type, payload);
                } catch (...) {
                    FatalError();
                }
            },
        .connectionLost =
            [this] {
                session::ServerDisconnect(session, true);
                session::ApplyReconnectRule(session);
            },
    });
    QObject::connect(&rt, &Runtime::exitApplicationRequested, this, [this] { ExitApplication(*this); });
    QObject::connect(&search, &search::SearchSession::connectRequested, this, [this] { session::ConnectCommand(session); });
}

Client::~Client() {
    // Set before anything is stopped, so code checking quitting during shutdown sees it.
    state.quitting = true;
    player.Stop();                              // a stream's worker blocked on the sound output lets go now
    transfer::StopDataPortListener(transfers);  // no connection is accepted while the workers end
    link.Close();
    // Joined last, after each source a worker could block on has been stopped or closed.
    rt.JoinWorkers();
}

void Client::RunConnectingDialog(std::function<void(Client&)> worker) {
    // The wrapper hands the worker this Client instead of the Session.
    session::RunConnectingDialog(session, [this, worker = std::move(worker)](session::Session&) { worker(*this); });
}

void Client::CancelConnectingDialog() {
    // CancelConnect raises the cancel count that a still-running worker compares with its starting
    // count, and sets the flag.
    state.CancelConnect();
    main.SetPagesVisible(true);
    dialog.PostClose(0);
}

void Client::ReportStoreProblems() {
    auto problems = store.Problems();
    // Nothing is shown without problems; otherwise one modeless alert lists each problem on its
    // own line.
    if (problems.empty()) return;
    std::string text = Tr("Client", "Some settings could not be read and were skipped:") + "\n";
    for (const auto& p : problems) text += p + "\n";
    ui.ShowAlert(AlertKind::Modeless, text);
}

void Client::FatalError() {
    ui.ShowFatalError(FatalErrorText());
    // quitting is set and exit code 1 signalled only after the box has been shown.
    state.quitting = true;
    Q_EMIT exitRequested(1);
}

}  // namespace tandril
