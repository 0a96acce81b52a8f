/*
 * Picks icons from the desktop theme by freedesktop names, falling back to the program's own SVG
 * resources. Files are classed by their lower-cased extension, transfers by matching their status
 * text either as written or translated, and users by presence.
 */
#include "gui/icons.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace tandril::gui {

QIcon ThemedIcon(const char* themeName, const char* own) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), QIcon(QStringLiteral(":/icons/%1.svg").arg(QString::fromLatin1(own))));
}

QIcon FileTypeIcon(const QString& fileName) {
    static const QSet<QString> kAudio = {"mp3", "wma", "ogg", "wav", "flac", "m4a", "aac", "mp2", "mid", "midi"};
    static const QSet<QString> kVideo = {"avi", "mpg", "mpeg", "mp4", "mkv", "mov", "wmv", "asf", "webm"};
    static const QSet<QString> kImage = {"jpg", "jpeg", "png", "gif", "bmp", "webp"};
    // Takes the suffix after the last dot and lower-cases it, so "Song.MP3" gives "mp3". A name
    // without a dot gives an empty suffix and the generic icon.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (kAudio.contains(ext)) return ThemedIcon("audio-x-generic", "file-audio");
    if (kVideo.contains(ext)) return ThemedIcon("video-x-generic", "file-video");
    if (kImage.contains(ext)) return ThemedIcon("image-x-generic", "file-image");
    return ThemedIcon("text-x-generic", "file-other");
}

QIcon TransferStateIcon(const std::string& status) {
    // The status texts the transfer rows show, as the core writes them or in the language shown.
    static const char* const kDone[] = {"File Complete!"};
    static const char* const kFailed[] = {"Erreur Transf.!", "Timed out!", "Indisponible", "Annulé ! ", "Failed to stream specified file!"};
    static const char* const kRunning[] = {"Téléchargement", "Trans. en cours", "Streaming..."};
    auto in = [&status](const auto& texts) {
        return std::any_of(std::begin(texts), std::end(texts), [&status](const char* text) {
            // A status matches when it equals the text itself or its translation in the
            // TransferStatus context.
            return status == text || status == QCoreApplication::translate("TransferStatus", text).toStdString();
        });
    };
    // Order matters: done is checked first, then failed, then running, and anything unmatched is
    // waiting.
    if (in(kDone)) return ThemedIcon("emblem-ok", "state-done");
    // A web server's error page ends the download with the server's own words.
    const std::string httpError = QCoreApplication::translate("Transfers", "Erreur HTTP").toStdString();
    // A prefix test, so "Erreur HTTP 404" counts as failed, as does any status starting with the
    // translated prefix.
    if (in(kFailed) || status.starts_with("Erreur HTTP") || status.starts_with(httpError))
        return ThemedIcon("dialog-error", "state-failed");
    if (in(kRunning)) return ThemedIcon("emblem-downloads", "state-active");
    return ThemedIcon("appointment-soon", "state-waiting");  // connecting, queued, resuming
}

QIcon UserIcon(Presence presence) {
    switch (presence) {
        case Presence::Online:
            return ThemedIcon("user-available", "user-online");
        case Presence::Firewalled:
            return ThemedIcon("security-medium", "user-firewalled");
        case Presence::Offline:
            // Offline, and any value outside the enum, falls through to the offline icon below.
            break;
    }
    return ThemedIcon("user-offline", "user-offline");
}

}  // namespace tandril::gui
