/*
 * Builds the six-tab preferences sheet from the session's current values and hands the typed
 * values back to the session's Apply functions when OK is pressed. The tab order fixes the indexes
 * that shown_, wasShown and pages_->widget use in TryAccept, so adding or moving a tab means
 * changing both. A shared PreferencesSheet goes to the sharing, download and disk-scan calls, and
 * then to ClosePreferences after the modal loop ends. Tabs the user never opened are skipped on
 * OK.
 */
#include "gui/preferences/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/client.h"
#include "base/line_speed.h"
#include "gui/library/folder_tree.h"
#include "gui/ok_cancel_row.h"
#include "gui/preferences/themes_page.h"
#include "session/registration_lists.h"

namespace tandril::gui {

namespace {

// Converts a core string for display in a Qt widget.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Converts a folder tree's ticked paths back to core strings, keeping their order.
std::vector<std::string> Folders(const QStringList& list) {
    std::vector<std::string> folders;
    for (const QString& f : list) folders.push_back(f.toStdString());
    return folders;
}

}  // namespace

// sheet_ is created here, before any page, because the sharing page's scan button and TryAccept
// both pass it to the session.
PreferencesDialog::PreferencesDialog(Client& client, QWidget* owner)
    : QDialog(owner), client_(client), sheet_(std::make_shared<session::PreferencesSheet>()) {
    setWindowTitle(tr("Tandril Preferences"));
    setObjectName(QStringLiteral("PreferencesDialog"));
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildPersonal(), tr("Personnel"));
    pages_->addTab(BuildChat(), tr("Discussion"));
    themes_ = new ThemesPage(client_, pages_);
    pages_->addTab(themes_, tr("Thèmes"));
    pages_->addTab(BuildSharing(), tr("Partage"));
    pages_->addTab(BuildDownload(), tr("Téléchargement"));
    pages_->addTab(BuildProxy(), tr("Paramètres du Proxy"));
    // One flag per tab. The first tab is marked at once because it is current on opening and emits
    // no currentChanged for itself.
    shown_.assign(static_cast<std::size_t>(pages_->count()), false);
    shown_[0] = true;
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
        // currentChanged reports -1 when there is no current tab, which must not index shown_.
        if (page >= 0) shown_[static_cast<std::size_t>(page)] = true;
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    // The OK button runs TryAccept rather than accept(), so a page that refuses keeps the dialog
    // open.
    layout->addLayout(OkCancelRow(this, [this] { TryAccept(); }));
    resize(680, 500);
}

PreferencesDialog::~PreferencesDialog() = default;

QWidget* PreferencesDialog::BuildPersonal() {
    auto* page = new QWidget(pages_);
    const session::PersonalPage now = session::CurrentPersonalPage(client_.session);
    // The user name is displayed read-only, and TryAccept leaves it empty in the PersonalPage it
    // sends.
    auto* name = new QLineEdit(Q(now.userName), page);
    name->setReadOnly(true);
    email_ = new QLineEdit(Q(now.email), page);
    password_ = new QLineEdit(Q(now.password), page);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(static_cast<int>(kMaxPassword));
    speed_ = new QComboBox(page);
    for (const auto& speedName : session::LineSpeedNames())
        speed_->addItem(QCoreApplication::translate("RegistrationLists", speedName.c_str()));
    // A stored index outside the list is pulled to the nearest end, e.g. -1 becomes 0.
    speed_->setCurrentIndex(std::clamp(now.lineSpeed, 0, speed_->count() - 1));
    player_ = new QComboBox(page);
    player_->addItems({tr("Tandril Internal Player"), tr("Default Media Player")});
    // Index 1 means the default media player, and TryAccept reads it back as currentIndex() == 1.
    player_->setCurrentIndex(now.defaultPlayer ? 1 : 0);
    language_ = new QComboBox(page);
    language_->addItems({tr("Automatic"), tr("English"), tr("Français")});
    language_->setCurrentIndex(std::clamp(now.language, 0, 2));
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(language_);
    languageRow->addWidget(new QLabel(tr("(applied at the next start)"), page), 1);
    auto* form = new QFormLayout(page);
    form->addRow(tr("Nom d'utilisateur:"), name);
    form->addRow(tr("Adresse e-mail:"), email_);
    form->addRow(tr("Mot de passe:"), password_);
    form->addRow(tr("Vitesse de connexion:"), speed_);
    form->addRow(tr("Lecteur:"), player_);
    form->addRow(tr("Language:"), languageRow);
    return page;
}

