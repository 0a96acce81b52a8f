#include "gui/registration_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWizard>

#include "base/app_state.h"
#include "base/line_speed.h"
#include "gui/library/folder_tree.h"
#include "session/registration_lists.h"

namespace tandril::gui {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

const char* Title(WizardPage page) {
    switch (page) {
        case WizardPage::Connection:
            return "Informations sur votre connexion";
        case WizardPage::Account:
            return "Configuration de Tandril";
        case WizardPage::OptionalInfo:
            return "Informations Optionnelles";
        case WizardPage::SharedFolders:
            return "Dossiers Partagés";
        case WizardPage::DownloadFolder:
            return "Répertoire de Téléchargement";
    }
    return "";
}

// Blanks cannot be typed into the account fields: they go as soon as they appear.
QLineEdit* NoBlanks(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text.contains(QLatin1Char(' '))) edit->setText(QString(text).remove(QLatin1Char(' ')));
    });
    return edit;
}

QComboBox* Choices(QWidget* parent, const std::vector<std::string>& list) {
    auto* combo = new QComboBox(parent);
    combo->addItem(QString::fromLatin1(session::kChooseOne));
    for (const auto& item : list) combo->addItem(Q(item));
    return combo;
}

void Choose(QComboBox* combo, const std::string& current, const std::string& preset = "") {
    int index = combo->findText(Q(current.empty() ? preset : current));
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

std::string Chosen(const QComboBox* combo) {
    return combo->currentIndex() == 0 ? "" : combo->currentText().toStdString();
}

}  // namespace

RegistrationPage::RegistrationPage(WizardPage page, std::function<void()> openProxySettings, QWidget* parent)
    : QWizardPage(parent), page_(page), openProxySettings_(std::move(openProxySettings)) {
    setTitle(QString::fromUtf8(Title(page)));
    setObjectName(QStringLiteral("WizardPage"));
    switch (page) {
        case WizardPage::Connection:
            BuildConnection();
            break;
        case WizardPage::Account:
            BuildAccount();
            break;
        case WizardPage::OptionalInfo:
            BuildOptionalInfo();
            break;
        case WizardPage::SharedFolders:
            BuildSharedFolders();
            break;
        case WizardPage::DownloadFolder:
            BuildDownloadFolder();
            break;
    }
    setButtonText(QWizard::BackButton, QStringLiteral("< &Précédent"));
    setButtonText(QWizard::NextButton, page == WizardPage::Connection       ? QStringLiteral("&Suivant =>")
                                       : page == WizardPage::DownloadFolder ? QStringLiteral("&Terminer")
                                                                            : QStringLiteral("&Suivant >"));
    setButtonText(QWizard::CancelButton, QStringLiteral("&Annuler"));
    setButtonText(QWizard::HelpButton, QStringLiteral("A&IDE!"));
}

void RegistrationPage::Load(const WizardData& data) {
    load_(data);
}

void RegistrationPage::Store(WizardData& data) const {
    store_(data);
}

void RegistrationPage::BuildConnection() {
    auto* form = new QFormLayout(this);
    auto* speed = new QComboBox(this);
    for (const auto& name : session::LineSpeedNames()) speed->addItem(Q(name));
    form->addRow(QStringLiteral("Vitesse de connexion:"), speed);
    auto* proxy = new QPushButton(QStringLiteral("Configurer Proxy..."), this);
    connect(proxy, &QPushButton::clicked, this, [this] {
        if (openProxySettings_) openProxySettings_();
    });
    form->addRow(QString(), proxy);
    load_ = [speed](const WizardData& data) { speed->setCurrentIndex(std::clamp(data.lineSpeed, 0, speed->count() - 1)); };
    store_ = [speed](WizardData& data) { data.lineSpeed = speed->currentIndex(); };
}

