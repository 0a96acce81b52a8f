// The registration wizard against devserver, every page answered by the scripted UI.
#include "session/registration.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <fstream>

#include "library/scan_drives.h"
#include "session/proxy_settings.h"
#include "support/loopback_resolver.h"
#include "support/network_user.h"
#include "support/session.h"

namespace fs = std::filesystem;
using namespace tandril;
using namespace std::chrono_literals;
using test::RunUntil;
using test::Session;

namespace {

using Page = std::function<WizardButton(WizardPage, WizardData&)>;

// Builds a page handler that always presses Next. If `fill` is set, it edits the page's WizardData
// first. Only when `check` is true does it require the shown page to equal `expected`, so the
// default `WizardPage::Connection` matters only for checked calls.
Page Next(std::function<void(WizardData&)> fill = {}, WizardPage expected = WizardPage::Connection, bool check = false) {
    // `[=]` copies `fill`, `expected` and `check` into the handler, so it stays usable after
    // `Next` returns and the script is run later by the UI.
    return [=](WizardPage page, WizardData& data) {
        if (check) {
            // Both pages are compared as their underlying ints, so gtest can print the two numbers
            // when they differ.
            EXPECT_EQ(static_cast<int>(page), static_cast<int>(expected));
        }
        if (fill) fill(data);
        return WizardButton::Next;
    };
}

// Returns the same button for any page and leaves the data untouched. The tests use it for Back
// and Cancel, whose effect shows in the order of the pages that follow.
Page Press(WizardButton button) {
    return [button](WizardPage, WizardData&) { return button; };
}

void NewAccount(WizardData& d, const std::string& user) {
    d.newUser = true;
    d.user = user;
    d.password = "secret";
    d.password2 = "secret";
    d.email = user + "@example.org";
}

// A session whose client has ephemeral ports to offer to the reachability test.
struct Registration : Session {
    // Takes two ports by listening on port 0 and reading back the port the OS chose. They become
    // the client's data-port candidates; the tests expect the first one to be used and both to be
    // sent in the type-300 frame.
    explicit Registration(devserver::DevServerOptions options = {}) : Session(options) {
        for (int i = 0; i < 2; ++i) {
            platform::Socket probe = platform::ListenTcp(0, false);
            ports.push_back(platform::LocalPort(probe));
        }
        ClientOptions o = test::LoopbackOptions(profile.path());
        // Both redirectors point at loopback, so falling back to the second one still reaches the
        // devserver's redirector port.
        o.endpoints.primaryRedirector = o.endpoints.fallbackRedirector = "127.0.0.1";
        o.endpoints.redirectorPort = server.RedirectorPort();
        // Scales the client's timed waits down, so retries and timeouts finish within the tests'
        // RunUntil limits.
        o.timeScale = 0.001;
        o.dataPortCandidates = ports;
        client = std::make_unique<Client>(ui, o);
        ui.Watch(*client);
        // Records the requested exit code instead of ending the process. The client is the
        // connection's context, so the slot cannot run after the client is destroyed.
        QObject::connect(client.get(), &Client::exitRequested, client.get(), [this](int code) { exitCode = code; });
    }
    // Starts the client, then waits up to 20 seconds for one of three ends: an exit was requested,
    // the dialog closed, or the dialog's button reads "OK". Returns false if none comes in time.
    bool Start() {
        StartClient(*client, {});
        return RunUntil([&] { return exitCode.has_value() || !client->dialog.IsOpen() || client->dialog.ButtonText() == "OK"; }, 20s);
    }
    // Kept in the order they were taken. `ports[0]` is the one the tests expect the client to
    // settle on.
    std::vector<int> ports;
};

// Keeps the server's order, so `front()` is the first frame of that type this user sent. Returns
// an empty vector when there is none, so callers must check before taking `front()`.
std::vector<devserver::Frame> FramesOfType(const devserver::DevServer& server, const std::string& user, int type) {
    std::vector<devserver::Frame> out;
    for (const auto& f : server.FramesFrom(user)) {
        if (f.type == type) out.push_back(f);
    }
    return out;
}

}  // namespace

