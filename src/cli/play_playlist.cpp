/*
 * Offers a playlist as a session-bus media player from the command line and runs the Qt event loop
 * until the bus asks it to quit. The runtime, player, titles, panel and MPRIS service are built in
 * that order, each taking earlier ones, so they are destroyed in reverse once exec returns.
 * Playback changes are printed only when the now-playing text differs from the last one printed.
 */
#include "cli/play_playlist.h"

#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "base/runtime.h"
#include "cli/cli_session.h"
#include "cli/terminal_ui.h"
#include "mpris/mpris_service.h"
#include "player/player.h"
#include "player/sink_choice.h"
#include "playlist/player_panel.h"
#include "playlist/readouts.h"
#include "playlist/track_titles.h"

namespace tandril::cli {

int PlayPlaylistHeadless(const std::string& path, const std::string& sinkChoice, TerminalUi& ui) {
    auto sink = player::SinkFactoryFor(sinkChoice);
    if (!sink) {
        ui.Print("--sink: pulse, null, clock or wav:PATH");
        return kUsage;
    }
    // No profile and no account: the panel remembers nothing, it only plays.
    const QString scratch = QDir::temp().filePath(QStringLiteral("tandril-cli-playlist"));
    Runtime rt(ui, scratch.toStdString());
    player::Player player(*sink);
    playlist::TrackTitles titles(rt.gui);
    playlist::PlayerPanel panel(rt, player);
    if (!panel.LoadPlaylist(path)) return kPlayFailed;
    mpris::MprisService mpris(panel, &titles);
    // An empty name means registration failed; the function then returns before the event loop,
    // with the playlist loaded but nothing played.
    const QString name = mpris.Register(QStringLiteral("tandril"));
    if (name.isEmpty()) {
        ui.Print("[play] no session bus to offer the player on");
        return kPlayFailed;
    }
    ui.Print("[play] " + name.toStdString() + ": " + std::to_string(panel.Entries().size()) + " entries");
    std::string shown;
    QObject::connect(&panel, &playlist::PlayerPanel::playbackChanged, &panel, [&] {
        const std::string now = panel.NowPlaying();
        // Repeated playbackChanged signals with the same now-playing text print nothing; an empty
        // text prints "stopped".
        if (now == shown) return;
        shown = now;
        ui.Print("[play] " + (now.empty() ? std::string("stopped") : now));
    });
    QObject::connect(&mpris, &mpris::MprisService::quitRequested, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    // Playback is stopped after the loop ends and before the locals are destroyed in reverse
    // order.
    panel.Stop();
    return kDone;
}

}  // namespace tandril::cli
