// Unread marks on the chat tabs, the conversation windows and the notification-area icon; Ctrl+W
// in a conversation; and which events reach the desktop notices, through the parts' real paths.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "base/settings.h"
#include "gui/app_icon.h"
#include "gui/chat/chat_input.h"
#include "gui/chat/instant_message_dialog.h"
#include "gui/chat/instant_message_windows.h"
#include "gui/pages/chat_page.h"
#include "gui/preferences/preferences_dialog.h"
#include "gui/tray_icon.h"
#include "session/instant_messages.h"
#include "support/test_window.h"
#include "transfer/transfers.h"

using namespace tandril;
using test::Window;

namespace {

gui::ChatPage& Chat(Window& w) {
    return *static_cast<gui::ChatPage*>(w.window.Tabs()->widget(0));
}

bool Activate(QWidget& widget) {
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget, 5000);
}

// The tray shows the marked icon: compared by what is drawn, not by the object.
bool TrayMarked(Window& w) {
    return w.window.Tray()->Icon().pixmap(32).toImage() == gui::AppIconUnread().pixmap(32).toImage();
}

int TabOf(gui::ChatPage& page, const std::string& name) {
    QTabBar* tabs = page.Tabs();
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i).startsWith(QString::fromStdString(name))) return i;
    }
    return -1;
}

void Say(Window& w, const std::string& channel, const std::string& nick, const std::string& text) {
    w.client.channels.OnChannelMessage({channel, nick, text});
}

}  // namespace

TEST(UnreadMarks, AChatTabCountsUntilItIsLookedAtAndTheTrayIconFollows) {
    Window w(true);
    ASSERT_TRUE(Activate(w.window));
    gui::ChatPage& page = Chat(w);
    auto* tabs = static_cast<gui::UnreadTabBar*>(page.Tabs());
    chat::ChannelWindow& jazz = w.client.chat.CreateChannelWindow("#jazz");
    w.client.chat.CreateChannelWindow("#rock");  // current now
    ASSERT_FALSE(TrayMarked(w));

    Say(w, "#jazz", "kim", "hello");
    Say(w, "#jazz", "ray", "hi kim");
    Say(w, "#rock", "bob", "the current tab is looked at");
    int jazzTab = TabOf(page, "#jazz");
    EXPECT_EQ(tabs->tabText(jazzTab), QStringLiteral("#jazz (2)"));
    EXPECT_TRUE(tabs->IsMarked(jazzTab));
    EXPECT_EQ(tabs->tabText(TabOf(page, "#rock")), QStringLiteral("#rock"));
    EXPECT_FALSE(tabs->IsMarked(TabOf(page, "#rock")));
    EXPECT_TRUE(TrayMarked(w));

    // Looked at: the mark and the tray's mark go.
    w.client.chat.ActivateChannelWindow(jazz);
    EXPECT_EQ(tabs->tabText(jazzTab), QStringLiteral("#jazz"));
    EXPECT_FALSE(tabs->IsMarked(jazzTab));
    EXPECT_FALSE(TrayMarked(w));

    // The current tab counts too while another page of the main window is shown, until the chat
    // page is shown again.
    w.window.Tabs()->setCurrentIndex(2);
    Say(w, "#jazz", "kim", "are you there?");
    EXPECT_EQ(page.UnreadCount(&jazz), 1);
    EXPECT_TRUE(TrayMarked(w));
    w.window.Tabs()->setCurrentIndex(0);
    EXPECT_EQ(page.UnreadCount(&jazz), 0);
    EXPECT_EQ(tabs->tabText(jazzTab), QStringLiteral("#jazz"));
    EXPECT_FALSE(TrayMarked(w));

    // A channel that goes with unread lines takes its mark with it.
    chat::ChannelWindow* rock = w.client.chat.FindChannelWindow("#rock");
    Say(w, "#rock", "bob", "unread");
    EXPECT_TRUE(TrayMarked(w));
    w.client.chat.Close(*rock);
    EXPECT_FALSE(TrayMarked(w));
}

