#pragma once
// Tells the desktop what matters while the user looks elsewhere: it listens to the parts, asks the
// notice rules whether and in which words, hands the notice to its sender and asks the window for
// the user's attention (the urgency hint). GUI thread.

#include <QObject>
#include <memory>
#include <optional>

#include "gui/notify/notice_sender.h"

class QWidget;

namespace tandril::gui {

class MainWindow;

class Notifier : public QObject {
    Q_OBJECT
public:
    Notifier(MainWindow& main, std::unique_ptr<NoticeSender> sender);
    ~Notifier() override;
    NoticeSender& Sender() { return *sender_; }

private:
    void Show(const std::optional<session::Notice>& notice, QWidget* window);
    // The personal-messages window is in front of the user: the chat page shows it in the active
    // main window.
    bool PersonalWindowActive() const;

    MainWindow& main_;
    std::unique_ptr<NoticeSender> sender_;
};

}  // namespace tandril::gui
