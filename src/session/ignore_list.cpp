/*
 * Ignores and unignores users through two paths that keep c.ignoreList's rows and the server in
 * step. IgnoreUser and UnignoreUser change the row, send the request, show a system line and then
 * Remember or Forget the name. The dialog variants only send and change rows. Opening the dialog
 * needs a connection and asks the server for the list, whose entries come back as rows until
 * OnIgnoreListEnd. Server refusals show as modeless alerts.
 */
#include "session/ignore_list.h"

#include "base/text.h"
#include "base/translate.h"
#include "session/session.h"

namespace tandril::session {

namespace {

// A system line in the current chat window (there is always one: "Private" at least).
void ShowInCurrentWindow(Session& c, const std::string& text) {
    // The line goes into whichever chat window is current, by its name.
    c.chat.ShowSystemLine(c.chat.Current().name, text);
}

std::string ValidName(const std::string& user) {
    // Trimmed first, then cut to kNickWidth, so an over-long name is shortened rather than
    // refused.
    return CutText(Trim(user), protocol::kNickWidth);
}

}  // namespace

bool IsIgnored(Session& c, const std::string& user) {
    return c.ignoreList.IsIgnored(user);
}

void IgnoreUser(Session& c, const std::string& user) {
    std::string name = ValidName(user);
    // Empty after trimming: no row, no request, no line.
    if (name.empty()) return;
    c.ignoreList.AddRow(name);
    protocol::Send(c.link, protocol::IgnoreRequest{name});
    ShowInCurrentWindow(c, Fill(255, Tr("IgnoreList", "Ignoring user %1's channel and private messages!"), name));
    // The name is remembered only after the row, the request and the line.
    c.ignoreList.Remember(name);
}

void UnignoreUser(Session& c, const std::string& user) {
    std::string name = ValidName(user);
    if (name.empty()) return;
    c.ignoreList.RemoveRow(name);
    protocol::Send(c.link, protocol::UnignoreRequest{name});
    ShowInCurrentWindow(c, Fill(255, Tr("IgnoreList", "Unignored user %1."), name));
    c.ignoreList.Forget(name);
}

bool OpenIgnoreListDialog(Session& c) {
    if (!c.rt.state.connected) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("IgnoreList", "You must first connect to the server!"));
        return false;
    }
    // The dialog opens before the request goes out; the server's entries then arrive as rows
    // through OnIgnoredUserEntry.
    c.ignoreList.OpenDialog();
    protocol::Send(c.link, protocol::IgnoreListRequest{});
    return true;
}

void CloseIgnoreListDialog(Session& c) {
    c.ignoreList.CloseDialog();
}

void IgnoreFromDialog(Session& c, const std::string& user) {
    std::string name = ValidName(user);
    if (name.empty()) return;
    // Unlike IgnoreUser, no system line is shown and the name is not remembered.
    protocol::Send(c.link, protocol::IgnoreRequest{name});
    c.ignoreList.AddRow(name);
}

void UnignoreFromDialog(Session& c, const std::vector<std::string>& users) {
    for (const std::string& user : users) {
        if (user == chat::kPopulatingRow || user == chat::kEmptyListRow) continue;  // placeholders, not names
        // Dialog rows are sent as they stand, without ValidName.
        protocol::Send(c.link, protocol::UnignoreRequest{user});
        c.ignoreList.RemoveRow(user);
    }
}

void ClearIgnoreList(Session& c) {
    // The rows are cleared locally before the clear request, whatever Send returns.
    c.ignoreList.ClearRows();
    protocol::Send(c.link, protocol::IgnoreClearRequest{});
}

void OnIgnoreListEnd(Session& c) {
    c.ignoreList.OnListEnd();
}

void OnIgnoredUserEntry(Session& c, const protocol::IgnoredUserEntry& m) {
    // Server entries are added as given, with no trimming or cutting.
    c.ignoreList.AddRow(m.user);
}

void OnIgnoreNoSuchUser(Session& c, const protocol::IgnoreNoSuchUser& m) {
    c.rt.ui.ShowAlert(AlertKind::Modeless, Fill(255, Tr("IgnoreList", "User %1 does not exist!"), m.user));
}

void OnIgnoreAlreadyIgnored(Session& c, const protocol::IgnoreAlreadyIgnored& m) {
    c.rt.ui.ShowAlert(AlertKind::Modeless, Fill(255, Tr("IgnoreList", "User %1 is already on your ignore list!"), m.user));
}

}  // namespace tandril::session
