/*
 * Builds the registration wizard as one QWizard whose pages the core drives through blocking
 * calls. Each asking method moves the window to its page with GoTo, then Wait runs a nested event
 * loop until a button press records Next, Back or Cancel in chosen_ and quits that loop. Moves the
 * window makes by itself set driving_, so validateCurrentPage and the page-change handler do not
 * take them as answers. Next never advances on its own; the core picks the following page. data_
 * points at the caller's WizardData only while a page question waits, and the page stores its
 * fields into it on Next and Back.
 */
#include "gui/registration_wizard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QProgressBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/registration_pages.h"
#include "gui/scan_proposals_dialog.h"
#include "gui/window_placement.h"

namespace tandril::gui {

namespace {

// The core's answer; inside the window `WizardButton` names the window's own buttons.
using Answer = tandril::WizardButton;

// "&Non" is the page's Cancel button, so it goes through reject and answers Cancel; AskTerms then
// returns false.
QWizardPage* TermsPage(QWidget* parent) {
    auto* page = new QWizardPage(parent);
    page->setTitle(QCoreApplication::translate("WizardWindow", "Terms of use"));
    auto* text = new QLabel(QCoreApplication::translate("WizardWindow",
                                                        "You share only files that you have the right to share, and you "
                                                        "respect the other members of the community.\n\nDo you accept these terms?"),
                            page);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text);
    layout->addStretch();
    // Accepting is for good: the pages after it have no way back to it.
    page->setCommitPage(true);
    page->setButtonText(QWizard::CommitButton, QCoreApplication::translate("WizardWindow", "&Oui"));
    page->setButtonText(QWizard::CancelButton, QCoreApplication::translate("WizardWindow", "&Non"));
    return page;
}

// The label is handed back through `text` so that ShowCheck can change its line later.
QWizardPage* CheckPage(QLabel*& text, QWidget* parent) {
    auto* page = new QWizardPage(parent);
    page->setTitle(QCoreApplication::translate("WizardWindow", "Checking with the server"));
    text = new QLabel(page);
    text->setObjectName(QStringLiteral("CheckText"));
    auto* busy = new QProgressBar(page);
    busy->setRange(0, 0);  // no end known: the bar only shows that something happens
    busy->setTextVisible(false);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addWidget(busy);
    layout->addStretch();
    return page;
}

// The object name and translation context match ScanProposalsDialog, so both lists read and are
// found alike.
QWizardPage* ScanListPage(QTreeWidget*& list, QWidget* parent) {
    auto* page = new QWizardPage(parent);
    page->setTitle(QCoreApplication::translate("tandril::gui::ScanProposalsDialog", "Répertoires trouvés"));
    auto* text =
        new QLabel(QCoreApplication::translate("tandril::gui::ScanProposalsDialog",
                                               "Ces répertoires contiennent des fichiers à partager. Décochez ceux que vous ne voulez "
                                               "pas partager:"),
                   page);
    text->setWordWrap(true);
    list = new QTreeWidget(page);
    list->setObjectName(QStringLiteral("ScanProposals"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(text);
    layout->addWidget(list, 1);
    return page;
}

// GoTo steps back out of these pages before moving forward, so they never stay in the history
// between two asked pages and Back from a page returns to the page asked before it.
bool Transient(int id) {
    return id == WizardWindow::Check || id == WizardWindow::ScanList;
}

}  // namespace

WizardWindow::WizardWindow(std::function<void()> openProxySettings, QWidget* owner) : QWizard(owner, Qt::Dialog), owner_(owner) {
    setObjectName(QStringLiteral("RegistrationWizard"));
    setWindowTitle(QStringLiteral("Tandril"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonText(QWizard::HelpButton, tr("A&IDE!"));
    setButtonText(QWizard::BackButton, tr("< &Précédent"));
    setButtonText(QWizard::NextButton, tr("&Suivant >"));
    setButtonText(QWizard::CancelButton, tr("&Annuler"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(520);
    setPage(Terms, TermsPage(this));
    setPage(Check, CheckPage(checkText_, this));
    setPage(ScanList, ScanListPage(scanList_, this));
    // Each core page gets its own RegistrationPage under the id that IdOf gives it; nextId, not
    // the order of setPage calls, decides the path.
    for (WizardPage page :
         {WizardPage::Connection, WizardPage::Account, WizardPage::OptionalInfo, WizardPage::SharedFolders, WizardPage::DownloadFolder})
        setPage(IdOf(page), new RegistrationPage(page, openProxySettings, this));
    connect(this, &QWizard::helpRequested, this,
            [] { QDesktopServices::openUrl(QUrl(QStringLiteral("https://www.tandril.invalid/help"))); });
    // Back moves at once; the page left keeps what was typed, and the question gets its answer.
    connect(this, &QWizard::currentIdChanged, this, [this](int id) {
        // shownId_ holds the id from before the change, which is the only way to know which page
        // was left.
        int left = shownId_;
        shownId_ = id;
        // Moves made by GoTo or ShowCheck are not answers, and with no question waiting there is
        // nobody to answer.
        if (driving_ || !loop_) return;
        if (left == ScanList) {
            chosen_ = Answer::Cancel;  // the scan list left by Back shares none of its folders
        } else {
            if (auto* page = qobject_cast<RegistrationPage*>(this->page(left)); page && data_) page->Store(*data_);
            chosen_ = Answer::Back;
        }
        // Quitting the loop lets the pending Wait return with chosen_ set.
        loop_->quit();
    });
    // Buttons start disabled until the first question waits.
    SetWaiting(true);
}

// The return after the switch covers a value outside the enum, which maps to Connection.
int WizardWindow::IdOf(WizardPage page) {
    switch (page) {
        case WizardPage::Connection:
            return Connection;
        case WizardPage::Account:
            return Account;
        case WizardPage::OptionalInfo:
            return OptionalInfo;
        case WizardPage::SharedFolders:
            return SharedFolders;
        case WizardPage::DownloadFolder:
            return DownloadFolder;
    }
    return Connection;
}

RegistrationPage* WizardWindow::PageOf(WizardPage page) const {
    return qobject_cast<RegistrationPage*>(this->page(IdOf(page)));
}

void WizardWindow::Present(int firstId) {
    // A window shown for the first time starts on the page asked for.
    if (currentId() == -1) setStartId(firstId);
    if (!isVisible()) {
        show();
        // placed_ limits sizing and centring to the first show, so a window shown again after
        // Withdraw is not moved back. A size hint of 500x450 becomes 560x450.
        if (!placed_) {
            resize(sizeHint().expandedTo(QSize(560, 420)));
            CentreOver(*this, owner_);
            placed_ = true;
        }
    }
    raise();
    activateWindow();
}

// No Wait runs here, so no answer is recorded; Load runs only when the page is a core page and
// data is given.
void WizardWindow::Display(int id, const WizardData* data) {
    Present(id);
    GoTo(id);
    if (auto* page = qobject_cast<RegistrationPage*>(currentPage()); page && data) page->Load(*data);
}

// An id already in the history is reached by stepping back, since back() pops the history; a new
// id is reached by one next() that wanted_ steers. With history Terms, Connection, Account and
// Check shown, GoTo(OptionalInfo) backs to Account, then goes forward, giving Terms, Connection,
// Account, OptionalInfo.
void WizardWindow::GoTo(int id) {
    driving_ = true;
    if (currentId() != id) {
        if (visitedIds().contains(id)) {
            while (currentId() != id) back();
        } else {
            if (Transient(currentId())) back();
            wanted_ = id;
            next();
            wanted_ = -1;
        }
    }
    driving_ = false;
}

int WizardWindow::nextId() const {
    // wanted_ is set only during GoTo's next() call.
    if (wanted_ >= 0) return wanted_;
    // Every page has a Next button (the core decides where it leads), the last one too.
    switch (currentId()) {
        case Terms:
            return Connection;
        case Connection:
        case Account:
        case OptionalInfo:
        case SharedFolders:
        case DownloadFolder:
            return Check;
        default:
            return -1;
    }
}

// Qt calls this when Next or the commit button is pressed. Returning false keeps the wizard where
// it is, and the waiting question gets Next after the page has stored its fields. With no question
// waiting the press does nothing.
bool WizardWindow::validateCurrentPage() {
    if (driving_) return true;
    if (loop_) {
        if (auto* page = qobject_cast<RegistrationPage*>(currentPage()); page && data_) page->Store(*data_);
        chosen_ = Answer::Next;
        loop_->quit();
    }
    return false;  // the core says which page comes next
}

void WizardWindow::reject() {
    // The window stays: the core asks whether the user really leaves.
    if (!loop_) return;
    chosen_ = Answer::Cancel;
    loop_->quit();
}

void WizardWindow::SetWaiting(bool waiting) {
    // The check page stays enabled while waiting, so its text and bar are not greyed.
    if (QWizardPage* page = currentPage()) page->setEnabled(!waiting || currentId() == Check);
    for (QWizard::WizardButton b : {NextButton, CommitButton, CancelButton, HelpButton}) button(b)->setEnabled(!waiting);
    // Back stays off on the first page and after the terms.
    const QList<int> history = visitedIds();
    // With history Terms, Connection, the page before is the commit page Terms, so Back is off;
    // the size test guards at().
    const bool canGoBack = history.size() > 1 && !page(history.at(history.size() - 2))->isCommitPage();
    button(BackButton)->setEnabled(!waiting && canGoBack);
}

bool WizardWindow::Wait() {
    // alive turns null if the window is destroyed during the loop; then no member is touched and
    // false is returned.
    QPointer<WizardWindow> alive(this);
    QEventLoop loop;
    loop_ = &loop;
    // Starting at Cancel means a quit without a button press, as from End, answers Cancel.
    chosen_ = Answer::Cancel;
    SetWaiting(false);
    loop.exec();
    if (!alive) return false;
    loop_ = nullptr;
    SetWaiting(true);
    return true;
}

bool WizardWindow::AskTerms() {
    Present(Terms);
    GoTo(Terms);
    // The terms page stores nothing, and true comes only from the commit button "&Oui".
    data_ = nullptr;
    return Wait() && chosen_ == Answer::Next;
}

// The page is shown before it is filled, and data_ is set only after Load. pageAsked_ starts
// InProgress, and finished_ turns true only after Next on DownloadFolder. A window ended meanwhile
// answers Cancel with no member touched.
tandril::WizardButton WizardWindow::Ask(WizardPage page, WizardData& data) {
    Present(IdOf(page));
    GoTo(IdOf(page));
    PageOf(page)->Load(data);
    data_ = &data;
    pageAsked_ = true;
    finished_ = false;
    if (!Wait()) return Answer::Cancel;
    data_ = nullptr;
    finished_ = page == WizardPage::DownloadFolder && chosen_ == Answer::Next;
    return chosen_;
}

void WizardWindow::ShowCheck(const QString& text) {
    // Empty text backs out of the check page to the page before it, the one that was checked; when
    // the check page is not shown, nothing happens.
    if (text.isEmpty()) {
        if (currentId() == Check) {
            driving_ = true;
            back();
            driving_ = false;
            SetWaiting(true);
        }
        return;
    }
    checkText_->setText(text);
    Present(Check);
    // The check page is entered forward, right after the checked page, and its buttons stay off
    // while the server is asked.
    if (currentId() != Check) {
        GoTo(Check);
        SetWaiting(true);
    }
}

// The list is refilled on every call. Back, Cancel or an ended window give no folders.
std::vector<std::string> WizardWindow::AskScanList(const std::vector<FolderProposal>& proposals) {
    FillScanProposals(*scanList_, proposals);
    Present(ScanList);
    GoTo(ScanList);
    if (!Wait() || chosen_ != Answer::Next) return {};
    return TickedScanFolders(*scanList_);
}

// A waiting question is quit with Cancel, and destruction is deferred with deleteLater; Wait
// checks its QPointer before touching members.
void WizardWindow::End() {
    if (loop_) {
        chosen_ = Answer::Cancel;
        loop_->quit();
    }
    hide();
    deleteLater();
}

}  // namespace tandril::gui
