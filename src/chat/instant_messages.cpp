/*
 * Keeps one record per conversation partner in a std::list, whose elements stay in place as others
 * are added or removed. This keeps the window pointers sent with each signal valid until that
 * window's windowClosing.
 */
#include "chat/instant_messages.h"

#include "base/text.h"
#include "chat/chat_line.h"

namespace tandril::chat {

InstantMessages::InstantMessages(const ColorSchemes& schemes, std::function<bool()> swearFilter)
    : schemes_(schemes), swearFilter_(std::move(swearFilter)) {}

InstantMessageWindow* InstantMessages::Find(std::string_view peer) {
    // The name is cut the same way stored names are, so a longer name still finds its window.
    std::string name = CutText(peer, kMaxPeerName);
    for (auto& w : windows_) {
        if (EqualsNoCase(w.peer, name)) return &w;
    }
    return nullptr;
}

InstantMessageWindow& InstantMessages::Open(const std::string& peer, bool peerIgnored, bool peerOnHotList) {
    if (InstantMessageWindow* existing = Find(peer)) {
        Q_EMIT windowRaised(existing);
        return *existing;
    }
    InstantMessageWindow& window = windows_.emplace_back(CutText(peer, kMaxPeerName));
    window.peerIgnored = peerIgnored;
    window.peerOnHotList = peerOnHotList;
    Q_EMIT windowOpened(&window);
    return window;
}

void InstantMessages::Close(std::string_view peer) {
    // A copy: the name may be the closing window's own, which goes with it.
    const std::string name(peer);
    // The look-up is repeated after each removal, because the pointer dies with its record.
    while (InstantMessageWindow* window = Find(name)) {
        Q_EMIT windowClosing(window);
        windows_.remove_if([window](const InstantMessageWindow& w) { return &w == window; });
    }
}

void InstantMessages::AppendLine(InstantMessageWindow& window, std::string_view item, const std::string& text) {
    // The filter setting is checked again for each line; without a callback it counts as off.
    AppendChatLine(window.display, schemes_.Current(), item, text, {false, swearFilter_ && swearFilter_()});
    Q_EMIT lineAppended(&window);
}

}  // namespace tandril::chat