// "Nouvel Utilisateur" in the invalid-password dialog that the server's message 0 opens while
// online: the wizard's blocking steps run on a worker, never on the GUI thread, and the new account
// comes online.
TEST(Registration, ANewUserChosenWhileOnlineRegistersOnAWorker) {
    Registration r;
    r.server.AddAccount("dan", "pw");
    ASSERT_TRUE(r.GoOnline("dan"));
    // The invalid-password dialog is answered with NewUser and two empty strings, which leads into
    // the wizard rather than a new login attempt.
    r.ui.invalidPasswordAnswer = {UiPort::Credentials::NewUser, "", ""};
    r.ui.Script({Answer::No});  // no disk scan
    std::atomic<int> onGuiThread{0};
    // Wraps a page fill so each call counts whether it ran on the application's main thread. The
    // counter is atomic because the pages are expected to run on a worker thread.
    auto where = [&onGuiThread](std::function<void(WizardData&)> fill) {
        return [&onGuiThread, fill](WizardData& d) {
            if (QThread::currentThread() == QCoreApplication::instance()->thread()) ++onGuiThread;
            if (fill) fill(d);
        };
    };
    r.ui.wizardScript = {Next(where({})), Next(where([](WizardData& d) { NewAccount(d, "dana"); })), Next(where({})), Next(where({})),
                         Next(where([](WizardData& d) { d.saveFolder = "/tmp/downloads"; }))};
    ASSERT_TRUE(r.server.SendTo("dan", 0, "invalid password"));
    // Being connected is not enough: the account must also have switched to the name chosen in the
    // wizard.
    ASSERT_TRUE(RunUntil([&] { return r.client->state.connected && r.client->state.account().userName == "dana"; }, 15s));
    EXPECT_EQ(r.ui.Texts("page").size(), 5u);
    EXPECT_EQ(onGuiThread.load(), 0);
    EXPECT_TRUE(RunUntil([&] { return r.server.IsOnline("dana"); }, 5s));
}

// Servers that take nothing but a login before one: the wizard's version check and newsletter wait
// until after the login, an existing account logs in plainly, and neither loops on the refusal.
TEST(Registration, ServersThatTakeOnlyALoginFirstStillRegisterAndLogIn) {
    // Runs the same scenario for a new and an existing account. SCOPED_TRACE labels any failure
    // with the case.
    for (bool newUser : {true, false}) {
        SCOPED_TRACE(newUser ? "new user" : "existing user");
        devserver::DevServerOptions options;
        options.loginCommandsOnly = true;
        Registration r(options);
        const std::string name = newUser ? "nell" : "olaf";
        // Only the existing-user case creates the account. Its password "secret" matches the one
        // NewAccount fills in.
        if (!newUser) r.server.AddAccount(name, "secret");
        r.ui.Script({Answer::Yes, Answer::No});  // the newsletter: yes; no disk scan
        // `[&]` captures `name` and `newUser` by reference; this is valid because Start waits for
        // the wizard within the iteration. `newUser` is set after NewAccount so that both cases
        // use the same fill.
        r.ui.wizardScript = {Next(), Next([&](WizardData& d) {
                                 NewAccount(d, name);
                                 d.newUser = newUser;
                                 d.newsletter = true;
                             })};
        // The optional-information page appears only for a new user, so the existing-user script
        // is one handler shorter.
        if (newUser) r.ui.wizardScript.push_back(Next());  // optional information
        r.ui.wizardScript.push_back(Next());               // shared folders
        r.ui.wizardScript.push_back(Next([](WizardData& d) { d.saveFolder = "/tmp/downloads"; }));
        ASSERT_TRUE(r.Start());
        ASSERT_TRUE(r.client->state.connected);
        // Exactly one refusal before login shows the version check was tried once and then
        // deferred, not repeated.
        EXPECT_EQ(r.server.RefusedBeforeLogin(), 1);  // the version check, once
        EXPECT_TRUE(r.ui.Texts("alert").empty());
        ASSERT_TRUE(r.server.WaitFor(name, 704, 5s)) << "the newsletter is asked for after the login";
        // The newsletter frame carries the email address from the account page.
        EXPECT_EQ(FramesOfType(r.server, name, 704).front().payload, name + "@example.org");
        EXPECT_TRUE(FramesOfType(r.server, name, 920).empty());
    }
}

