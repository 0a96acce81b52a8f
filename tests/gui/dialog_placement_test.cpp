// Where the program's dialogs appear, what they show whole, and what they leave on screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <future>

#include "gui/chat/instant_message_windows.h"
#include "gui/connecting_dialog.h"
#include "gui/invitation_box.h"
#include "gui/library/rename_dialog.h"
#include "gui/notification_box.h"
#include "gui/people_prompts.h"
#include "gui/qt_ui_port.h"
#include "gui/registration_pages.h"
#include "gui/registration_wizard.h"
#include "support/test_window.h"

using namespace tandril;
using namespace std::chrono_literals;
using test::RunUntil;
using test::Window;

namespace {

// Manhattan distance between the two rectangles' centres. The tests treat 2 pixels or less as
// centred; for example, centres at (510,340) and (511,341) give 1 + 1 = 2.
int Distance(const QRect& a, const QRect& b) {
    return (a.center() - b.center()).manhattanLength();
}

// The real UI port on the test window; questions asked from a worker are answered by `answer`,
// which runs on the GUI thread inside the dialogs' own event loops.
struct Port {
    // Hands the test window to the port with a visibility check that is true only while the client
    // state has the main window visible and not minimised. The 5 ms timer calls `answer` on the
    // GUI thread, and it still fires inside the nested event loops of modal dialogs that the port
    // opens, so those dialogs can be answered.
    explicit Port(Window& w) : w(w) {
        port.SetMainWindow(&w.window, [&w] { return w.client.state.mainWindowVisible && !w.client.state.mainWindowMinimised; });
        QObject::connect(&poll, &QTimer::timeout, [this] { answer(); });
        poll.start(5);
    }
    // Runs `work` on a worker while the GUI thread goes on.
    bool Run(const std::function<void()>& work) {
        // `std::launch::async` puts `work` on another thread, while RunUntil keeps the GUI event
        // loop turning until the future is ready. The result is false when 10 seconds pass first.
        auto done = std::async(std::launch::async, work);
        return RunUntil([&] { return done.wait_for(0s) == std::future_status::ready; }, 10s);
    }

    Window& w;
    gui::QtUiPort port;
    QTimer poll;
    // A no-op by default, so the timer can fire harmlessly before a test sets its own answer.
    std::function<void()> answer = [] {};
};

// Returns the first visible descendant of type T, in `findChildren` order, or nullptr. Hidden
// instances, such as a wizard that is kept but not shown, are skipped.
template <typename T>
T* Shown(QWidget& root) {
    for (T* widget : root.findChildren<T*>()) {
        if (widget->isVisible()) return widget;
    }
    return nullptr;
}

}  // namespace

TEST(DialogPlacement, TheConnectingDialogIsCentredOnTheMainWindow) {
    Window w;
    w.window.setGeometry(60, 40, 900, 600);
    QCoreApplication::processEvents();
    gui::ConnectingDialog dialog(w.client, &w.window);
    // Marking the client's dialog as open is what brings the dialog on screen; the check below
    // expects it to be visible after events run.
    w.client.dialog.MarkOpen();
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_LE(Distance(dialog.frameGeometry(), w.window.frameGeometry()), 2)
        << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y();
    // The window manager maximises the main window after the dialog opened: the dialog follows.
    w.window.setGeometry(0, 0, 1500, 950);
    // Lets the dialog react to the main window's new geometry before its centre is measured again.
    QCoreApplication::processEvents();
    EXPECT_LE(Distance(dialog.frameGeometry(), w.window.frameGeometry()), 2)
        << dialog.frameGeometry().center().x() << "," << dialog.frameGeometry().center().y();
}

