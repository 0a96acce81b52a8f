/*
 * Checks an upgrade offer against a value computed from the account and the client version. A
 * match takes the client offline and runs the upgrade in the connecting dialog; anything else only
 * points the user to the download page.
 */
#include "session/upgrade_offer.h"

#include "base/text.h"
#include "base/translate.h"
#include "protocol/upgrade_messages.h"
#include "session/server_disconnect.h"
#include "session/session.h"
#include "upgrade/check_value.h"
#include "upgrade/upgrade_worker.h"

namespace tandril::session {

bool OnUpgradeOffer(Session& c, const std::string& payload) {
    auto offer = protocol::UpgradeOffer::Decode(payload);
    const Account account = c.rt.state.account();
    const std::string expected =
        upgrade::UpgradeCheckValue(account.userName, account.password, account.dataPort, account.lineSpeed, kVersionText);
    // Byte for byte: a value that differs only in letter case was not computed from this account.
    if (!offer || !offer->checkValue || *offer->checkValue != expected) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Fill(511, Tr("UpgradeOffer", "A newer version of Tandril is available.  Please get it from %1"),
                                                 c.rt.state.web.download));
        return false;
    }
    // Offline without a chat notice, since the dialog shown next tells the user instead.
    ServerDisconnect(c, false);
    c.rt.dialog.SetDialogVisible(true);
    // The offer is copied into the lambda because the worker runs on its own thread after this
    // returns.
    RunConnectingDialog(c, [offer = *offer](Session& s) { upgrade::UpgradeWorker(s.rt, s.upgrade, offer); });
    return true;
}

}  // namespace tandril::session