void RegistrationPage::BuildAccount() {
    auto* newUser = new QRadioButton(QStringLiteral("Nouvel Utilisateur"), this);
    auto* existing = new QRadioButton(QStringLiteral("Utilisateur Existant"), this);
    auto* user = NoBlanks(new QLineEdit(this));
    auto* password = NoBlanks(new QLineEdit(this));
    auto* password2 = NoBlanks(new QLineEdit(this));
    auto* email = NoBlanks(new QLineEdit(this));
    user->setMaxLength(static_cast<int>(kMaxUserName));
    for (QLineEdit* p : {password, password2}) {
        p->setEchoMode(QLineEdit::Password);
        p->setMaxLength(static_cast<int>(kMaxPassword));
    }
    email->setMaxLength(static_cast<int>(kMaxEmail));
    auto* newsletter = new QCheckBox(QStringLiteral("&Oui! Inscrivez-moi à la lettre de diffusion de Tandril!"), this);
    auto* userLabel = new QLabel(this);
    auto* form = new QFormLayout(this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(newUser);
    radios->addWidget(existing);
    form->addRow(radios);
    form->addRow(userLabel, user);
    form->addRow(QStringLiteral("Password:"), password);
    form->addRow(QStringLiteral("Retype Password:"), password2);
    form->addRow(QStringLiteral("Email:"), email);
    form->addRow(newsletter);
    auto follow = [=] {
        bool isNew = newUser->isChecked();
        userLabel->setText(isNew ? QStringLiteral("Desired User Name:") : QStringLiteral("User Name:"));
        password2->setEnabled(isNew);
        email->setEnabled(isNew);
        if (!isNew) {
            password2->clear();
            email->clear();
        }
    };
    connect(newUser, &QRadioButton::toggled, this, follow);
    load_ = [=](const WizardData& data) {
        (data.newUser ? newUser : existing)->setChecked(true);
        user->setText(Q(data.user));
        password->setText(Q(data.password));
        password2->setText(Q(data.password2));
        email->setText(Q(data.email));
        newsletter->setChecked(data.newsletter);
        follow();
        // Typing starts in the first field still to be filled in (the user name on a page filled in already).
        QLineEdit* first = user;
        for (QLineEdit* field : {user, password, password2, email}) {
            if (field->isEnabled() && field->text().isEmpty()) {
                first = field;
                break;
            }
        }
        first->setFocus();
    };
    store_ = [=](WizardData& data) {
        data.newUser = newUser->isChecked();
        data.user = user->text().toStdString();
        data.password = password->text().toStdString();
        data.password2 = password2->text().toStdString();
        data.email = email->text().toStdString();
        data.newsletter = newsletter->isChecked();
    };
}

void RegistrationPage::BuildOptionalInfo() {
    auto* age = Choices(this, session::AgeChoices());
    auto* style = Choices(this, session::MusicStyleChoices());
    auto* education = Choices(this, session::EducationChoices());
    auto* sex = Choices(this, session::SexChoices());
    auto* country = Choices(this, session::CountryChoices());
    auto* zip = new QLineEdit(this);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Age:"), age);
    form->addRow(QStringLiteral("Style de musique:"), style);
    form->addRow(QStringLiteral("Education:"), education);
    form->addRow(QStringLiteral("Sexe:"), sex);
    form->addRow(QStringLiteral("Pays:"), country);
    form->addRow(QStringLiteral("Code postal:"), zip);
    load_ = [=](const WizardData& data) {
        auto value = [&](const char* key) {
            auto it = data.personal.find(key);
            return it == data.personal.end() ? std::string() : it->second;
        };
        Choose(age, value("AGE"));
        Choose(style, value("GEN"));
        Choose(education, value("EDU"));
        Choose(sex, value("SEX"));
        Choose(country, value("CTY"), session::kPreselectedCountry);
        zip->setText(Q(value("ZIP")));
    };
    store_ = [=](WizardData& data) {
        data.personal = {{"AGE", Chosen(age)},   {"CTY", Chosen(country)}, {"EDU", Chosen(education)},
                         {"GEN", Chosen(style)}, {"SEX", Chosen(sex)},     {"ZIP", zip->text().trimmed().toStdString()}};
    };
}

void RegistrationPage::BuildSharedFolders() {
    auto* tree = new FolderTree(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree, 1);
    load_ = [tree](const WizardData& data) {
        tree->Clear();
        for (const auto& folder : data.sharedFolders) tree->Tick(Q(folder));
    };
    store_ = [tree](WizardData& data) {
        data.sharedFolders.clear();
        for (const QString& folder : tree->TickedFolders()) data.sharedFolders.push_back(folder.toStdString());
    };
}

void RegistrationPage::BuildDownloadFolder() {
    auto* tree = new FolderTree(this);
    tree->SetSingleChoice(true);
    auto* dontShare = new QCheckBox(QStringLiteral("Ne pas partager les fichiers du répertoire de téléchargement."), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree, 1);
    layout->addWidget(dontShare);
    load_ = [tree, dontShare](const WizardData& data) {
        tree->Clear();
        if (!data.saveFolder.empty()) tree->Tick(Q(data.saveFolder));
        dontShare->setChecked(data.dontShareSaveFolder);
    };
    store_ = [tree, dontShare](WizardData& data) {
        QStringList ticked = tree->TickedFolders();
        data.saveFolder = ticked.isEmpty() ? std::string() : ticked.front().toStdString();
        data.dontShareSaveFolder = dontShare->isChecked();
    };
}

WaitWindow::WaitWindow(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("WaitWindow"));
    text_ = new QLabel(this);
    text_->setMinimumWidth(260);
    text_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
}

void WaitWindow::SetText(const QString& text) {
    text_->setText(text);
}

DataPortDialog::DataPortDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Paramètres Serveur de vos fichiers"));
    setObjectName(QStringLiteral("DataPortDialog"));
    open_ = new QRadioButton(QStringLiteral("My computer is not behind a firewall; other users can connect to this port:"), this);
    auto* firewalled = new QRadioButton(QStringLiteral("My computer is behind a firewall that blocks incoming TCP connections"), this);
    firewalled->setChecked(true);
    port_ = new QLineEdit(QStringLiteral("6699"), this);
    port_->setValidator(new QIntValidator(0, 65534, port_));
    port_->setEnabled(false);
    connect(open_, &QRadioButton::toggled, port_, &QLineEdit::setEnabled);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(open_);
    layout->addWidget(port_);
    layout->addWidget(firewalled);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

int DataPortDialog::Port() const {
    return open_->isChecked() ? port_->text().toInt() : 0;
}

RegistrationProblemDialog::RegistrationProblemDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Problème d'enregistrement"));
    setObjectName(QStringLiteral("RegistrationProblemDialog"));
    auto* text = new QLabel(QStringLiteral("Tandril could not reach the server to register. Check your connection to the Internet "
                                           "(and your proxy settings), then try again."),
                            this);
    text->setWordWrap(true);
    auto* retry = new QPushButton(QStringLiteral("&Recommencer"), this);
    auto* quit = new QPushButton(QStringLiteral("&Quitter"), this);
    connect(retry, &QPushButton::clicked, this, &QDialog::accept);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(retry);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

}  // namespace tandril::gui
