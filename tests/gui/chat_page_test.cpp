/*
 * Drives the real chat page, themes page and channel-list window with QTest key and mouse events,
 * against a test Window that holds both the client core and its main window. Each test changes
 * state through the core (chat, channels, schemes) or through the widgets, then checks both sides,
 * because the widgets follow the core through queued updates. That is why some checks come after
 * QCoreApplication::processEvents and others wait with RunUntil up to a time limit. Alerts and
 * prompts go to the Window's scripted ui, which records them as events and answers prompts from
 * textAnswers.
 */
#include "gui/pages/chat_page.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QColorDialog>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "base/settings.h"
#include "gui/chat/chat_input.h"
#include "gui/chat/chat_view_widget.h"
#include "gui/pages/channel_list_window.h"
#include "gui/preferences/themes_page.h"
#include "gui/selected_user_name.h"
#include "platform/socket.h"
#include "session/account.h"
#include "support/test_profile.h"
#include "support/test_window.h"

using namespace tandril;
using namespace std::chrono_literals;
using test::RunUntil;
using test::Window;

namespace {

// The chat page is the main window's first tab; the cast is unchecked, so this index must match
// the window's tab order.
gui::ChatPage& Page(Window& w) {
    return *static_cast<gui::ChatPage*>(w.window.Tabs()->widget(0));
}

}  // namespace

// At the start "Private" is the only window, so the tab strip is hidden and there is no channel to
// leave. Without a connection, the rooms button only raises an alert.
TEST(ChatPage, StartsWithThePersonalMessagesWindowOnly) {
    Window w;
    gui::ChatPage& page = Page(w);
    EXPECT_FALSE(page.Tabs()->isVisible());
    EXPECT_FALSE(page.LeaveButton()->isEnabled());
    EXPECT_EQ(page.RoomsButton()->text(), QStringLiteral("Salles de discussion"));
    EXPECT_EQ(page.LeaveButton()->text(), QStringLiteral("Quitter Salle"));
    EXPECT_EQ(page.PersonalPage()->Topic()->toPlainText().trimmed(), QStringLiteral("Private:   Personal Messages"));
    QTest::mouseClick(page.RoomsButton(), Qt::LeftButton);
    EXPECT_EQ(w.ui.Texts("alert"), std::vector<std::string>{"You must first connect to the server!"});
}

TEST(ChatPage, AnAddressInASystemLineIsALinkInTheUrlColour) {
    Window w;
    w.window.ShowPage(1, false);
    // The line is shown from another thread, which is then joined, so the widget gets it only
    // through queued events; hence the RunUntil below.
    std::jthread([&] { w.client.chat.ShowSystemLine("the rules are at www.example.org today"); }).join();
    gui::ChatViewWidget* view = Page(w).PersonalPage()->View();
    ASSERT_TRUE(RunUntil([&] { return view->toPlainText().contains(QStringLiteral("www.example.org")); }, 5s));
    QTextCursor found = view->document()->find(QStringLiteral("www.example.org"));
    ASSERT_FALSE(found.isNull());
    QTextCursor inside(view->document());
    // Three characters into the match lies inside the link. Two characters before its start lies
    // in the word "at", which keeps the system line's plain format.
    inside.setPosition(found.selectionStart() + 3);
    QTextCharFormat format = inside.charFormat();
    EXPECT_TRUE(format.fontUnderline());
    EXPECT_EQ(format.fontWeight(), QFont::Bold);
    EXPECT_EQ(format.foreground().color(), QColor(0, 0, 255));
    EXPECT_TRUE(format.isAnchor());
    QTextCursor before(view->document());
    before.setPosition(found.selectionStart() - 2);
    EXPECT_EQ(before.charFormat().foreground().color(), QColor(200, 0, 0));  // the system line's own colour
    EXPECT_FALSE(before.charFormat().fontUnderline());

    QRect where = view->cursorRect(inside);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where.center());
    ASSERT_FALSE(w.opened.empty());
    EXPECT_EQ(w.opened.back(), "http://www.example.org");
}

