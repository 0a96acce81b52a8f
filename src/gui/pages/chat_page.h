#pragma once
// The "&Chat" page: the current chat window (the personal-messages window "Private" first), a
// tab strip with one tab per window, and the buttons "Salles de discussion", "&Inviter" and "Quitter Salle".

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui/chat/unread_tab_bar.h"

class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace tandril {
class Client;
}

namespace tandril::chat {
class ChannelWindow;
}

namespace tandril::gui {

class ChatViewWidget;
class ChatInput;

// One chat window's page: its topic line, its chat view and its input line.
class ChatWindowPage : public QWidget {
    Q_OBJECT
public:
    ChatWindowPage(Client& client, chat::ChannelWindow& window, const std::function<void(const QUrl&)>& openUrl, QWidget* parent);
    ChatViewWidget* Topic() const { return topic_; }
    ChatViewWidget* View() const { return view_; }
    ChatInput* Input() const { return input_; }
    // A channel's user list and its count line; null for "Private".
    QTableView* UserList() const { return users_; }
    ChatViewWidget* UserCount() const { return count_; }
    // The window shown; null once it has gone.
    chat::ChannelWindow* Window() const { return window_; }
    // The names on the user list's selected rows, as shown, in row order.
    std::vector<std::string> SelectedUsers() const;
    void ApplyScheme();
    // The window is going: from now on nothing of it is read from this page.
    void Detach();
    // Lines shown while the window was not looked at.
    int Unread() const { return unread_; }
    void SetUnread(int count) { unread_ = count; }

private:
    void ShowUserMenu(const QPoint& at);

    Client& client_;
    chat::ChannelWindow* window_;
    ChatViewWidget* topic_;
    ChatViewWidget* view_;
    ChatInput* input_;
    QTableView* users_ = nullptr;
    ChatViewWidget* count_ = nullptr;
    int unread_ = 0;
};

class ChatPage : public QWidget {
    Q_OBJECT
public:
    ChatPage(Client& client, std::function<void(const QUrl&)> openUrl, QWidget* parent = nullptr);
    ChatWindowPage* PersonalPage() const { return personal_; }
    QTabBar* Tabs() const { return tabs_; }
    QPushButton* RoomsButton() const { return rooms_; }
    QPushButton* InviteButton() const { return invite_; }
    QPushButton* LeaveButton() const { return leave_; }
    // The page of a channel window, or null.
    ChatWindowPage* PageOf(const chat::ChannelWindow* window) const;
    // Lines shown in a window while it was not looked at (it was not the current tab of the chat
    // page in the active window); its tab shows the count in bold until it is looked at.
    int UnreadCount(const chat::ChannelWindow* window) const;
    bool HasUnread() const;

Q_SIGNALS:
    void unreadChanged();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddWindow(chat::ChannelWindow* window);
    void RemoveWindow(chat::ChannelWindow* window);
    void ShowCurrent();
    void CountLine(const QString& windowName);
    bool LookedAt(const ChatWindowPage* page) const;
    // The current window is looked at now: its mark goes.
    void MarkSeen();
    void ShowMark(ChatWindowPage* page);

    Client& client_;
    QStackedWidget* stack_;
    ChatWindowPage* personal_;
    UnreadTabBar* tabs_;
    QPushButton* rooms_;
    QPushButton* invite_;
    QPushButton* leave_;
    std::function<void(const QUrl&)> openUrl_;
};

}  // namespace tandril::gui
