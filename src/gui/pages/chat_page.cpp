#include "gui/pages/chat_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/client.h"
#include "chat/channel_list.h"
#include "chat/chat_commands.h"
#include "gui/chat/chat_input.h"
#include "gui/chat/chat_view_widget.h"
#include "gui/list_columns.h"
#include "gui/pages/channel_list_window.h"
#include "session/user_actions.h"

namespace tandril::gui {

ChatWindowPage::ChatWindowPage(Client& client, chat::ChannelWindow& window, const std::function<void(const QUrl&)>& openUrl,
                               QWidget* parent)
    : QWidget(parent), client_(client), window_(&window) {
    setObjectName(QString::fromStdString(window.name));
    topic_ = new ChatViewWidget(window.topicView, openUrl, this);
    topic_->SetSingleLine(true);
    view_ = new ChatViewWidget(window.chatView, openUrl, this);
    input_ = new ChatInput(window.input, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(topic_);
    if (window.users) {
        // A channel: the chat view beside the user list, the count line under the list.
        auto* split = new QSplitter(Qt::Horizontal, this);
        split->addWidget(view_);
        auto* side = new QWidget(split);
        auto* sideLayout = new QVBoxLayout(side);
        sideLayout->setContentsMargins(0, 0, 0, 0);
        users_ = new QTableView(side);
        users_->setObjectName(QStringLiteral("UserList"));
        users_->setModel(window.users.get());
        users_->setSelectionBehavior(QAbstractItemView::SelectRows);
        users_->verticalHeader()->hide();
        users_->verticalHeader()->setDefaultSectionSize(users_->fontMetrics().height() + 4);
        users_->horizontalHeader()->setSectionsClickable(true);
        new ListColumns(users_, {{75, ColumnFit::Stretch}, {50}, {60}});
        connect(users_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
            if (window_) window_->users->HeaderClicked(column);
        });
        users_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(users_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowUserMenu(at); });
        // A double-click talks to the user on that row: their instant-message window.
        connect(users_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
            if (!window_) return;
            std::string user = window_->users->ShownName(index.row());
            if (!user.empty()) session::RunUserAction(client_.session, session::UserAction::InstantMessage, user);
        });
        count_ = new ChatViewWidget(window.userCountView, openUrl, side);
        count_->SetSingleLine(true);
        sideLayout->addWidget(users_, 1);
        sideLayout->addWidget(count_);
        split->addWidget(side);
        split->setStretchFactor(0, 3);
        split->setStretchFactor(1, 1);
        layout->addWidget(split, 1);
    } else {
        layout->addWidget(view_, 1);
    }
    layout->addWidget(input_);
    // The line may close this window (/part, or a send that fails and disconnects): nothing of the
    // window is touched after it ran.
    connect(input_, &ChatInput::lineEntered, this, [this](const QString& line) {
        if (!window_) return;
        chat::OnChannelLine(client_.channels, *window_, line.toStdString());
    });
    ApplyScheme();
}

std::vector<std::string> ChatWindowPage::SelectedUsers() const {
    std::vector<std::string> names;
    if (!window_ || !users_ || !window_->users) return names;
    QModelIndexList rows = users_->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : rows) {
        if (std::string name = window_->users->ShownName(index.row()); !name.empty()) names.push_back(std::move(name));
    }
    return names;
}

void ChatWindowPage::Detach() {
    window_ = nullptr;
    input_->Detach();
    topic_->Detach();
    view_->Detach();
    if (count_) count_->Detach();
    if (users_) users_->setModel(nullptr);
}