// The server refuses the new account for good at the registration itself: the user is told why
// and is back on the account page, where another name goes through.
TEST(Registration, APermanentRefusalLeadsBackToTheAccountPage) {
    Registration r;
    r.server.RefuseLogin("nora", "Name is reserved");
    r.ui.Script({Answer::No});  // no disk scan
    // The first five handlers run a full pass with the refused name. The sixth checks that the
    // wizard is back on the Account page and enters a second name, and the last three finish the
    // pages after it.
    r.ui.wizardScript = {Next(),
                         Next([](WizardData& d) { NewAccount(d, "nora"); }),
                         Next(),
                         Next(),
                         Next([](WizardData& d) { d.saveFolder = "/tmp/downloads"; }),
                         Next([](WizardData& d) { NewAccount(d, "nora2"); }, WizardPage::Account, true),
                         Next(),
                         Next(),
                         Next()};
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.client->state.connected);
    EXPECT_EQ(r.client->state.account().userName, "nora2");
    EXPECT_EQ(r.ui.Texts("alert"), std::vector<std::string>{"Name is reserved"});
    EXPECT_TRUE(r.ui.Texts("registration-problem").empty());  // never offered "Quitter"
    // An empty script means every scripted page was shown, none was skipped.
    EXPECT_TRUE(r.ui.wizardScript.empty());
}