TEST(UnreadMarks, AConversationCountsInItsTitleUntilActiveAndCtrlWClosesIt) {
    Window w(true);
    w.client.state.EditSettings()->instantMessaging = true;
    session::OpenInstantMessage(w.client.session, "kim");
    QCoreApplication::processEvents();
    auto* windows = w.window.findChild<gui::InstantMessageWindows*>();
    ASSERT_NE(windows, nullptr);
    gui::InstantMessageDialog* kim = windows->DialogFor(w.client.instantMessages.Find("kim"));
    ASSERT_NE(kim, nullptr);
    ASSERT_TRUE(Activate(w.window));
    ASSERT_FALSE(kim->isActiveWindow());

    session::OnPrivateMessage(w.client.session, {"kim", "psst"});
    session::OnPrivateMessage(w.client.session, {"kim", "look at this"});
    EXPECT_EQ(kim->windowTitle(), QStringLiteral("(kim) Instant Message (2)"));
    EXPECT_TRUE(TrayMarked(w));
    ASSERT_EQ(w.notices.size(), 2u);
    EXPECT_EQ(w.notices[0].summary, QStringLiteral("Message from kim"));
    EXPECT_EQ(w.notices[1].body, QStringLiteral("look at this"));

    ASSERT_TRUE(Activate(*kim));
    EXPECT_EQ(kim->windowTitle(), QStringLiteral("(kim) Instant Message"));
    EXPECT_FALSE(TrayMarked(w));
    // In front of the user: neither counted nor notified.
    session::OnPrivateMessage(w.client.session, {"kim", "you see this one"});
    EXPECT_EQ(kim->windowTitle(), QStringLiteral("(kim) Instant Message"));
    EXPECT_EQ(w.notices.size(), 2u);

    QPointer<gui::InstantMessageDialog> gone(kim);
    QTest::keyClick(kim->Input(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(w.client.instantMessages.Find("kim"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }, 5000));
}

TEST(DesktopNotices, EachKindComesFromItsPartAndHonoursItsSetting) {
    Window w;
    ASSERT_TRUE(Activate(w.window));
    auto summaries = [&] {
        std::vector<std::string> texts;
        for (const auto& n : w.notices) texts.push_back(n.summary.toStdString() + " | " + n.body.toStdString());
        w.notices.clear();
        return texts;
    };

    // The user's name in a channel, said by somebody else, as a word of its own.
    w.client.chat.CreateChannelWindow("#jazz");
    Say(w, "#jazz", "kim", "Lea: listen to this");
    Say(w, "#jazz", "lea", "lea is my name");
    Say(w, "#jazz", "kim", "leah is not lea's name");
    Say(w, "#jazz", "kim", "ask leah");
    EXPECT_EQ(summaries(), (std::vector<std::string>{"kim in #jazz | Lea: listen to this", "kim in #jazz | leah is not lea's name"}));

    // A friend signing on, once.
    ASSERT_TRUE(w.client.hotList.Add(w.profile.path(), "ray"));
    w.client.hotList.ShowOnline("ray", 3);
    w.client.hotList.ShowOnline("RAY", 3);
    w.client.hotList.ShowOnline("stranger", 3);
    EXPECT_EQ(summaries(), (std::vector<std::string>{"ray is online | A friend on your hot list has signed on."}));

    // Downloads that end, finished or failed; uploads do not notify.
    using namespace transfer;
    auto add = [&](bool outbound, const std::string& name) -> TransferRecord& {
        auto record =
            std::make_unique<TransferRecord>(outbound, "kim", name, "h", 1000, 0, 0, w.client.transfers.lists.NextRowId(), TransferNow());
        record->localPath = "/save/" + name;
        auto lock = w.client.transfers.lists.Take(outbound);
        return AddTransfer(w.client.transfers, lock, std::move(record));
    };
    TransferRecord& song = add(false, "song.mp3");
    TransferRecord& other = add(false, "other.mp3");
    TransferRecord& upload = add(true, "mine.mp3");
    SetTransferStateUnlocked(w.client.transfers, song, TransferState::Transferring);
    SetTransferStateUnlocked(w.client.transfers, song, TransferState::Complete);
    SetTransferStateUnlocked(w.client.transfers, other, TransferState::Error);
    SetTransferStateUnlocked(w.client.transfers, upload, TransferState::Complete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.notices.size() >= 2; }, 5000));
    QCoreApplication::processEvents();
    auto ended = summaries();
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[0], "Download finished | song.mp3");
    EXPECT_EQ(ended[1].rfind("Download failed | other.mp3: ", 0), 0u) << ended[1];

    // A private message in the personal-messages window (chat mode): only when that window is
    // not in front of the user.
    w.client.state.EditSettings()->instantMessaging = false;
    w.client.chat.ActivateChannelWindow(w.client.chat.Personal());
    session::OnPrivateMessage(w.client.session, {"kim", "seen"});
    EXPECT_TRUE(summaries().empty());
    w.window.Tabs()->setCurrentIndex(2);
    session::OnPrivateMessage(w.client.session, {"kim", "not seen"});
    EXPECT_EQ(summaries(), (std::vector<std::string>{"Message from kim | not seen"}));

    // Every kind turned off: nothing.
    {
        auto s = w.client.state.EditSettings();
        s->notifyPrivateMessages = s->notifyFriendsOnline = s->notifyDownloads = s->notifyNameSaid = false;
    }
    session::OnPrivateMessage(w.client.session, {"kim", "again"});
    Say(w, "#jazz", "kim", "lea?");
    w.client.hotList.ShowOffline("ray");
    w.client.hotList.ShowOnline("ray", 3);
    SetTransferStateUnlocked(w.client.transfers, add(false, "third.mp3"), TransferState::Complete);
    // What the transfer queued for the GUI thread has run once a later task has.
    bool drained = false;
    w.client.PostToGui([&] { drained = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return drained; }, 5000));
    EXPECT_TRUE(summaries().empty());
}

