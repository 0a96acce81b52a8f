// The preferences sheet's rules without widgets: every page's OK rules, what a change sends to
// the server (devserver), the folder-change sequence, the queued downloads a higher limit starts,
// the disk scan, and a proxy change taking effect on the next connection (a real SOCKS server).
#include "session/preferences.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/shared_folders.h"
#include "library/media_inspection.h"
#include "library/scan_drives.h"
#include "platform/atomic_file.h"
#include "session/reconnect.h"
#include "session/server_disconnect.h"
#include "support/dante_proxy.h"
#include "support/media_fixtures.h"
#include "support/session.h"
#include "transfer/download_queue.h"

using namespace tandril;
using namespace tandril::session;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::RunUntil;

namespace {

// An online client whose stored account shares `folders`, with the pages as they stand.
struct PrefsSession : test::Session {
    using test::Session::Session;
    bool Start(const std::string& user, const std::vector<std::string>& folders = {}, int maxUploads = 3) {
        StoreAccount(user, "pw", [&](AppState& s) {
            s.EditAccount()->email = "me@example.org";
            s.EditSettings()->maxUploads = maxUploads;
            s.sharedFolders = folders;
        });
        return StartOnline(user);
    }
    // The session that every Current…Page and Apply…Page call takes; a shorthand for the client's
    // session member.
    session::Session& core() { return client->session; }
    // Every frame the client sent from now until a marker frame, which comes after all of them.
    std::vector<devserver::Frame> FramesUntilMarker(const std::string& user, std::size_t from) {
        // Once the server has the marker, every frame the client sent before it has been recorded,
        // so no sleep or polling of counts is needed. A missing marker fails the test after 5s but
        // still returns what arrived.
        client->link.SendServerMessage(750, "marker");
        EXPECT_TRUE(server.WaitFor(user, 750, 5s));
        auto all = server.FramesFrom(user);
        // `from` is the frame count taken before the action, so frames from logging in are
        // dropped. It must not exceed the number of frames recorded.
        std::vector<devserver::Frame> frames(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
        // The marker itself is removed, so an empty result means the action sent nothing at all.
        if (!frames.empty() && frames.back().type == 750) frames.pop_back();
        return frames;
    }
    // Applies every page as shown (with `edit` changing them first) and closes the sheet with OK.
    bool ApplyAllAndClose(const std::function<void(PersonalPage&, ChatPage&, SharingPage&, DownloadPage&, ProxyForm&)>& edit) {
        // Every page starts from the current state, so fields that `edit` leaves alone are applied
        // back unchanged and send nothing.
        PersonalPage personal = CurrentPersonalPage(core());
        ChatPage chat = CurrentChatPage(core());
        SharingPage sharing = CurrentSharingPage(core());
        DownloadPage download = CurrentDownloadPage(core());
        ProxyForm proxy = CurrentProxyForm(core());
        edit(personal, chat, sharing, download, proxy);
        // `&&` stops at the first page that does not accept, so later pages are not applied, as
        // when the sheet stays open.
        const bool ok =
            ApplyPersonalPage(core(), personal) == PageResult::Accepted && ApplyChatPage(core(), chat) == PageResult::Accepted &&
            ApplySharingPage(core(), sheet, sharing) == PageResult::Accepted &&
            ApplyDownloadPage(core(), sheet, download) == PageResult::Accepted && ApplyProxyPage(core(), proxy) == PageResult::Accepted;
        // Set before closing because ClosePreferences reads it; the work done on closing (such as
        // reloading shared files after a folder change) depends on OK.
        sheet.closedWithOk = ok;
        ClosePreferences(core(), sheet);
        return ok;
    }
    // Shared by the sharing and download pages and by ClosePreferences: flags such as
    // sharedFoldersChanged, set while applying, are read when the sheet closes.
    PreferencesSheet sheet;
};

// Two folders of real MP3 files.
struct TwoFolders {
    // Declared first, so the profile folder exists before `rock` and `jazz` are built from its
    // path (members initialize in declaration order).
    test::TestProfile dir;
    fs::path rock = dir.path() / "Rock", jazz = dir.path() / "Jazz";
    TwoFolders() {
        fs::create_directories(rock);
        fs::create_directories(jazz);
        // One encoded song is copied three times: two files in Rock and one in Jazz. The counts 2
        // and 1 then tell which folder is shared. The source song stays in `dir` beside the two
        // folders.
        auto song = test::EncodeMp3(dir, "song", 2, 44100, "-b 128 --cbr -t");
        fs::copy_file(song, rock / "a.mp3");
        fs::copy_file(song, rock / "b.mp3");
        fs::copy_file(song, jazz / "c.mp3");
    }
};

// Sorted so that comparisons do not depend on the order in which files were announced or
// withdrawn.
std::vector<std::string> Names(const std::vector<devserver::SharedFile>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.virtualName);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// Each rule of each page: what was typed, the answers given, whether the sheet closes, what the
// user was told, and what the settings became.
TEST(Preferences, EveryPageKeepsItsOkRules) {
    // One row per rule. `answers` is played to the page's questions in order. `alerts` holds only
    // the alerts raised by this apply. `check` is optional and reads the settings afterwards.
    struct Case {
        const char* what;
        std::function<PageResult(PrefsSession&)> apply;
        std::vector<Answer> answers;
        PageResult result;
        std::vector<std::string> alerts;
        std::vector<std::string> questions;
        std::function<void(PrefsSession&)> check;
    };
    // Each wrapper turns a field edit into an apply that starts from the current page, so a case
    // names only the fields it changes.
    auto personal = [](std::function<void(PersonalPage&)> edit) {
        return [edit](PrefsSession& s) {
            PersonalPage p = CurrentPersonalPage(s.core());
            edit(p);
            return ApplyPersonalPage(s.core(), p);
        };
    };
    auto sharing = [](std::function<void(SharingPage&)> edit) {
        return [edit](PrefsSession& s) {
            SharingPage p = CurrentSharingPage(s.core());
            edit(p);
            return ApplySharingPage(s.core(), s.sheet, p);
        };
    };
    auto download = [](std::function<void(DownloadPage&)> edit) {
        return [edit](PrefsSession& s) {
            DownloadPage p = CurrentDownloadPage(s.core());
            edit(p);
            return ApplyDownloadPage(s.core(), s.sheet, p);
        };
    };
    // These texts are compared word for word with what the page shows, spelling included.
    const std::string kUploadsEmpty =
        "You must specify a max outbound transfers value.  If you wish to disable file sharing, set your max outbound transfers to 0.";
    const std::string kPortEmpty =
        "You must specify a dataport on which to share files.  If you wish to disable file sharing, set your max outbound transfers to 0.";
    const std::string kShutDown =
        "Setting your max uploads to 0 makes it impossible for others to download your shared files.  Are you sure you want to do this?";
    auto settings = [](PrefsSession& s) { return s.client->state.settings(); };
    const Case cases[] = {
        {"no e-mail address",
         personal([](PersonalPage& p) { p.email = "   "; }),
         {},
         PageResult::Stay,
         {"You must specify an email address!"},
         {},
         [](PrefsSession& s) { EXPECT_EQ(s.client->state.account().email, "me@example.org"); }},
        {"no password (and the e-mail is not sent either)",
         personal([](PersonalPage& p) {
             // A valid new e-mail alongside an empty password: the check below shows that a page
             // which stays applies none of its fields.
             p.email = "new@example.org";
             p.password = "";
         }),
         {},
         PageResult::Stay,
         {"You must specify a password!"},
         {},
         [](PrefsSession& s) { EXPECT_EQ(s.client->state.account().email, "me@example.org"); }},
        {"new e-mail, password and player",
         personal([](PersonalPage& p) {
             p.email = " new@example.org ";
             p.password = "newpw";
             p.defaultPlayer = true;
         }),
         {},
         PageResult::Accepted,
         {},
         {},
         [settings](PrefsSession& s) {
             EXPECT_EQ(s.client->state.account().email, "new@example.org");
             EXPECT_EQ(s.client->state.account().password, "newpw");
             EXPECT_EQ(settings(s).player, "Default");
         }},
        {"no upload value",
         sharing([](SharingPage& p) { p.maxUploads = " "; }),
         {},
         PageResult::Stay,
         {kUploadsEmpty},
         {},
         [settings](PrefsSession& s) { EXPECT_EQ(settings(s).maxUploads, 3); }},
        {"no data port", sharing([](SharingPage& p) { p.dataPort = ""; }), {}, PageResult::Stay, {kPortEmpty}, {}, {}},
        {"uploads 3 to 0, answered No",
         sharing([](SharingPage& p) { p.maxUploads = "0"; }),
         {Answer::No},
         PageResult::Accepted,
         {},
         {kShutDown},
         [settings](PrefsSession& s) { EXPECT_EQ(settings(s).maxUploads, 3); }},
        {"uploads 3 to 0, answered Yes",
         sharing([](SharingPage& p) { p.maxUploads = "0"; }),
         {Answer::Yes},
         PageResult::Accepted,
         {},
         {kShutDown},
         [settings](PrefsSession& s) { EXPECT_EQ(settings(s).maxUploads, 0); }},
        {"uploads 3 to 5",
         sharing([](SharingPage& p) { p.maxUploads = "5"; }),
         {},
         PageResult::Accepted,
         {},
         {},
         [settings](PrefsSession& s) { EXPECT_EQ(settings(s).maxUploads, 5); }},
        {"no download count",
         download([](DownloadPage& p) { p.maxDownloads = ""; }),
         {},
         PageResult::Stay,
         {"You must enter a max simulanteous download count!"},
         {},
         {}},
        {"zero downloads",
         download([](DownloadPage& p) { p.maxDownloads = "0"; }),
         {},
         PageResult::Stay,
         {"You cannot set your max downloads < 1!"},
         {},
         [settings](PrefsSession& s) { EXPECT_EQ(settings(s).maxDownloads, 3); }},
        {"no save folder, answered No",
         download([](DownloadPage& p) { p.tickedFolders.clear(); }),
         {Answer::No},
         PageResult::Stay,
         {},
         {"save-folder"},
         {}},
        {"no save folder, answered Yes",
         download([](DownloadPage& p) {
             // Answering Yes still applies the page's other fields, as the check below shows.
             p.tickedFolders.clear();
             p.partialAction = 2;
             p.autoDelete = true;
             p.maxDownloads = "4";
         }),
         {Answer::Yes},
         PageResult::Accepted,
         {},
         {"save-folder"},
         [settings](PrefsSession& s) {
             EXPECT_EQ(settings(s).savePath, "");  // "My Files" is used
             EXPECT_EQ(settings(s).partialAction, 2);
             EXPECT_TRUE(settings(s).autoDelete);
             EXPECT_EQ(settings(s).maxDownloads, 4);
         }},
    };
    // Each case gets a fresh session, so no case sees settings left behind by another.
    for (const Case& c : cases) {
        PrefsSession s;
        ASSERT_TRUE(s.Start("ann")) << c.what;
        // Gives the download page a save folder to start from, so only the cases that clear
        // `tickedFolders` meet the save-folder question.
        s.client->state.EditSettings()->savePath = (s.profile.path() / "Downloads").string();
        // Scripted answers are consumed by the questions in the order they are asked; cases that
        // ask nothing pass none.
        s.ui.Script(c.answers);
        // Alerts raised while starting are counted first, so only those from this apply are
        // compared.
        const std::size_t alertsBefore = s.ui.Texts("alert").size();
        EXPECT_EQ(c.apply(s), c.result) << c.what;
        auto alerts = s.ui.Texts("alert");
        EXPECT_EQ(std::vector<std::string>(alerts.begin() + static_cast<std::ptrdiff_t>(alertsBefore), alerts.end()), c.alerts) << c.what;
        auto questions = s.ui.Texts("question");
        // "save-folder" stands in the table for the full question. Its text holds the profile's
        // "My Files" path, which is known only once the session exists.
        if (!c.questions.empty() && c.questions[0] == "save-folder") {
            const std::string myFiles = (s.profile.path() / "My Files").string();
            EXPECT_EQ(questions, std::vector<std::string>{"You did not choose a save folder!  Would you like to use '" + myFiles +
                                                          "' as your folder to save new files?"})
                << c.what;
        } else {
            EXPECT_EQ(questions, c.questions) << c.what;
        }
        // Cases whose table entry is `{}` have nothing further to check.
        if (c.check) c.check(s);
    }
}

// No Start: the chat page is applied offline. The four booleans, in ChatPage's member order, come
// back as instantMessaging, swearFilter, autoJoin and displayJoinPart.
TEST(Preferences, TheChatPageStoresItsFourBoxes) {
    PrefsSession s;
    ChatPage page{false, true, true, false};
    EXPECT_EQ(ApplyChatPage(s.core(), page), PageResult::Accepted);
    const Settings after = s.client->state.settings();
    EXPECT_FALSE(after.instantMessaging);
    EXPECT_TRUE(after.swearFilter);
    EXPECT_TRUE(after.autoJoin);
    EXPECT_FALSE(after.displayJoinPart);
}

TEST(Preferences, ChangingOnlyTheLineSpeedSends700AndNothingElse) {
    PrefsSession s;
    ASSERT_TRUE(s.Start("ann"));
    // Frames from logging in are counted so they can be skipped.
    const std::size_t before = s.server.FramesFrom("ann").size();
    // Every other page is applied unchanged, so a single frame shows that unchanged pages send
    // nothing.
    ASSERT_TRUE(s.ApplyAllAndClose([](PersonalPage& p, ChatPage&, SharingPage&, DownloadPage&, ProxyForm&) { p.lineSpeed = 10; }));
    auto frames = s.FramesUntilMarker("ann", before);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, 700);
    EXPECT_EQ(frames[0].payload, "10");
    EXPECT_EQ(s.client->state.account().lineSpeed, 10);
    // Saved: the stored account has the new speed.
    AppState stored;
    // A separate UI keeps any messages from loading out of `s.ui`, whose alerts are checked below.
    test::ScriptedUi quiet;
    // Loading into a fresh AppState from the client's store shows the speed reached storage, not
    // only memory.
    ASSERT_TRUE(LoadSettings(s.client->store, stored, quiet));
    EXPECT_EQ(stored.account().lineSpeed, 10);
    EXPECT_TRUE(s.ui.Texts("alert").empty());
}

TEST(Preferences, UploadsFromZeroAnnounceAndBackToZeroWithdraw) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    TwoFolders m;
    PrefsSession s;
    // Starting with 0 uploads asks this question. "No" keeps the file server off, so nothing is
    // announced yet.
    s.ui.Script({Answer::No});  // "Enable file server?" at start-up
    ASSERT_TRUE(s.Start("ann", {m.rock.string()}, 0));
    EXPECT_TRUE(s.server.SharedFilesOf("ann").empty());
    SharingPage page = CurrentSharingPage(s.core());
    // Going from 0 to 2 shares Rock's two files through the event loop, hence the wait below.
    page.maxUploads = "2";
    EXPECT_EQ(ApplySharingPage(s.core(), s.sheet, page), PageResult::Accepted);
    ASSERT_TRUE(RunUntil([&] { return s.server.SharedFilesOf("ann").size() == 2; }));
    page.maxUploads = "0";
    // Going back to 0 asks the shut-down question again; "Yes" confirms it.
    s.ui.Script({Answer::Yes});
    EXPECT_EQ(ApplySharingPage(s.core(), s.sheet, page), PageResult::Accepted);
    ASSERT_TRUE(RunUntil([&] { return s.server.SharedFilesOf("ann").empty(); }));
    // The client's own count is reset as well as the server's list.
    EXPECT_EQ(s.client->state.sharedFileCount, 0);
}

