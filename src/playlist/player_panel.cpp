/*
 * Drives the built-in Player from the GUI. It keeps the playlist entries, the selected rows and
 * the current row, stores an edited playlist in a per-account file, and keeps the last playlist's
 * path in the settings and the config store. Every start or stop raises generation_. The
 * end-of-track handler reads that number on the engine's thread and posts it to the GUI thread,
 * where OnTrackEnded drops it if it is out of date. nowPlaying_ is only read or written under
 * nowPlayingLock_.
 */
#include "playlist/player_panel.h"

#include <QString>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "playlist/player_choice.h"
#include "playlist/playlist_file.h"
#include "playlist/readouts.h"

namespace tandril::playlist {

// self_ points back at this panel. The handler keeps only a weak copy, so a task posted after the
// panel is destroyed finds it expired and does nothing.
PlayerPanel::PlayerPanel(Runtime& runtime, player::Player& player)
    : rt_(runtime), player_(player), self_(std::make_shared<PlayerPanel*>(this)) {
    std::weak_ptr<PlayerPanel*> self = self_;
    player_.SetEndOfTrackHandler([this, self](player::TrackEnd end) {
        // On the engine's thread: only the generation is read here, the rest waits for the GUI thread.
        const std::uint64_t generation = generation_.load();
        rt_.PostToGui([self, generation, end] {
            if (auto panel = self.lock()) (*panel)->OnTrackEnded(generation, end);
        });
    });
}

PlayerPanel::~PlayerPanel() {
    // Stop waits for the engine thread, so a handler that is already running, and that reads
    // generation_ and rt_, has returned before those members go away.
    player_.SetEndOfTrackHandler(nullptr);
    player_.Stop();
}

void PlayerPanel::Message(const std::string& text) {
    rt_.ui.ShowAlert(AlertKind::Modeless, text);
}

// --- the playlist

void PlayerPanel::Select(std::vector<int> rows, int current) {
    // Drops out-of-range rows, then sorts them and removes duplicates: {3, -1, 3, 1} over four
    // entries becomes {1, 3}. A current row out of range becomes -1.
    const int n = static_cast<int>(entries_.size());
    std::erase_if(rows, [n](int row) { return row < 0 || row >= n; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    selection_ = std::move(rows);
    current_ = current >= 0 && current < n ? current : -1;
    Q_EMIT selectionChanged();
}

bool PlayerPanel::LoadPlaylist(const std::string& path) {
    // A file that cannot be read leaves the old entries in place and only shows an alert.
    auto entries = ReadPlaylistFile(path);
    if (!entries) {
        Message(Fill(400, Tr("PlayerPanel", "Unable to open specified playlist %1!"), path));
        return false;
    }
    entries_ = std::move(*entries);
    // The profile's own file, loaded at start, stays the profile's: a change goes back into it.
    savedFile_ = path == OwnPlaylistFile() ? std::string() : path;
    Q_EMIT entriesChanged();
    Select(entries_.empty() ? std::vector<int>{} : std::vector<int>{0}, entries_.empty() ? -1 : 0);
    return true;
}

void PlayerPanel::LoadPlaylistCommand(const std::string& path) {
    // Starts playing only when nothing plays, and remembers the path only once it has loaded.
    if (!LoadPlaylist(path)) return;
    if (player_.State() == player::PlayerState::kIdle) PlayFromPlaylist();
    RememberPlaylist(path);
}

void PlayerPanel::SavePlaylist(const std::string& path) {
    // An empty playlist is not written. After a failed write, savedFile_ keeps its old value.
    if (entries_.empty()) return;
    if (!WritePlaylistFile(path, entries_)) {
        Message(Fill(400, Tr("PlayerPanel", "Unable to save specified playlist %1!"), path));
        return;
    }
    savedFile_ = path;
    RememberPlaylist(path);
}

std::string PlayerPanel::OwnPlaylistFile() const {
    // One file per account of the profile, as LastPlayList is; the name keeps to safe characters.
    std::string user = rt_.state.account().userName;
    for (char& c : user) {
        const auto u = static_cast<unsigned char>(c);
        if (!(std::isalnum(u) || c == '-' || c == '_')) c = '_';
    }
    const std::filesystem::path folder = rt_.store.FileOf(Hive::User).parent_path();
    return (folder / ("playlist-" + (user.empty() ? std::string("default") : user) + ".m3u")).string();
}

void PlayerPanel::KeepChangedPlaylist() {
    // The changed entries now live in the profile's own file, so the path of a playlist saved
    // earlier no longer describes them.
    savedFile_.clear();
    const std::string own = OwnPlaylistFile();
    if (!WritePlaylistFile(own, entries_)) {
        Message(Format(400, "Unable to save specified playlist %s!", own.c_str()));
        return;
    }
    RememberPlaylist(own);
}

void PlayerPanel::ClearPlaylist() {
    entries_.clear();
    savedFile_.clear();
    // The profile's own copy goes with the playlist; a file the user saved stays.
    std::error_code ignored;
    std::filesystem::remove(OwnPlaylistFile(), ignored);
    Q_EMIT entriesChanged();
    Select({}, -1);
    // The settings are always cleared; the store's value is only removed for an account with a
    // name.
    rt_.state.EditSettings()->lastPlayList.clear();
    const std::string user = rt_.state.account().userName;
    if (user.empty()) return;
    if (auto key = rt_.store.OpenKey(std::string(kRootKey) + "\\" + user)) {
        rt_.store.DeleteValue(*key, "LastPlayList");
        rt_.store.Flush();
    }
}

void PlayerPanel::RememberPlaylist(const std::string& path) {
    // The same cut text goes into both the settings and the store.
    const std::string kept = CutText(path, 347);
    rt_.state.EditSettings()->lastPlayList = kept;
    const std::string user = rt_.state.account().userName;
    if (user.empty()) return;
    ConfigKey key = rt_.store.CreateKey(std::string(kRootKey) + "\\" + user);
    rt_.store.SetValue(key, "LastPlayList", kept);
    rt_.store.Flush();
}

void PlayerPanel::AddToPlaylist(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    const int first = static_cast<int>(entries_.size());
    for (const std::string& path : paths) entries_.push_back(CutText(path, kMaxEntryPath));
    // With nothing selected, the first file added is, so that Play plays what was just added.
    if (selection_.empty()) {
        selection_ = {first};
        current_ = first;
    }
    Q_EMIT entriesChanged();
    // Every addition rewrites the profile's own file and makes it the remembered playlist.
    KeepChangedPlaylist();
    Q_EMIT focusPlaylistRequested();
}

void PlayerPanel::RestoreLastPlayList() {
    const std::string path = rt_.state.settings().lastPlayList;
    // Loads the entries without playing them and without storing the path again.
    if (!path.empty()) LoadPlaylist(path);
}

// --- playback

void PlayerPanel::StopPlayback() {
    // Raised before Stop, so track-end notices that carry the earlier number are dropped by
    // OnTrackEnded.
    ++generation_;
    player_.Stop();
    {
        std::scoped_lock lock(nowPlayingLock_);
        nowPlaying_.clear();
    }
    Q_EMIT playbackChanged();
}

void PlayerPanel::PlayFile(const std::string& path, const std::string& name) {
    // A download passes its own name, so the route follows that name's ending rather than the
    // ending of the file still being written.
    const PlayerRoute route = RouteFor(name.empty() ? path : name, rt_.state.settings().player);
    if (route == PlayerRoute::kNothing) return;
    if (route == PlayerRoute::kDesktop) {
        rt_.ui.OpenUrl(QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded).toStdString());
        return;
    }
    StopPlayback();
    {
        std::scoped_lock lock(nowPlayingLock_);
        // Set before Play and cleared again if Play fails. kCancelled gets no alert, because the
        // user already moved on.
        nowPlaying_ = path;
    }
    const player::PlayResult result = player_.Play(path, name);
    if (!result.ok()) {
        {
            std::scoped_lock lock(nowPlayingLock_);
            nowPlaying_.clear();
        }
        if (result.status != player::PlayStatus::kCancelled) Message(Tr("PlayerPanel", kDeviceAlert));
    }
    Q_EMIT playbackChanged();
}

void PlayerPanel::PlayFromMyFiles(const std::vector<std::string>& selectedPaths) {
    // Stops even when nothing is selected or too many files are, so the button always ends what
    // was playing.
    StopPlayback();
    if (selectedPaths.empty()) return;
    if (selectedPaths.size() > 1) {
        Message(Tr("PlayerPanel", "To play multiple files, you must add them to the playlist!"));
        return;
    }
    fromPlaylist_ = false;
    PlayFile(selectedPaths.front());
}

void PlayerPanel::PlayDownloadFile(const std::string& path, const std::string& name) {
    StopPlayback();
    fromPlaylist_ = false;
    PlayFile(path, name);
}

void PlayerPanel::PlayFromPlaylist() {
    if (entries_.empty() || selection_.empty()) return;
    StopPlayback();
    fromPlaylist_ = true;
    // Plays the first row of the sorted selection and makes it the current row.
    current_ = selection_.front();
    Q_EMIT selectionChanged();
    PlayFile(entries_[static_cast<std::size_t>(current_)]);
}

void PlayerPanel::PlayButton(bool playlistHasFocus, const std::vector<std::string>& myFilesSelection) {
    // A paused track resumes whichever list has the focus.
    if (player_.State() == player::PlayerState::kPaused) {
        player_.Resume();
        Q_EMIT playbackChanged();
        return;
    }
    if (playlistHasFocus) {
        PlayFromPlaylist();
    } else {
        PlayFromMyFiles(myFilesSelection);
    }
}

void PlayerPanel::PauseButton() {
    switch (player_.State()) {
        case player::PlayerState::kPlaying:
            player_.Pause();
            break;
        case player::PlayerState::kPaused:
            player_.Resume();
            break;
        // Idle: nothing changes, so no signal is sent.
        case player::PlayerState::kIdle:
            return;
    }
    Q_EMIT playbackChanged();
}

void PlayerPanel::Stop() {
    StopPlayback();
}

void PlayerPanel::Next() {
    Advance(true);
}

void PlayerPanel::Previous() {
    Advance(false);
}

int PlayerPanel::ChooseIndex(bool forward, int from) {
    // Advance returns for an empty playlist before calling this, so n is at least 1. In order,
    // with 3 entries, forward from 2 gives 0 and backward from 0 gives 2; forward from a current
    // row of -1 gives 0.
    const int n = static_cast<int>(entries_.size());
    if (shuffle_) {
        int index = static_cast<int>(rt_.Random() % static_cast<unsigned>(n));
        // Next never plays the same entry twice in a row when there is another; Previous may.
        while (forward && n >= 2 && index == from) index = static_cast<int>(rt_.Random() % static_cast<unsigned>(n));
        return index;
    }
    if (forward) return from + 1 >= n ? 0 : from + 1;
    return from - 1 < 0 ? n - 1 : from - 1;
}

void PlayerPanel::Advance(bool forward) {
    // Outside the playlist, Next and Previous only stop.
    StopPlayback();
    if (!fromPlaylist_) return;
    const int n = static_cast<int>(entries_.size());
    if (!repeat_) {
        // Counted over the whole run: a new playlist or a Play does not set it back.
        if (++advanced_ >= static_cast<std::uint32_t>(n)) {
            fromPlaylist_ = false;
            return;
        }
    } else {
        advanced_ = 0;
    }
    if (n == 0) {
        fromPlaylist_ = false;
        return;
    }
    int index = current_;
    // At most n candidates are tried. Each is selected as it is tried, and unreadable entries are
    // skipped.
    for (int tries = 0; tries < n; ++tries) {
        index = ChooseIndex(forward, index);
        Select({index}, index);
        if (IsReadableFile(entries_[static_cast<std::size_t>(index)])) {
            PlayFile(entries_[static_cast<std::size_t>(index)]);
            return;
        }
    }
    // Not one entry could be opened: nothing plays, and nothing is said.
}

void PlayerPanel::OnTrackEnded(std::uint64_t generation, player::TrackEnd end) {
    // Runs on the GUI thread, from the task the end-of-track handler posted.
    if (generation != generation_.load()) return;  // the user started or stopped something since
    {
        std::scoped_lock lock(nowPlayingLock_);
        nowPlaying_.clear();
    }
    Q_EMIT playbackChanged();
    if (end == player::TrackEnd::kDeviceError) {
        // The sound output went away: going on would only fail again on every entry.
        fromPlaylist_ = false;
        Message(Tr("PlayerPanel", kDeviceAlert));
        return;
    }
    // A finished track and a decode error both move on to the next entry.
    if (fromPlaylist_) Next();
}

// --- read-outs

std::string PlayerPanel::NowPlaying() const {
    // The lock lets this be read while a playback call writes the name.
    std::scoped_lock lock(nowPlayingLock_);
    return nowPlaying_;
}

std::string PlayerPanel::TrackInfo() const {
    // When idle, the panel shows no track info, even though the player still holds the last
    // playback's.
    if (player_.State() == player::PlayerState::kIdle) return {};
    return TrackInfoText(player_.Info());
}

std::string PlayerPanel::Elapsed() const {
    return ElapsedText(player_.Position());
}

bool PlayerPanel::Seek(std::chrono::milliseconds position) {
    // The read-outs are only refreshed when the player actually moved.
    const bool moved = player_.Seek(position);
    if (moved) Q_EMIT playbackChanged();
    return moved;
}

std::chrono::milliseconds PlayerPanel::Length() const {
    // Idle reports 0 rather than the last track's length.
    if (player_.State() == player::PlayerState::kIdle) return std::chrono::milliseconds(0);
    return player_.Length();
}

std::string PlayerPanel::Total() const {
    const auto length = Length();
    // An unknown length (idle, or a fed stream) shows no total at all rather than "0:00".
    return length.count() > 0 ? ElapsedText(length) : std::string();
}

}  // namespace tandril::playlist
