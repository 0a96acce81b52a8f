// The registration wizard as one window, driven as the core drives it: page by page from a worker,
// while the buttons are pressed on the real widgets.

#include "gui/registration_wizard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <future>
#include <set>

#include "gui/qt_ui_port.h"
#include "gui/registration_pages.h"
#include "support/test_window.h"

using namespace tandril;
using namespace std::chrono_literals;
using gui::WizardWindow;
using test::RunUntil;
using test::Window;

namespace {

QList<QLineEdit*> AccountFields(WizardWindow& wizard) {
    return wizard.PageOf(WizardPage::Account)->findChildren<QLineEdit*>();  // user, password, retyped, e-mail
}

QComboBox* Speed(WizardWindow& wizard) {
    return wizard.PageOf(WizardPage::Connection)->findChild<QComboBox*>();
}

// Each step runs on the GUI thread once the window waits for a button; every page it waited on
// is recorded with the window that showed it.
struct Script {
    explicit Script(gui::QtUiPort& port) : port(port) {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            WizardWindow* w = this->port.Wizard();
            if (!w) return;
            if (!w->Waiting() || next >= steps.size()) return;
            windows.insert(w);
            pages.push_back(w->currentId());
            steps[next++](*w);
        });
        poll.start(5);
    }
    // Runs the core's side on a worker while the GUI thread goes on.
    bool Run(const std::function<void()>& core) {
        auto done = std::async(std::launch::async, core);
        return RunUntil([&] { return done.wait_for(0s) == std::future_status::ready; }, 20s);
    }
    // The core's wait text; the window's page right after it is recorded.
    void Check(const std::string& text) {
        port.ShowWaitWindow(text);
        std::promise<void> shown;
        QMetaObject::invokeMethod(
            &poll,
            [this, &shown] {
                WizardWindow* w = port.Wizard();
                if (w && w->isVisible() && w->currentId() == WizardWindow::Check) checks.push_back(w->CheckText());
                shown.set_value();
            },
            Qt::QueuedConnection);
        shown.get_future().wait_for(10s);
    }

    gui::QtUiPort& port;
    QTimer poll;
    std::vector<std::function<void(WizardWindow&)>> steps;
    std::size_t next = 0;
    std::vector<int> pages;
    std::vector<QString> checks;
    std::set<WizardWindow*> windows;
};

void Press(WizardWindow& w, QWizard::WizardButton b) {
    ASSERT_TRUE(w.button(b)->isEnabled()) << b;
    w.button(b)->click();
}

}  // namespace

TEST(RegistrationWizard, OneWindowWalksThePagesInOrderAndKeepsAnswersOnBack) {
    Window w;
    w.window.setGeometry(60, 40, 1000, 700);
    gui::QtUiPort port;
    port.SetMainWindow(&w.window, [] { return true; });
    Script s(port);
    QRect placed;
    bool backOffAfterTerms = true;
    QStringList accountAfterBack;
    int speedAfterBack = -1;
    s.steps = {
        [&](WizardWindow& wz) {
            placed = wz.frameGeometry();
            Press(wz, QWizard::CommitButton);  // "&Oui"
        },
        [&](WizardWindow& wz) {
            backOffAfterTerms = !wz.button(QWizard::BackButton)->isEnabled();
            Speed(wz)->setCurrentIndex(8);
            Press(wz, QWizard::NextButton);
        },
        [&](WizardWindow& wz) {
            const QList<QLineEdit*> f = AccountFields(wz);
            f[0]->setText(QStringLiteral("zed"));
            f[1]->setText(QStringLiteral("pw"));
            f[2]->setText(QStringLiteral("pw"));
            f[3]->setText(QStringLiteral("zed@example.org"));
            Press(wz, QWizard::BackButton);
        },
        [&](WizardWindow& wz) {
            speedAfterBack = Speed(wz)->currentIndex();
            Press(wz, QWizard::NextButton);
        },
        [&](WizardWindow& wz) {
            for (QLineEdit* f : AccountFields(wz)) accountAfterBack << f->text();
            Press(wz, QWizard::NextButton);
        },
        [&](WizardWindow& wz) { Press(wz, QWizard::NextButton); },  // optional data
        [&](WizardWindow& wz) {
            ASSERT_EQ(wz.ScanListView()->topLevelItemCount(), 2);
            wz.ScanListView()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
            Press(wz, QWizard::NextButton);
        },
        [&](WizardWindow& wz) { Press(wz, QWizard::NextButton); },  // shared folders
        [&](WizardWindow& wz) {
            EXPECT_EQ(wz.button(QWizard::NextButton)->text(), QStringLiteral("&Terminer"));
            Press(wz, QWizard::NextButton);
        },
    };
    WizardData data;
    std::vector<WizardButton> buttons;
    bool terms = false;
    std::vector<std::string> confirmed;
    ASSERT_TRUE(s.Run([&] {
        terms = port.AcceptTermsOfUse();
        buttons.push_back(port.ShowWizardPage(WizardPage::Connection, data));
        s.Check("Checking Version...");
        s.Check("");
        buttons.push_back(port.ShowWizardPage(WizardPage::Account, data));
        buttons.push_back(port.ShowWizardPage(WizardPage::Connection, data));
        buttons.push_back(port.ShowWizardPage(WizardPage::Account, data));
        s.Check("Checking user name...");
        s.Check("");
        buttons.push_back(port.ShowWizardPage(WizardPage::OptionalInfo, data));
        confirmed = port.ConfirmScanFolders({{"/music", 12}, {"/podcasts", 3}});
        data.sharedFolders = confirmed;
        buttons.push_back(port.ShowWizardPage(WizardPage::SharedFolders, data));
        buttons.push_back(port.ShowWizardPage(WizardPage::DownloadFolder, data));
    }));
    EXPECT_TRUE(terms);
    using B = WizardButton;
    EXPECT_EQ(buttons, (std::vector<B>{B::Next, B::Back, B::Next, B::Next, B::Next, B::Next, B::Next}));
    using W = WizardWindow;
    EXPECT_EQ(s.pages, (std::vector<int>{W::Terms, W::Connection, W::Account, W::Connection, W::Account, W::OptionalInfo, W::ScanList,
                                         W::SharedFolders, W::DownloadFolder}));
    EXPECT_EQ(s.windows.size(), 1u);
    EXPECT_TRUE(backOffAfterTerms);
    // Back kept what was typed on the page left and on the page before it.
    EXPECT_EQ(speedAfterBack, 8);
    EXPECT_EQ(accountAfterBack, (QStringList{"zed", "pw", "pw", "zed@example.org"}));
    EXPECT_EQ(data.lineSpeed, 8);
    EXPECT_EQ(data.user, "zed");
    EXPECT_EQ(data.email, "zed@example.org");
    EXPECT_EQ(confirmed, (std::vector<std::string>{"/music"}));
    // The checks were a page of the same window.
    EXPECT_NE(std::find(s.checks.begin(), s.checks.end(), QStringLiteral("Checking Version...")), s.checks.end());
    EXPECT_NE(std::find(s.checks.begin(), s.checks.end(), QStringLiteral("Checking user name...")), s.checks.end());
    // Centred on the main window.
    EXPECT_LE((placed.center() - w.window.frameGeometry().center()).manhattanLength(), 2);
}

