/*
 * Builds the registration wizard's pages and three small dialogs: the wait window, the data port
 * settings and the registration problem box. Each RegistrationPage is built for one WizardPage
 * value. Its Build function lays out the widgets and sets two closures: load_ fills the widgets
 * from WizardData, and store_ writes them back; Load and Store only forward to these. The closures
 * hold pointers to the page's child widgets, so they are valid only while the page exists. Combo
 * boxes show translated texts but keep the untranslated text as item data, and that data is what
 * gets stored.
 */
#include "gui/registration_pages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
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

// QT_TRANSLATE_NOOP only marks the text and returns it unchanged. The page constructor translates
// it with tr, so this context must match the page class's name; any other page value gives an
// empty title.
const char* Title(WizardPage page) {
    switch (page) {
        case WizardPage::Connection:
            return QT_TRANSLATE_NOOP("tandril::gui::RegistrationPage", "Informations sur votre connexion");
        case WizardPage::Account:
            return QT_TRANSLATE_NOOP("tandril::gui::RegistrationPage", "Configuration de Tandril");
        case WizardPage::OptionalInfo:
            return QT_TRANSLATE_NOOP("tandril::gui::RegistrationPage", "Informations Optionnelles");
        case WizardPage::SharedFolders:
            return QT_TRANSLATE_NOOP("tandril::gui::RegistrationPage", "Dossiers Partagés");
        case WizardPage::DownloadFolder:
            return QT_TRANSLATE_NOOP("tandril::gui::RegistrationPage", "Répertoire de Téléchargement");
    }
    return "";
}

// Blanks cannot be typed into the account fields: they go as soon as they appear.
QLineEdit* NoBlanks(QLineEdit* edit) {
    // textEdited fires only on the user's own edits, not on setText, so removing the blanks does
    // not fire it again; pasting "a b" leaves "ab".
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text.contains(QLatin1Char(' '))) edit->setText(QString(text).remove(QLatin1Char(' ')));
    });
    return edit;
}

// Item 0 is the "choose one" prompt with no data. For a list {"X", "Y"} the box has three items,
// and items 1 and 2 carry "X" and "Y" as data whatever language they are shown in.
QComboBox* Choices(QWidget* parent, const std::vector<std::string>& list) {
    auto* combo = new QComboBox(parent);
    // The texts go to the server as they are; the box shows them in the user's language.
    combo->addItem(QCoreApplication::translate("RegistrationLists", session::kChooseOne));
    for (const auto& item : list) combo->addItem(QCoreApplication::translate("RegistrationLists", item.c_str()), Q(item));
    return combo;
}

// Matches on item data, not on the shown text. The preset is used only when current is empty, and
// a value not among the items selects the prompt at index 0.
void Choose(QComboBox* combo, const std::string& current, const std::string& preset = "") {
    int index = combo->findData(Q(current.empty() ? preset : current));
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

// The prompt at index 0 gives an empty string, so a box left untouched stores nothing.
std::string Chosen(const QComboBox* combo) {
    return combo->currentIndex() == 0 ? "" : combo->currentData().toString().toStdString();
}

}  // namespace

RegistrationPage::RegistrationPage(WizardPage page, std::function<void()> openProxySettings, QWidget* parent)
    : QWizardPage(parent), page_(page), openProxySettings_(std::move(openProxySettings)) {
    setTitle(tr(Title(page)));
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
    // QWizardPage::setButtonText overrides the wizard's texts for this page only, which lets the
    // first and last pages carry their own Next text.
    setButtonText(QWizard::BackButton, tr("< &Précédent"));
    setButtonText(QWizard::NextButton, page == WizardPage::Connection       ? tr("&Suivant =>")
                                       : page == WizardPage::DownloadFolder ? tr("&Terminer")
                                                                            : tr("&Suivant >"));
    setButtonText(QWizard::CancelButton, tr("&Annuler"));
    setButtonText(QWizard::HelpButton, tr("A&IDE!"));
}

void RegistrationPage::Load(const WizardData& data) {
    load_(data);
}

void RegistrationPage::Store(WizardData& data) const {
    store_(data);
}

// The combo's indexes follow the order of LineSpeedNames, and the index itself is what lineSpeed
// holds.
void RegistrationPage::BuildConnection() {
    auto* form = new QFormLayout(this);
    auto* speed = new QComboBox(this);
    for (const auto& name : session::LineSpeedNames()) speed->addItem(QCoreApplication::translate("RegistrationLists", name.c_str()));
    form->addRow(tr("Vitesse de connexion:"), speed);
    auto* proxy = new QPushButton(tr("Configurer Proxy..."), this);
    // The opener is looked up at click time, so an empty one leaves the button doing nothing.
    connect(proxy, &QPushButton::clicked, this, [this] {
        if (openProxySettings_) openProxySettings_();
    });
    form->addRow(QString(), proxy);
    // An out-of-range speed is clamped: with 5 items a stored 9 selects index 4 and a negative one
    // selects index 0.
    load_ = [speed](const WizardData& data) { speed->setCurrentIndex(std::clamp(data.lineSpeed, 0, speed->count() - 1)); };
    store_ = [speed](WizardData& data) { data.lineSpeed = speed->currentIndex(); };
}

