#pragma once

namespace tandril::session {

struct Session;

// What a login came to.
inline constexpr int kNotLoggedIn = 0;
inline constexpr int kLoggedIn = 1;
// The server offered an upgrade instead: the upgrade has the connecting dialog now, and the
// caller leaves it alone.
inline constexpr int kUpgradeTookOver = 2;

// Logs in with the account in the client's state over the fresh connection. Interactive calls
// report refusals in alerts; the others write them into the chat windows.
int LoginToServer(Session& client, bool interactive);

}  // namespace tandril::session