TEST(Preferences, ChangedFoldersArePrunedRescannedLoadedAndAnnounced) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    TwoFolders m;
    PrefsSession s;
    ASSERT_TRUE(s.Start("ann", {m.rock.string()}));
    // The initial share of Rock (two files) must finish before the change, or its frames would mix
    // with those being checked.
    ASSERT_TRUE(RunUntil([&] { return s.server.SharedFilesOf("ann").size() == 2; }));
    // Kept to compare against the names that will be withdrawn.
    const auto rockNames = Names(s.server.SharedFilesOf("ann"));
    const std::size_t before = s.server.FramesFrom("ann").size();

    // Rock unticked, Jazz ticked.
    ASSERT_TRUE(s.ApplyAllAndClose(
        [&](PersonalPage&, ChatPage&, SharingPage& p, DownloadPage&, ProxyForm&) { p.tickedFolders = {m.jazz.string()}; }));
    // The folder change runs behind the connecting dialog; waiting for it to close lets the change
    // finish.
    ASSERT_TRUE(RunUntil([&] { return !s.client->dialog.IsOpen(); }));
    ASSERT_TRUE(RunUntil([&] { return s.server.SharedFilesOf("ann").size() == 1; }));
    // Only the part from the first backslash on is compared, so whatever comes before it is not
    // checked.
    EXPECT_EQ(s.server.SharedFilesOf("ann")[0].virtualName.substr(s.server.SharedFilesOf("ann")[0].virtualName.find('\\')),
              "\\1\\Jazz\\c.mp3");
    // The two Rock files were withdrawn one by one (102), then the Jazz file announced.
    auto frames = s.FramesUntilMarker("ann", before);
    std::vector<std::string> unshared;
    // -1 means not seen. The check below also fails if no announce frame arrived.
    int firstAnnounce = -1, lastUnshare = -1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        if (frames[i].type == 102) {
            unshared.push_back(frames[i].payload);
            lastUnshare = i;
        }
        // Either frame type counts as the first announce; only the earliest index is kept.
        if ((frames[i].type == 100 || frames[i].type == 870) && firstAnnounce < 0) firstAnnounce = i;
    }
    std::sort(unshared.begin(), unshared.end());
    EXPECT_EQ(unshared, rockNames);
    // Every withdrawal comes before the first announce, so old and new files are never both on the
    // server.
    EXPECT_LT(lastUnshare, firstAnnounce);
    // The dialog texts show that the reload went through both the loading and the sharing steps.
    auto dialog = s.ui.Texts("dialog");
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Loading new files..."), dialog.end());
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Sharing new files..."), dialog.end());
    // The new list is what the store holds.
    AppState stored;
    // A fresh AppState that has only the user name set reads what the store holds for ann,
    // independent of the running client's memory.
    stored.EditAccount()->userName = "ann";
    LoadSharedFolders(s.client->store, stored);
    EXPECT_EQ(stored.sharedFolders, std::vector<std::string>{m.jazz.string()});
    // shared.dat holds the Jazz file only.
    auto dat = platform::ReadWholeFile(s.profile.path() / "shared.dat").value_or("");
    EXPECT_NE(dat.find("c.mp3"), std::string::npos);
    EXPECT_EQ(dat.find("a.mp3"), std::string::npos);
}

