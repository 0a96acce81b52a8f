/*
 * Fills the preference sheet's pages from the account and settings and applies them back. Each
 * Apply function checks its fields, asks where needed, writes state and returns Stay to keep the
 * sheet open or Accepted. Shared-folder changes only set the sheet's sharedFoldersChanged flag.
 * ClosePreferences, after an OK, clears the flag and reloads the shared files in the connecting
 * dialog, then saves the account and applies the colour scheme. The disk scan runs on the
 * connecting dialog's worker and merges the folders the user confirms.
 */
#include "session/preferences.h"

#include <algorithm>

#include "base/account_rules.h"
#include "base/shared_folders.h"
#include "base/text.h"
#include "base/translate.h"
#include "library/my_files.h"
#include "library/scan_drives.h"
#include "session/account.h"
#include "session/account_changes.h"
#include "session/session.h"
#include "transfer/data_port.h"
#include "transfer/download_queue.h"

namespace tandril::session {

namespace {

// The player setting holds this exact text when the default player is chosen.
constexpr const char* kDefaultPlayer = "Default";

// Cut before trimming, so leading blanks count toward max: "   abcdef" with max 5 becomes "   ab"
// and then "ab".
std::string Field(const std::string& text, std::size_t max) {
    return std::string(Trim(CutText(text, max)));
}

}  // namespace

PersonalPage CurrentPersonalPage(Session& c) {
    const Account a = c.rt.state.account();
    const Settings s = c.rt.state.settings();
    // The default-player box is ticked only when the stored player equals kDefaultPlayer exactly.
    return {a.userName, a.email, a.password, a.lineSpeed, s.player == kDefaultPlayer, s.language};
}

ChatPage CurrentChatPage(Session& c) {
    const Settings s = c.rt.state.settings();
    return {s.instantMessaging,      s.swearFilter,         s.autoJoin,        s.displayJoinPart,
            s.notifyPrivateMessages, s.notifyFriendsOnline, s.notifyDownloads, s.notifyNameSaid};
}

SharingPage CurrentSharingPage(Session& c) {
    // The numbers are given as text; the Apply functions read them back with DecimalValue.
    return {SharedFolderList(c.rt.state), std::to_string(c.rt.state.settings().maxUploads), std::to_string(c.rt.state.account().dataPort)};
}

DownloadPage CurrentDownloadPage(Session& c) {
    const Settings s = c.rt.state.settings();
    DownloadPage page{{}, s.partialAction, s.autoDelete, std::to_string(s.maxDownloads)};
    // An empty save path ticks no folder, which ApplyDownloadPage treats as asking about "My
    // Files".
    if (!s.savePath.empty()) page.tickedFolders.push_back(s.savePath);
    return page;
}

PageResult ApplyPersonalPage(Session& c, const PersonalPage& page) {
    const std::string email = Field(page.email, kMaxEmail);
    const std::string password = Field(page.password, kMaxPassword);
    // Every field is checked before anything is changed, so that a refused page changed nothing.
    if (email.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Preferences", "You must specify an email address!"));
        return PageResult::Stay;
    }
    if (password.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Preferences", "You must specify a password!"));
        return PageResult::Stay;
    }
    // The password rules apply only to a new password; the stored one passes unchanged even if it
    // breaks them.
    if (std::string problem = PasswordProblem(password); !problem.empty() && password != c.rt.state.account().password) {
        c.rt.ui.ShowAlert(AlertKind::Modal, problem);
        return PageResult::Stay;
    }
    const Account before = c.rt.state.account();
    // ChangeEmail and ChangePassword run only for values that differ.
    if (email != before.email) ChangeEmail(c, email);
    if (password != before.password) ChangePassword(c, password);
    c.rt.state.EditSettings()->player = page.defaultPlayer ? kDefaultPlayer : kInternalPlayer;
    // Kept within 0 to 2: 5 becomes 2 and -1 becomes 0.
    c.rt.state.EditSettings()->language = std::clamp(page.language, 0, 2);
    if (page.lineSpeed != before.lineSpeed) SetLineSpeed(c, page.lineSpeed);
    return PageResult::Accepted;
}

PageResult ApplyChatPage(Session& c, const ChatPage& page) {
    auto s = c.rt.state.EditSettings();
    s->instantMessaging = page.separateMessageWindow;
    s->swearFilter = page.swearFilter;
    s->autoJoin = page.autoJoin;
    s->displayJoinPart = page.displayJoinPart;
    s->notifyPrivateMessages = page.notifyPrivateMessages;
    s->notifyFriendsOnline = page.notifyFriendsOnline;
    s->notifyDownloads = page.notifyDownloads;
    s->notifyNameSaid = page.notifyNameSaid;
    return PageResult::Accepted;
}

PageResult ApplySharingPage(Session& c, PreferencesSheet& sheet, const SharingPage& page) {
    // Both numbers are read from at most 48 characters.
    const std::string uploadsText = Field(page.maxUploads, 48);
    const std::string portText = Field(page.dataPort, 48);
    if (uploadsText.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal,
                          Tr("Preferences",
                             "You must specify a max outbound transfers value.  If you wish to disable file sharing, set your max "
                             "outbound transfers to 0."));
        return PageResult::Stay;
    }
    if (portText.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal,
                          Tr("Preferences",
                             "You must specify a dataport on which to share files.  If you wish to disable file sharing, set your max "
                             "outbound transfers to 0."));
        return PageResult::Stay;
    }
    // Unticked folders are removed here and only flagged on the sheet; from this point the page is
    // always accepted.
    if (RemoveFoldersNotIn(c.rt.state, page.tickedFolders)) sheet.sharedFoldersChanged = true;

    const long long uploads = DecimalValue(uploadsText);
    const int current = c.rt.state.settings().maxUploads;
    // Three cases. Below 1 while sharing: asked, and a No keeps the old count. At least 1: capped,
    // so "2000000" stores 1000000, and files are announced if sharing was off. Below 1 while
    // already 0: it stays 0, and "-3" counts as 0.
    if (uploads < 1 && current > 0) {
        Answer a = c.rt.ui.Ask({Tr("Preferences",
                                   "Setting your max uploads to 0 makes it impossible for others to download your shared files.  Are you "
                                   "sure you want to do this?"),
                                Tr("Preferences", "File server shut down"), Buttons::YesNo, Icon::Exclamation});
        if (a == Answer::Yes) {
            c.rt.state.EditSettings()->maxUploads = 0;
            library::UnshareAllFiles(c.library);
        }
    } else if (uploads >= 1) {
        c.rt.state.EditSettings()->maxUploads = static_cast<int>(std::min<long long>(uploads, 1000000));
        if (current < 1) library::AnnounceSharedFiles(c.library, false);
    } else {
        c.rt.state.EditSettings()->maxUploads = 0;
    }

    const long long port = DecimalValue(portText);
    // The data port is set only when it differs from the account's.
    if (port != c.rt.state.account().dataPort) transfer::SetDataPort(c.transfers, port);
    return PageResult::Accepted;
}

