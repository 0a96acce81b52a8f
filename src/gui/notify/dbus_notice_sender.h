#pragma once
// Notices through the freedesktop notification service on the session bus. The call is
// asynchronous; when the bus or the service is missing, or the call fails, the notice goes to
// `fallback` instead (the notification-area balloon).

#include <QDBusConnection>
#include <QObject>
#include <functional>

#include "gui/notify/notice_sender.h"

namespace tandril::gui {

class DbusNoticeSender : public QObject, public NoticeSender {
    Q_OBJECT
public:
    DbusNoticeSender(QDBusConnection bus, std::function<void(const session::Notice&)> fallback);
    void Send(const session::Notice& notice) override;

Q_SIGNALS:
    // The service took the notice and gave it this id.
    void delivered(uint id);
    // The service could not be reached; the fallback was used.
    void fellBack();

private:
    QDBusConnection bus_;
    std::function<void(const session::Notice&)> fallback_;
};

}  // namespace tandril::gui