void RegistrationPage::BuildAccount() {
    auto* newUser = new QRadioButton(tr("Nouvel Utilisateur"), this);
    auto* existing = new QRadioButton(tr("Utilisateur Existant"), this);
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
    auto* newsletter = new QCheckBox(tr("&Oui! Inscrivez-moi à la lettre de diffusion de Tandril!"), this);
    auto* userLabel = new QLabel(this);
    auto* form = new QFormLayout(this);
    auto* radios = new QHBoxLayout;
    radios->addWidget(newUser);
    radios->addWidget(existing);
    form->addRow(radios);
    form->addRow(userLabel, user);
    form->addRow(tr("Password:"), password);
    form->addRow(tr("Retype Password:"), password2);
    form->addRow(tr("Email:"), email);
    form->addRow(newsletter);
    // Both radios share the page as parent, so they exclude each other and choosing either one
    // toggles newUser. For an existing user the retype and email fields are disabled and emptied,
    // so no stale values are stored from them.
    auto follow = [=] {
        bool isNew = newUser->isChecked();
        userLabel->setText(isNew ? tr("Desired User Name:") : tr("User Name:"));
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
        // Disabled fields are skipped; if every enabled field holds text, focus stays on the user
        // name.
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
    form->addRow(tr("Age:"), age);
    form->addRow(tr("Style de musique:"), style);
    form->addRow(tr("Education:"), education);
    form->addRow(tr("Sexe:"), sex);
    form->addRow(tr("Pays:"), country);
    form->addRow(tr("Code postal:"), zip);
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
    // The whole map is replaced, so any key other than these six is dropped on store; only the
    // postal code is trimmed.
    store_ = [=](WizardData& data) {
        data.personal = {{"AGE", Chosen(age)},   {"CTY", Chosen(country)}, {"EDU", Chosen(education)},
                         {"GEN", Chosen(style)}, {"SEX", Chosen(sex)},     {"ZIP", zip->text().trimmed().toStdString()}};
    };
}

void RegistrationPage::BuildSharedFolders() {
    auto* tree = new FolderTree(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree, 1);
    // The tree is cleared before each load, so folders from an earlier load do not stay ticked.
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
    // At most one folder can be ticked, so store takes the first ticked folder, or an empty path
    // when none is ticked.
    tree->SetSingleChoice(true);
    auto* dontShare = new QCheckBox(tr("Ne pas partager les fichiers du répertoire de téléchargement."), this);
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

// Frameless, so it has no title bar or close button; it goes only when the port deletes it.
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
    setWindowTitle(tr("Paramètres Serveur de vos fichiers"));
    setObjectName(QStringLiteral("DataPortDialog"));
    open_ = new QRadioButton(tr("My computer is not behind a firewall; other users can connect to this port:"), this);
    auto* firewalled = new QRadioButton(tr("My computer is behind a firewall that blocks incoming TCP connections"), this);
    // Firewalled is the default, so the port field stays disabled until the other radio is chosen;
    // the two radios share a parent and exclude each other, so choosing firewalled disables it
    // again.
    firewalled->setChecked(true);
    port_ = new QLineEdit(QStringLiteral("6699"), this);
    // The validator takes only numbers from 0 to 65534.
    port_->setValidator(new QIntValidator(0, 65534, port_));
    port_->setEnabled(false);
    connect(open_, &QRadioButton::toggled, port_, &QLineEdit::setEnabled);
    auto* ok = new QPushButton(tr("&OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(open_);
    layout->addWidget(port_);
    layout->addWidget(firewalled);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

int DataPortDialog::Port() const {
    // toInt gives 0 for an empty field, so open with no port typed reads the same as firewalled.
    return open_->isChecked() ? port_->text().toInt() : 0;
}

RegistrationProblemDialog::RegistrationProblemDialog(QWidget* owner) : QDialog(owner) {
    setWindowTitle(tr("Problème d'enregistrement"));
    setObjectName(QStringLiteral("RegistrationProblemDialog"));
    auto* text = new QLabel(tr("Tandril could not reach the server to register. Check your connection to the Internet "
                               "(and your proxy settings), then try again."),
                            this);
    text->setWordWrap(true);
    auto* retry = new QPushButton(tr("&Recommencer"), this);
    auto* quit = new QPushButton(tr("&Quitter"), this);
    // Retry accepts and quit rejects; Escape or closing the box also rejects, and the port reads
    // any rejection as no retry.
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