PageResult ApplyDownloadPage(Session& c, PreferencesSheet& sheet, const DownloadPage& page) {
    const std::string downloadsText = Field(page.maxDownloads, 48);
    if (downloadsText.empty()) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Preferences", "You must enter a max simulanteous download count!"));
        return PageResult::Stay;
    }
    const long long downloads = DecimalValue(downloadsText);
    // "0" or a negative count keeps the sheet open with nothing changed.
    if (downloads < 1) {
        c.rt.ui.ShowAlert(AlertKind::Modal, Tr("Preferences", "You cannot set your max downloads < 1!"));
        return PageResult::Stay;
    }
    const std::string current = c.rt.state.settings().savePath;
    if (page.tickedFolders.empty()) {
        // The proposed folder is kDefaultSaveFolderName under the profile folder.
        const std::string myFiles = (c.rt.state.profileFolder / kDefaultSaveFolderName).string();
        Answer a = c.rt.ui.Ask(
            {Fill(511, Tr("Preferences", "You did not choose a save folder!  Would you like to use '%1' as your folder to save new files?"),
                  myFiles),
             Tr("Preferences", "Save folder not specified!"), Buttons::YesNo, Icon::Question});
        // A No returns before any setting of this page has been written.
        if (a != Answer::Yes) return PageResult::Stay;
        // An empty save folder is "My Files", made when a download needs it.
        SetSaveFolder(c.rt.state, c.rt.ui, std::nullopt);
        // The shared folders count as changed only if a save path was set before.
        if (!current.empty()) sheet.sharedFoldersChanged = true;
    } else if (!EqualsNoCase(page.tickedFolders.front(), current)) {
        SetSaveFolder(c.rt.state, c.rt.ui, page.tickedFolders.front());
        sheet.sharedFoldersChanged = true;
    }
    {
        auto s = c.rt.state.EditSettings();
        s->partialAction = page.partialAction;
        s->autoDelete = page.autoDelete;
        // Written in one edit, capped like the upload count.
        s->maxDownloads = static_cast<int>(std::min<long long>(downloads, 1000000));
    }
    // Queued downloads that fit under the new limit start now.
    transfer::StartQueuedDownloadsThatFit(c.transfers);
    return PageResult::Accepted;
}

