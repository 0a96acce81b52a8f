/*
 * Keeps the session's hot list (c.hotList, stored under the profile folder) in step with the
 * server and the user. Adds are only requests: the entry is stored when the server's added answer
 * reaches OnHotListAdded. Removals send the request and drop the stored entry at once.
 * RegisterHotList sends only the names already read, so LoadHotList comes first. Online and
 * offline rows follow the server's notices, or ShowHotListOffline when the connection is gone.
 */
#include "session/hot_list.h"

#include "base/text.h"
#include "base/translate.h"
#include "chat/hot_list.h"
#include "session/session.h"

namespace tandril::session {

namespace {

// Passed to Fill as the width of the removal question's text.
constexpr std::size_t kRemoveQuestionWidth = 100;

}  // namespace

void LoadHotList(Session& c) {
    c.hotList.Load(c.rt.state.profileFolder);
}

void RegisterHotList(Session& c) {
    // The names are copied out first: nothing goes to the network under the list's lock.
    for (const std::string& name : c.hotList.Names()) protocol::Send(c.link, protocol::HotListRegister{name});
}

bool IsOnHotList(Session& c, const std::string& user) {
    return c.hotList.Contains(user);
}

bool AddHotListUser(Session& c, const std::string& user) {
    // A name of blanks only trims to empty and is refused without sending.
    std::string name(Trim(user));
    if (name.empty() || !c.rt.state.connected) return false;
    // The result is Send's return value; nothing is stored here.
    return protocol::Send(c.link, protocol::HotListAdd{name}) != 0;
}

void RemoveHotListUser(Session& c, const std::string& user) {
    protocol::Send(c.link, protocol::HotListRemove{user});
    // The stored entry goes whatever Send returned; the list takes the profile folder and a
    // one-name list.
    c.hotList.Remove(c.rt.state.profileFolder, {user});
}

void RemoveHotListUsers(Session& c, const std::vector<std::string>& users) {
    for (const std::string& user : users) {
        Question q{Fill(kRemoveQuestionWidth, Tr("HotList", "Are you sure you want to remove %1 from your Hot List?"), user),
                   Tr("HotList", "Remove User"), Buttons::YesNo, Icon::Question};
        // Each user gets a question of their own; a No skips that user and the loop goes on with
        // the next.
        if (c.rt.ui.Ask(q) == Answer::Yes) RemoveHotListUser(c, user);
    }
}

void ShowHotListOffline(Session& c) {
    c.hotList.ShowAllOffline();
}

void OnHotListAdded(Session& c, const protocol::HotListAdded& added) {
    c.hotList.Add(c.rt.state.profileFolder, added.user);
}

void OnHotListNoSuchUser(Session& c, const protocol::HotListNoSuchUser& refused) {
    c.rt.ui.ShowAlert(AlertKind::Modeless, Fill(255, Tr("HotList", "User with name %1 does not exist!"), refused.user));
}

void OnHotListUserOnline(Session& c, const protocol::HotListUserOnline& online) {
    // The line speed from the server is handed to the row along with the name.
    c.hotList.ShowOnline(online.user, online.lineSpeed);
}

void OnHotListUserOffline(Session& c, const protocol::HotListUserOffline& offline) {
    c.hotList.ShowOffline(offline.user);
}

}  // namespace tandril::session