// The user list's menu: each entry acts on the selected users. The entries whose part is not there
// yet are shown greyed.
void ChatWindowPage::ShowUserMenu(const QPoint& at) {
    const std::vector<std::string> selected = SelectedUsers();
    if (selected.empty()) return;
    using session::UserAction;
    QMenu menu(this);
    auto add = [&](const char* label, UserAction action, bool firstOnly) {
        QAction* item = menu.addAction(tr(label));
        item->setEnabled(session::UserActionAvailable(client_.session, action));
        connect(item, &QAction::triggered, this, [this, action, firstOnly, selected] {
            for (const auto& user : selected) {
                session::RunUserAction(client_.session, action, user);
                if (firstOnly) break;
            }
        });
    };
    add(QT_TR_NOOP("&Envoyer un message Instantané"), UserAction::InstantMessage, true);
    add(QT_TR_NOOP("&Ajouter aux Favoris"), UserAction::AddToHotList, false);
    add(QT_TR_NOOP("Parcourir les Fichiers"), UserAction::Browse, false);
    add(QT_TR_NOOP("&Voir les Infos sur l'Utilisateur"), UserAction::UserInformation, false);
    menu.addSeparator();
    add(QT_TR_NOOP("&Ignorer l'Utilisateur"), UserAction::Ignore, false);
    add(QT_TR_NOOP("&Ne plus Ignorer l'Utilisateur"), UserAction::Unignore, false);
    menu.exec(users_->viewport()->mapToGlobal(at));
}

void ChatWindowPage::ApplyScheme() {
    if (!window_) return;
    const chat::ColorScheme& scheme = client_.schemes.Current();
    topic_->ApplyScheme(scheme);
    view_->ApplyScheme(scheme);
    if (count_) count_->ApplyScheme(scheme);
    QPalette p = input_->palette();
    std::uint32_t background = scheme.background, text = scheme.SchemeColor("Input");
    p.setColor(QPalette::Base, QColor(chat::Red(background), chat::Green(background), chat::Blue(background)));
    p.setColor(QPalette::Text, QColor(chat::Red(text), chat::Green(text), chat::Blue(text)));
    input_->setPalette(p);
}

ChatPage::ChatPage(Client& client, std::function<void(const QUrl&)> openUrl, QWidget* parent)
    : QWidget(parent), client_(client), openUrl_(openUrl) {
    setObjectName(QStringLiteral("ChatPage"));
    stack_ = new QStackedWidget(this);
    personal_ = new ChatWindowPage(client, client.chat.Personal(), openUrl, stack_);
    stack_->addWidget(personal_);
    tabs_ = new UnreadTabBar(this);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->addTab(QString::fromLatin1(chat::kPrivateWindow));
    rooms_ = new QPushButton(tr("Salles de discussion"), this);
    invite_ = new QPushButton(tr("&Inviter"), this);
    leave_ = new QPushButton(tr("Quitter Salle"), this);
    // While "Private" is the only window there is nothing to switch to, invite to or leave.
    tabs_->setVisible(false);
    invite_->setEnabled(false);
    leave_->setEnabled(false);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(tabs_, 1);
    bottom->addStretch();
    bottom->addWidget(rooms_);
    bottom->addWidget(invite_);
    bottom->addWidget(leave_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stack_, 1);
    layout->addLayout(bottom);

    connect(rooms_, &QPushButton::clicked, this, [this] {
        if (!client_.state.connected) {
            client_.ui.ShowAlert(AlertKind::Modal, tr("You must first connect to the server!").toStdString());
            return;
        }
        client_.channels.list.Open();
    });
    connect(invite_, &QPushButton::clicked, this, [this] { chat::InviteToChannel(client_.channels); });
    connect(leave_, &QPushButton::clicked, this, [this] { client_.channels.Leave(client_.chat.Current()); });
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        auto* page = qobject_cast<ChatWindowPage*>(stack_->widget(index));
        if (page && page->Window()) client_.chat.ActivateChannelWindow(*page->Window());
    });
    connect(&client.chat, &chat::ChatWindows::windowCreated, this, &ChatPage::AddWindow);
    connect(&client.chat, &chat::ChatWindows::windowClosing, this, &ChatPage::RemoveWindow);
    connect(&client.chat, &chat::ChatWindows::currentChanged, this, &ChatPage::ShowCurrent);
    connect(&client.chat, &chat::ChatWindows::lineShown, this, [this](const QString& window, const QString&) { CountLine(window); });
    connect(&client.chat, &chat::ChatWindows::schemeApplied, this, [this] {
        for (int i = 0; i < stack_->count(); ++i) {
            if (auto* page = qobject_cast<ChatWindowPage*>(stack_->widget(i))) page->ApplyScheme();
        }
    });
    new ChannelListWindow(client, this);
}

