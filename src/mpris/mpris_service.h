#pragma once
// The player panel offered on the session bus as a media player: the desktop's media keys and
// controls play, pause, skip and seek, and read what plays. Without a session bus it does nothing.
//
// Threading: the GUI thread only (the bus calls arrive on it).

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace tandril::playlist {
class PlayerPanel;
class TrackTitles;
}  // namespace tandril::playlist

namespace tandril::mpris {

inline constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
inline constexpr const char* kServicePrefix = "org.mpris.MediaPlayer2.";

class MprisService : public QObject {
    Q_OBJECT
public:
    // `titles` may be null (no tags in the metadata then).
    MprisService(playlist::PlayerPanel& panel, playlist::TrackTitles* titles, QObject* parent = nullptr);
    ~MprisService() override;

    // Puts the player on the session bus as "org.mpris.MediaPlayer2.<name>" (another instance
    // running already: with ".instance<pid>" added). The name taken, or empty without a bus.
    QString Register(const QString& name);

    // --- what the adaptors forward
    QString PlaybackStatus() const;
    QVariantMap Metadata() const;
    qlonglong PositionUs() const;
    double Volume() const;
    void SetVolume(double volume);
    bool Shuffle() const;
    void SetShuffle(bool on);
    QString LoopStatus() const;
    void SetLoopStatus(const QString& status);
    bool CanGoNext() const;
    bool CanGoPrevious() const;
    bool CanPlay() const;
    bool CanPause() const;
    bool CanSeek() const;

    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong offsetUs);
    void SetPosition(const QDBusObjectPath& track, qlonglong positionUs);

Q_SIGNALS:
    // The desktop asks for the window, or for the end of the program.
    void raiseRequested();
    void quitRequested();
    // After a seek the desktop asked for, with the new position (the adaptor's Seeked signal).
    void seeked(qlonglong positionUs);

private:
    // Sends PropertiesChanged for what changed since it was last sent (the adaptors do not).
    void AnnounceChanges();
    QDBusObjectPath TrackId() const;
    QVariantMap Announced() const;

    playlist::PlayerPanel& panel_;
    playlist::TrackTitles* titles_;
    QVariantMap lastPlayer_;
    QString service_;
};

}  // namespace tandril::mpris