TEST(Registration, ANewUserGoesThroughEveryPageAndComesOnline) {
    Registration r;
    r.ui.Script({Answer::No});  // no disk scan
    // Every handler checks its page, which pins the order Connection, Account, OptionalInfo,
    // SharedFolders, DownloadFolder.
    r.ui.wizardScript = {
        Next([](WizardData& d) { d.lineSpeed = 8; }, WizardPage::Connection, true),
        Next([](WizardData& d) { NewAccount(d, "newbie"); }, WizardPage::Account, true),
        Next(
            [](WizardData& d) {
                d.personal = {{"AGE", "18 à  25 ans  "}, {"CTY", "France"}, {"EDU", ""}, {"GEN", "Jazz"}, {"SEX", ""}, {"ZIP", "75001"}};
            },
            WizardPage::OptionalInfo, true),
        Next({}, WizardPage::SharedFolders, true),
        Next([](WizardData& d) { d.saveFolder = "/tmp/downloads"; }, WizardPage::DownloadFolder, true),
    };
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.client->state.connected);
    EXPECT_EQ(r.ui.Texts("terms"), std::vector<std::string>{"Oui"});
    EXPECT_EQ(r.ui.Texts("question"),
              (std::vector<std::string>{"Would you like to scan your disks for files to share with the Tandril community?\nPlease remove "
                                        "any directories you do not wish to share after the scan is completed!"}));
    // The three wait messages must appear in this order.
    EXPECT_EQ(r.ui.Texts("wait"), (std::vector<std::string>{"Connecting to server...", "Checking Version...", "Checking user name..."}));

    // The reachability test is expected to accept the first candidate port.
    int port = r.ports[0];
    auto dialog = r.ui.Texts("dialog");
    auto has = [&](const std::string& text) { return std::find(dialog.begin(), dialog.end(), text) != dialog.end(); };
    EXPECT_TRUE(has("Finding acceptable local data port..."));
    EXPECT_TRUE(has("Found acceptable data port!"));
    EXPECT_TRUE(has("Using port " + std::to_string(port) + "!"));
    EXPECT_TRUE(has("Logged in! Sharing Files..."));
    EXPECT_EQ(r.client->state.account().dataPort, port);

    auto frames = r.server.FramesFrom("newbie");
    auto payloadOf = [&](int type) {
        auto f = FramesOfType(r.server, "newbie", type);
        return f.empty() ? std::string("<none>") : f.front().payload;
    };
    // Besides the quoted version string, the payload carries the line speed 8 set on the
    // connection page.
    EXPECT_EQ(payloadOf(4), "\"v2.0 BETA 9.4\" 8");
    EXPECT_EQ(payloadOf(7), "newbie");
    // Both candidate ports are sent in the order they were taken, separated by a space.
    EXPECT_EQ(payloadOf(300), std::to_string(r.ports[0]) + " " + std::to_string(r.ports[1]));
    // The chosen data port appears in the payload between the password and the version string.
    EXPECT_EQ(payloadOf(6), "newbie secret " + std::to_string(port) + " \"v2.0 BETA 9.4\" 8 newbie@example.org 0");
    EXPECT_EQ(payloadOf(15),
              "\"AGE\" \"18 \xe0  25 ans  \" \"CTY\" \"France\" \"EDU\" \"\" \"GEN\" \"Jazz\" \"SEX\" \"\" \"ZIP\" \"75001\"");
    // The new account is stored.
    ConfigStore saved(r.profile.path());
    // A fresh AppState and a separate ScriptedUi read the saved profile, so the loaded values come
    // from disk and any alert stays out of the wizard's UI.
    AppState loaded;
    test::ScriptedUi quiet;
    ASSERT_TRUE(LoadSettings(saved, loaded, quiet));
    EXPECT_EQ(loaded.account().userName, "newbie");
    EXPECT_EQ(loaded.account().password, "secret");
    EXPECT_EQ(loaded.settings().savePath, "/tmp/downloads");
    EXPECT_EQ(loaded.account().lineSpeed, 8);
}

TEST(Registration, EveryRefusalOfTheAccountPageKeepsTheUserThere) {
    devserver::DevServerOptions options;
    Registration r(options);
    r.server.AddAccount("taken", "pw");
    struct Attempt {
        std::function<void(WizardData&)> fill;
        std::string alert;
    };
    const std::vector<Attempt> attempts = {
        {[](WizardData& d) { NewAccount(d, "  "); }, "You must choose a user name!"},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             d.password = "";
         },
         "You must type a password in the first password box!"},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             d.password2 = "";
         },
         "You must type a password in the second password box!"},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             d.email = "";
         },
         "You must type an email address in the Email Box!"},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             d.password2 = "other";
         },
         "Password #1 and password #2 do not match!  Please re-enter your passwords."},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             // This address has an @ but no dot after it, and the next one has no @; both draw the
             // same alert.
             d.email = "ok@example";
         },
         "Specified email address is invalid!"},
        {[](WizardData& d) {
             NewAccount(d, "ok");
             d.email = "ok.example.org";
         },
         "Specified email address is invalid!"},
        {[](WizardData& d) { NewAccount(d, "taken"); }, "Name taken is in use by another Tandril user!  Please choose another."},
        {[](WizardData& d) { NewAccount(d, "bad*name"); },
         "A user name takes letters without accents, digits and signs, but no blank and none of % $ * ? \" , . ! -"},
        {[](WizardData& d) {
             // Logs in as the existing user with a wrong password. The alert is the
             // invalid-password message, not one of the page's own checks.
             d.newUser = false;
             d.user = "taken";
             d.password = "wrong";
         },
         "Error: invalid password!"},
    };
    r.ui.Script({Answer::No});  // no disk scan
    // This handler answers the connection page. After it, each attempt answers the account page
    // again, because a refusal keeps the wizard there.
    r.ui.wizardScript.push_back(Next());
    for (const auto& a : attempts) r.ui.wizardScript.push_back(Next(a.fill));
    // The final attempt logs in with the right password, which lets the wizard move past the
    // account page.
    r.ui.wizardScript.push_back(Next([](WizardData& d) {
        d.newUser = false;
        d.user = "taken";
        d.password = "pw";
    }));
    r.ui.wizardScript.push_back(Next());  // shared folders (no optional page for an existing user)
    r.ui.wizardScript.push_back(Next());  // download folder
    ASSERT_TRUE(r.Start());
    std::vector<std::string> expected;
    for (const auto& a : attempts) expected.push_back(a.alert);
    EXPECT_EQ(r.ui.Texts("alert"), expected);
    ASSERT_TRUE(r.client->state.connected);
    EXPECT_EQ(r.client->state.accountOrigin, 2);
    auto pages = r.ui.Texts("page");
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Informations Optionnelles"), 0);
    // One account page for each refused attempt plus one for the attempt that succeeds.
    EXPECT_EQ(std::count(pages.begin(), pages.end(), "Configuration de Tandril"), static_cast<long>(attempts.size()) + 1);
    auto logins = FramesOfType(r.server, "taken", 2);
    // Exactly one frame of type 2 from this user, and it carries the correct password.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].payload.starts_with("taken pw "));
    EXPECT_TRUE(FramesOfType(r.server, "taken", 15).empty());  // personal data only for a new account
}

