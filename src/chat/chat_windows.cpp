/*
 * Keeps the chat windows in a std::list whose front is the personal "Private" window, made by the
 * constructor and refused by Close, together with a pointer to the current one. A list keeps each
 * ChannelWindow at a fixed address, which current_, the pointers FindChannelWindow returns and the
 * signals' window arguments rely on. ShowSystemLine and ShowInBothWindows hand their work to the
 * GUI queue and look windows up by name only when it runs; the other members expect the GUI
 * thread.
 */
#include "chat/chat_windows.h"

#include <algorithm>

#include "base/text.h"
#include "base/translate.h"

namespace tandril::chat {

ChannelWindow::ChannelWindow(std::string windowName) : name(std::move(windowName)) {
    // Only channel windows get a user list; ShowUserCount skips any window without one.
    if (!IsPersonal()) users = std::make_unique<ChannelUsers>();
}

ChatWindows::ChatWindows(const ColorSchemes& schemes, ThreadQueue& gui, std::function<bool()> swearFilter)
    : schemes_(schemes), gui_(gui), swearFilter_(std::move(swearFilter)) {
    windows_.emplace_back(kPrivateWindow);
    current_ = &windows_.front();
    SetChannelTopic(Personal(), Tr("ChatWindows", "Personal Messages"));
}

ChannelWindow* ChatWindows::FindChannelWindow(std::string_view name) {
    for (auto& w : windows_) {
        if (EqualsNoCase(w.name, name)) return &w;
    }
    return nullptr;
}

void ChatWindows::ActivateChannelWindow(ChannelWindow& window) {
    current_ = &window;
    Q_EMIT currentChanged();
}

ChannelWindow& ChatWindows::CreateChannelWindow(const std::string& name) {
    ChannelWindow& window = windows_.emplace_back(CutText(name, kMaxChannelName));
    ShowUserCount(window);
    current_ = &window;
    Q_EMIT windowCreated(&window);
    Q_EMIT currentChanged();
    return window;
}

void ChatWindows::Close(ChannelWindow& window) {
    if (&window == &Personal()) return;
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const ChannelWindow& w) { return &w == &window; });
    if (it == windows_.end()) return;
    // The personal window is first and never closed, so any window reaching this line has one
    // before it. The successor is chosen while the iterator is still valid.
    ChannelWindow* next = current_ == &window ? &*std::prev(it) : nullptr;
    // Emitted before the erase, so receivers can still use the window.
    Q_EMIT windowClosing(&window);
    if (next) current_ = next;
    windows_.erase(it);
    if (next) Q_EMIT currentChanged();
}

void ChatWindows::ShowUserCount(ChannelWindow& window) {
    if (!window.users) return;
    std::size_t count = window.users->Count();
    ClearChatControl(window.userCountView);
    AppendChatLine(window.userCountView, schemes_.Current(), "number of channel users",
                   Fill(kMaxChatLine, count == 1 ? Tr("ChatWindows", "%1 user in channel.") : Tr("ChatWindows", "%1 users in channel."),
                        GroupThousands(std::to_string(count))),
                   {false, false});
}

void ChatWindows::RedrawTopicsAndCounts() {
    for (auto& window : windows_) {
        // A window whose topic was never set and whose view is still empty is left without a bare
        // "name:" line.
        if (!window.topic.empty() || !window.topicView.Lines().empty()) SetChannelTopic(window, window.topic);
        ShowUserCount(window);
    }
}

void ChatWindows::OnGuiThread(std::function<void()> fn) {
    gui_.RunOrPost(std::move(fn));
}

void ChatWindows::AppendLine(ChannelWindow& window, std::string_view item, const std::string& text, bool markAddresses) {
    AppendChatLine(window.chatView, schemes_.Current(), item, text, {markAddresses, swearFilter_ && swearFilter_()});
    // Reads back the line just appended, so the signal carries the drawn plain text, trimmed.
    Q_EMIT lineShown(QString::fromStdString(window.name), window.chatView.Lines().back().plain.trimmed());
}

void ChatWindows::ShowSystemLine(const std::string& windowName, const std::string& text) {
    // The name and text are copied into the task because the caller's strings may be gone when it
    // runs.
    OnGuiThread([this, windowName, text] {
        if (ChannelWindow* window = FindChannelWindow(windowName))
            AppendLine(*window, "System message", Format(kMaxChatLine, "* %s", text.c_str()), true);
    });
}

void ChatWindows::ShowInBothWindows(const std::string& text) {
    OnGuiThread([this, text] {
        ShowSystemLine(kPrivateWindow, text);
        // current_ is read when the task runs on the GUI thread, not when the call is made.
        if (current_ != &Personal()) ShowSystemLine(current_->name, text);
    });
}

void ChatWindows::SetChannelTopic(ChannelWindow& window, const std::string& topic) {
    window.topic = CutText(topic, 99);
    ClearChatControl(window.topicView);
    AppendChatLine(window.topicView, schemes_.Current(), "Topic",
                   Format(kMaxChatLine, "%s:   %s", window.name.c_str(), window.topic.c_str()), {true, swearFilter_ && swearFilter_()});
}

}  // namespace tandril::chat
