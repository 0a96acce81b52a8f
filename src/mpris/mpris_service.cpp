/*
 * Bridges the player panel to the MPRIS bus interfaces: the adaptors call in here, each getter
 * reads the panel's state live, and each control call acts on the panel and then announces what
 * changed. Because the adaptors send no change signals, AnnounceChanges snapshots every announced
 * property, compares it with the last snapshot, and sends one PropertiesChanged holding only the
 * values that differ. It runs on the panel's signals, after each control call, and on a one-second
 * timer. Nothing goes out until Register has taken a name, though snapshots are kept from
 * construction on.
 */
#include "mpris/mpris_service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QHash>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <optional>

#include "mpris/mpris_adaptors.h"
#include "playlist/player_panel.h"
#include "playlist/track_titles.h"

namespace tandril::mpris {

namespace {

// Named in every PropertiesChanged sent here, since each announced property belongs to the Player
// interface.
constexpr const char* kPlayerInterface = "org.mpris.MediaPlayer2.Player";

}  // namespace

MprisService::MprisService(playlist::PlayerPanel& panel, playlist::TrackTitles* titles, QObject* parent)
    : QObject(parent), panel_(panel), titles_(titles) {
    // Both adaptors take this object as parent, so Qt deletes them with it and exports them on the
    // path when this object is registered.
    new RootAdaptor(this);
    new PlayerAdaptor(this);
    connect(&panel_, &playlist::PlayerPanel::playbackChanged, this, &MprisService::AnnounceChanges);
    connect(&panel_, &playlist::PlayerPanel::entriesChanged, this, &MprisService::AnnounceChanges);
    connect(&panel_, &playlist::PlayerPanel::selectionChanged, this, &MprisService::AnnounceChanges);
    if (titles_) connect(titles_, &playlist::TrackTitles::tagsRead, this, &MprisService::AnnounceChanges);
    // The volume, Shuffle and Repeat change from the window without a signal, and a track ends on
    // its own: a look once a second catches what the signals do not.
    auto* timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &MprisService::AnnounceChanges);
    timer->start();
    // Seeds the snapshot so the first announcement carries only what changed after construction,
    // not every property.
    lastPlayer_ = Announced();
}

MprisService::~MprisService() {
    // Nothing was registered, so there is nothing to take off the bus.
    if (service_.isEmpty()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    bus.unregisterService(service_);
}

QString MprisService::Register(const QString& name) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return {};
    // The object goes up before any name, so a client that sees the name can already reach the
    // path.
    if (!bus.registerObject(QString::fromLatin1(kObjectPath), this)) return {};
    const QString base = QString::fromLatin1(kServicePrefix) + name;
    // The plain name first; if another process owns it, the name with this process's id, e.g.
    // base.instance4242 for pid 4242.
    for (const QString& candidate : {base, base + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid())}) {
        if (bus.registerService(candidate)) {
            service_ = candidate;
            return service_;
        }
    }
    // Neither name could be taken: the object comes off the bus again and service_ stays empty, so
    // AnnounceChanges sends nothing.
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
    return {};
}

QString MprisService::PlaybackStatus() const {
    switch (panel_.State()) {
        case player::PlayerState::kPlaying:
            return QStringLiteral("Playing");
        case player::PlayerState::kPaused:
            return QStringLiteral("Paused");
        case player::PlayerState::kIdle:
            break;
    }
    // kIdle, and any state not listed above, reports Stopped.
    return QStringLiteral("Stopped");
}

QDBusObjectPath MprisService::TrackId() const {
    const std::string playing = panel_.NowPlaying();
    // The interface's reserved path meaning there is no current track.
    if (playing.empty()) return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
    // The same file keeps its id, so a SetPosition for it is recognised.
    return QDBusObjectPath(QStringLiteral("/org/tandril/track/t") + QString::number(qHash(QString::fromStdString(playing)), 16));
}

