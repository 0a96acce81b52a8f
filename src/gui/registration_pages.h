#pragma once
// The registration wizard's pages and the dialogs around it, drawn for the UI port.

#include <QDialog>
#include <QWizardPage>
#include <functional>

#include "base/ui_port.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tandril::gui {

// One page of the registration wizard window. The page shows what the data holds when it comes
// on screen and puts back what was typed when it is left, forward or back, so that no answer is lost.
class RegistrationPage : public QWizardPage {
    Q_OBJECT
public:
    // `openProxySettings` serves the connection page's "Configurer Proxy..." button.
    RegistrationPage(WizardPage page, std::function<void()> openProxySettings, QWidget* parent = nullptr);
    WizardPage Page() const { return page_; }
    void Load(const WizardData& data);
    void Store(WizardData& data) const;

private:
    void BuildConnection();
    void BuildAccount();
    void BuildOptionalInfo();
    void BuildSharedFolders();
    void BuildDownloadFolder();

    WizardPage page_;
    std::function<void()> openProxySettings_;
    std::function<void(const WizardData&)> load_;
    std::function<void(WizardData&)> store_;
};

// The wizard's wait window: one line of text while a check talks to the server.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(QWidget* owner);
    void SetText(const QString& text);

private:
    QLabel* text_;
};

// "Paramètres Serveur de vos fichiers": a port for a reachable computer, or 0 for a firewalled one.
class DataPortDialog : public QDialog {
    Q_OBJECT
public:
    explicit DataPortDialog(QWidget* owner);
    int Port() const;

private:
    QRadioButton* open_;
    QLineEdit* port_;
};

// "Problème d'enregistrement": accepted for "&Recommencer".
class RegistrationProblemDialog : public QDialog {
    Q_OBJECT
public:
    explicit RegistrationProblemDialog(QWidget* owner);
};

}  // namespace tandril::gui