TEST(Preferences, MoreDownloadSlotsStartTheQueuedDownloadsThatNowFit) {
    PrefsSession s;
    ASSERT_TRUE(s.Start("ann"));
    // One slot with four queued downloads; raising the limit to 3 must start exactly those that
    // now fit.
    s.client->state.EditSettings()->maxDownloads = 1;
    s.client->state.EditSettings()->savePath = (s.profile.path() / "Downloads").string();
    for (const char* name : {"1:\\1\\a.mp3", "1:\\1\\b.mp3", "1:\\1\\c.mp3", "1:\\1\\d.mp3"}) {
        // Four downloads of 1000 bytes each from bob.
        transfer::EnqueueDownload(s.client->transfers, name, "bob", 1000, "h");
    }
    const std::size_t before = s.server.FramesFrom("ann").size();
    DownloadPage page = CurrentDownloadPage(s.core());
    page.maxDownloads = "3";
    EXPECT_EQ(ApplyDownloadPage(s.core(), s.sheet, page), PageResult::Accepted);
    // Checked before the event loop runs: the server's answers cannot have changed anything yet.
    EXPECT_EQ(s.client->state.Downloads(), 3);
    std::vector<transfer::TransferState> states;
    {
        // The lists are read under the lock that Take returns, which is held until the end of the
        // block.
        auto lock = s.client->transfers.lists.Take(false);
        for (auto& r : s.client->transfers.lists.Of(lock, false)) states.push_back(r->state);
    }
    using transfer::TransferState;
    // Queue order is kept: the first three start and the last one waits.
    EXPECT_EQ(states, (std::vector<TransferState>{TransferState::Connecting, TransferState::Connecting, TransferState::Connecting,
                                                  TransferState::Queued}));
    auto frames = s.FramesUntilMarker("ann", before);
    // Three of each frame type, one pair for each download that moved to Connecting.
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](auto& f) { return f.type == 203; }), 3);
    EXPECT_EQ(std::count_if(frames.begin(), frames.end(), [](auto& f) { return f.type == 218; }), 3);
}

