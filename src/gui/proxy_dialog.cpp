/*
 * A standalone dialog that edits the proxy settings with the same fields and enabling rules as the
 * preferences' proxy tab. It fills in from CurrentProxyForm and closes only when
 * ApplyProxySettings returns 0.
 */
#include "gui/proxy_dialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/client.h"
#include "gui/ok_cancel_row.h"
#include "session/proxy_settings.h"

namespace tandril::gui {

ProxyDialog::ProxyDialog(Client& client, QWidget* owner) : QDialog(owner), client_(client) {
    setWindowTitle(tr("Paramètres du Proxy"));
    setObjectName(QStringLiteral("ProxyDialog"));
    session::ProxyForm form = session::CurrentProxyForm(client.session);
    type_ = new QComboBox(this);
    type_->addItems({tr("No proxy server"), tr("SOCKS 4 proxy server"), tr("SOCKS 5 proxy server")});
    // A stored choice outside 0 to 2 is pulled to the nearest end.
    type_->setCurrentIndex(std::clamp(form.choice, 0, 2));
    server_ = new QLineEdit(QString::fromStdString(form.server), this);
    port_ = new QLineEdit(QString::fromStdString(form.port), this);
    user_ = new QLineEdit(QString::fromStdString(form.user), this);
    password_ = new QLineEdit(QString::fromStdString(form.password), this);
    password_->setEchoMode(QLineEdit::Password);
    transfers_ = new QComboBox(this);
    transfers_->addItems({tr("Download files through proxy"), tr("Download files directly from source")});
    transfers_->setCurrentIndex(form.transfersThroughProxy ? 0 : 1);
    auto* formLayout = new QFormLayout;
    formLayout->addRow(tr("Proxy:"), type_);
    formLayout->addRow(tr("Server:"), server_);
    formLayout->addRow(tr("Port:"), port_);
    formLayout->addRow(tr("User:"), user_);
    formLayout->addRow(tr("Password:"), password_);
    formLayout->addRow(tr("Transfers:"), transfers_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formLayout);
    layout->addLayout(OkCancelRow(this, [this] { TryAccept(); }));
    // Server, port and transfers follow any proxy choice; user and password need SOCKS 5 (index
    // 2).
    auto follow = [this] {
        bool proxy = type_->currentIndex() != 0, socks5 = type_->currentIndex() == 2;
        for (QWidget* w : {static_cast<QWidget*>(server_), static_cast<QWidget*>(port_), static_cast<QWidget*>(transfers_)})
            w->setEnabled(proxy);
        user_->setEnabled(socks5);
        password_->setEnabled(socks5);
    };
    connect(type_, &QComboBox::currentIndexChanged, this, follow);
    // Sets the enabled state for the stored choice before any user change.
    follow();
}

void ProxyDialog::TryAccept() {
    session::ProxyForm form{type_->currentIndex(),       server_->text().toStdString(),   port_->text().toStdString(),
                            user_->text().toStdString(), password_->text().toStdString(), transfers_->currentIndex() == 0};
    // Any non-zero result leaves the dialog open with the typed values kept.
    if (session::ApplyProxySettings(client_.session, form) == 0) accept();
}

}  // namespace tandril::gui
