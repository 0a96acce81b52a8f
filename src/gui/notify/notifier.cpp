/*
 * Turns client events into desktop notices: private messages, chat lines, friends coming online
 * and downloads ending. Each handler builds a notice through the session rules with the current
 * settings, and the rules may return none. Show sends any notice and calls QApplication::alert on
 * the most relevant window. Notifier is parented to the main window and owns its sender.
 */
#include "gui/notify/notifier.h"

#include <QApplication>
#include <QTabWidget>

#include "app/client.h"
#include "gui/chat/instant_message_dialog.h"
#include "gui/chat/instant_message_windows.h"
#include "gui/main_window.h"
#include "gui/pages/chat_page.h"

namespace tandril::gui {

Notifier::Notifier(MainWindow& main, std::unique_ptr<NoticeSender> sender) : QObject(&main), main_(main), sender_(std::move(sender)) {
    Client& client = main.client();
    connect(&client.instantMessages, &chat::InstantMessages::messageReceived, this,
            [this](chat::InstantMessageWindow* window, const QString& text) {
                auto* windows = main_.findChild<InstantMessageWindows*>();
                InstantMessageDialog* dialog = windows ? windows->DialogFor(window) : nullptr;
                // Whether the conversation's own dialog is active goes to the rules; attention is
                // asked from that dialog when one exists, else from the main window.
                const bool active = dialog && dialog->isActiveWindow();
                Show(session::PrivateMessageNotice(main_.client().state.settings(), window->peer, text.toStdString(), active),
                     dialog ? static_cast<QWidget*>(dialog) : &main_);
            });
    connect(&client.chat, &chat::ChatWindows::messageReceived, this,
            [this](const QString& window, const QString& nick, const QString& text) {
                Client& c = main_.client();
                const Settings settings = c.state.settings();
                // Lines for the personal-messages window count as private messages; all others
                // count as channel lines, judged against the account's user name.
                if (window == QLatin1String(chat::kPrivateWindow)) {
                    Show(session::PrivateMessageNotice(settings, nick.toStdString(), text.toStdString(), PersonalWindowActive()), &main_);
                } else {
                    Show(session::ChannelLineNotice(settings, c.state.account().userName, window.toStdString(), nick.toStdString(),
                                                    text.toStdString()),
                         &main_);
                }
            });
    connect(&client.hotList, &chat::HotList::cameOnline, this, [this](const QString& user) {
        Show(session::FriendOnlineNotice(main_.client().state.settings(), user.toStdString()), &main_);
    });
    connect(&client, &Client::downloadEnded, this, [this](const QString& file, bool finished, const QString& status) {
        Show(session::DownloadNotice(main_.client().state.settings(), file.toStdString(), finished, status.toStdString()), &main_);
    });
}

Notifier::~Notifier() = default;

bool Notifier::PersonalWindowActive() const {
    Client& c = main_.client();
    // True only when the main window is active, its current tab is a ChatPage, and the chat's
    // current window is the personal one.
    return main_.isActiveWindow() && qobject_cast<ChatPage*>(main_.Tabs()->currentWidget()) && &c.chat.Current() == &c.chat.Personal();
}

void Notifier::Show(const std::optional<session::Notice>& notice, QWidget* window) {
    // The rules return nothing when no notice is due; then neither the sender nor the alert runs.
    if (!notice) return;
    sender_->Send(*notice);
    QApplication::alert(window);
}

}  // namespace tandril::gui
