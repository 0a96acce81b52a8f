/*
 * Sends each notice as an asynchronous Notify call to the freedesktop notification service and
 * reports the outcome through delivered or fellBack. When the bus is not connected, the fallback
 * runs at once. Otherwise a watcher parented to the sender waits for the reply, and an error
 * reply, a timeout included, runs the fallback instead.
 */
#include "gui/notify/dbus_notice_sender.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace tandril::gui {

namespace {

// A service that has not answered within 5 seconds makes the call fail, which sends the notice to
// the fallback.
constexpr int kCallTimeoutMs = 5000;

// The standard categories, so that the desktop can sort and sound them.
QString Category(session::NoticeKind kind) {
    switch (kind) {
        case session::NoticeKind::PrivateMessage:
        case session::NoticeKind::NameSaid:
            return QStringLiteral("im.received");
        case session::NoticeKind::FriendOnline:
            return QStringLiteral("presence.online");
        case session::NoticeKind::DownloadFinished:
            return QStringLiteral("transfer.complete");
        case session::NoticeKind::DownloadFailed:
            return QStringLiteral("transfer.error");
    }
    // Reached only for a kind outside the switch, which then sends an empty category.
    return {};
}

}  // namespace

DbusNoticeSender::DbusNoticeSender(QDBusConnection bus, std::function<void(const session::Notice&)> fallback)
    : bus_(std::move(bus)), fallback_(std::move(fallback)) {}

void DbusNoticeSender::Send(const session::Notice& notice) {
    if (!bus_.isConnected()) {
        if (fallback_) fallback_(notice);
        Q_EMIT fellBack();
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                                       QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("category"), Category(notice.kind));
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));
    // The body may be read as markup: user text stays text.
    call << QStringLiteral("Tandril") << uint(0) << QString() << notice.summary << notice.body.toHtmlEscaped() << QStringList() << hints
         << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kCallTimeoutMs), this);
    // The notice is captured by value so the fallback still has it when the reply arrives; the
    // watcher schedules its own deletion once finished.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, notice](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            if (fallback_) fallback_(notice);
            Q_EMIT fellBack();
            return;
        }
        Q_EMIT delivered(reply.value());
    });
}

}  // namespace tandril::gui