TEST(Preferences, TheDiskScanAddsTheConfirmedFoldersAndTicksThem) {
    if (!test::HaveLame()) GTEST_SKIP() << "lame makes the test files (scripts/setup.sh)";
    TwoFolders m;
    PrefsSession s;
    ASSERT_TRUE(s.Start("ann"));
    // The scan reads which file types to look for from this stored value.
    ConfigKey key = s.client->store.CreateKey("Software\\Tandril\\File Types");
    s.client->store.SetValue(key, "FilesToScan", "MP3");
    // Stands in for the system mount table, in the same line format. Only the line for `dir` names
    // a folder in the test tree, and the check below expects its drive line.
    s.client->library.scanMounts = "/dev/sda1 " + m.dir.path().string() + " ext4 rw 0 0\nproc /proc proc rw 0 0\n";
    // The scan's home is `dir`, so proposals are made under it.
    s.client->library.scanPlaces = library::ScanPlaces{m.dir.path().string(), {}};
    std::optional<std::vector<std::string>> shown;
    auto sheet = std::make_shared<PreferencesSheet>();
    // The callback receives the folders the user confirmed.
    StartDiskScan(s.core(), sheet, [&](std::vector<std::string> folders) { shown = std::move(folders); });
    // Both conditions are needed: the callback may run before the scan's dialog has closed.
    ASSERT_TRUE(RunUntil([&] { return shown.has_value() && !s.client->dialog.IsOpen(); }));
    // Rock and Jazz are the two subfolders, both with files: their parent is proposed, with the
    // song they were copied from beside them.
    EXPECT_EQ(s.ui.Texts("scan-list"), std::vector<std::string>{m.dir.path().string() + " (4)"});
    EXPECT_EQ(*shown, std::vector<std::string>{m.dir.path().string()});
    // The confirmed folders are now the shared list itself, not only shown.
    EXPECT_EQ(SharedFolderList(s.client->state), *shown);
    // Flagged so that closing the sheet with OK reloads the shared files.
    EXPECT_TRUE(sheet->sharedFoldersChanged);
    auto lines = s.ui.Texts("dialog2");
    // Each scanned drive shows a second dialog line naming it; this is the line ScanHome::WhenLine
    // waits for.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scanning drive " + m.dir.path().string() + "..."), lines.end());
}