QWidget* PreferencesDialog::BuildChat() {
    auto* page = new QWidget(pages_);
    const session::ChatPage now = session::CurrentChatPage(client_.session);
    // QT_TR_NOOP only marks the texts for lupdate; tr(texts[i]) below translates them at run time
    // in this class's context.
    const char* texts[] = {QT_TR_NOOP("Afficher les messages personnels dans une fenêtre séparée"),
                           QT_TR_NOOP("Masquer les mots grossiers"),
                           QT_TR_NOOP("Rejoindre automatiquement les salles précédentes à la connexion"),
                           QT_TR_NOOP("Afficher les utilisateurs qui entrent et qui sortent d'une salle")};
    // The order here must match texts and the order TryAccept packs chatBoxes_ into ChatPage.
    const bool values[] = {now.separateMessageWindow, now.swearFilter, now.autoJoin, now.displayJoinPart};
    auto* layout = new QVBoxLayout(page);
    for (int i = 0; i < 4; ++i) {
        chatBoxes_[i] = new QCheckBox(tr(texts[i]), page);
        chatBoxes_[i]->setChecked(values[i]);
        layout->addWidget(chatBoxes_[i]);
    }
    auto* notices = new QGroupBox(tr("Desktop notifications"), page);
    notices->setObjectName(QStringLiteral("noticeKinds"));
    auto* noticeLayout = new QVBoxLayout(notices);
    const QString noticeTexts[] = {tr("A private message while its window is not active"), tr("A friend on the hot list comes online"),
                                   tr("A download finished or failed"), tr("My name is said in a channel")};
    // The same order, private messages, friends online, downloads, name said, is kept by
    // noticeBoxes_ and by the last four ChatPage fields in TryAccept.
    const bool noticeValues[] = {now.notifyPrivateMessages, now.notifyFriendsOnline, now.notifyDownloads, now.notifyNameSaid};
    for (int i = 0; i < 4; ++i) {
        noticeBoxes_[i] = new QCheckBox(noticeTexts[i], notices);
        noticeBoxes_[i]->setChecked(noticeValues[i]);
        noticeLayout->addWidget(noticeBoxes_[i]);
    }
    layout->addWidget(notices);
    layout->addStretch();
    return page;
}

QWidget* PreferencesDialog::BuildSharing() {
    auto* page = new QWidget(pages_);
    const session::SharingPage now = session::CurrentSharingPage(client_.session);
    sharedTree_ = new FolderTree(page);
    // Every stored folder is ticked, so the tree opens with the current share.
    for (const auto& folder : now.tickedFolders) sharedTree_->Tick(Q(folder));
    maxUploads_ = new QLineEdit(Q(now.maxUploads), page);
    dataPort_ = new QLineEdit(Q(now.dataPort), page);
    scan_ = new QPushButton(tr("&Démarrer!"), page);
    // The scan runs on its own, outside OK; StartScan only ticks what it returns into this tree.
    connect(scan_, &QPushButton::clicked, this, &PreferencesDialog::StartScan);
    auto* form = new QFormLayout;
    form->addRow(tr("Téléchargements simultanés sortants:"), maxUploads_);
    form->addRow(tr("Port de données:"), dataPort_);
    form->addRow(tr("Rechercher des fichiers sur les disques:"), scan_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sharedTree_, 1);
    layout->addLayout(form);
    return page;
}

