// The automatic upgrade end to end: devserver offers it (5), the client fetches the new program
// from a real HTTP server (nginx on loopback) and runs it only when it is whole and signed by
// the key the client trusts. The "new program" is a small script that writes down its arguments.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <thread>

#include "app/single_instance.h"
#include "base/settings.h"
#include "platform/atomic_file.h"
#include "protocol/upgrade_messages.h"
#include "support/child_process.h"
#include "support/nginx.h"
#include "support/session.h"
#include "upgrade/check_value.h"
#include "upgrade/http_get.h"

using namespace tandril;
using namespace std::chrono_literals;
using test::RunUntil;

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;
constexpr const char* kOpenssl = "/usr/bin/openssl";
constexpr const char* kNewVersion = "v2.1";

bool RunTool(const std::vector<std::string>& argv) {
    test::ChildProcess p(argv);
    return p.Started() && p.Wait(30s) == 0;
}

// An HTTP server that answers one request with `answer`, then closes, or with `hold` keeps the
// connection open without a byte more until the client closes it.
class ScriptedHttpServer {
public:
    explicit ScriptedHttpServer(std::string answer, bool hold = false) : listening_(platform::ListenTcp(0, true)) {
        thread_ = std::jthread([this, answer = std::move(answer), hold] {
            if (platform::WaitReadable(listening_.fd(), 20s) != platform::WaitResult::Ready) return;
            platform::Socket c(::accept(listening_.fd(), nullptr, nullptr));
            // The whole request (it may come in more than one piece), then the answer.
            std::string request;
            char buffer[1024];
            while (request.find("\n\n") == std::string::npos && platform::WaitReadable(c.fd(), 20s) == platform::WaitResult::Ready) {
                const ssize_t n = ::recv(c.fd(), buffer, sizeof buffer, 0);
                if (n <= 0) return;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            platform::SendAllBlocking(c.fd(), answer);
            // Held: until the client closes its end.
            while (hold && platform::WaitReadable(c.fd(), 20s) == platform::WaitResult::Ready &&
                   ::recv(c.fd(), buffer, sizeof buffer, 0) > 0) {
            }
        });
    }
    std::uint16_t Port() const { return platform::LocalPort(listening_); }

private:
    platform::Socket listening_;
    std::jthread thread_;
};

// One online client, an HTTP server with a signing key, and the "new program" that records how
// it was started.
struct UpgradeRig {
    UpgradeRig() : nginx(web) {
        keyFile = web.path() / "key.pem";
        EXPECT_TRUE(RunTool({kOpenssl, "genpkey", "-algorithm", "ed25519", "-out", keyFile.string()}));
        EXPECT_TRUE(RunTool({kOpenssl, "pkey", "-in", keyFile.string(), "-pubout", "-out", (web.path() / "key.pub").string()}));
        marker = web.path() / "started-with";
        oldProgram = web.path() / "installed-client";
        std::ofstream(oldProgram) << "old client";
        // Written aside and moved in, so the marker never appears half written.
        program = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + marker.string() + ".part' && mv '" + marker.string() + ".part' '" +
                  marker.string() + "'\n";
        std::filesystem::create_directories(nginx.root() / "tandril");

        Client& c = *s.client;
        c.session.upgrade.publicKeyPem = platform::ReadWholeFile(web.path() / "key.pub").value_or("");
        c.session.upgrade.programPath = oldProgram;
        ConfigKey root = c.store.CreateKey(kRootKey);
        c.store.SetValue(root, "DownloadHost", "localhost");
        c.store.SetValue(root, "UpgradeHost", "updates.tandril.test");
        UsePort(nginx.Port());
        listener = ListenForLaterStarts(c);
        QObject::connect(&c, &Client::exitRequested, &c, [this](int) { listener.reset(); });
    }
    // The program is fetched from a server that answers with `answer` (see ScriptedHttpServer).
    void Serve(std::string answer, bool hold = false) {
        http = std::make_unique<ScriptedHttpServer>(std::move(answer), hold);
        UsePort(http->Port());
    }
    void UsePort(std::uint16_t port) { s.client->store.SetValue(s.client->store.CreateKey(kRootKey), "UpgradePort", std::to_string(port)); }
    // Publishes `bytes` at /tandril/<name>, with a signature of `signed` by `key` unless told not to.
    void Publish(const std::string& name, const std::string& bytes, std::optional<std::string> signedBytes,
                 const std::filesystem::path& key) {
        auto file = nginx.root() / "tandril" / name;
        std::ofstream(file, std::ios::binary) << bytes;
        if (!signedBytes) return;
        auto toSign = web.path() / "to-sign";
        std::ofstream(toSign, std::ios::binary) << *signedBytes;
        EXPECT_TRUE(RunTool(
            {kOpenssl, "pkeyutl", "-sign", "-rawin", "-inkey", key.string(), "-in", toSign.string(), "-out", file.string() + ".sig"}));
    }
    void Publish(const std::string& name) { Publish(name, program, program, keyFile); }
    bool GoOnline() { return s.GoOnline("alice", "secret"); }
    std::filesystem::path UpgradeFile() const { return s.profile.path() / kUpgradeFileName; }
    std::vector<std::string> Alerts() const { return s.ui.Texts("alert"); }

