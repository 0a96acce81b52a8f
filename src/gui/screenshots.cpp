// tandril-screenshots [--language=en|fr|pseudo] DIR: renders the main window on each page (at 1280 x 800 and at 1920 x 1080, the main pages
// also in a dark palette), the connecting dialog and a notification box to PNG files in DIR, for the README and for reviewing the look.
// Runs with no network and a throw-away profile. With --language=pseudo every text that went through the translation system is marked, and
// each picture's texts that are not are printed ("UNTRANSLATED") with exit code 3.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <optional>

#include "app/client.h"
#include "base/shared_folders.h"
#include "base/text.h"
#include "base/view_models.h"
#include "gui/browse/browse_demo.h"
#include "gui/caption_width.h"
#include "gui/connecting_dialog.h"
#include "gui/invitation_box.h"
#include "gui/library/folder_tree.h"
#include "gui/library/rename_dialog.h"
#include "gui/main_window.h"
#include "gui/notification_box.h"
#include "gui/notify/notice_sender.h"
#include "gui/notify_screenshots.h"
#include "gui/pages/channel_list_window.h"
#include "gui/pages/my_files_page.h"
#include "gui/people_screenshots.h"
#include "gui/player/demo_playback.h"
#include "gui/player/player_panel_widget.h"
#include "gui/preferences/preferences_dialog.h"
#include "gui/proxy_dialog.h"
#include "gui/pseudo_locale.h"
#include "gui/qt_ui_port.h"
#include "gui/registration_pages.h"
#include "gui/registration_wizard.h"
#include "gui/resume_screenshots.h"
#include "gui/scan_proposals_dialog.h"
#include "gui/search_screenshots.h"
#include "gui/server_dialogs.h"
#include "gui/tray_icon.h"
#include "gui/user_info_window.h"
#include "i18n/translators.h"
#include "search/search_session.h"
#include "session/account.h"
#include "session/hot_list.h"
#include "transfer/transfers.h"

using namespace tandril;