TEST(Registration, BackCancelAndTheNewsletter) {
    Registration r;
    // Keep registering; yes to the newsletter; no disk scan; no save folder: first stay on the
    // page, then take the default one.
    r.ui.Script({Answer::No, Answer::Yes, Answer::No, Answer::No, Answer::Yes});
    r.ui.wizardScript = {
        Next(),
        Press(WizardButton::Back),    // back to the first page
        Press(WizardButton::Cancel),  // "Are you sure?" No: the page comes again
        Next(),
        Next([](WizardData& d) {
            NewAccount(d, "reader");
            d.newsletter = true;
        }),
        Press(WizardButton::Back),  // optional page -> account page
        Next([](WizardData& d) {
            NewAccount(d, "reader");
            d.newsletter = false;
        }),
        Next(),
        Next(),
        Next([](WizardData& d) { d.saveFolder.clear(); }),
        Next([](WizardData& d) { d.saveFolder.clear(); }),
    };
    ASSERT_TRUE(r.Start());
    EXPECT_TRUE(r.client->state.connected);
    EXPECT_EQ(r.client->state.settings().savePath, fs::absolute(r.profile.path() / "My Files").string());
    EXPECT_TRUE(fs::is_directory(r.profile.path() / "My Files"));
    auto questions = r.ui.Events();
    std::vector<std::string> captions;
    for (const auto& e : questions) {
        if (e.kind == "question") captions.push_back(e.caption);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Cancel Registration?", "Confirm a Server request", "Scan for files?",
                                                  "Save folder not specified!", "Save folder not specified!"}));
    EXPECT_EQ(r.ui.Texts("question").back(),
              "You did not choose a save folder!  Would you like to use 'My Files' as your folder to save new files?");
    // A newsletter frame is expected even though the last account-page fill set `newsletter` to
    // false.
    EXPECT_EQ(FramesOfType(r.server, "reader", 704).front().payload, "reader@example.org");
    auto pages = r.ui.Texts("page");
    EXPECT_EQ(pages,
              (std::vector<std::string>{"Informations sur votre connexion", "Configuration de Tandril", "Informations sur votre connexion",
                                        "Informations sur votre connexion", "Configuration de Tandril", "Informations Optionnelles",
                                        "Configuration de Tandril", "Informations Optionnelles", "Dossiers Partagés",
                                        "Répertoire de Téléchargement", "Répertoire de Téléchargement"}));
}