TEST(ChatPage, TheInputLineBrowsesItsHistory) {
    Window w;
    gui::ChatInput* input = Page(w).PersonalPage()->Input();
    input->setFocus();
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QString());  // nothing typed yet: nothing happens
    for (const char* line : {"first", "second", "third"}) {
        QTest::keyClicks(input, QString::fromLatin1(line));
        QTest::keyClick(input, Qt::Key_Return);
        EXPECT_EQ(input->text(), QString());
    }
    // Up walks back from the newest line and Down walks forward; past the newest line the field is
    // cleared. From that cleared state Down starts at the oldest line ("first"), and Up from the
    // oldest clears the field again.
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("third"));
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("second"));
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), QStringLiteral("third"));
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), QString());  // past the newest: cleared, no longer browsing
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), QStringLiteral("first"));
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QString());  // before the oldest: cleared
    // Typed text is capped at 199 characters.
    EXPECT_EQ(input->maxLength(), 199);
}

TEST(ChatPage, TheViewFollowsNewLinesOnlyFromTheBottom) {
    Window w;
    w.window.ShowPage(1, false);
    gui::ChatViewWidget* view = Page(w).PersonalPage()->View();
    // Two hundred lines are enough to give the scroll bar a range, which the assertion below
    // requires.
    for (int i = 0; i < 200; ++i) w.client.chat.ShowSystemLine("line " + std::to_string(i));
    QCoreApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    w.client.chat.ShowSystemLine("one more");
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());  // at the bottom: follows

    // A third of the range is an arbitrary spot away from the bottom; new lines must leave the
    // value where the reader put it.
    bar->setValue(bar->maximum() / 3);
    int reading = bar->value();
    for (int i = 0; i < 5; ++i) w.client.chat.ShowSystemLine("while reading " + std::to_string(i));
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), reading);  // scrolled up: stays
}

TEST(ChatPage, TheViewKeepsToItsTextLimit) {
    Window w;
    gui::ChatViewWidget* view = Page(w).PersonalPage()->View();
    const chat::ChatView& model = w.client.chat.Personal().chatView;
    // Three thousand long lines pass the view's text limit. The model drops old text to stay under
    // the limit, the widget shows exactly the model's text, and the newest line survives.
    for (int i = 0; i < 3000; ++i) w.client.chat.ShowSystemLine("a line of some length to fill the view, number " + std::to_string(i));
    QCoreApplication::processEvents();
    EXPECT_LT(model.TextLength(), model.TextLimit());
    EXPECT_EQ(view->toPlainText(), model.PlainText());
    EXPECT_TRUE(view->toPlainText().endsWith(QStringLiteral("number 2999")));
}

TEST(ThemesPage, EditsAWorkingCopyAndAppliesIt) {
    Window w;
    std::vector<QString> titles;
    // The page takes a colour chooser and a font chooser in place of dialogs. This colour chooser
    // records each title it is asked with and returns 1,2,3; the font chooser returns DejaVu Serif
    // in bold.
    gui::ThemesPage page(
        w.client, nullptr,
        [&](const QString& title, const QColor&) -> std::optional<QColor> {
            titles.push_back(title);
            return QColor(1, 2, 3);
        },
        [](const QFont& f) -> std::optional<QFont> {
            QFont chosen = f;
            chosen.setFamily(QStringLiteral("DejaVu Serif"));
            chosen.setBold(true);
            return chosen;
        });
    // Scheme 0 cannot be edited. After index 2 is chosen the buttons turn on, and Apply below
    // makes the custom scheme current.
    EXPECT_EQ(page.Schemes()->currentIndex(), 0);
    EXPECT_FALSE(page.TextColorButton()->isEnabled());  // only the custom scheme can change
    EXPECT_EQ(page.Items()->count(), 23);
    page.Schemes()->setCurrentIndex(2);
    EXPECT_TRUE(page.TextColorButton()->isEnabled());
    // With no item selected, the text colour button only alerts and opens no chooser, as the two
    // recorded titles below show.
    page.Items()->setCurrentRow(-1);
    page.TextColorButton()->click();
    EXPECT_EQ(w.ui.Texts("alert").back(), "Please select an item from the left and use this button to change its text color.");
    page.Items()->setCurrentRow(12);  // "System Message"
    EXPECT_TRUE(page.Preview().PlainText().contains(QStringLiteral("System Message")));
    page.TextColorButton()->click();
    // The font button uses the font chooser, so only the text and background buttons add titles.
    // The background set here is the scheme's own background value, checked below.
    page.BackgroundButton()->click();
    page.FontButton()->click();
    EXPECT_EQ(titles, (std::vector<QString>{QStringLiteral("Text Color"), QStringLiteral("Background Color")}));
    EXPECT_EQ(page.Working().SchemeColor("System Message"), chat::Rgb(1, 2, 3));
    // Edits go to the page's working copy; the client's custom scheme keeps its old red until
    // Apply.
    EXPECT_EQ(w.client.schemes.custom.SchemeColor("System Message"), chat::Rgb(200, 0, 0));  // not yet applied
    page.Apply();
    EXPECT_EQ(&w.client.schemes.Current(), &w.client.schemes.custom);
    EXPECT_EQ(w.client.schemes.custom.SchemeColor("System Message"), chat::Rgb(1, 2, 3));
    EXPECT_EQ(w.client.schemes.custom.background, chat::Rgb(1, 2, 3));
    EXPECT_EQ(w.client.schemes.custom.fontFace, "DejaVu Serif");
    EXPECT_EQ(w.client.state.settings().currentScheme, "Custom Color Scheme");
    w.client.chat.ShowSystemLine("in the new colours");
    QCoreApplication::processEvents();
    // A new line's RTF carries 1,2,3 in its colour table, so lines drawn after Apply use the
    // applied scheme.
    EXPECT_NE(w.client.chat.Personal().chatView.Lines().back().rtf.find("\\red1\\green2\\blue3;"), std::string::npos);
}