ChatWindowPage* ChatPage::PageOf(const chat::ChannelWindow* window) const {
    for (int i = 0; i < stack_->count(); ++i) {
        auto* page = qobject_cast<ChatWindowPage*>(stack_->widget(i));
        if (page && page->Window() == window) return page;
    }
    return nullptr;
}

void ChatPage::AddWindow(chat::ChannelWindow* window) {
    auto* page = new ChatWindowPage(client_, *window, openUrl_, stack_);
    stack_->addWidget(page);
    tabs_->addTab(QString::fromStdString(window->name));
    ShowCurrent();
}

void ChatPage::RemoveWindow(chat::ChannelWindow* window) {
    ChatWindowPage* page = PageOf(window);
    if (!page) return;
    int index = stack_->indexOf(page);
    const bool hadUnread = page->Unread() > 0;
    tabs_->removeTab(index);
    stack_->removeWidget(page);
    // The window's record goes now, the page later: the key press that closed it (a typed /part)
    // may still be on its input line's stack.
    page->Detach();
    page->hide();
    page->deleteLater();
    QMetaObject::invokeMethod(
        this, [this] { ShowCurrent(); }, Qt::QueuedConnection);
    if (hadUnread) Q_EMIT unreadChanged();
}

// The tab strip, "&Inviter" and "Quitter Salle" are there while a channel window is.
void ChatPage::ShowCurrent() {
    bool channels = stack_->count() > 1;
    tabs_->setVisible(channels);
    invite_->setEnabled(channels);
    leave_->setEnabled(channels);
    if (ChatWindowPage* page = PageOf(&client_.chat.Current())) {
        int index = stack_->indexOf(page);
        stack_->setCurrentIndex(index);
        tabs_->setCurrentIndex(index);
    }
    MarkSeen();
}

int ChatPage::UnreadCount(const chat::ChannelWindow* window) const {
    const ChatWindowPage* page = PageOf(window);
    return page ? page->Unread() : 0;
}

bool ChatPage::HasUnread() const {
    for (int i = 0; i < stack_->count(); ++i) {
        auto* page = qobject_cast<ChatWindowPage*>(stack_->widget(i));
        if (page && page->Unread() > 0) return true;
    }
    return false;
}

bool ChatPage::LookedAt(const ChatWindowPage* page) const {
    return page == stack_->currentWidget() && isVisible() && window()->isActiveWindow();
}

void ChatPage::CountLine(const QString& windowName) {
    for (int i = 0; i < stack_->count(); ++i) {
        auto* page = qobject_cast<ChatWindowPage*>(stack_->widget(i));
        if (!page || !page->Window() || QString::fromStdString(page->Window()->name) != windowName) continue;
        if (LookedAt(page)) return;
        const bool first = page->Unread() == 0;
        page->SetUnread(page->Unread() + 1);
        ShowMark(page);
        if (first) Q_EMIT unreadChanged();
        return;
    }
}

void ChatPage::MarkSeen() {
    auto* page = qobject_cast<ChatWindowPage*>(stack_->currentWidget());
    if (!page || page->Unread() == 0 || !LookedAt(page)) return;
    page->SetUnread(0);
    ShowMark(page);
    Q_EMIT unreadChanged();
}

void ChatPage::ShowMark(ChatWindowPage* page) {
    const int index = stack_->indexOf(page);
    if (index < 0 || !page->Window()) return;
    // The tab's own title (as the tab was given it) is kept while the count stands beside it.
    const char* key = "unmarkedTitle";
    if (!page->property(key).isValid()) page->setProperty(key, tabs_->tabText(index));
    const QString title = page->property(key).toString();
    tabs_->setTabText(index, page->Unread() > 0 ? tr("%1 (%2)").arg(title).arg(page->Unread()) : title);
    tabs_->SetMarked(index, page->Unread() > 0);
    if (page->Unread() == 0) page->setProperty(key, QVariant());
}

bool ChatPage::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate) MarkSeen();
    return handled;
}

void ChatPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    MarkSeen();
}

}  // namespace tandril::gui