TEST(DialogPlacement, AWizardAlertSitsOverItsWindowWhichStaysOnScreen) {
    Window w;
    Port p(w);
    WizardData data;
    bool wizardShownUnderAlert = false, ownedByWizard = false, centred = false;
    // While an alert is up, this records whether a wizard is visible under it, whether the wizard
    // is its parent, and whether the two centres are within 2 px, and then accepts the alert.
    // Otherwise it clicks Next on a wizard that is waiting, which makes ShowWizardPage return
    // Next.
    p.answer = [&] {
        if (auto* box = Shown<gui::NotificationBox>(w.window)) {
            auto* wizard = Shown<gui::WizardWindow>(w.window);
            wizardShownUnderAlert = wizard != nullptr;
            ownedByWizard = wizard && box->parentWidget() == wizard;
            centred = wizard && Distance(box->frameGeometry(), wizard->frameGeometry()) <= 2;
            box->accept();
        } else if (auto* wizard = Shown<gui::WizardWindow>(w.window); wizard && wizard->Waiting()) {
            wizard->button(QWizard::NextButton)->click();
        }
    };
    ASSERT_TRUE(p.Run([&] {
        EXPECT_EQ(p.port.ShowWizardPage(WizardPage::Account, data), WizardButton::Next);
        // The check talks to the server on the window's check page, then refuses the page.
        p.port.ShowWaitWindow("Verifying Password...");
        // Showing the wait window with empty text must take it off screen, because the check after
        // the run expects no visible WaitWindow.
        p.port.ShowWaitWindow("");
        p.port.ShowAlert(AlertKind::Modal, "Error: Invalid Password!");
    }));
    EXPECT_TRUE(wizardShownUnderAlert);
    EXPECT_TRUE(ownedByWizard);
    EXPECT_TRUE(centred);
    EXPECT_EQ(Shown<gui::WaitWindow>(w.window), nullptr);
    // The page comes again in the same window; the connecting dialog's turn only hides it.
    ASSERT_TRUE(p.Run([&] { EXPECT_EQ(p.port.ShowWizardPage(WizardPage::Account, data), WizardButton::Next); }));
    // The second ShowWizardPage reuses the one WizardWindow rather than building another.
    EXPECT_EQ(w.window.findChildren<gui::WizardWindow*>().size(), 1);
    p.port.CloseWizardPage();
    EXPECT_EQ(Shown<gui::WizardWindow>(w.window), nullptr);
    // Without the wizard on screen an alert belongs to the main window again.
    gui::NotificationBox* box = nullptr;
    // From here on no wizard is visible, so an alert must be parented to the main window.
    p.answer = [&] {
        if ((box = Shown<gui::NotificationBox>(w.window))) {
            EXPECT_EQ(box->parentWidget(), &w.window);
            box->accept();
        }
    };
    ASSERT_TRUE(p.Run([&] { p.port.ShowAlert(AlertKind::Modal, "You must first connect to the server!"); }));
}

TEST(DialogPlacement, TheAccountPageStartsInTheFirstFieldToFillIn) {
    Window w;
    const struct Case {
        const char* user;
        const char* password;
        int focused;  // user, password, retyped password, email
    } cases[] = {{"", "", 0}, {"zed", "", 1}, {"zed", "pw", 2}};
    // One wizard serves every case, so each Display call must move the focus again.
    gui::WizardWindow wizard({}, &w.window);
    for (const Case& c : cases) {
        WizardData data;
        data.user = c.user;
        data.password = c.password;
        wizard.Display(gui::WizardWindow::Account, &data);
        const QList<QLineEdit*> fields = wizard.PageOf(WizardPage::Account)->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), 4);
        EXPECT_EQ(wizard.focusWidget(), fields[c.focused]) << c.user << "/" << c.password;
    }
}

TEST(DialogPlacement, AShortNoticeKeepsItsCaptionWhole) {
    Window w;
    Port p(w);
    const QString caption = QStringLiteral("Add Selected User to Hot List");
    int width = 0, needed = 0;
    p.answer = [&] {
        if (auto* box = Shown<QMessageBox>(w.window)) {
            width = box->width();
            needed = box->fontMetrics().horizontalAdvance(caption);
            box->accept();
        }
    };
    ASSERT_TRUE(p.Run([&] { p.port.Ask({"Added 1 User to your list.", caption.toStdString(), Buttons::Ok, Icon::Information}); }));
    ASSERT_GT(needed, 0);
    // The width must leave 100 px beyond the caption text. For example, a caption 180 px wide
    // needs a box of at least 280 px.
    EXPECT_GE(width, needed + 100);  // the caption and the caption bar's icon and buttons
}