TEST(ThemesPage, CustomColoursKeepToTheirSetting) {
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
    QColorDialog::setCustomColor(0, QColor(0x12, 0x34, 0x56));
    QColorDialog::setCustomColor(2, QColor(0xff, 0x00, 0x80));
    // All sixteen slots are white except 0 and 2. The text is lowercase rrggbb values joined by
    // commas and ends at slot 2, the last slot that is not white; the white slot 1 between them is
    // still written.
    std::string text = gui::CustomColorsText();
    EXPECT_EQ(text, "123456,ffffff,ff0080");
    // Restoring this text sets slot 2 as written and leaves slot 5, beyond its end, white.
    gui::RestoreCustomColors(text);
    EXPECT_EQ(QColorDialog::customColor(2), QColor(0xff, 0x00, 0x80));
    EXPECT_EQ(QColorDialog::customColor(5), QColor(Qt::white));

    // All sixteen, through the settings and back.
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(i * 16, 255 - i, i));
    test::TestProfile profile;
    test::ScriptedUi quiet;
    AppState saved;
    saved.EditAccount()->userName = "tia";
    saved.EditSettings()->customPallete = gui::CustomColorsText();
    // A second store opened on the same profile reads back what the first one saved, so the
    // palette passes through SaveSettings and LoadSettings.
    ConfigStore store(profile.path());
    ASSERT_TRUE(SaveSettings(store, saved, quiet));
    ConfigStore reread(profile.path());
    AppState loaded;
    ASSERT_TRUE(LoadSettings(reread, loaded, quiet));
    // Every slot is whitened first, so the checks below prove that RestoreCustomColors set each of
    // them.
    for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(Qt::white));
    gui::RestoreCustomColors(loaded.settings().customPallete);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(QColorDialog::customColor(i), QColor(i * 16, 255 - i, i)) << i;
}