namespace {

// A home with two folders of files, and a shared folder elsewhere.
struct ScanHome {
    // `kept` is a shared folder outside `home` that holds no files.
    test::TestProfile dir;
    std::string home = (dir.path() / "home").string(), kept = (dir.path() / "kept").string();
    ScanHome() {
        for (const char* file : {"home/Rock/a.mp3", "home/Jazz/b.mp3", "home/Jazz/c.mp3"}) {
            fs::create_directories((dir.path() / file).parent_path());
            // One byte each, not real audio: these scans only count matching files, so the MP3
            // encoder is not needed and these tests never skip.
            std::ofstream(dir.path() / file) << "x";
        }
        // Folders with no files, which the scan lists no entry for (the scan-list checks show only
        // folders that hold files).
        for (const char* empty : {"home/Desktop", "home/Documents", "home/Downloads", "kept"}) fs::create_directories(dir.path() / empty);
    }
    // Points the scan at this tree: one mount line for `dir`, with `home` as the place to look.
    void PointAt(Client& client) const {
        client.store.SetValue(client.store.CreateKey("Software\\Tandril\\File Types"), "FilesToScan", "MP3");
        client.library.scanMounts = "/dev/sda1 " + dir.path().string() + " ext4 rw 0 0\n";
        client.library.scanPlaces = library::ScanPlaces{home, {}};
    }
    // Runs `action` on the scan's worker when it shows `line` (before it looks at the cancel).
    void WhenLine(Client& client, const std::string& line, std::function<void()> action) const {
        // DirectConnection runs the lambda on the emitting thread, the scan's worker, and before
        // emit returns, so `action` finishes before the worker goes on.
        QObject::connect(
            &client.dialog, &ConnectingDialogModel::secondLineChanged, &client,
            [line = QString::fromStdString(line), action = std::move(action), done = std::make_shared<bool>(false)](const QString& shown) {
                if (!*done && shown == line) {
                    *done = true;
                    action();
                }
            },
            Qt::DirectConnection);
    }
};

}  // namespace

