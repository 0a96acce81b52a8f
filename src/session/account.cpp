/*
 * Loads and saves the account's settings, its shared folders and the user's custom color scheme. A
 * failure to load the settings makes loading stop and return false. The playlist restore and the
 * scheme selection are posted to the GUI thread. Saving records the current scheme name first and
 * tries every store even after one fails, and returns false if any of them failed.
 */
#include "session/account.h"

#include "base/settings.h"
#include "base/shared_folders.h"
#include "session/session.h"

namespace tandril::session {

bool LoadAccount(Session& c) {
    if (!LoadSettings(c.rt.store, c.rt.state, c.rt.ui)) return false;
    LoadSharedFolders(c.rt.store, c.rt.state);
    // The last playlist is back in the panel, ready but silent.
    c.rt.PostToGui([&c] { c.panel.RestoreLastPlayList(); });
    chat::LoadColorScheme(c.schemes.custom, chat::kSchemeCustom, c.rt.store, c.rt.state.account().userName);
    // The scheme name is captured by value, so the GUI task applies the name read at load time.
    c.rt.PostToGui([&c, name = c.rt.state.settings().currentScheme] { ApplyColorScheme(c, name); });
    return true;
}

void ApplyColorScheme(Session& c, const std::string& schemeName) {
    c.schemes.SelectCurrent(schemeName);
    // Stores the name the selection actually gave, which may differ from the requested one.
    c.rt.state.EditSettings()->currentScheme = c.schemes.Current().name;
    c.chat.RedrawTopicsAndCounts();
    Q_EMIT c.chat.schemeApplied();
}

bool SaveAccount(Session& c) {
    c.rt.state.EditSettings()->currentScheme = c.schemes.Current().name;
    bool saved = SaveSettings(c.rt.store, c.rt.state, c.rt.ui);
    saved = SaveSharedFolders(c.rt.store, c.rt.state, c.rt.ui) && saved;
    return chat::SaveColorScheme(c.schemes.custom, c.rt.store, c.rt.state.account().userName) && saved;
}

}  // namespace tandril::session