// A channel window gets its page and tab; typing in it goes through the command interpreter; the
// tab strip, "&Inviter" and "Quitter Salle" are there while a channel is, inviting asks whom to
// invite into the current channel, and leaving closes the page.
TEST(ChatPage, AChannelWindowComesAndGoesWithItsTabAndUserList) {
    Window w;
    gui::ChatPage& page = Page(w);
    w.window.ShowPage(1, false);
    w.client.channels.OnChannelJoined({"#jazz"});
    w.client.channels.OnUserEntry({"#jazz", "kim", 5021, 10});
    // Two users join; Ana is listed first before any header click.
    w.client.channels.OnUserEntry({"#jazz", "Ana", 830, 7});
    chat::ChannelWindow* jazz = w.client.chat.FindChannelWindow("#jazz");
    ASSERT_NE(jazz, nullptr);
    gui::ChatWindowPage* channelPage = page.PageOf(jazz);
    ASSERT_NE(channelPage, nullptr);
    ASSERT_NE(channelPage->UserList(), nullptr);
    // The user list fills through queued updates, so its row count is awaited.
    ASSERT_TRUE(RunUntil([&] { return channelPage->UserList()->model()->rowCount() == 2; }, 5s));
    EXPECT_EQ(channelPage->UserList()->model()->index(0, 0).data().toString(), QStringLiteral("Ana"));
    EXPECT_TRUE(page.Tabs()->isVisible());
    EXPECT_TRUE(page.LeaveButton()->isEnabled());
    EXPECT_TRUE(page.InviteButton()->isEnabled());
    // There are two tabs, the personal messages window and #jazz, and #jazz is current.
    EXPECT_EQ(page.Tabs()->count(), 2);
    EXPECT_EQ(page.Tabs()->currentIndex(), 1);
    EXPECT_EQ(channelPage->UserCount()->toPlainText().trimmed(), QStringLiteral("2 users in channel."));

    // Header clicks on "Files": ascending, then descending.
    QHeaderView* header = channelPage->UserList()->horizontalHeader();
    // The point is five pixels into header section 1, the Files column. The first click sorts
    // ascending and the second flips to descending.
    const QPoint files(header->sectionViewportPosition(1) + 5, 5);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, files);
    EXPECT_EQ(jazz->users->SortColumn(), chat::kFilesColumn);
    EXPECT_FALSE(jazz->users->SortDescending());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, files);
    EXPECT_TRUE(jazz->users->SortDescending());
    // With Files descending, kim comes first once the view has caught up.
    ASSERT_TRUE(RunUntil([&] { return channelPage->UserList()->model()->index(0, 0).data().toString() == QStringLiteral("kim"); }, 5s));

    // A line typed in the page reaches the interpreter: /clear empties the view.
    w.client.chat.AppendLine(*jazz, "User message", "<kim> hi", false);
    QTest::keyClicks(channelPage->Input(), "/clear");
    QTest::keyClick(channelPage->Input(), Qt::Key_Return);
    EXPECT_TRUE(jazz->chatView.Lines().empty());

    // The scripted answer has blanks around the name, yet the channel line shows it as "zoe".
    w.ui.textAnswers = {std::string(" zoe ")};
    QTest::mouseClick(page.InviteButton(), Qt::LeftButton);
    const auto events = w.ui.Events();
    // The newest input prompt is found by searching the recorded events from the end.
    auto asked = std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e.kind == "input"; });
    ASSERT_NE(asked, events.rend());
    EXPECT_EQ(asked->caption, "Invite user to channel '#jazz'");
    EXPECT_EQ(asked->text, "User to invite:");
    ASSERT_FALSE(jazz->chatView.Lines().empty());
    EXPECT_TRUE(jazz->chatView.Lines().back().plain.contains(QStringLiteral("Inviting user zoe to channel '#jazz'.")));

    // Leaving removes the channel window at once; the tab strip hides later, so that is awaited.
    QTest::mouseClick(page.LeaveButton(), Qt::LeftButton);
    EXPECT_EQ(w.client.chat.FindChannelWindow("#jazz"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !page.Tabs()->isVisible(); }, 5s));
    EXPECT_FALSE(page.LeaveButton()->isEnabled());
    EXPECT_FALSE(page.InviteButton()->isEnabled());
    EXPECT_EQ(page.Tabs()->count(), 1);
}