// The user unticks a proposal, and a shared folder leaves the list while the scan walks: what the
// scan adds is merged into the list as it is when the scan ends.
TEST(Preferences, TheDiskScanSharesOnlyWhatTheUserConfirmedIntoTheFoldersAsTheyAreWhenItEnds) {
    ScanHome h;
    PrefsSession s;
    // `kept` starts as the only shared folder.
    ASSERT_TRUE(s.Start("ann", {h.kept}));
    h.PointAt(*s.client);
    // Once home's drive is being walked, every shared folder is removed. The final list has no
    // `kept`, which shows the scan merged into the list as it stood at the end.
    h.WhenLine(*s.client, "Scanning drive " + h.home + "...", [&] { RemoveFoldersNotIn(s.client->state, {}); });
    // The scripted UI leaves Rock unticked when the proposals are shown.
    s.ui.untickedScanFolders = {h.home + "/Rock"};
    std::optional<std::vector<std::string>> shown;
    StartDiskScan(s.core(), std::make_shared<PreferencesSheet>(), [&](std::vector<std::string> folders) { shown = std::move(folders); });
    ASSERT_TRUE(RunUntil([&] { return shown.has_value() && !s.client->dialog.IsOpen(); }));
    // Both proposals are listed with their file counts (Jazz 2, Rock 1), even though only one is
    // confirmed.
    EXPECT_EQ(s.ui.Texts("scan-list"), (std::vector<std::string>{h.home + "/Jazz (2)", h.home + "/Rock (1)"}));
    EXPECT_EQ(*shown, std::vector<std::string>{h.home + "/Jazz"});
    // Only the confirmed Jazz folder: Rock was declined and `kept` left during the scan.
    EXPECT_EQ(SharedFolderList(s.client->state), std::vector<std::string>{h.home + "/Jazz"});
}

