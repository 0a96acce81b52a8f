/*
 * Takes the client offline when the server link is lost, and decides whether a reconnect thread
 * starts.
 */
#include "session/server_disconnect.h"

#include <ctime>

#include "base/text.h"
#include "base/translate.h"
#include "library/my_files.h"
#include "search/search_session.h"
#include "session/hot_list.h"
#include "session/reconnect.h"
#include "session/session.h"

namespace tandril::session {

void ServerDisconnect(Session& client, bool notice) {
    AppState& s = client.rt.state;
    std::string when = CTimeText(std::time(nullptr));
    // The wording is chosen from s.connected before it is cleared below: a client already offline,
    // as after a failed reconnect, reads "Unable to reconnect".
    std::string text = Fill(
        99, s.connected ? Tr("Session", "Disconnected from server! (%1)") : Tr("Session", "Unable to reconnect to server! (%1)"), when);
    client.link.DisableServerNotifications();
    // The socket is closed whether or not the login had finished, so none is left behind.
    client.link.Close();
    s.connected = false;
    library::ForgetAnnouncements(client.library);
    search::StopSearchOnDisconnect(client.search);
    client.channels.CloseChannelWindowsSilently();
    if (notice) client.chat.ShowSystemLine(text);
    client.rt.SetStatusText(0, Fill(99, Tr("Session", "Disconnected (%1)."), s.account().userName));
    client.rt.SetStatusText(1, "");
    ShowHotListOffline(client);
}

void ApplyReconnectRule(Session& client) {
    // exchange both reads and clears the flag, so one suppression skips exactly one reconnect.
    if (client.rt.state.suppressReconnectOnce.exchange(false)) return;
    StartReconnectThread(client);
}

}  // namespace tandril::session