// Quitting while a page is shown: the shut-down UI answers every page with Cancel and "Are you
// sure?" with No. The wizard ends at once instead of asking again for ever (and the quit, which
// waits for it, with it).
TEST(Registration, QuittingEndsTheWizard) {
    Registration r;
    // Every question is answered No unless something is scripted.
    r.ui.defaultAnswer = Answer::No;
    std::atomic<int> asked{0};
    // Runs on each question and may be called off the main thread, hence the atomic counter. The
    // first call marks the client as quitting; the twentieth scripts a Yes so a wizard that keeps
    // asking still ends instead of hanging the test.
    r.ui.whileAsking = [&] {
        const int n = ++asked;
        if (n == 1) r.client->state.quitting = true;
        if (n == 20) r.ui.Script({Answer::Yes});  // ends a wizard that did not stop, so that the test does
    };
    StartClient(*r.client, {});
    // Waits for the wizard's worker to finish. Only then is the count of questions final.
    r.client->rt.JoinWorkers();
    EXPECT_EQ(asked, 1);
}

// Each block builds its own Registration, so the two cases share no server or client.
TEST(Registration, CancellingOrAChildEndsTheProgramBeforeRegistering) {
    {
        Registration r;
        r.ui.wizardScript = {Press(WizardButton::Cancel)};  // the confirmation is answered Yes
        ASSERT_TRUE(r.Start());
        // Cancelling ends with exit code 0 and never connects.
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_FALSE(r.client->state.connected);
    }
    {
        Registration r;
        // The age entered on the optional page ends the program before any further page is shown.
        r.ui.wizardScript = {Next(), Next([](WizardData& d) { NewAccount(d, "kid"); }),
                             Next([](WizardData& d) { d.personal["AGE"] = "12 OU MOINS"; })};
        ASSERT_TRUE(r.Start());
        EXPECT_EQ(r.exitCode, 0);
        auto events = r.ui.Events();
        // The first question event is expected to be the age message, with the caption "Tandril".
        auto coppa = std::find_if(events.begin(), events.end(), [](auto& e) { return e.kind == "question"; });
        ASSERT_NE(coppa, events.end());
        EXPECT_EQ(coppa->text,
                  "Due to the new COPPA legislation children under the age of 13 are not allowed to use Tandril. We are sorry for the "
                  "inconvenience.");
        EXPECT_EQ(coppa->caption, "Tandril");
        // The server must have received no type-6 frame from this name and must not list it as
        // online.
        EXPECT_TRUE(FramesOfType(r.server, "kid", 6).empty());
        EXPECT_FALSE(r.server.IsOnline("kid"));
    }
}

TEST(Registration, AnUnreachableComputerIsClassifiedFirewalled) {
    devserver::DevServerOptions options;
    // The devserver reports data ports as unreachable, so the client cannot use either candidate.
    options.dataPortsReachable = false;
    Registration r(options);
    r.ui.dataPortAnswer = 0;
    r.ui.Script({Answer::No});  // no disk scan
    r.ui.wizardScript = {Next(), Next([](WizardData& d) { NewAccount(d, "walled"); }), Next(), Next(), Next()};
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.client->state.connected);
    EXPECT_EQ(r.ui.Texts("data-port-settings"), std::vector<std::string>{"0"});
    auto dialog = r.ui.Texts("dialog");
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Classified as 'firewalled'!"), dialog.end());
    // The port field in the payload is 0 instead of a candidate port.
    EXPECT_EQ(FramesOfType(r.server, "walled", 6).front().payload, "walled secret 0 \"v2.0 BETA 9.4\" 0 walled@example.org 0");
}