TEST(DialogPlacement, NamePromptsKeepTheirCaptionsWhole) {
    Window w;
    Port p(w);
    const struct {
        const char* caption;
        std::function<void()> open;
    } prompts[] = {
        {"Instant message a User", [&] { gui::PromptInstantMessage(w.window); }},
        {"Name of user", [&] { gui::PromptUserInfo(w.window); }},
        {"Send a message to the whole server", [&] { p.port.AskText("Send a message to the whole server", "Message:", 255); }},
    };
    // Each prompt opens its dialog on the GUI thread itself. The local timer fires inside that
    // dialog's event loop and rejects it, and that is what lets `open()` return. The Port's own
    // answer stays the no-op.
    for (const auto& prompt : prompts) {
        // Starting `width` at -1 makes the check fail when no dialog ever appeared, since -1 is
        // less than 0 + 100.
        int width = -1, needed = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = Shown<QInputDialog>(w.window)) {
                width = box->width();
                needed = box->fontMetrics().horizontalAdvance(QString::fromUtf8(prompt.caption));
                EXPECT_EQ(box->windowTitle(), QString::fromUtf8(prompt.caption));
                box->reject();
            }
        });
        poll.start(5);
        prompt.open();
        EXPECT_GE(width, needed + 100) << prompt.caption;  // the caption and the caption bar's icon and buttons
    }
}

TEST(DialogPlacement, TheRenameFieldShowsTheWholeName) {
    Window w;
    const QString names[] = {QStringLiteral("a"),
                             QStringLiteral("Nova Drift - Harbour Lights (live at the Pier, 2026 remaster, second night)")};
    for (const QString& name : names) {
        auto dialog = gui::MakeRenameDialog(name, &w.window);
        dialog->show();
        QCoreApplication::processEvents();
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), name);
        // The whole name must fit with 8 px to spare, and the field is never narrower than 260 px,
        // even for the one-letter name.
        EXPECT_GE(field->width(), field->fontMetrics().horizontalAdvance(name) + 8) << name.toStdString();
        EXPECT_GE(field->width(), 260);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rename file?"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("New file name:"));
    }
}

// An invitation is asked without holding the program: the call returns with the box up and not
// modal, each box answers when one of its buttons ends it, and closing one declines.
TEST(DialogPlacement, InvitationsAskWithoutHoldingTheProgram) {
    Window w;
    gui::QtUiPort port;
    // Used on the GUI thread directly, with a visibility check that always says the main window is
    // shown.
    port.SetMainWindow(&w.window, [] { return true; });
    using Choice = UiPort::InvitationChoice;
    std::vector<std::pair<std::string, Choice>> answers;
    auto ask = [&](const std::string& channel, bool canIgnore) {
        // `channel` is captured by value, so each recorded answer names the box it came from.
        port.AskInvitation("kim", channel, "late night", canIgnore, [&answers, channel](Choice c) { answers.emplace_back(channel, c); });
    };
    ask("#jazz", true);
    ask("#blues", false);
    std::vector<gui::InvitationBox*> boxes;
    for (auto* box : w.window.findChildren<gui::InvitationBox*>()) {
        if (box->isVisible()) boxes.push_back(box);
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (auto* box : boxes) EXPECT_EQ(box->windowModality(), Qt::NonModal);
    // Only #jazz was asked with `canIgnore`, so the box that has an Ignore button is #jazz,
    // whatever order `findChildren` returned.
    gui::InvitationBox* jazz = boxes[0]->IgnoreButton() ? boxes[0] : boxes[1];
    gui::InvitationBox* blues = jazz == boxes[0] ? boxes[1] : boxes[0];
    EXPECT_EQ(blues->IgnoreButton(), nullptr);

    // The QPointer turns null once the accepted box is deleted. That deletion happens only as
    // events run, hence the RunUntil.
    QPointer<gui::InvitationBox> gone = jazz;
    jazz->AcceptButton()->click();
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, Choice>>{{"#jazz", Choice::Accept}}));
    EXPECT_TRUE(RunUntil([&] { return gone.isNull(); }, 5s));
    // Closing the box without pressing a button answers Decline.
    blues->close();
    EXPECT_EQ(answers.back(), (std::pair<std::string, Choice>{"#blues", Choice::Decline}));
}