    test::TestProfile web;
    test::Nginx nginx;
    test::Session s;
    std::filesystem::path keyFile, marker, oldProgram;
    std::string program;
    std::unique_ptr<platform::LocalInstanceServer> listener;
    std::unique_ptr<ScriptedHttpServer> http;
};

bool ToolsPresent() {
    return std::filesystem::exists(test::kNginx) && std::filesystem::exists(kOpenssl);
}

}  // namespace

TEST(Upgrade, ASignedProgramRunsAndTheOldInstanceHandsOver) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    ASSERT_TRUE(rig.nginx.Listening());
    rig.Publish("new-client");
    ASSERT_TRUE(rig.GoOnline());
    // A location without a host: the default download host.
    ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, "/tandril/new-client"));
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(rig.marker); }));

    // The new program was started from the profile folder with the running program's path.
    EXPECT_EQ(platform::ReadWholeFile(rig.marker), "UPGRADE\n" + rig.oldProgram.string() + "\n");
    EXPECT_EQ(platform::ReadWholeFile(rig.UpgradeFile()), rig.program);
    EXPECT_EQ(std::filesystem::status(rig.UpgradeFile()).permissions(), std::filesystem::perms::owner_all);
    EXPECT_FALSE(rig.s.client->state.connected);
    EXPECT_TRUE(rig.Alerts().empty());
    auto dialog = rig.s.ui.Texts("dialog");
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Auto Upgrading Client..."), dialog.end());
    auto second = rig.s.ui.Texts("dialog2");
    EXPECT_NE(std::find(second.begin(), second.end(), "(v2.0 BETA 9.4) => (v2.1)"), second.end());
    auto status0 = rig.s.ui.Texts("status0");
    EXPECT_NE(std::find(status0.begin(), status0.end(), "Auto Upgrading to v2.1."), status0.end());
    auto status1 = rig.s.ui.Texts("status1");
    const std::string read = "Read " + std::to_string(rig.program.size()) + " of " + std::to_string(rig.program.size()) + " bytes.";
    EXPECT_NE(std::find(status1.begin(), status1.end(), read), status1.end());
    EXPECT_EQ(rig.s.client->main.StatusText(1), "");  // cleared after the download
    EXPECT_NE(rig.nginx.AccessLog().find("\"GET /tandril/new-client HTTP/1.0\" 200"), std::string::npos) << rig.nginx.AccessLog();
    EXPECT_NE(rig.nginx.AccessLog().find("\"GET /tandril/new-client.sig HTTP/1.0\" 200"), std::string::npos);

    // The new program, started as the old instance's upgrade, ends it and takes its place.
    SingleInstanceOptions options{rig.s.profile.path(), rig.UpgradeFile(), 10ms, 50};
    auto handOver = std::async(std::launch::async, [&] { return ApplySingleInstanceRule(options, {"UPGRADE", rig.oldProgram.string()}); });
    ASSERT_TRUE(RunUntil([&] { return handOver.wait_for(0ms) == std::future_status::ready; }));
    EXPECT_EQ(handOver.get(), InstanceDecision::Continue);
    EXPECT_TRUE(rig.s.exitCode.has_value());
    EXPECT_EQ(platform::ReadWholeFile(rig.oldProgram), rig.program);
}

TEST(Upgrade, AWrongCheckValueOnlyPointsToTheNewerVersion) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    const std::string right = upgrade::UpgradeCheckValue("alice", "secret", 0, 8, kVersionText);
    std::string upper = right;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    ASSERT_NE(upper, right);
    struct Case {
        const char* what;
        std::string payload;
    } cases[] = {
        {"letter case", "\"v2.1\" \"/tandril/new-client\" " + upper},
        {"another account's value", "\"v2.1\" \"/tandril/new-client\" " + upgrade::UpgradeCheckValue("alice", "other", 0, 8, kVersionText)},
        {"no check value", "\"v2.1\" \"/tandril/new-client\""},
    };
    for (const Case& c : cases) {
        UpgradeRig rig;
        rig.Publish("new-client");
        ASSERT_TRUE(rig.GoOnline()) << c.what;
        ASSERT_TRUE(rig.s.server.SendTo("alice", 5, c.payload));
        ASSERT_TRUE(RunUntil([&] { return !rig.Alerts().empty(); })) << c.what;
        EXPECT_EQ(rig.Alerts(), std::vector<std::string>{"A newer version of Tandril is available.  Please get it from "
                                                         "https://www.tandril.invalid/download"})
            << c.what;
        // Still online, nothing fetched, nothing written.
        EXPECT_TRUE(rig.s.client->state.connected) << c.what;
        EXPECT_EQ(rig.nginx.AccessLog(), "") << c.what;
        EXPECT_FALSE(std::filesystem::exists(rig.UpgradeFile())) << c.what;
    }
}