// A line typed into a channel's input can close that very window: /part and /leave, or a line
// whose sending fails, which ends the connection and with it every channel window. The page goes
// after the key press is over, and "Private" is shown.
TEST(ChatPage, ALineThatClosesItsOwnWindowLeavesTheInputWhole) {
    // Each case holds a typed line and whether sending it must fail.
    struct Case {
        const char* typed;
        bool sendFails;
    };
    for (const Case& c : {Case{"/part", false}, Case{"/leave", false}, Case{"hello all", true}}) {
        SCOPED_TRACE(c.typed);
        Window w;
        gui::ChatPage& page = Page(w);
        w.window.ShowPage(1, false);
        int ends[2] = {-1, -1};
        if (c.sendFails) {
            // A connected socket pair whose far end is closed at once, so writing the line fails.
            // SOCK_CLOEXEC keeps the descriptor out of any child process.
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
            ::close(ends[1]);  // the server is gone: the next frame fails
            w.client.link.Attach(platform::Socket(ends[0]));
            // Marked connected so that the line is sent instead of refused.
            w.client.state.connected = true;
        }
        w.client.channels.OnChannelJoined({"#jazz"});
        w.client.channels.OnUserEntry({"#jazz", "kim", 5021, 10});
        QCoreApplication::processEvents();
        gui::ChatWindowPage* channelPage = page.PageOf(w.client.chat.FindChannelWindow("#jazz"));
        ASSERT_NE(channelPage, nullptr);
        // A QPointer turns null when the input is deleted; the checks below use this to see when
        // the page goes.
        QPointer<gui::ChatInput> input = channelPage->Input();
        input->setFocus();
        QTest::keyClicks(input, QString::fromLatin1(c.typed));
        // Press and release are sent apart so the input's survival can be checked between them; a
        // keyClick would hide a deletion inside the press.
        QTest::keyPress(input, Qt::Key_Return);
        EXPECT_EQ(w.client.chat.FindChannelWindow("#jazz"), nullptr);
        ASSERT_FALSE(input.isNull()) << "the input was deleted inside its own key press";
        QTest::keyRelease(input, Qt::Key_Return);
        // Once the channel window is closed, the current window is the personal one and the page
        // shows it.
        EXPECT_EQ(page.PageOf(&w.client.chat.Current()), page.PersonalPage());
        // Deleted later, as the main loop would: the test's own loop does not run deferred deletes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(input.isNull()) << "the closed page is not left behind";
        EXPECT_EQ(page.Tabs()->count(), 1);
        EXPECT_FALSE(page.LeaveButton()->isEnabled());
        EXPECT_TRUE(page.PersonalPage()->isVisible());
        if (c.sendFails) {
            EXPECT_FALSE(w.client.state.connected) << "the failed send ended the connection";
        }
    }
}

// The user list acts on the rows as they stand on the screen: a join not yet drawn does not move
// the double-click, the menu or the name the prompts offer onto another user.
TEST(ChatPage, TheUserListActsOnTheRowTheUserSees) {
    Window w;
    gui::ChatPage& page = Page(w);
    // The chat page is shown before the join, so the channel's page and user list already exist
    // when users arrive.
    w.window.ShowPage(MainViewModel::ChatPage, true);
    w.client.channels.OnChannelJoined({"#jazz"});
    for (const char* user : {"kim", "lou"}) w.client.channels.OnUserEntry({"#jazz", user, 1, 8});
    chat::ChannelWindow* jazz = w.client.chat.FindChannelWindow("#jazz");
    ASSERT_NE(jazz, nullptr);
    // Flush brings the view up to date with the two users, kim first.
    jazz->users->Flush();
    gui::ChatWindowPage* channelPage = page.PageOf(jazz);
    ASSERT_NE(channelPage, nullptr);
    QTableView* list = channelPage->UserList();
    ASSERT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("kim"));
    list->selectRow(0);
    // "ana" sorts first; the core has her, the view not yet.
    w.client.channels.OnUserEntry({"#jazz", "ana", 1, 8});
    ASSERT_EQ(jazz->users->Rows().front()->name, "ana");
    ASSERT_EQ(list->model()->index(0, 0).data().toString(), QStringLiteral("kim"));
    EXPECT_EQ(channelPage->SelectedUsers(), std::vector<std::string>{"kim"});
    EXPECT_EQ(gui::SelectedUserName(w.window), "kim");
    // A double-click opens the conversation with the user on that row.
    Q_EMIT list->doubleClicked(list->model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_NE(w.client.instantMessages.Find("kim"), nullptr);
    EXPECT_EQ(w.client.instantMessages.Find("ana"), nullptr);
}