QWidget* PreferencesDialog::BuildDownload() {
    auto* page = new QWidget(pages_);
    const session::DownloadPage now = session::CurrentDownloadPage(client_.session);
    saveTree_ = new FolderTree(page);
    // The save tree allows a single ticked folder, unlike the shared tree.
    saveTree_->SetSingleChoice(true);
    for (const auto& folder : now.tickedFolders) saveTree_->Tick(Q(folder));
    maxDownloads_ = new QLineEdit(Q(now.maxDownloads), page);
    partialAction_ = new QComboBox(page);
    partialAction_->addItems({tr("Yes"), tr("No"), tr("Prompt me")});
    // Index 0 is "Yes", 1 "No", 2 "Prompt me", and TryAccept sends the index unchanged.
    partialAction_->setCurrentIndex(std::clamp(now.partialAction, 0, 2));
    autoDelete_ = new QComboBox(page);
    autoDelete_->addItems({tr("Yes"), tr("No")});
    // autoDelete true selects "Yes" (index 0), and TryAccept reads it back as currentIndex() == 0.
    autoDelete_->setCurrentIndex(now.autoDelete ? 0 : 1);
    auto* form = new QFormLayout;
    form->addRow(tr("Téléchargements simultanés:"), maxDownloads_);
    form->addRow(tr("Effacer les fichiers incomplets après une erreur:"), partialAction_);
    form->addRow(tr("Retirer les téléchargements terminés de la liste:"), autoDelete_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(saveTree_, 1);
    layout->addLayout(form);
    return page;
}

QWidget* PreferencesDialog::BuildProxy() {
    auto* page = new QWidget(pages_);
    const session::ProxyForm now = session::CurrentProxyForm(client_.session);
    proxyType_ = new QComboBox(page);
    proxyType_->addItems({tr("No proxy server"), tr("SOCKS 4 proxy server"), tr("SOCKS 5 proxy server")});
    proxyType_->setCurrentIndex(std::clamp(now.choice, 0, 2));
    proxyServer_ = new QLineEdit(Q(now.server), page);
    proxyPort_ = new QLineEdit(Q(now.port), page);
    proxyUser_ = new QLineEdit(Q(now.user), page);
    proxyPassword_ = new QLineEdit(Q(now.password), page);
    proxyPassword_->setEchoMode(QLineEdit::Password);
    proxyTransfers_ = new QComboBox(page);
    proxyTransfers_->addItems({tr("Download files through proxy"), tr("Download files directly from source")});
    proxyTransfers_->setCurrentIndex(now.transfersThroughProxy ? 0 : 1);
    auto* form = new QFormLayout(page);
    form->addRow(tr("Proxy:"), proxyType_);
    form->addRow(tr("Server:"), proxyServer_);
    form->addRow(tr("Port:"), proxyPort_);
    form->addRow(tr("User:"), proxyUser_);
    form->addRow(tr("Password:"), proxyPassword_);
    form->addRow(tr("Transfers:"), proxyTransfers_);
    // Any proxy enables server, port and transfers, but user and password only for SOCKS 5. For
    // example, index 1 (SOCKS 4) enables the first three and disables user and password.
    auto follow = [this] {
        const bool proxy = proxyType_->currentIndex() != 0, socks5 = proxyType_->currentIndex() == 2;
        for (QWidget* w : {static_cast<QWidget*>(proxyServer_), static_cast<QWidget*>(proxyPort_), static_cast<QWidget*>(proxyTransfers_)})
            w->setEnabled(proxy);
        proxyUser_->setEnabled(socks5);
        proxyPassword_->setEnabled(socks5);
    };
    connect(proxyType_, &QComboBox::currentIndexChanged, this, follow);
    // Called once so the enabled state matches the stored choice before any change.
    follow();
    return page;
}

// Pages are applied in tab order. The first Apply that answers Stay switches to its tab and
// returns, leaving the dialog open and later pages unapplied. Pages applied before it are not
// undone.
void PreferencesDialog::TryAccept() {
    session::Session& s = client_.session;
    auto stayOn = [this](QWidget* page) { pages_->setCurrentWidget(page); };
    auto wasShown = [this](int page) { return shown_[static_cast<std::size_t>(page)]; };
    // The empty first field leaves out the read-only user name.
    const session::PersonalPage personal{{},
                                         email_->text().toStdString(),
                                         password_->text().toStdString(),
                                         speed_->currentIndex(),
                                         player_->currentIndex() == 1,
                                         language_->currentIndex()};
    // The personal page is applied only if its tab was opened.
    if (wasShown(0) && session::ApplyPersonalPage(s, personal) == session::PageResult::Stay) return stayOn(pages_->widget(0));
    const session::ChatPage chat{chatBoxes_[0]->isChecked(),   chatBoxes_[1]->isChecked(),   chatBoxes_[2]->isChecked(),
                                 chatBoxes_[3]->isChecked(),   noticeBoxes_[0]->isChecked(), noticeBoxes_[1]->isChecked(),
                                 noticeBoxes_[2]->isChecked(), noticeBoxes_[3]->isChecked()};
    // The chat page and the themes page have no Stay result, so they never stop the sequence.
    if (wasShown(1)) session::ApplyChatPage(s, chat);
    if (wasShown(2)) themes_->Apply();
    const session::SharingPage sharing{Folders(sharedTree_->TickedFolders()), maxUploads_->text().toStdString(),
                                       dataPort_->text().toStdString()};
    // Sharing and download also get the shared sheet, which a running disk scan holds too.
    if (wasShown(3) && session::ApplySharingPage(s, *sheet_, sharing) == session::PageResult::Stay) return stayOn(pages_->widget(3));
    const session::DownloadPage download{Folders(saveTree_->TickedFolders()), partialAction_->currentIndex(),
                                         autoDelete_->currentIndex() == 0, maxDownloads_->text().toStdString()};
    if (wasShown(4) && session::ApplyDownloadPage(s, *sheet_, download) == session::PageResult::Stay) return stayOn(pages_->widget(4));
    const session::ProxyForm proxy{proxyType_->currentIndex(),           proxyServer_->text().toStdString(),
                                   proxyPort_->text().toStdString(),     proxyUser_->text().toStdString(),
                                   proxyPassword_->text().toStdString(), proxyTransfers_->currentIndex() == 0};
    if (wasShown(5) && session::ApplyProxyPage(s, proxy) == session::PageResult::Stay) return stayOn(pages_->widget(5));
    // The flag is set only after every opened page has been accepted; Finish passes it to
    // ClosePreferences.
    sheet_->closedWithOk = true;
    accept();
}

void PreferencesDialog::StartScan() {
    // QPointer lets the callback tell whether the tree was destroyed, for example when the dialog
    // closed before the scan answered.
    QPointer<FolderTree> tree = sharedTree_;
    // The folders the user confirmed join those ticked in the tree, whose other changes stay.
    session::StartDiskScan(client_.session, sheet_, [tree](std::vector<std::string> folders) {
        if (!tree) return;
        for (const auto& folder : folders) tree->Tick(Q(folder));
        // The view moves to the first ticked folder, so the user can see what the scan added.
        tree->ShowFirstTicked();
    });
}

// Runs after exec() has returned, whether the user chose OK or Cancel.
void PreferencesDialog::Finish() {
    session::ClosePreferences(client_.session, *sheet_);
}

// The dialog lives on the stack, so it is destroyed when this returns. The scan's callback relies
// on its QPointer for this case.
void ShowPreferences(Client& client, QWidget* owner) {
    PreferencesDialog sheet(client, owner);
    sheet.exec();
    sheet.Finish();
}

}  // namespace tandril::gui