TEST(Upgrade, AHostThatIsNotAllowedGetsNothing) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    rig.Publish("new-client");
    ASSERT_TRUE(rig.GoOnline());
    // The address is where the HTTP server is, but only the configured names are upgrade hosts.
    ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, "127.0.0.1:/tandril/new-client"));
    ASSERT_TRUE(RunUntil([&] { return !rig.s.client->state.connected && !rig.s.client->dialog.IsOpen(); }));
    EXPECT_TRUE(rig.Alerts().empty());
    EXPECT_EQ(rig.nginx.AccessLog(), "");
    EXPECT_FALSE(std::filesystem::exists(rig.UpgradeFile()));
    EXPECT_FALSE(rig.s.exitCode.has_value());
}

// A body that is not the length its head announced ends the client.
TEST(Upgrade, ABodyShorterThanAnnouncedEndsTheClient) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    rig.Serve("HTTP/1.0 200 OK\r\nContent-Length: 5000\r\n\r\n#!/bin/sh\n");
    ASSERT_TRUE(rig.GoOnline());
    ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, " LOCALHOST : /tandril/new-client"));
    ASSERT_TRUE(RunUntil([&] { return rig.s.exitCode.has_value(); }));
    EXPECT_EQ(rig.Alerts(), std::vector<std::string>{"Auto Upgrading Failed!!\nRead 10 of 5000 bytes."});
    EXPECT_FALSE(std::filesystem::exists(rig.UpgradeFile()));
    EXPECT_FALSE(std::filesystem::exists(rig.marker));
}

// Every other refusal leaves the client running, offline, with the reason told; nothing runs and
// the downloaded file goes.
TEST(Upgrade, AnythingButAWholeSignedProgramIsRefusedAndRemoved) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    const std::string obtainLatest =
        "Unable to auto upgrade.  Please obtain the latest version of the client from https://www.tandril.invalid/download";
    std::string endlessHead = "HTTP/1.0 200 OK\r\n";
    for (int i = 0; i < 2 * static_cast<int>(upgrade::kMaxHeadLines); ++i) endlessHead += "X-Filler: " + std::to_string(i) + "\r\n";
    struct Case {
        const char* what;
        std::function<void(UpgradeRig&)> prepare;
        std::string alert;  // the start of the one alert
    } cases[] = {
        {"not found", [](UpgradeRig&) {}, "Auto Upgrading Failed!!\nThe server answered \"HTTP/1.1 404 Not Found\"."},
        {"no signature", [](UpgradeRig& rig) { rig.Publish("new-client", rig.program, std::nullopt, rig.keyFile); },
         "Auto Upgrading Failed!!\nThe new program has no signature."},
        {"signed by another key",
         [](UpgradeRig& rig) {
             auto otherKey = rig.web.path() / "other.pem";
             ASSERT_TRUE(RunTool({kOpenssl, "genpkey", "-algorithm", "ed25519", "-out", otherKey.string()}));
             rig.Publish("new-client", rig.program, rig.program, otherKey);
         },
         "Auto Upgrading Failed!!\nThe new program's signature is not valid."},
        {"changed after signing",
         [](UpgradeRig& rig) { rig.Publish("new-client", rig.program + "rm -rf \"$HOME\"\n", rig.program, rig.keyFile); },
         "Auto Upgrading Failed!!\nThe new program's signature is not valid."},
        {"silent before the end of the head", [](UpgradeRig& rig) { rig.Serve("HTTP/1.0 200 OK\r\n", true); }, obtainLatest},
        {"a head without end", [&](UpgradeRig& rig) { rig.Serve(endlessHead, true); }, obtainLatest},
        {"silent in a body of unknown length", [](UpgradeRig& rig) { rig.Serve("HTTP/1.0 200 OK\r\n\r\n#!/bin/sh\n", true); },
         "Auto Upgrading Failed!!\nThe server stopped sending."},
    };
    for (const Case& c : cases) {
        UpgradeRig rig;
        rig.s.client->session.upgrade.readTimeout = 300ms;
        c.prepare(rig);
        ASSERT_TRUE(rig.GoOnline()) << c.what;
        ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, " LOCALHOST : /tandril/new-client")) << c.what;
        ASSERT_TRUE(RunUntil([&] { return !rig.Alerts().empty() && !rig.s.client->dialog.IsOpen(); })) << c.what;
        // Whatever the worker handed to the GUI thread before it ended has been handled by now.
        bool handled = false;
        rig.s.client->PostToGui([&handled] { handled = true; });
        ASSERT_TRUE(RunUntil([&] { return handled; }));
        EXPECT_FALSE(rig.s.exitCode.has_value()) << c.what;
        EXPECT_FALSE(rig.s.client->state.connected) << c.what;
        auto alerts = rig.Alerts();
        ASSERT_EQ(alerts.size(), 1u) << c.what;
        EXPECT_EQ(alerts[0], c.alert) << c.what;
        EXPECT_FALSE(std::filesystem::exists(rig.UpgradeFile())) << c.what;
        EXPECT_FALSE(std::filesystem::exists(rig.marker)) << c.what;
        EXPECT_EQ(platform::ReadWholeFile(rig.oldProgram), "old client") << c.what;
    }
}

