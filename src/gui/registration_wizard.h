#pragma once
// The registration wizard as one window: the terms of use, the pages the core asks for, the check
// that talks to the server and the list a disk scan found, all in the order they are met. The core
// still walks the pages: each call shows its page in this window and waits for Back, Next or Cancel.

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QWizard>
#include <functional>
#include <vector>

#include "base/ui_port.h"

class QTreeWidget;

namespace tandril::gui {

class RegistrationPage;

class WizardWindow : public QWizard {
    Q_OBJECT
public:
    // The page ids, in the order the pages are met.
    enum Id { Terms, Connection, Account, Check, OptionalInfo, ScanList, SharedFolders, DownloadFolder };

    WizardWindow(std::function<void()> openProxySettings, QWidget* owner);

    // The terms page: true for "&Oui", false for "&Non".
    bool AskTerms();
    // Shows `page` filled from `data` and waits; what was typed goes back into `data` on Next and Back.
    tandril::WizardButton Ask(WizardPage page, WizardData& data);
    // The check page with one line of text while the core talks to the server; empty text returns
    // to the page that was checked.
    void ShowCheck(const QString& text);
    // The folders a scan found, ticked: the folders left ticked, none when the list was left.
    std::vector<std::string> AskScanList(const std::vector<FolderProposal>& proposals);
    // Leaves the screen (the connecting dialog takes over) and comes back with the next question.
    void Withdraw() { hide(); }
    // Between the first page the core asked for and Next on the last one.
    bool InProgress() const { return pageAsked_ && !finished_; }
    // Ends the window: a question waiting gets Cancel.
    void End();

    // Shows a page without waiting (the screenshots); `data` fills a page of the core's.
    void Display(int id, const WizardData* data = nullptr);

    RegistrationPage* PageOf(WizardPage page) const;
    static int IdOf(WizardPage page);
    // A question waits for a button.
    bool Waiting() const { return loop_ != nullptr; }
    QString CheckText() const { return checkText_->text(); }
    QTreeWidget* ScanListView() const { return scanList_; }

protected:
    bool validateCurrentPage() override;
    int nextId() const override;
    void reject() override;

private:
    void Present(int firstId);
    void GoTo(int id);
    // Runs until a button answers; false when the window ended meanwhile.
    bool Wait();
    void SetWaiting(bool waiting);
    void StoreLeftPage();

    QLabel* checkText_;
    QTreeWidget* scanList_;
    QPointer<QWidget> owner_;
    QEventLoop* loop_ = nullptr;
    WizardData* data_ = nullptr;  // of the question being asked
    tandril::WizardButton chosen_ = tandril::WizardButton::Cancel;
    bool driving_ = false;  // the window moves to a page itself: no button was pressed
    int wanted_ = -1;
    int shownId_ = -1;
    bool placed_ = false;
    bool pageAsked_ = false;
    bool finished_ = false;
};

}  // namespace tandril::gui