TEST(DesktopNotices, ThePreferencesTurnAKindOffAndItIsStored) {
    Window w;
    w.client.state.EditAccount()->email = "lea@example.org";
    w.client.state.EditAccount()->password = "pw";
    gui::PreferencesDialog sheet(w.client, &w.window);
    sheet.show();
    sheet.Pages()->setCurrentIndex(1);
    ASSERT_NE(sheet.NoticeBox(2), nullptr);
    for (int kind = 0; kind < 4; ++kind) EXPECT_TRUE(sheet.NoticeBox(kind)->isChecked()) << kind;
    sheet.NoticeBox(2)->setChecked(false);
    sheet.TryAccept();
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    sheet.Finish();
    AppState stored;
    test::ScriptedUi quiet;
    ASSERT_TRUE(LoadSettings(w.client.store, stored, quiet));
    EXPECT_TRUE(stored.settings().notifyPrivateMessages);
    EXPECT_TRUE(stored.settings().notifyFriendsOnline);
    EXPECT_FALSE(stored.settings().notifyDownloads);
    EXPECT_TRUE(stored.settings().notifyNameSaid);

    // A download that ends now tells nobody.
    auto record = std::make_unique<transfer::TransferRecord>(false, "kim", "song.mp3", "h", 10, 0, 0, w.client.transfers.lists.NextRowId(),
                                                             transfer::TransferNow());
    {
        auto lock = w.client.transfers.lists.Take(false);
        transfer::TransferRecord& r = transfer::AddTransfer(w.client.transfers, lock, std::move(record));
        transfer::SetTransferState(w.client.transfers, lock, r, transfer::TransferState::Complete);
    }
    bool drained = false;
    w.client.PostToGui([&] { drained = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return drained; }, 5000));
    EXPECT_TRUE(w.notices.empty());
}