TEST(Registration, AServerThatCannotBeReachedAsksTheUserAfterFiveTries) {
    Registration r;
    // Points the redirector at port 1, where nothing is expected to answer, so every connection
    // attempt fails.
    r.client->state.endpoints.redirectorPort = 1;  // nothing answers
    // Declines to retry, so the wizard ends the program with exit code 0.
    r.ui.retryAnswer = false;                      // "&Quitter"
    r.ui.wizardScript = {Next()};
    ASSERT_TRUE(r.Start());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.ui.Texts("registration-problem"), std::vector<std::string>{"Quitter"});
}

TEST(ProxySettings, ApplyChecksWhatWasTyped) {
    struct Case {
        session::ProxyForm form;
        int result;
        std::string alert;
        int version;
    };
    // Each row gives a form, the expected return value (2 when a check fails, 0 otherwise), the
    // single alert expected (if any) and the proxy version stored. As the rows show, choice 0
    // leaves version 0, choice 1 gives 4, and choice 2 gives 5.
    const Case cases[] = {
        {{0, "ignored", "1", "", "", false}, 0, "", 0},
        {{2, "  ", "1080", "", "", true}, 2, "You must enter a Proxy server or choose 'No proxy server' from the list!", 0},
        {{2, "127.0.0.1", " ", "", "", true}, 2, "You must enter a Proxy port or choose 'No proxy server' from the list!", 0},
        {{2, "no-such-host.invalid", "1080", "", "", true}, 2, "Unable to resolve address: no-such-host.invalid", 0},
        {{2, "127.0.0.1", "4", "", "", true}, 2, "Your proxy port 4 appears to be invalid!", 0},
        {{2, "127.0.0.1", "65535", "", "", true}, 2, "Your proxy port 65535 appears to be invalid!", 0},
        {{1, " 127.0.0.1 ", "1080", "user", "pw", false}, 0, "", 4},
        {{2, "127.0.0.1", "1080", "user", "pw", true}, 0, "", 5},
    };
    for (const Case& c : cases) {
        test::TestProfile profile;
        test::ScriptedUi ui;
        // A fresh profile, UI and client for each case, so no alert or setting carries over from
        // the case before.
        Client client(ui, test::LoopbackOptions(profile.path()));
        client.state.EditAccount()->dataPort = 6699;
        EXPECT_EQ(session::ApplyProxySettings(client.session, c.form), c.result) << c.form.server;
        EXPECT_EQ(ui.Texts("alert"), c.alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.alert}) << c.form.server;
        const Settings& s = client.state.settings();
        EXPECT_EQ(s.proxyVersion, c.version) << c.form.server;
        if (c.result == 0 && c.version != 0) {
            EXPECT_EQ(s.proxyServer, "127.0.0.1");
            EXPECT_EQ(s.proxyPort, 1080);
            EXPECT_EQ(client.state.account().dataPort, 0);  // behind a proxy the computer is firewalled
            // The proxy user is kept only for version 5.
            EXPECT_EQ(s.proxyUser, c.version == 5 ? "user" : "");
            EXPECT_EQ(s.proxyTransfers, c.form.transfersThroughProxy);
        }
        if (c.version == 0 && c.result == 0) {
            // Choosing no proxy turns proxy transfers on even when the form, as in the first row,
            // says false.
            EXPECT_TRUE(s.proxyTransfers);
        }
    }
}

