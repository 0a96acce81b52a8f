/*
 * Builds one conversation's window over a core record held by reference: the chat view and the
 * history-backed input on top, and the hot-list, ignore and info buttons below. Each button and
 * each sent line goes to a session function with the peer's name; the dialog itself keeps only an
 * unread count for its title. The close box, Ctrl+W and Escape do not close the widget itself.
 * They ask the core to close the record, and the dialog is removed from outside when that happens.
 */
#include "gui/chat/instant_message_dialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "app/client.h"
#include "chat/color_scheme.h"
#include "gui/chat/chat_input.h"
#include "gui/chat/chat_view_widget.h"
#include "session/instant_messages.h"
#include "session/user_requests.h"

namespace tandril::gui {

InstantMessageDialog::InstantMessageDialog(Client& client, chat::InstantMessageWindow& window, std::function<void(const QUrl&)> openUrl,
                                           QWidget* parent)
    : QDialog(parent, Qt::Window), client_(client), window_(window) {
    setObjectName(QStringLiteral("InstantMessageDialog"));
    ShowTitle();
    view_ = new ChatViewWidget(window.display, std::move(openUrl), this);
    input_ = new ChatInput(window.history, this);
    hotList_ = new QPushButton(tr("&Ajouter l'Utilisateur aux Favoris"), this);
    // The label is chosen once, from peerIgnored, when the window is built.
    ignore_ = new QPushButton(window.peerIgnored ? tr("&Unignore User") : tr("&Ignore User"), this);
    info_ = new QPushButton(tr("In&formations sur l'Utilisateur"), this);
    hotList_->setEnabled(!window.peerOnHotList);
    for (QPushButton* b : {hotList_, ignore_, info_}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hotList_);
    buttons->addWidget(ignore_);
    buttons->addWidget(info_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(input_);
    layout->addLayout(buttons);
    // At least as wide as its buttons, whose labels are long in French.
    setMinimumSize(std::max(450, layout->minimumSize().width()), 200);
    resize(std::max(480, minimumWidth()), 300);

    // A copy of the name, so the lambdas below keep it even after the record they were built from
    // is gone.
    const std::string peer = window.peer;
    connect(input_, &ChatInput::lineEntered, this,
            [this](const QString& line) { session::SendInstantMessage(client_.session, window_, line.toStdString()); });
    connect(hotList_, &QPushButton::clicked, this, [this, peer] {
        // When the session refuses, the button stays enabled.
        if (!session::AddPeerToHotList(client_.session, peer)) return;
        hotList_->setEnabled(false);
        // Typing goes on in the input, not on the next button, which a space would press.
        input_->setFocus();
    });
    // The window goes with its record: after this nothing of it may be touched.
    connect(ignore_, &QPushButton::clicked, this, [this, peer] { session::ToggleIgnorePeer(client_.session, peer); });
    connect(info_, &QPushButton::clicked, this, [this, peer] { session::RequestUserInfo(client_.session, peer); });
    // Ctrl+W closes the conversation, as in the desktop's other windows.
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    closeKey->setObjectName(QStringLiteral("closeShortcut"));
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    ApplyScheme();
    input_->setFocus();
}

void InstantMessageDialog::ShowTitle() {
    const QString title = tr("(%1) Instant Message").arg(QString::fromStdString(window_.peer));
    // The count is appended only when above zero; 3 unseen lines give "(x) Instant Message (3)".
    setWindowTitle(unread_ > 0 ? tr("%1 (%2)").arg(title).arg(unread_) : title);
}

void InstantMessageDialog::LineAdded() {
    if (isActiveWindow()) return;
    ++unread_;
    ShowTitle();
    // Only the step from 0 to 1 emits, so three lines arriving while the window is inactive emit
    // unreadChanged once. The next emission comes from changeEvent when the count drops back to 0.
    if (unread_ == 1) Q_EMIT unreadChanged();
}

void InstantMessageDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The base class runs first. Any activation change that leaves the window active resets the
    // count, restores the plain title and emits unreadChanged.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && unread_ > 0) {
        unread_ = 0;
        ShowTitle();
        Q_EMIT unreadChanged();
    }
}

void InstantMessageDialog::ApplyScheme() {
    const chat::ColorScheme& scheme = client_.schemes.Current();
    view_->ApplyScheme(scheme);
    QPalette p = input_->palette();
    // The input's background follows the scheme's background and its text takes the scheme's
    // "Input" colour, each split into red, green and blue parts.
    std::uint32_t background = scheme.background, text = scheme.SchemeColor("Input");
    p.setColor(QPalette::Base, QColor(chat::Red(background), chat::Green(background), chat::Blue(background)));
    p.setColor(QPalette::Text, QColor(chat::Red(text), chat::Green(text), chat::Blue(text)));
    input_->setPalette(p);
}

void InstantMessageDialog::closeEvent(QCloseEvent* event) {
    event->ignore();  // the core closes the record, and the record's signal deletes this window
    session::CloseInstantMessage(client_.session, window_.peer);
}

// Escape lands here as well. The dialog is not hidden; the core is only asked to close the record.
void InstantMessageDialog::reject() {
    session::CloseInstantMessage(client_.session, window_.peer);
}

}  // namespace tandril::gui
