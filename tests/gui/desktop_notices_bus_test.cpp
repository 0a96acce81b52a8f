// A private message to a conversation window that is not active reaches a real notification
// daemon on a real session bus. The test starts its own X server and its own bus (and reruns
// itself inside them), so that it never talks to the bus or the display of the session it runs in.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "app/client.h"
#include "gui/chat/instant_message_dialog.h"
#include "gui/chat/instant_message_windows.h"
#include "gui/main_window.h"
#include "gui/notify/dbus_notice_sender.h"
#include "gui/notify/notifier.h"
#include "session/instant_messages.h"
#include "support/loopback_resolver.h"
#include "support/scripted_ui.h"
#include "support/test_profile.h"

using namespace tandril;

namespace {

// Set in the rerun inside the private X server and bus.
constexpr const char* kInside = "TANDRIL_NOTICE_BUS_INSIDE";
constexpr const char* kNotifications = "org.freedesktop.Notifications";

// Runs a program to its end (bounded); its standard output, or nullopt when it failed.
std::optional<QByteArray> Run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(2000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return std::nullopt;
    return p.readAllStandardOutput();
}

struct HistoryEntry {
    QString appName, summary, body, category;
};

// `dunstctl history`: a JSON object whose "data" holds one array of notifications, each field
// an object with its value in "data".
std::vector<HistoryEntry> History() {
    std::vector<HistoryEntry> entries;
    auto out = Run(QStringLiteral("dunstctl"), {QStringLiteral("history")});
    if (!out) return entries;
    const QJsonArray outer = QJsonDocument::fromJson(*out).object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue& group : outer) {
        for (const QJsonValue& item : group.toArray()) {
            auto field = [&](const char* name) {
                return item.toObject().value(QLatin1String(name)).toObject().value(QStringLiteral("data")).toString();
            };
            entries.push_back({field("appname"), field("summary"), field("body"), field("category")});
        }
    }
    return entries;
}

// The part of the test that runs on the private bus.
void InsideTheBus() {
    ASSERT_FALSE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty());
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    // The daemon with a configuration of its own (empty: its defaults), not the user's.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("dunstrc"));
    QFile(config).open(QIODevice::WriteOnly);
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon.start(QStringLiteral("dunst"), {QStringLiteral("-conf"), config});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    struct Stop {
        QProcess& p;
        ~Stop() {
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished(2000);
            }
        }
    } stop{daemon};
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(QLatin1String(kNotifications)).value(); }, 10000));

    test::TestProfile profile;
    test::ScriptedUi ui;
    Client client(ui, ClientOptions{.profileFolder = profile.path(), .resolveHost = test::ResolveOnLoopback});
    ui.Watch(client);
    client.state.EditAccount()->userName = "lea";
    client.state.EditSettings()->instantMessaging = true;
    // The program's own options: notices go to the desktop's notification service.
    gui::MainWindow window(client, gui::SkinOptions{.trayAvailable = false, .openUrl = [](const QUrl&) {}});
    window.resize(800, 500);
    window.show();
    auto* notifier = window.findChild<gui::Notifier*>();
    ASSERT_NE(notifier, nullptr);
    auto* sender = dynamic_cast<gui::DbusNoticeSender*>(&notifier->Sender());
    ASSERT_NE(sender, nullptr);
    std::vector<uint> delivered;
    bool fellBack = false;
    QObject::connect(sender, &gui::DbusNoticeSender::delivered, sender, [&](uint id) { delivered.push_back(id); });
    QObject::connect(sender, &gui::DbusNoticeSender::fellBack, sender, [&] { fellBack = true; });

    // The conversation is open behind the main window.
    session::OpenInstantMessage(client.session, "kim");
    QCoreApplication::processEvents();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 5000));
    auto* dialog = window.findChild<gui::InstantMessageWindows*>()->DialogFor(client.instantMessages.Find("kim"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_FALSE(dialog->isActiveWindow());

    session::OnPrivateMessage(client.session, {"kim", "are you there?"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.empty() || fellBack; }, 10000));
    ASSERT_FALSE(fellBack);
    ASSERT_EQ(delivered.size(), 1u);

    // The daemon lists a notification in its history once it is closed.
    ASSERT_TRUE(Run(QStringLiteral("dunstctl"), {QStringLiteral("close-all")}));
    std::vector<HistoryEntry> history;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            history = History();
            return !history.empty();
        },
        10000));
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].appName, QStringLiteral("Tandril"));
    EXPECT_EQ(history[0].summary, QStringLiteral("Message from kim"));
    EXPECT_EQ(history[0].body, QStringLiteral("are you there?"));
    EXPECT_EQ(history[0].category, QStringLiteral("im.received"));
}

}  // namespace

TEST(DesktopNoticesBus, APrivateMessageToAnInactiveWindowReachesTheNotificationDaemon) {
    if (qEnvironmentVariableIsSet(kInside)) return InsideTheBus();
    QStringList missing;
    for (const char* program : {"xvfb-run", "Xvfb", "dbus-run-session", "dunst", "dunstctl"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) missing << QLatin1String(program);
    }
    if (!missing.isEmpty())
        GTEST_SKIP() << "needs a private X server, session bus and notification daemon; missing: " << missing.join(", ").toStdString();

    QProcess inside;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kInside), QStringLiteral("1"));
    // Nothing of the outer session: the rerun gets its own display and bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    inside.setProcessEnvironment(env);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(QStringLiteral("xvfb-run"),
                 {QStringLiteral("-a"), QStringLiteral("dbus-run-session"), QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                  QStringLiteral("--gtest_filter=DesktopNoticesBus.*")});
    ASSERT_TRUE(inside.waitForStarted(10000));
    const bool ended = inside.waitForFinished(90000);
    if (!ended) {
        inside.kill();
        inside.waitForFinished(5000);
    }
    const QString output = QString::fromLocal8Bit(inside.readAll());
    ASSERT_TRUE(ended) << output.toStdString();
    EXPECT_EQ(inside.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