// "Annuler" while the first disk is walked; the dialog then runs again (closing the sheet with OK
// reloads the shared files in it) before the scan reaches its next disk. The scan stops there and
// proposes nothing.
TEST(Preferences, ACancelledDiskScanProposesNothingEvenWhenTheDialogRunsAgain) {
    ScanHome h;
    PrefsSession s;
    ASSERT_TRUE(s.Start("ann", {h.kept}));
    h.PointAt(*s.client);
    // A second drive holding one file, mounted under ann's media folder.
    const fs::path stick = h.dir.path() / "media/ann/STICK";
    fs::create_directories(stick);
    std::ofstream(stick / "d.mp3") << "x";
    *s.client->library.scanMounts += "/dev/sdb1 " + stick.string() + " vfat rw 0 0\n";
    s.client->library.scanPlaces->mediaFolders = {(h.dir.path() / "media/ann").string()};
    std::atomic<bool> reopened{false};
    // When the scan shows the stick's line, it is cancelled and the dialog is run again. The new
    // run closes at once with 1 and sets `reopened`.
    h.WhenLine(*s.client, "Scanning drive " + stick.string() + "...", [&] {
        s.client->CancelConnectingDialog();
        RunConnectingDialog(s.core(), [&](session::Session& again) {
            again.rt.dialog.PostClose(1);
            reopened = true;
        });
    });
    auto sheet = std::make_shared<PreferencesSheet>();
    // Any call means a cancelled scan proposed folders, which fails the test.
    StartDiskScan(s.core(), sheet, [](std::vector<std::string>) { ADD_FAILURE() << "a cancelled scan shares folders"; });
    // Both must happen: the dialog ran again, and the sheet was flagged although the scan was
    // cancelled.
    ASSERT_TRUE(RunUntil([&] { return reopened && sheet->sharedFoldersChanged; }));
    EXPECT_TRUE(s.ui.Texts("scan-list").empty());
    // The shared list is untouched, still only `kept`.
    EXPECT_EQ(SharedFolderList(s.client->state), std::vector<std::string>{h.kept});
    // The dialog still closes after a cancel and a second run.
    ASSERT_TRUE(RunUntil([&] { return !s.client->dialog.IsOpen(); }));
}

