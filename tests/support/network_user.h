/*
 * Builds a devserver user with its own profile, scripted UI and client. The constructor points the
 * client's redirectors at the server and saves the account and shared folders into the client's
 * store. GoOnline then starts the client and waits until the server sees the user. Several of
 * these can share one devserver because each keeps its own profile folder.
 */
#pragma once
// One client among several on a shared devserver, each with its own profile.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/client.h"
#include "app/startup.h"
#include "base/settings.h"
#include "base/shared_folders.h"
#include "devserver/dev_server.h"
#include "platform/socket.h"
#include "support/loopback_resolver.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"

namespace tandril::test {

// A port nothing listens on now (the kernel's choice), for a client's data port.
inline int FreePort() {
    // Port 0 lets the kernel choose a port, and only its number outlives the socket s. Another
    // program could take the port before the client binds it.
    platform::Socket s = platform::ListenTcp(0, true);
    return platform::LocalPort(s);
}

struct NetworkUser {
    struct Options {
        int lineSpeed = 10;
        std::vector<std::string> folders;
        int dataPort = 0;  // 0: firewalled
        double timeScale = 0.001;
        std::string saveFolder;    // empty: the profile's "Downloads"
        player::SinkFactory sink;  // empty: the sound server
    };
    // The body runs after profile and ui are built, so profile.path() and ui are ready when the
    // client is made.
    NetworkUser(devserver::DevServer& server, const std::string& name, Options o) : name(name) {
        ClientOptions options = test::LoopbackOptions(profile.path());
        // Both redirector names are dotted loopback addresses, so the loopback resolver answers
        // them without a lookup.
        options.endpoints.primaryRedirector = options.endpoints.fallbackRedirector = "127.0.0.1";
        options.endpoints.redirectorPort = server.RedirectorPort();
        options.timeScale = o.timeScale;
        options.sink = o.sink;
        client = std::make_unique<Client>(ui, options);
        ui.Watch(*client);
        AppState s;
        s.EditAccount()->userName = name;
        s.EditAccount()->password = "pw";
        s.EditAccount()->lineSpeed = o.lineSpeed;
        s.EditAccount()->dataPort = o.dataPort;
        // With an empty saveFolder a user named in profile P saves to P/Downloads, which is
        // created here so the client finds it.
        s.EditSettings()->savePath = o.saveFolder.empty() ? (profile.path() / "Downloads").string() : o.saveFolder;
        std::filesystem::create_directories(s.settings().savePath);
        s.sharedFolders = std::move(o.folders);
        // A separate quiet UI takes any prompts raised while saving, so they stay out of this
        // user's recorded events.
        test::ScriptedUi quiet;
        EXPECT_TRUE(SaveSettings(client->store, s, quiet));
        EXPECT_TRUE(SaveSharedFolders(client->store, s, quiet));
    }
    // This form leaves every other option at its default: data port 0 (firewalled) and time scale
    // 0.001.
    NetworkUser(devserver::DevServer& server, const std::string& name, int lineSpeed, std::vector<std::string> folders = {})
        : NetworkUser(server, name, Options{.lineSpeed = lineSpeed, .folders = std::move(folders)}) {}

    bool GoOnline(devserver::DevServer& server) {
        StartClient(*client, {});
        // The wait has three parts: up to RunUntil's default 20 s for the dialog to close, then
        // the client must be connected, then the server must see the name within 5 s.
        return test::RunUntil([&] { return !client->dialog.IsOpen(); }) && client->state.connected &&
               server.WaitFor(name, -1, std::chrono::seconds(5));
    }

    std::string name;
    test::TestProfile profile;
    test::ScriptedUi ui;
    // Declared after profile and ui, so the client is destroyed before them.
    std::unique_ptr<Client> client;
};

}  // namespace tandril::test
