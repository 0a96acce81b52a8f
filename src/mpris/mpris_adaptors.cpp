/*
 * Implements the two bus adaptors as thin relays: every property read and method call goes
 * straight to the MprisService they were built on, which reads or drives the player panel. Raise
 * and Quit only emit the service's request signals, so the window and the program's end are left
 * to whoever connects to them. The player adaptor re-emits the service's seeked signal as its own
 * Seeked, so clients receive it from the Player interface.
 */
#include "mpris/mpris_adaptors.h"

#include <QCoreApplication>

#include "mpris/mpris_service.h"

namespace tandril::mpris {

// The service is also the QObject parent, so the adaptor is destroyed with it and service_ stays
// valid for the adaptor's whole life.
RootAdaptor::RootAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {}

QString RootAdaptor::Identity() const {
    return QStringLiteral("Tandril");
}

QString RootAdaptor::DesktopEntry() const {
    return QStringLiteral("tandril");
}

QStringList RootAdaptor::SupportedMimeTypes() const {
    return {QStringLiteral("audio/mpeg"), QStringLiteral("audio/x-ms-wma")};
}

void RootAdaptor::Raise() {
    Q_EMIT service_->raiseRequested();
}

void RootAdaptor::Quit() {
    Q_EMIT service_->quitRequested();
}

PlayerAdaptor::PlayerAdaptor(MprisService* service) : QDBusAbstractAdaptor(service), service_(service) {
    // Relays each seek the service reports, with its position in microseconds, as the interface's
    // Seeked signal.
    connect(service_, &MprisService::seeked, this, &PlayerAdaptor::Seeked);
}

QString PlayerAdaptor::PlaybackStatus() const {
    return service_->PlaybackStatus();
}
QString PlayerAdaptor::LoopStatus() const {
    return service_->LoopStatus();
}
void PlayerAdaptor::SetLoopStatus(const QString& status) {
    service_->SetLoopStatus(status);
}
bool PlayerAdaptor::Shuffle() const {
    return service_->Shuffle();
}
void PlayerAdaptor::SetShuffle(bool on) {
    service_->SetShuffle(on);
}
QVariantMap PlayerAdaptor::Metadata() const {
    return service_->Metadata();
}
double PlayerAdaptor::Volume() const {
    return service_->Volume();
}
void PlayerAdaptor::SetVolume(double volume) {
    service_->SetVolume(volume);
}
// The interface counts in microseconds; the service converts from the panel's milliseconds, so
// 1500 ms reads as 1500000.
qlonglong PlayerAdaptor::Position() const {
    return service_->PositionUs();
}
bool PlayerAdaptor::CanGoNext() const {
    return service_->CanGoNext();
}
bool PlayerAdaptor::CanGoPrevious() const {
    return service_->CanGoPrevious();
}
bool PlayerAdaptor::CanPlay() const {
    return service_->CanPlay();
}
bool PlayerAdaptor::CanPause() const {
    return service_->CanPause();
}
bool PlayerAdaptor::CanSeek() const {
    return service_->CanSeek();
}
void PlayerAdaptor::Next() {
    service_->Next();
}
void PlayerAdaptor::Previous() {
    service_->Previous();
}
void PlayerAdaptor::Pause() {
    service_->Pause();
}
void PlayerAdaptor::PlayPause() {
    service_->PlayPause();
}
void PlayerAdaptor::Stop() {
    service_->Stop();
}
void PlayerAdaptor::Play() {
    service_->Play();
}
void PlayerAdaptor::Seek(qlonglong offset) {
    service_->Seek(offset);
}
void PlayerAdaptor::SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    // The position is in microseconds and is applied only when trackId matches the current track's
    // id.
    service_->SetPosition(trackId, position);
}

}  // namespace tandril::mpris