TEST(Preferences, AProxyChangeTakesEffectOnTheNextConnection) {
    if (!fs::exists(test::DanteProxy::kDanted)) GTEST_SKIP() << "dante-server is not installed (scripts/setup.sh installs it)";
    test::TestProfile folder;
    test::DanteProxy proxy(folder, "none");
    ASSERT_TRUE(proxy.Listening());
    // The second argument is the wait scale; 1.0 keeps the real timeouts.
    PrefsSession s({}, 1.0);  // a real SOCKS server answers in its own time: the real waits
    ASSERT_TRUE(s.Start("ann"));
    ProxyForm form{2, "127.0.0.1", std::to_string(proxy.Port()), "", "", true};
    EXPECT_EQ(ApplyProxyPage(s.core(), form), PageResult::Accepted);
    // The open connection is not touched; behind a proxy the client is firewalled (703 0).
    EXPECT_TRUE(s.client->state.connected);
    // Applying the proxy page sends a frame to the server at once, without reconnecting.
    ASSERT_TRUE(s.server.WaitFor("ann", 703, 5s));
    EXPECT_EQ(s.client->state.account().dataPort, 0);
    // The proxy's log has no trace of the server port yet, so the open connection did not go
    // through it.
    EXPECT_EQ(proxy.Log().find(std::to_string(s.server.ServerPort())), std::string::npos);

    // The next connection goes through the proxy, to the redirector and to the server.
    ServerDisconnect(s.core(), false);
    ConnectCommand(s.core());
    ASSERT_TRUE(RunUntil([&] { return s.client->state.connected.load() && !s.client->dialog.IsOpen(); }))
        << proxy.Log() << testing::PrintToString(s.ui.Texts("alert")) << testing::PrintToString(s.ui.Texts("dialog"))
        << testing::PrintToString(s.ui.Texts("dialog2"));
    // Port numbers appear in the proxy log after a dot, so matching "." plus the port avoids hits
    // on other numbers.
    ASSERT_TRUE(RunUntil([&] { return proxy.Log().find("." + std::to_string(s.server.ServerPort())) != std::string::npos; }))
        << proxy.Log();
    // Both the redirector and the server are reached through the proxy.
    EXPECT_NE(proxy.Log().find("." + std::to_string(s.server.RedirectorPort())), std::string::npos);

    // Applying the same form again changes nothing and sends nothing.
    const std::size_t before = s.server.FramesFrom("ann").size();
    // The form as shown matches the stored settings, so applying it sends no frame.
    EXPECT_EQ(ApplyProxyPage(s.core(), CurrentProxyForm(s.core())), PageResult::Accepted);
    EXPECT_TRUE(s.FramesUntilMarker("ann", before).empty());
}
