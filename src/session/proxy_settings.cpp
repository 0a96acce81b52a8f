/*
 * Turns the stored proxy settings into the form the proxy page shows, and applies a typed form
 * back to them. Choosing no proxy clears every proxy field and gives back the data port remembered
 * when a proxy was first chosen. Choosing a proxy checks the server, the port text, the address
 * and the port range in that order, stores the settings and sets the data port to 0.
 * ApplyProxySettings returns 0 when the form was applied and 2 when an alert refused it.
 */
#include "session/proxy_settings.h"

#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "session/account_changes.h"
#include "session/session.h"
#include "transfer/data_port.h"

namespace tandril::session {

ProxyForm CurrentProxyForm(const Session& client) {
    const Settings& s = client.rt.state.settings();
    ProxyForm form;
    // Stored versions 4 and 5 map to list entries 1 and 2, and 0 stays 0; for example proxyVersion
    // 5 gives choice 2.
    form.choice = s.proxyVersion == 0 ? 0 : s.proxyVersion - 3;
    form.server = s.proxyServer;
    // A port of 0 shows as an empty box.
    form.port = s.proxyPort ? std::to_string(s.proxyPort) : "";
    form.user = s.proxyUser;
    form.password = s.proxyPass;
    form.transfersThroughProxy = s.proxyTransfers;
    return form;
}

int ApplyProxySettings(Session& client, ProxyForm form) {
    AppState& state = client.rt.state;
    std::string server = CutText(Trim(form.server), 126);
    std::string user = CutText(Trim(form.user), 126);
    std::string password = CutText(Trim(form.password), 126);
    std::string port = CutText(Trim(form.port), 48);
    // Choice 0 is the no-proxy entry: the fields trimmed above are not used on this path.
    if (form.choice == 0) {
        int portBefore = 0;
        {
            auto s = state.EditSettings();
            // The remembered port counts only if a proxy was active; it is read and cleared under
            // the same edit.
            portBefore = s->proxyVersion != 0 ? s->dataPortBeforeProxy : 0;
            s->proxyVersion = 0;
            s->proxyServer.clear();
            s->proxyPort = 0;
            s->proxyUser.clear();
            s->proxyPass.clear();
            s->proxyTransfers = true;
            s->dataPortBeforeProxy = 0;
        }
        // Without the proxy the computer can be reached again on the port the user had chosen,
        // unless another one was typed meanwhile.
        if (portBefore != 0 && state.account().dataPort == 0) transfer::SetDataPort(client.transfers, portBefore);
        return 0;
    }
    if (server.empty()) {
        client.rt.ui.ShowAlert(AlertKind::Modal,
                               Tr("ProxySettings", "You must enter a Proxy server or choose 'No proxy server' from the list!"));
        return 2;
    }
    if (port.empty()) {
        client.rt.ui.ShowAlert(AlertKind::Modal,
                               Tr("ProxySettings", "You must enter a Proxy port or choose 'No proxy server' from the list!"));
        return 2;
    }
    // The name is resolved on the calling thread, so the apply waits for the lookup before the
    // port range is checked.
    if (!client.rt.ResolveHostBlocking(server)) {
        client.rt.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("ProxySettings", "Unable to resolve address: %1"), server));
        return 2;
    }
    long long number = DecimalValue(port);
    // Accepted ports run from 5 to 65534; a number outside that is shown in the alert, cast to
    // int.
    if (number < 5 || number > 65534) {
        client.rt.ui.ShowAlert(AlertKind::Modal,
                               Fill(511, Tr("ProxySettings", "Your proxy port %1 appears to be invalid!"), static_cast<int>(number)));
        return 2;
    }
    const int dataPort = state.account().dataPort;
    {
        auto s = state.EditSettings();
        // A change from one proxy to another keeps the port remembered when the first was chosen.
        if (s->proxyVersion == 0 || dataPort != 0) s->dataPortBeforeProxy = dataPort;
        s->proxyTransfers = form.transfersThroughProxy;
        // Any choice other than 1 is stored as version 5.
        s->proxyVersion = form.choice == 1 ? 4 : 5;
        s->proxyPort = static_cast<int>(number);
        s->proxyServer = CutText(server, 127);
        // A user name and password are kept only with version 5; version 4 stores them empty.
        s->proxyUser = s->proxyVersion == 5 ? CutText(user, 55) : "";
        s->proxyPass = s->proxyVersion == 5 ? CutText(password, 55) : "";
    }
    transfer::SetDataPort(client.transfers, 0);  // behind a proxy nobody can reach this computer
    return 0;
}

}  // namespace tandril::session