// A scheme change draws a channel's topic and its count line again, in the new colours.
TEST(ChatPage, ASchemeChangeDrawsTheTopicAndTheCountLineAgain) {
    Window w;
    w.client.channels.OnChannelJoined({"#jazz"});
    w.client.channels.OnUserEntry({"#jazz", "kim", 5021, 10});
    w.client.channels.OnTopic({"#jazz", "late night"});
    chat::ChannelWindow* jazz = w.client.chat.FindChannelWindow("#jazz");
    ASSERT_NE(jazz, nullptr);
    gui::ChatWindowPage* channelPage = Page(w).PageOf(jazz);
    ASSERT_NE(channelPage, nullptr);
    // The count line and the topic get new colours in the custom scheme, which is then applied.
    w.client.schemes.custom.SetSchemeColor("Number of Channel Users", chat::Rgb(1, 2, 3), true);
    w.client.schemes.custom.SetSchemeColor("Topic", chat::Rgb(4, 5, 6), true);
    session::ApplyColorScheme(w.client.session, chat::kSchemeCustom);
    QCoreApplication::processEvents();
    auto firstColour = [](gui::ChatViewWidget* view) {
        QTextCursor at(view->document());
        // Position 1 is inside the first character, whose format the helper reads.
        at.setPosition(1);
        return at.charFormat().foreground().color();
    };
    ASSERT_FALSE(jazz->userCountView.Lines().empty());
    EXPECT_EQ(jazz->userCountView.PlainText().trimmed(), QStringLiteral("1 user in channel."));
    EXPECT_EQ(firstColour(channelPage->UserCount()), QColor(1, 2, 3));
    EXPECT_EQ(jazz->topicView.PlainText().trimmed(), QStringLiteral("#jazz:   late night"));
    EXPECT_EQ(firstColour(channelPage->Topic()), QColor(4, 5, 6));
}

// The main menu's entry opens the channel list; "&Rejoindre" with a row only highlighted (moved
// to, nothing selected) joins that row: here a joined channel, whose window is shown.
TEST(ChannelListWindow, OpenedFromTheMenuJoinsTheHighlightedRow) {
    Window w;
    QAction* entry = w.Action(QStringLiteral("&Rejoindre une Salle de Discussion"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    // While not connected, the entry only alerts and opens no list.
    EXPECT_EQ(w.ui.Texts("alert"), std::vector<std::string>{"You must first connect to the server!"});
    EXPECT_FALSE(w.client.channels.list.IsOpen());

    w.client.state.connected = true;
    w.client.channels.OnChannelJoined({"#jazz"});
    // Personal messages is made current, so the join below shows as #jazz becoming current.
    w.client.chat.ActivateChannelWindow(w.client.chat.Personal());
    entry->trigger();
    QCoreApplication::processEvents();
    auto* window = w.window.findChild<gui::ChannelListWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(w.client.channels.list.IsOpen());
    EXPECT_TRUE(window->isVisible());
    w.client.channels.list.AddEntry("#blues", 3, "", 0);
    w.client.channels.list.AddEntry("#jazz", 5, "", 0);
    QTableView* table = window->List();
    table->clearSelection();
    // NoUpdate moves the current index to row 1 (#jazz) without selecting it, as the next
    // assertion checks.
    table->selectionModel()->setCurrentIndex(table->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(table->selectionModel()->selectedRows().isEmpty());
    QPushButton* join = nullptr;
    for (auto* b : window->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("&Rejoindre")) join = b;
    }
    ASSERT_NE(join, nullptr);
    QTest::mouseClick(join, Qt::LeftButton);
    // Joining a channel already joined shows its window and closes the list.
    EXPECT_EQ(&w.client.chat.Current(), w.client.chat.FindChannelWindow("#jazz"));
    EXPECT_FALSE(w.client.channels.list.IsOpen());
}

TEST(ChannelListWindow, TheCreationAreaGrowsTheWindowAndLeavesTheListItsRoom) {
    Window w;
    w.client.channels.list.Open();
    QCoreApplication::processEvents();
    auto* window = w.window.findChild<gui::ChannelListWindow*>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    QPushButton* toggle = nullptr;
    for (auto* b : window->findChildren<QPushButton*>()) {
        if (b->text() == QStringLiteral("Create >>")) toggle = b;
    }
    ASSERT_NE(toggle, nullptr);
    auto* name = window->findChild<QLineEdit*>();
    // The heights before the toggle are kept for comparison.
    const int windowHeight = window->height(), listHeight = window->List()->height();

    toggle->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text(), QStringLiteral("Create <<"));
    EXPECT_TRUE(name->isVisible() && name->isEnabled());
    // Opening the creation area grows the window while the list keeps its height; closing it
    // brings the window back to its first height.
    EXPECT_GT(window->height(), windowHeight);
    EXPECT_EQ(window->List()->height(), listHeight);

    toggle->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(toggle->text(), QStringLiteral("Create >>"));
    EXPECT_FALSE(name->isVisible());
    EXPECT_EQ(window->height(), windowHeight);
    EXPECT_EQ(window->List()->height(), listHeight);
    w.client.channels.list.Close();
}
