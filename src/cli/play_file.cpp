/*
 * Plays one audio file to its end without a window and reports progress on standard output.
 * PlayFileHeadless checks the sink choice and the file's route, then starts a Player. It then
 * waits on an Ending record that the player's end-of-track handler fills in. While waiting, it
 * prints the track info when it changes and the elapsed time each second. The return value
 * separates a usage error, a failed start and a device error from a track that finished.
 */
#include "cli/play_file.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "cli/cli_session.h"
#include "cli/terminal_ui.h"
#include "player/player.h"
#include "player/sink_choice.h"
#include "playlist/player_choice.h"
#include "playlist/player_panel.h"
#include "playlist/readouts.h"

namespace tandril::cli {

int PlayFileHeadless(const std::string& path, const std::string& sinkChoice, TerminalUi& ui) {
    auto sink = player::SinkFactoryFor(sinkChoice);
    if (!sink) {
        ui.Print("--sink: pulse, null, clock or wav:PATH");
        return kUsage;
    }
    // Only the "Internal" route is consulted; a file with no player there is refused before any
    // player is built.
    if (playlist::RouteFor(path, "Internal") == playlist::PlayerRoute::kNothing) {
        ui.Print("[play] " + path + ": not an MP3, MP2 or WMA file");
        return kPlayFailed;
    }
    struct Ending {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<player::TrackEnd> end;
    };
    // Shared so that the handler's captured copy keeps the mutex and condition variable valid for
    // as long as the player holds the handler.
    auto ending = std::make_shared<Ending>();
    player::Player player(*sink);
    player.SetEndOfTrackHandler([ending](player::TrackEnd end) {
        // Setting the end and notifying under the lock means the waiting loop cannot miss the
        // change between its check and its wait.
        std::scoped_lock lock(ending->mutex);
        ending->end = end;
        ending->changed.notify_all();
    });
    const player::PlayResult started = player.Play(path);
    if (!started.ok()) {
        ui.Print(std::string("[play] ") + playlist::kDeviceAlert + " (" + started.detail + ")");
        return kPlayFailed;
    }
    ui.Print("[play] " + path);
    std::string shownInfo;
    // The lock is held while each second's read-outs print; wait_for releases it only during the
    // wait, so the handler blocks until a print finishes.
    std::unique_lock lock(ending->mutex);
    // The read-outs once a second, as the panel refreshes them.
    while (!ending->changed.wait_for(lock, std::chrono::seconds(1), [&] { return ending->end.has_value(); })) {
        const std::string info = playlist::TrackInfoText(player.Info());
        if (info != shownInfo) ui.Print("[play] " + info);
        shownInfo = info;
        ui.Print("[play] " + playlist::ElapsedText(player.Position()));
    }
    // The end is copied out so the lock can be released before the final read-outs are printed.
    const player::TrackEnd end = *ending->end;
    lock.unlock();
    ui.Print("[play] " + playlist::TrackInfoText(player.Info()));
    ui.Print("[play] " + playlist::ElapsedText(player.Position()) +
             (end == player::TrackEnd::kFinished ? " end of track" : " stopped by an error"));
    if (end == player::TrackEnd::kDeviceError) ui.Print(std::string("[play] ") + playlist::kDeviceAlert);
    // A device error and every other end that is not kFinished both give kPlayFailed.
    return end == player::TrackEnd::kFinished ? kDone : kPlayFailed;
}

}  // namespace tandril::cli