QVariantMap MprisService::Metadata() const {
    const std::string playing = panel_.NowPlaying();
    // With nothing playing, the map holds only the NoTrack trackid.
    if (playing.empty()) return {{QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackId())}};
    QVariantMap m;
    m.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(TrackId()));
    // The panel's length is in milliseconds and mpris:length in microseconds, so 245000 ms becomes
    // 245000000; a zero length leaves the key out.
    if (const auto length = panel_.Length(); length.count() > 0) m.insert(QStringLiteral("mpris:length"), qlonglong(length.count()) * 1000);
    const QString absolute = QFileInfo(QString::fromStdString(playing)).absoluteFilePath();
    // A file URL of the absolute path, percent-encoded so spaces and non-ASCII bytes pass intact.
    m.insert(QStringLiteral("xesam:url"), QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded));
    const auto tags = titles_ ? titles_->Find(playing) : std::nullopt;
    // Without a title the file's name stands in, as in the lists.
    m.insert(QStringLiteral("xesam:title"),
             QString::fromStdString(tags && !tags->title.empty() ? tags->title : playlist::FileNameOf(playing)));
    // The bus type for artist is a string list; it holds the single tag value.
    if (tags && !tags->artist.empty()) m.insert(QStringLiteral("xesam:artist"), QStringList{QString::fromStdString(tags->artist)});
    if (tags && !tags->album.empty()) m.insert(QStringLiteral("xesam:album"), QString::fromStdString(tags->album));
    return m;
}

qlonglong MprisService::PositionUs() const {
    // Stopped reports 0, whatever position the panel still holds.
    if (panel_.State() == player::PlayerState::kIdle) return 0;
    return qlonglong(panel_.Position().count()) * 1000;
}

double MprisService::Volume() const {
    // The panel's volume runs 0 to 100 and the bus's 0.0 to 1.0, so 75 reads as 0.75.
    return panel_.Volume() / 100.0;
}

void MprisService::SetVolume(double volume) {
    // Clamped to 0..1 and rounded to the nearest percent: 0.456 gives 45.6 + 0.5 = 46.1, truncated
    // to 46; 1.7 gives 100.
    panel_.SetVolume(static_cast<int>(std::clamp(volume, 0.0, 1.0) * 100.0 + 0.5));
    // Announced at once rather than on the next tick, so the setting client sees its change
    // confirmed.
    AnnounceChanges();
}

bool MprisService::Shuffle() const {
    return panel_.Shuffle();
}

void MprisService::SetShuffle(bool on) {
    panel_.SetShuffle(on);
    AnnounceChanges();
}

QString MprisService::LoopStatus() const {
    // Repeat plays the playlist again from its start: a loop over the list, not over one track.
    return panel_.Repeat() ? QStringLiteral("Playlist") : QStringLiteral("None");
}

void MprisService::SetLoopStatus(const QString& status) {
    // Any value but None, Track included, turns repeat on, and it then reads back as Playlist.
    panel_.SetRepeat(status != QLatin1String("None"));
    AnnounceChanges();
}

bool MprisService::CanGoNext() const {
    // Offered whenever the list has entries, even at either end of it.
    return !panel_.Entries().empty();
}
bool MprisService::CanGoPrevious() const {
    return !panel_.Entries().empty();
}
bool MprisService::CanPlay() const {
    // Play is possible with a list to start from, or with a paused or playing track to resume.
    return !panel_.Entries().empty() || panel_.State() != player::PlayerState::kIdle;
}
bool MprisService::CanPause() const {
    return panel_.State() != player::PlayerState::kIdle;
}
bool MprisService::CanSeek() const {
    return panel_.Length().count() > 0;
}