// "Annuler" in the connecting dialog while the server says nothing ends the upgrade then, not
// after the read time-out: nothing is kept, and the client stays as it is.
TEST(Upgrade, ACancelEndsAWaitingDownloadAtOnce) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    rig.s.client->session.upgrade.readTimeout = 60s;
    rig.Serve("HTTP/1.0 200 OK\r\n", true);
    ASSERT_TRUE(rig.GoOnline());
    ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, "localhost:/tandril/new-client"));
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(rig.UpgradeFile()); }));
    rig.s.client->CancelConnectingDialog();
    EXPECT_TRUE(RunUntil([&] { return !std::filesystem::exists(rig.UpgradeFile()); }, 10s));
    EXPECT_TRUE(rig.Alerts().empty());
    EXPECT_FALSE(rig.s.exitCode.has_value());
}

// The server answers the login with the upgrade: the start-up gives the connecting dialog to the
// upgrade and writes none of its own failure over it.
TEST(Upgrade, AnUpgradeOfferedAtLoginKeepsTheDialog) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    rig.Publish("new-client");
    rig.s.StoreAccount("alice", "secret", [](AppState& s) { s.EditAccount()->dataPort = 0; });
    rig.s.server.AddAccount("alice", "secret");
    rig.s.server.AnswerLogin("alice", 5,
                             protocol::UpgradeOffer{kNewVersion, "localhost:/tandril/new-client",
                                                    upgrade::UpgradeCheckValue("alice", "secret", 0, 8, kVersionText)}
                                 .Encode());
    StartClient(*rig.s.client, {});
    ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(rig.marker); }));
    EXPECT_EQ(platform::ReadWholeFile(rig.marker), "UPGRADE\n" + rig.oldProgram.string() + "\n");
    auto dialog = rig.s.ui.Texts("dialog");
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "Auto Upgrading Client..."), dialog.end());
    EXPECT_EQ(std::find(dialog.begin(), dialog.end(), "Impossible de se connecter !"), dialog.end());
    auto buttons = rig.s.ui.Texts("button");
    EXPECT_EQ(std::find(buttons.begin(), buttons.end(), "OK"), buttons.end());
    EXPECT_TRUE(rig.Alerts().empty());
}

TEST(Upgrade, AHostThatDoesNotResolveIsTriedAFewTimesThenGivenUp) {
    if (!ToolsPresent()) GTEST_SKIP() << "nginx is not installed (scripts/setup.sh installs it)";
    UpgradeRig rig;
    rig.s.client->store.SetValue(rig.s.client->store.CreateKey(kRootKey), "UpgradeHost", "no-such-host.invalid");
    ASSERT_TRUE(rig.GoOnline());
    ASSERT_TRUE(rig.s.server.OfferUpgrade("alice", kNewVersion, "no-such-host.invalid:/tandril/new-client"));
    ASSERT_TRUE(RunUntil([&] { return !rig.s.client->dialog.IsOpen() && rig.Alerts().size() == 4; }));
    EXPECT_EQ(rig.Alerts(),
              (std::vector<std::string>{
                  "Unable to resolve address: no-such-host.invalid", "Unable to resolve address: no-such-host.invalid",
                  "Unable to resolve address: no-such-host.invalid", "Error while auto upgrading.  Please restart your client."}));
    EXPECT_FALSE(std::filesystem::exists(rig.UpgradeFile()));
    EXPECT_FALSE(rig.s.exitCode.has_value());
}