PageResult ApplyProxyPage(Session& c, const ProxyForm& page) {
    const ProxyForm current = CurrentProxyForm(c);
    // With choice 0 the other fields are not compared; the page's fields are trimmed before they
    // are compared with the current form.
    const bool same =
        page.choice == current.choice &&
        (page.choice == 0 || (Trim(page.server) == current.server && Trim(page.port) == current.port && Trim(page.user) == current.user &&
                              Trim(page.password) == current.password && page.transfersThroughProxy == current.transfersThroughProxy));
    if (same) return PageResult::Accepted;
    // ApplyProxySettings returning 0 accepts the page; any other value keeps it open.
    return ApplyProxySettings(c, page) == 0 ? PageResult::Accepted : PageResult::Stay;
}

namespace {

// The disk scan's worker: it walks the user's places while the connecting dialog shows, then
// asks which of the folders found are shared.
void ScanThread(Session& s, PreferencesSheet& sheet, const std::function<void(std::vector<std::string>)>& showFolders,
                const std::function<bool()>& cancelled) {
    // The dialog is open before the worker starts; a dialog that never shows ends the scan.
    for (int waited = 0; !s.rt.dialog.IsOpen(); ++waited) {
        // At most five one-second waits, and none once the application is quitting.
        if (waited >= 5 || s.rt.state.quitting) return;
        s.rt.Sleep(std::chrono::seconds(1));
    }
    // The scan gets the cancel test and can stop partway.
    const std::vector<FolderProposal> proposals = library::ScanDrives(s.library, cancelled);
    // The scan removed shared.dat: closing the sheet with OK writes it again (set last, once
    // the folders are what they will be).
    if (cancelled()) {
        sheet.sharedFoldersChanged = true;
        return;  // the dialog closed with the cancel; the folders stay as the user left them
    }
    // The dialog closes before the confirmation question is asked.
    s.rt.dialog.PostClose(1);
    const std::vector<std::string> confirmed = library::ConfirmedScanFolders(s.library, proposals);
    // Merged into the folders as they are now, not as they were when the scan started.
    for (const std::string& folder : confirmed) AddSharedFolder(s.rt.state, folder);
    // The GUI callback gets its own copy of the list, and only when something was confirmed.
    if (!confirmed.empty()) s.rt.PostToGui([showFolders, confirmed] { showFolders(confirmed); });
    // Set last, after the folders have been added.
    sheet.sharedFoldersChanged = true;
}

}  // namespace

void StartDiskScan(Session& c, std::shared_ptr<PreferencesSheet> sheet, std::function<void(std::vector<std::string>)> showFolders) {
    // Counted from before the dialog opens: a cancel at any time stops this scan, whatever other
    // runs of the dialog come after it.
    std::function<bool()> cancelled = library::CancelledFromNow(c.library);
    // The lambda holds the shared_ptr, so the sheet stays alive while the worker uses it after
    // this function returns.
    RunConnectingDialog(c, [sheet = std::move(sheet), showFolders = std::move(showFolders), cancelled = std::move(cancelled)](Session& s) {
        ScanThread(s, *sheet, showFolders, cancelled);
    });
}

void ClosePreferences(Session& c, PreferencesSheet& sheet) {
    // A sheet closed without OK saves nothing, though the scan may already have changed folders.
    if (!sheet.closedWithOk) return;
    // The exchange clears the flag, so a second call does not reload again.
    if (sheet.sharedFoldersChanged.exchange(false)) RunConnectingDialog(c, [](Session& s) { library::ReloadSharedFiles(s.library); });
    SaveAccount(c);
    // The scheme is applied from the settings as they stand after the save.
    ApplyColorScheme(c, c.rt.state.settings().currentScheme);
}

}  // namespace tandril::session