void MprisService::Play() {
    switch (panel_.State()) {
        case player::PlayerState::kPaused:
            panel_.PauseButton();  // resumes
            break;
        case player::PlayerState::kPlaying:
            break;
        case player::PlayerState::kIdle:
            // With an empty list and nothing playing, Play only announces.
            if (panel_.Entries().empty()) break;
            // The playlist from its current entry, as the Play button with the playlist focused.
            if (panel_.Selection().empty()) {
                // A negative Current() is raised to row 0, so the first entry gets selected and
                // played.
                const int row = std::max(0, panel_.Current());
                panel_.Select({row}, row);
            }
            panel_.PlayFromPlaylist();
            break;
    }
    AnnounceChanges();
}

void MprisService::Pause() {
    // PauseButton toggles, so it is pressed only while playing; otherwise a pause request would
    // resume a paused track.
    if (panel_.State() == player::PlayerState::kPlaying) panel_.PauseButton();
    AnnounceChanges();
}

void MprisService::PlayPause() {
    // From stopped, PlayPause starts through Play; otherwise PauseButton toggles between playing
    // and paused.
    if (panel_.State() == player::PlayerState::kIdle) {
        Play();
        return;
    }
    panel_.PauseButton();
    AnnounceChanges();
}

void MprisService::Stop() {
    panel_.Stop();
    AnnounceChanges();
}

void MprisService::Next() {
    panel_.Next();
    AnnounceChanges();
}

void MprisService::Previous() {
    panel_.Previous();
    AnnounceChanges();
}

void MprisService::Seek(qlonglong offsetUs) {
    // With no known length the request is dropped and nothing is announced.
    if (!CanSeek()) return;
    // Clamped at zero: at 10 s (10000000 us) an offset of -15000000 gives 0, the start.
    const qlonglong target = std::max<qlonglong>(0, PositionUs() + offsetUs);
    // Past the end is the next track, as the interface asks.
    if (target >= qlonglong(panel_.Length().count()) * 1000) {
        // Next announces the new track itself; no seeked signal is sent for this case.
        Next();
        return;
    }
    // The panel seeks in milliseconds, so the target is truncated; seeked carries the requested
    // microseconds, and only when the panel reports success.
    if (panel_.Seek(std::chrono::milliseconds(target / 1000))) Q_EMIT seeked(target);
}

void MprisService::SetPosition(const QDBusObjectPath& track, qlonglong positionUs) {
    // A position for another track, or outside this one, is ignored.
    if (track != TrackId() || positionUs < 0 || positionUs > qlonglong(panel_.Length().count()) * 1000) return;
    // A position equal to the length is accepted here, while Seek to that point goes to the next
    // track.
    if (panel_.Seek(std::chrono::milliseconds(positionUs / 1000))) Q_EMIT seeked(positionUs);
}

QVariantMap MprisService::Announced() const {
    // Every property AnnounceChanges watches; Position is left out, since clients follow it
    // through Seeked instead.
    return {{QStringLiteral("PlaybackStatus"), PlaybackStatus()},
            {QStringLiteral("Metadata"), Metadata()},
            {QStringLiteral("Volume"), Volume()},
            {QStringLiteral("Shuffle"), Shuffle()},
            {QStringLiteral("LoopStatus"), LoopStatus()},
            {QStringLiteral("CanGoNext"), CanGoNext()},
            {QStringLiteral("CanGoPrevious"), CanGoPrevious()},
            {QStringLiteral("CanPlay"), CanPlay()},
            {QStringLiteral("CanPause"), CanPause()},
            {QStringLiteral("CanSeek"), CanSeek()}};
}

void MprisService::AnnounceChanges() {
    const QVariantMap now = Announced();
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it) {
        // A key absent from the last snapshot reads as an invalid QVariant and so counts as
        // changed; a change in any metadata field resends the whole Metadata map.
        if (lastPlayer_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    }
    // Kept even while unregistered, so a later Register does not replay older changes.
    lastPlayer_ = now;
    if (changed.isEmpty() || service_.isEmpty()) return;
    QDBusMessage message = QDBusMessage::createSignal(QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    // PropertiesChanged takes the interface name, the changed values, and an empty list of
    // invalidated names.
    message << QString::fromLatin1(kPlayerInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(message);
}

}  // namespace tandril::mpris
