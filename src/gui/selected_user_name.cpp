/*
 * Finds the user name the current tab points at. On the chat page it is the first selected user of
 * the current chat window. On the search page it is the user of the first selected result, while
 * the results list is visible. On the hot-list page it is the user field, and on the transfers
 * page it is the first selected row of the last focused list. Any other page, or an empty
 * selection, gives an empty name, and every name passes through CutText with width 19.
 */
#include "gui/selected_user_name.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include "app/client.h"
#include "base/text.h"
#include "chat/channel_users.h"
#include "gui/main_window.h"
#include "gui/pages/chat_page.h"
#include "gui/pages/hot_list_page.h"
#include "gui/pages/search_page.h"
#include "gui/pages/transfers_page.h"
#include "search/search_result.h"
#include "transfer/transfers.h"

namespace tandril::gui {

namespace {

constexpr std::size_t kNameWidth = 19;

std::string FromChatPage(Client& client, ChatPage& page) {
    // PageOf can return null for the current chat, and then there is no name.
    ChatWindowPage* current = page.PageOf(&client.chat.Current());
    if (!current) return {};
    const std::vector<std::string> users = current->SelectedUsers();
    return users.empty() ? std::string() : users.front();
}

std::string FromTransfersPage(Client& client, TransfersPage& page) {
    // Only the list that had focus last is read, and its first selected row id picks the transfer.
    const bool outbound = page.LastFocusedOutbound();
    std::vector<std::uint32_t> ids = page.SelectedRows(outbound);
    if (ids.empty()) return {};
    auto summary = transfer::SummariseTransfer(client.transfers, outbound, ids.front());
    return summary ? summary->nick : std::string();
}

}  // namespace

std::string SelectedUserName(MainWindow& window) {
    Client& client = window.client();
    QWidget* page = window.Tabs()->currentWidget();
    std::string name;
    if (auto* chat = qobject_cast<ChatPage*>(page)) {
        name = FromChatPage(client, *chat);
    } else if (auto* search = qobject_cast<SearchPage*>(page)) {
        // A selection left in a hidden results list gives no name.
        if (search->Results()->isVisibleTo(search)) {
            auto results = search->SelectedResults();
            if (!results.empty()) name = results.front().user;
        }
    } else if (auto* hot = qobject_cast<HotListPage*>(page)) {
        name = hot->UserField()->text().trimmed().toStdString();
    } else if (auto* transfers = qobject_cast<TransfersPage*>(page)) {
        name = FromTransfersPage(client, *transfers);
    }
    return CutText(name, kNameWidth);
}

}  // namespace tandril::gui