// A refused check comes back to the page it checked, under the alert, with what was typed; Cancel
// leaves the window on screen for the core's question.
TEST(RegistrationWizard, ARefusedAccountCheckReturnsToTheFilledPage) {
    Window w;
    gui::QtUiPort port;
    port.SetMainWindow(&w.window, [] { return true; });
    Script s(port);
    QWidget* alertOwner = nullptr;
    int pageUnderAlert = -1;
    QString userAgain;
    bool shownAfterCancel = false;
    QTimer alerts;
    QObject::connect(&alerts, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName() == QStringLiteral("NotificationBox")) {
                alertOwner = top->parentWidget();
                pageUnderAlert = port.Wizard() ? port.Wizard()->currentId() : -1;
                top->close();
            }
        }
    });
    s.steps = {
        [&](WizardWindow& wz) {
            wz.PageOf(WizardPage::Account)->findChildren<QRadioButton*>()[1]->setChecked(true);  // an existing user
            AccountFields(wz)[0]->setText(QStringLiteral("zed"));
            AccountFields(wz)[1]->setText(QStringLiteral("wrong"));
            Press(wz, QWizard::NextButton);
        },
        [&](WizardWindow& wz) {
            userAgain = AccountFields(wz)[0]->text();
            Press(wz, QWizard::CancelButton);
        },
        [&](WizardWindow& wz) {
            shownAfterCancel = wz.isVisible();
            Press(wz, QWizard::NextButton);
        },
    };
    WizardData data;
    std::vector<WizardButton> buttons;
    ASSERT_TRUE(s.Run([&] {
        buttons.push_back(port.ShowWizardPage(WizardPage::Account, data));
        s.Check("Verifying Password...");
        s.Check("");
        QMetaObject::invokeMethod(
            &alerts, [&] { alerts.start(5); }, Qt::QueuedConnection);
        port.ShowAlert(AlertKind::Modal, "Error: Invalid Password!");
        buttons.push_back(port.ShowWizardPage(WizardPage::Account, data));
        buttons.push_back(port.ShowWizardPage(WizardPage::Account, data));
    }));
    using B = WizardButton;
    EXPECT_EQ(buttons, (std::vector<B>{B::Next, B::Cancel, B::Next}));
    EXPECT_FALSE(data.newUser);
    EXPECT_EQ(alertOwner, port.Wizard());
    EXPECT_EQ(pageUnderAlert, WizardWindow::Account);
    EXPECT_EQ(userAgain, QStringLiteral("zed"));
    EXPECT_TRUE(shownAfterCancel);
    EXPECT_EQ(s.checks.front(), QStringLiteral("Verifying Password..."));
}