// Exits with 2 on a wrong command line, with 1 when DIR cannot be made or any picture fails to
// save, with 3 in pseudo mode when any text went unmarked or an exemption went unseen, and with 0
// otherwise.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The option is read only when there are three arguments; the last argument is always DIR.
    const QString language = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    // A value after "--language=" other than en, fr or pseudo passes this check but installs no
    // translator.
    if ((argc != 2 && argc != 3) || (argc == 3 && !language.startsWith(QStringLiteral("--language=")))) {
        std::fprintf(stderr, "usage: tandril-screenshots [--language=en|fr|pseudo] DIR\n");
        return 2;
    }
    // The texts come out in the language asked for, or marked where they went through translation.
    const bool pseudo = language == QStringLiteral("--language=pseudo");
    // Held in an optional so that a translator set is built only for en or fr.
    std::optional<i18n::InstalledTranslators> translators;
    if (language == QStringLiteral("--language=en")) translators.emplace(app, i18n::Language::English);
    if (language == QStringLiteral("--language=fr")) translators.emplace(app, i18n::Language::French);
    // Declared outside the test so it lives until main returns; the application keeps only a
    // pointer to an installed translator.
    gui::MarkingTranslator marking;
    if (pseudo) QCoreApplication::installTranslator(&marking);
    int untranslated = 0;
    // Filled by UnmarkedTexts across every picture; at the end each PendingCoreTexts entry that
    // never landed here is reported as a stale exemption.
    QSet<QString> pendingSeen;
    QDir out(QString::fromLocal8Bit(argv[argc - 1]));
    // mkpath of "." creates DIR and its parents; a failure ends the run before any window is made.
    if (!out.mkpath(QStringLiteral("."))) return 1;
    // A folder of a fixed name, made anew: the paths the pictures show are the same on every run.
    struct DemoFolder {
        QDir dir{QDir::tempPath() + QStringLiteral("/tandril-demo")};
        // Removing first clears whatever a previous run left, so each run starts from an empty
        // profile.
        DemoFolder() {
            dir.removeRecursively();
            dir.mkpath(QStringLiteral("."));
        }
        // As a local of main, the folder is removed on every return made after it was built.
        ~DemoFolder() { dir.removeRecursively(); }
        QString path() const { return dir.path(); }
    } profile;
    gui::QtUiPort ui;
    // The profile is declared before the client, so the client is destroyed before its folder is
    // removed.
    Client client(ui, ClientOptions{.profileFolder = profile.path().toStdString(), .sink = gui::DemoSink});
    // The pictures' events stay off the desktop's notification service.
    struct Quiet : gui::NoticeSender {
        // Every notice is dropped.
        void Send(const session::Notice&) override {}
    };
    gui::MainWindow window(
        client,
        gui::SkinOptions{.trayAvailable = false, .openUrl = [](const QUrl&) {}, .noticeSender = [] { return std::make_unique<Quiet>(); }});
    window.resize(1280, 800);
    window.show();
    // Fixed status texts, so the status bar reads the same in every picture.
    client.SetStatusText(0, "Online (demo): Sharing 1234 files.");
    client.SetStatusText(1, "Currently 1,234,567 users sharing 89,012,345 files (1,234 gigs)");
    QCoreApplication::processEvents();

    bool ok = true;
    // Runs pending events so the widget is laid out, then grabs it; the save call sits before the
    // && so it runs even after an earlier failure, and ok stays false from then on. The path is
    // printed even when saving failed.
    auto save = [&](QWidget& widget, const QString& name) {
        QCoreApplication::processEvents();
        QString path = out.filePath(name);
        ok = widget.grab().save(path) && ok;
        // In pseudo mode each text the widget shows without a translation mark is printed and
        // counted.
        if (pseudo) {
            for (const QString& text : gui::UnmarkedTexts(widget, &pendingSeen)) {
                std::fprintf(stderr, "UNTRANSLATED %s: %s\n", name.toLocal8Bit().constData(), text.toUtf8().constData());
                ++untranslated;
            }
        }
        std::printf("%s\n", path.toLocal8Bit().constData());
    };
    // The chat page in both fixed schemes, with lines of several kinds.
    auto fillChat = [&](const char* schemeName) {
        session::ApplyColorScheme(client.session, schemeName);
        chat::ChannelWindow& personal = client.chat.Personal();
        chat::ClearChatControl(personal.chatView);
        client.chat.ShowSystemLine("Connecté au serveur!");
        client.chat.ShowSystemLine("Welcome! The rules are at www.tandril.invalid/rules, have fun.");
        client.chat.AppendLine(personal, "My message", "<demo> hello everybody {and you}", false);
        client.chat.AppendLine(personal, "User message", "<kim> hi demo, try http://example.org/music", false);
        client.chat.AppendLine(personal, "Emotion (/me)", "* kim waves", false);
        client.chat.AppendLine(personal, "MOTD", "* Message of the day: share what you love.", true);
        client.chat.ShowSystemLine("[Thu Dec 10 12:00:00 2026] Received pong from server: 0 seconds!");
        window.ShowPage(1, false);
    };
    fillChat(chat::kSchemeWhite);
    save(window, QStringLiteral("chat-white.png"));
    fillChat(chat::kSchemeBlack);
    save(window, QStringLiteral("chat-black.png"));
    // Back to the white scheme so the following pictures use it.
    fillChat(chat::kSchemeWhite);

    // A channel window with its users and lines, the channel list and an invitation.
    {
        client.state.EditAccount()->userName = "demo";
        client.channels.OnChannelJoined({"#jazz"});
        // Each entry is user, file count and line speed.
        const std::tuple<const char*, long long, int> members[] = {{"demo", 1234, 8}, {"kim", 5021, 10}, {"lou", 12, 4},
                                                                   {"Ana", 830, 7},   {"joe", 0, 2},     {"sam", 77, 9}};
        for (auto [user, files, speed] : members) client.channels.OnUserEntry({"#jazz", user, files, speed});
        client.channels.OnTopic({"#jazz", "Late-night jazz: share your live recordings, see www.tandril.invalid/jazz"});
        client.channels.OnChannelMessage({"#jazz", "kim", "anyone has the 1961 session?"});
        client.channels.OnChannelMessage({"#jazz", "demo", "yes, sharing it now"});
        client.channels.OnEmote({"#jazz", "lou", "applauds"});
        client.channels.OnUserJoined({"#jazz", "eve", 310, 7});
        client.chat.ShowSystemLine("#jazz", "Inviting user ana to channel '#jazz'.");
        client.chat.Current().users->Flush();
        QCoreApplication::processEvents();
        save(window, QStringLiteral("chat-channel.png"));

        // The list is opened and events run before entries are added, and the window is looked up
        // afterwards; if it is not found there is no picture and the run ends with 1.
        client.channels.list.Open();
        QCoreApplication::processEvents();
        client.channels.list.AddEntry("#jazz", 7, "Late-night jazz", 0);
        client.channels.list.AddEntry("#Rock", 1523, "Riffs and more riffs", 0);
        client.channels.list.AddEntry("#classical", 88, "Quiet please", 0);
        client.channels.list.AddEntry("#electro", 12044, "Beats all night", 0);
        if (auto* list = window.findChild<gui::ChannelListWindow*>()) {
            QCoreApplication::processEvents();
            save(*list, QStringLiteral("channel-list.png"));
        } else {
            ok = false;
        }
        // Closed, as are the invitation and the channel windows below, so none of them shows in
        // later pictures.
        client.channels.list.Close();

        gui::InvitationBox invitation("kim", "#jazz", "Late-night jazz: share your live recordings", false, &window);
        invitation.show();
        QCoreApplication::processEvents();
        save(invitation, QStringLiteral("invitation.png"));
        invitation.hide();
        client.channels.CloseChannelWindowsSilently();
        QCoreApplication::processEvents();
    }

    // A small library on the my-files page.
    {
        std::vector<library::LibraryRow> rows;
        // Each entry is path, size, bitrate, frequency and length; the .wma row carries -1 for the
        // last three.
        const std::tuple<const char*, std::uint32_t, int, int, int> files[] = {
            {"/home/demo/Music/Nova Drift/Harbour Lights.mp3", 4812345, 192, 44100, 201},
            {"/home/demo/Music/Nova Drift/Low Tide.mp3", 3921004, 160, 44100, 196},
            {"/home/demo/Music/Quiet Hours/Paper Boats.mp3", 6011230, 256, 48000, 188},
            {"/home/demo/Music/Quiet Hours/Night Bus.wma", 3400111, -1, -1, -1},
            {"/home/demo/Music/Ember & Oak/Kindling.mp3", 2950012, 128, 44100, 184},
            {"/home/demo/Concerts/Live at the Pier/Opening.mp3", 9120334, 320, 44100, 228},
        };
        for (auto [path, size, bitrate, frequency, length] : files) {
            library::SharedFileRecord r{
                .hash = "x", .path = path, .size = size, .bitrate = bitrate, .frequency = frequency, .length = length};
            rows.push_back(library::MakeLibraryRow(r, client.library.fileTypes));
        }
        client.library.view.AddRows(std::move(rows));
    }
    // A finished search on the search page.
    client.search.SetForm({.artist = "nova drift"});
    // Each line is decoded as a server result and dereferenced directly, so each must decode; the
    // end of search comes after all four.
    for (const char* result : {"\"2:\\2\\Nova Drift\\Harbour Lights.mp3\" h-1 4812345 192 44100 201 kim 16777343 8 0",
                               "\"5:\\5\\Albums\\Nova Drift - Low Tide.mp3\" h-2 3921004 160 44100 196 lou 16777343 4 0",
                               "\"1:\\1\\Nova Drift\\Harbour Lights (live).mp3\" h-3 9120334 320 44100 228 ana 16777343 10 0",
                               "\"3:\\3\\Misc\\nova drift - demo.wma\" h-4 1200444 -1 -1 -1 joe 16777343 2 0"}) {
        search::OnSearchResult(client.search, *protocol::SearchResult::Decode(result));
    }
    search::OnEndOfSearch(client.search);
    // Transfers in every state on the transfer page.
    {
        using transfer::TransferState;
        struct Demo {
            bool outbound;
            const char* nick;
            const char* name;
            std::uint32_t size, position;
            TransferState state;
            const char* rate;
            const char* left;
        };
        // One entry per row shown, inbound and outbound, covering the states the page can show.
        const Demo demos[] = {
            {false, "kim", "Harbour Lights.mp3", 4812345, 3100000, TransferState::Transferring, "148.20 k/s", "00:00:11"},
            {false, "lou", "Nova Drift - Low Tide.mp3", 3921004, 0, TransferState::Connecting, "", ""},
            {false, "ana", "Harbour Lights (live).mp3", 9120334, 9120334, TransferState::Complete, "", ""},
            {false, "joe", "nova drift - demo.mp3", 1200444, 0, TransferState::Queued, "", ""},
            // Web downloads: one arriving, one whose server answered with an error page.
            {false, "radio", "web:\\radio.example.org\\shows\\Morning Session.mp3", 2048000, 1024000, TransferState::Transferring,
             "96.40 k/s", "00:00:10"},
            {false, "radio", "web:\\radio.example.org\\shows\\Gone.mp3", 0, 0, TransferState::Error, "", ""},
            {true, "sam", "Paper Boats.mp3", 6011230, 1500000, TransferState::Transferring, "61.75 k/s", "00:01:13"},
            {true, "eve", "Kindling.mp3", 2950012, 0, TransferState::Connecting, "", ""},
        };
        for (const Demo& d : demos) {
            auto record = std::make_unique<transfer::TransferRecord>(d.outbound, d.nick, d.name, "x", d.size, 0, 0,
                                                                     client.transfers.lists.NextRowId(), 0);
            const std::string name = d.name;
            // Takes the part after the last backslash: "web:\radio.example.org\shows\Gone.mp3"
            // gives "/home/demo/Downloads/Gone.mp3". For "Kindling.mp3" find_last_of returns npos,
            // npos + 1 wraps to 0, and the whole name is kept.
            record->localPath = "/home/demo/Downloads/" + name.substr(name.find_last_of('\\') + 1);
            // The lock taken for the chosen direction is held for the rest of this iteration.
            auto lock = client.transfers.lists.Take(d.outbound);
            transfer::TransferRecord& r = transfer::AddTransfer(client.transfers, lock, std::move(record));
            transfer::SetTransferState(client.transfers, lock, r, d.state);
            if (d.state == TransferState::Error) {
                // What a web server's error page leaves in the row.
                client.transfers.view.Edit(
                    false, r.rowId, [](transfer::TransferRow& row) { row.cells[transfer::kStatusColumn] = "Erreur HTTP 404 Not Found"; });
            }
            // Only transferring rows get size, speed, rate and time left; the others keep what
            // SetTransferState put there.
            if (d.state != TransferState::Transferring) continue;
            client.transfers.view.Edit(d.outbound, r.rowId, [&](transfer::TransferRow& row) {
                row.cells[transfer::kSizeColumn] =
                    GroupThousands(std::to_string(d.position)) + " of " + GroupThousands(std::to_string(d.size));
                row.cells[transfer::kSpeedColumn] = "Cable";
                row.cells[transfer::kRateColumn] = d.rate;
                row.cells[transfer::kTimeLeftColumn] = d.left;
                // The product is taken in 64 bits so that a position above about 42.9 million
                // bytes cannot overflow 32 bits; 3100000 of 4812345 gives 310000000 / 4812345 =
                // 64. Every row reaching here has a non-zero size.
                row.percent = static_cast<int>(std::uint64_t{d.position} * 100 / d.size);
            });
        }
        // These header texts are set directly, not counted from the rows above.
        client.transfers.view.SetInfo("Inbound Transfers:    2", "Outbound Transfers:    1");
    }
    // The hot list: friends online and offline, the information line, and two users' information.
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before LoadHotList reads it. Of the five names, Ana and sam are never shown online.
        std::ofstream(std::filesystem::path(profile.path().toStdString()) / chat::kHotListFile) << "kim\nlou\nAna\njoe\nsam\n";
        session::LoadHotList(client.session);
        client.hotList.ShowOnline("kim", 10);
        client.hotList.ShowOnline("lou", 4);
        client.hotList.ShowOnline("joe", 2);
        gui::ShowDemoBrowse(client);
        auto* dialogs = window.findChild<gui::UserInfoDialogs*>();
        // Looks up the dialog of the most recently opened information window; with no dialogs
        // object or no dialog for it, no picture is taken and ok becomes false.
        auto shootInfo = [&](const char* name) {
            QCoreApplication::processEvents();
            gui::UserInfoDialog* dialog = dialogs ? dialogs->Dialog(client.userInfo.Windows().back()->id) : nullptr;
            if (!dialog) {
                ok = false;
                return;
            }
            save(*dialog, QString::fromLatin1(name));
            dialog->close();
        };
        client.userInfo.ShowOnline({.user = "kim",
                                    .level = "Moderator",
                                    .secondsConnected = 3725,
                                    .channels = "#jazz #Rock",
                                    .state = "Active",
                                    .filesShared = 5021,
                                    .downloads = 1,
                                    .uploads = 2,
                                    .lineSpeed = 10,
                                    .clientVersion = kVersionText,
                                    .extended = true,
                                    .address = "192.0.2.7",
                                    .port = 51234,
                                    .dataPort = 6699});
        shootInfo("user-info-online.png");
        // A fixed last-seen value, so the picture is the same on every run.
        client.userInfo.ShowOffline({.user = "lou", .level = "User", .lastSeen = 1796900000});
        shootInfo("user-info-offline.png");
    }
    // A playlist on the my-files page, its first track playing.
    const bool playing = gui::PlayDemoPlaylist(client, profile.path());
    const char* names[] = {"page-1-chat.png", "page-2-my-files.png", "page-3-search.png", "page-4-hot-list.png", "page-5-transfers.png"};
    // Pages are numbered from 1, so names are indexed with page - 1.
    for (int page = 1; page <= 5; ++page) {
        window.ShowPage(page, false);
        save(window, QString::fromLatin1(names[page - 1]));
    }
    // The same pages on a large screen: the lists give the extra room to their name columns.
    window.resize(1920, 1080);
    const char* wideNames[] = {"wide-1-chat.png", "wide-2-my-files.png", "wide-3-search.png", "wide-4-hot-list.png",
                               "wide-5-transfers.png"};
    for (int page = 1; page <= 5; ++page) {
        window.ShowPage(page, false);
        QCoreApplication::processEvents();  // the columns follow the new width one turn later
        save(window, QString::fromLatin1(wideNames[page - 1]));
    }
    // Back to the normal size with events run, so the following pictures are laid out for it.
    window.resize(1280, 800);
    QCoreApplication::processEvents();
    // The main pages under the dark palette of a dark desktop, the black scheme on the lists and
    // inputs too; the library with the player playing.
    client.state.EditSettings()->palette = "Dark";
    fillChat(chat::kSchemeBlack);
    // Only four pages are shot in the dark palette; the hot list page is not among them.
    const std::pair<int, const char*> darkPages[] = {{MainViewModel::ChatPage, "dark-palette-chat.png"},
                                                     {MainViewModel::MyFilesPage, "dark-palette-my-files.png"},
                                                     {MainViewModel::SearchPage, "dark-palette-search.png"},
                                                     {MainViewModel::TransfersPage, "dark-palette-transfers.png"}};
    for (const auto& [page, name] : darkPages) {
        window.ShowPage(page, false);
        save(window, QString::fromLatin1(name));
    }
    client.state.EditSettings()->palette = "Light";
    fillChat(chat::kSchemeWhite);

    if (playing) {
        window.ShowPage(2, false);
        // The static_cast requires the tab at index 1 to be a MyFilesPage; playback is stopped
        // after the picture.
        save(*static_cast<gui::MyFilesPage*>(window.Tabs()->widget(1))->Player(), QStringLiteral("player-panel.png"));
        client.panel.Stop();
    }

    // The same dialog is grabbed twice: first while a server is sought, then in its failed state
    // with an empty second line and an OK button.
    gui::ConnectingDialog dialog(client, &window);
    client.dialog.MarkOpen();
    client.dialog.SetStatus("Cherche un serveur rapide");
    client.dialog.SetSecondLine("Waiting 30 seconds (1) Server Busy...");
    save(dialog, QStringLiteral("connecting-dialog.png"));
    client.dialog.SetStatus("Impossible de se connecter !");
    client.dialog.SetSecondLine("");
    client.dialog.SetButtonText("OK");
    save(dialog, QStringLiteral("connecting-dialog-failed.png"));
    dialog.hide();

    gui::NotificationBox box(QStringLiteral("You must first connect to the server!"), &window);
    box.show();
    save(box, QStringLiteral("notification-box.png"));
    box.hide();

    // The registration wizard's pages and the dialogs of the server link.
    WizardData data;
    data.lineSpeed = 8;
    data.user = "demo";
    data.email = "demo@example.org";
    // Folders that every machine has, so that the tree shows each state.
    data.sharedFolders = {"/usr/share/doc", "/usr/share/fonts"};
    data.saveFolder = "/tmp";
    // The wizard is one window: each page in the order it is met, the check and the scan list among them.
    {
        gui::WizardWindow wizard({}, &window);
        const std::pair<int, const char*> pages[] = {{gui::WizardWindow::Terms, "wizard-0-terms.png"},
                                                     {gui::WizardWindow::Connection, "wizard-1-connection.png"},
                                                     {gui::WizardWindow::Account, "wizard-2-account.png"},
                                                     {gui::WizardWindow::Check, "wizard-2b-check.png"},
                                                     {gui::WizardWindow::OptionalInfo, "wizard-3-optional.png"},
                                                     {gui::WizardWindow::ScanList, "wizard-3b-scan-list.png"},
                                                     {gui::WizardWindow::SharedFolders, "wizard-4-shared-folders.png"},
                                                     {gui::WizardWindow::DownloadFolder, "wizard-5-download-folder.png"}};
        for (auto [page, name] : pages) {
            // The check page gets its text and the scan list its folders before the page is
            // displayed.
            if (page == gui::WizardWindow::Check) wizard.ShowCheck(QCoreApplication::translate("Registration", "Checking user name..."));
            if (page == gui::WizardWindow::ScanList)
                gui::FillScanProposals(*wizard.ScanListView(), {{"/home/demo/Music", 1204}, {"/home/demo/Podcasts/Radio Shows", 38}});
            wizard.Display(page, &data);
            // The folder tree lists folders in the background.
            QElapsedTimer listing;
            // A fixed wait of 1.5 seconds, running events in slices of up to 50 ms, rather than
            // waiting for the listing to report that it is done.
            listing.start();
            while (listing.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (auto* tree = wizard.currentPage()->findChild<gui::FolderTree*>()) tree->ShowFirstTicked();
            save(wizard, QString::fromLatin1(name));
        }
    }
    // Shows the dialog, saves it through save, then hides it so it stays out of later pictures.
    auto shoot = [&](QDialog& dialog, const char* name) {
        dialog.show();
        save(dialog, QString::fromLatin1(name));
        dialog.hide();
    };
    client.state.EditSettings()->proxyVersion = 5;
    client.state.EditSettings()->proxyServer = "proxy.example.org";
    client.state.EditSettings()->proxyPort = 1080;
    gui::ProxyDialog proxy(client, &window);
    shoot(proxy, "proxy-settings.png");
    gui::DataPortDialog dataPort(&window);
    shoot(dataPort, "data-port-settings.png");
    gui::RegistrationProblemDialog problem(&window);
    shoot(problem, "registration-problem.png");
    gui::ScanProposalsDialog scanList({{"/home/demo/Music", 1204},
                                       {"/home/demo/Podcasts/Radio Shows", 38},
                                       {"/home/demo/Downloads/Live at the Pier (2026 remaster)", 12},
                                       {"/media/demo/STICK/Songs", 96}},
                                      &window);
    shoot(scanList, "scan-proposals.png");
    gui::InvalidPasswordDialog invalid(QStringLiteral("demo"), QStringLiteral("secret"), &window);
    shoot(invalid, "invalid-password.png");
    gui::BothFirewalledDialog firewalled(QStringLiteral("kim"), &window);
    shoot(firewalled, "both-firewalled.png");
    gui::ExistingFileDialog existing(QStringLiteral("Nova Drift - Harbour Lights.mp3"), &window);
    shoot(existing, "existing-file.png");
    // save is passed along, so these pictures count toward ok and, in pseudo mode, toward the
    // unmarked texts.
    gui::ShootPeopleWindows(client, window, save);
    // Pictures handed over as images are saved and printed here without the pseudo-mode check that
    // save makes.
    gui::ShootUnreadMarks(client, window, save, [&](const QImage& image, const QString& name) {
        QString path = out.filePath(name);
        ok = image.save(path) && ok;
        std::printf("%s\n", path.toLocal8Bit().constData());
    });
    gui::PartialTransferDialog partial(QStringLiteral("Nova Drift - Harbour Lights.mp3"), &window);
    shoot(partial, "partial-transfer.png");
    gui::ShootIncompleteFiles(client, window, save, profile.path().toStdString());

    // An alert about a wizard page sits over the page, which stays on screen.
    {
        WizardData typed;
        gui::WizardWindow page({}, &window);
        page.Display(gui::WizardWindow::Account, &typed);
        QCoreApplication::processEvents();
        gui::NotificationBox alert(QStringLiteral("You must choose a user name!"), &page);
        alert.show();
        QCoreApplication::processEvents();
        // Page and alert are grabbed apart and painted into one image; the alert goes at its
        // position relative to the page, so an alert at (400, 300) over a page at (100, 100) is
        // drawn at (300, 200), and whatever neither covers stays dark gray.
        QPixmap both(page.size());
        both.fill(Qt::darkGray);
        QPainter painter(&both);
        painter.drawPixmap(0, 0, page.grab());
        painter.drawPixmap(alert.geometry().topLeft() - page.geometry().topLeft(), alert.grab());
        painter.end();
        // Saved directly rather than through save, so this picture gets no pseudo-mode check.
        ok = both.save(out.filePath(QStringLiteral("wizard-alert.png"))) && ok;
        std::printf("%s\n", out.filePath(QStringLiteral("wizard-alert.png")).toLocal8Bit().constData());
    }
    // The rename field holds a long name whole; a short notice keeps its caption whole.
    {
        auto rename = gui::MakeRenameDialog(QStringLiteral("Nova Drift - Harbour Lights (live at the Pier, 2026 remaster)"), &window);
        rename->show();
        save(*rename, QStringLiteral("rename-file.png"));
        rename->hide();
        QMessageBox added(QMessageBox::Information, QStringLiteral("Add Selected User to Hot List"),
                          QStringLiteral("Added 1 User to your list."), QMessageBox::Ok, &window);
        gui::KeepCaptionWhole(added);
        added.show();
        save(added, QStringLiteral("hot-list-added.png"));
        added.hide();
    }

    // Every page of the preferences sheet.
    {
        // Account, save folder and the wizard's shared folders are filled in before the sheet is
        // built, so its pages have values to show.
        client.state.EditAccount()->userName = "demo";
        client.state.EditAccount()->email = "demo@example.org";
        client.state.EditAccount()->lineSpeed = 8;
        client.state.EditAccount()->dataPort = 6699;
        client.state.EditSettings()->savePath = "/tmp";
        for (const auto& folder : data.sharedFolders) AddSharedFolder(client.state, folder);
        gui::PreferencesDialog sheet(client, &window);
        sheet.show();
        QElapsedTimer listing;
        listing.start();
        while (listing.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const char* names[] = {"preferences-1-personal.png", "preferences-2-chat.png",     "preferences-3-themes.png",
                               "preferences-4-sharing.png",  "preferences-5-download.png", "preferences-6-proxy.png"};
        // Indices 0 to 5 match the six names in order; folder trees on each page are scrolled to
        // their first ticked entry before the grab.
        for (int page = 0; page < 6; ++page) {
            sheet.Pages()->setCurrentIndex(page);
            for (auto* tree : sheet.Pages()->currentWidget()->findChildren<gui::FolderTree*>()) tree->ShowFirstTicked();
            save(sheet, QString::fromLatin1(names[page]));
        }
        sheet.hide();
    }
    gui::ShootFilteredSearch(client, window, save, profile.path().toStdString());
    // A failed picture ends the run here, before the check for stale exemptions.
    if (!ok) return 1;
    if (pseudo) {
        // An exemption that never showed up unmarked in any picture counts as an untranslated text
        // too.
        for (const QString& text : gui::PendingCoreTexts()) {
            if (pendingSeen.contains(text)) continue;
            std::fprintf(stderr, "UNTRANSLATED stale exemption (translated now, remove it from the list): %s\n", text.toUtf8().constData());
            ++untranslated;
        }
    }
    return untranslated > 0 ? 3 : 0;
}