// A proxy makes the computer firewalled; removing it gives back the port the user had, also after
// a restart in between and a change from one proxy to another.
TEST(ProxySettings, RemovingTheProxyGivesBackTheDataPortTheUserHad) {
    test::TestProfile profile;
    // A free port, so the client can bind it again when the proxy is removed.
    const int port = test::FreePort();
    {
        test::ScriptedUi ui;
        Client client(ui, ClientOptions{profile.path()});
        client.state.EditAccount()->userName = "ann";
        client.state.EditAccount()->dataPort = port;
        ASSERT_EQ(session::ApplyProxySettings(client.session, {2, "127.0.0.1", "1080", "", "", true}), 0);
        EXPECT_EQ(client.state.account().dataPort, 0);
        // Switching from one proxy to another keeps the port at 0 but must not lose the port the
        // user had.
        ASSERT_EQ(session::ApplyProxySettings(client.session, {1, "127.0.0.1", "1081", "", "", true}), 0);
        EXPECT_EQ(client.state.account().dataPort, 0);
        // Saved here and loaded by a new client below, so the remembered port has to survive a
        // restart.
        ASSERT_TRUE(SaveSettings(client.store, client.state, ui));
    }
    test::ScriptedUi ui2;
    Client restarted(ui2, ClientOptions{profile.path()});
    ASSERT_TRUE(LoadSettings(restarted.store, restarted.state, ui2));
    // Version 4 comes from the last proxy applied, the one with choice 1.
    EXPECT_EQ(restarted.state.settings().proxyVersion, 4);
    EXPECT_EQ(restarted.state.account().dataPort, 0);

    ASSERT_EQ(session::ApplyProxySettings(restarted.session, {0, "", "", "", "", true}), 0);
    EXPECT_EQ(restarted.state.account().dataPort, port);
    // No modeless alert shows that the remembered port was bound again.
    EXPECT_TRUE(ui2.Texts("alert-modeless").empty());  // the port was bound again
    // Without a proxy there is nothing to give back: a second "No proxy server" keeps the port.
    ASSERT_EQ(session::ApplyProxySettings(restarted.session, {0, "", "", "", "", true}), 0);
    EXPECT_EQ(restarted.state.account().dataPort, port);
}

// The first run's disk scan: the folders found are listed with their file counts, and only those
// the user leaves ticked reach the shared-folders page and the account.
TEST(Registration, TheWizardsDiskScanSharesOnlyTheFoldersTheUserConfirmed) {
    test::TestProfile disk;
    const std::string home = (disk.path() / "home").string();
    for (const char* file : {"home/Rock/a.mp3", "home/Jazz/b.mp3", "home/Jazz/c.mp3", "other/Music/d.mp3"}) {
        fs::create_directories((disk.path() / file).parent_path());
        std::ofstream(disk.path() / file) << "x";
    }
    // Empty folders under home are created but are not expected in the scan list.
    for (const char* empty : {"home/Desktop", "home/Documents", "home/Downloads"}) fs::create_directories(disk.path() / empty);
    Registration r;
    // A single mount entry whose mount point is the test's disk folder, so the scan looks there.
    r.client->library.scanMounts = "/dev/sda1 " + disk.path().string() + " ext4 rw 0 0\n";
    r.client->library.scanPlaces = library::ScanPlaces{home, {}};
    r.ui.Script({Answer::Yes});  // scan the disks
    // Rock is unticked in the scan list, so only Jazz should reach the shared-folders page and the
    // account.
    r.ui.untickedScanFolders = {home + "/Rock"};
    std::vector<std::string> onPage;
    const std::string downloads = (disk.path() / "downloads").string();
    // The fourth handler records the shared folders as the wizard fills them in, before any edit
    // could change them.
    r.ui.wizardScript = {Next(), Next([](WizardData& d) { NewAccount(d, "sam"); }), Next(),
                         Next([&](WizardData& d) { onPage = d.sharedFolders; }), Next([&](WizardData& d) { d.saveFolder = downloads; })};
    ASSERT_TRUE(r.Start());
    ASSERT_TRUE(r.client->state.connected);
    // Each scan-list entry is a folder with its file count in parentheses: Jazz has 2 and Rock has
    // 1.
    EXPECT_EQ(r.ui.Texts("scan-list"), (std::vector<std::string>{home + "/Jazz (2)", home + "/Rock (1)"}));
    EXPECT_EQ(onPage, std::vector<std::string>{home + "/Jazz"});
    EXPECT_EQ(SharedFolderList(r.client->state), std::vector<std::string>{home + "/Jazz"});
}
