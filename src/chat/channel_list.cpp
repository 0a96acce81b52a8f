/*
 * Keeps the channel list window's table model. A request to the server opens or switches the view,
 * each listed channel arrives through AddEntry and is placed in case-blind name order, and header
 * clicks re-sort the rows in place. One placeholder row stands in from the request until the first
 * entry, and Close drops every row. Join and Create turn the selection or a typed name into joins
 * through Channels and then close the window. The file also asks whom to invite to the current
 * channel, and poses each invitation from the server as a question, one per channel, acting on the
 * answer when it comes.
 */
#include "chat/channel_list.h"

#include <algorithm>

#include "base/column_headers.h"
#include "base/text.h"
#include "base/translate.h"
#include "chat/channels.h"

namespace tandril::chat {

using namespace protocol;

namespace {

// Compares byte by byte with only ASCII A to Z folded to lower case, then as unsigned, so "abc"
// sorts before "ABD" and a name that is a prefix of another sorts first; bytes above 127 sort
// after every ASCII byte.
bool NameLess(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return static_cast<unsigned char>(lower(x)) < static_cast<unsigned char>(lower(y));
    });
}

}  // namespace

ChannelList::ChannelList(Channels& channels) : channels_(channels) {}

void ChannelList::Open() {
    // RunOrPost lets Open be called off the GUI thread; the model and its signals are touched only
    // in OpenOnGuiThread.
    channels_.rt.gui.RunOrPost([this] { OpenOnGuiThread(); });
}

void ChannelList::OpenOnGuiThread() {
    // A second open leaves the rows and the view as they are and only asks the window to come
    // forward.
    if (open_) {
        Q_EMIT raiseRequested();
        return;
    }
    open_ = true;
    // The sort state goes back to its initial values, so the first header click after opening
    // sorts ascending.
    lastSortColumn_ = -1;
    descending_ = true;
    rootView_ = true;
    // The placeholder goes up before the request is sent, so every entry answering the request
    // finds the list empty.
    ShowPlaceholder();
    Send(channels_.sender, ChannelListRequest{});
    Q_EMIT opened();
    Q_EMIT viewChanged();
}

void ChannelList::ShowPlaceholder() {
    // A full reset rather than row removals, because the row count jumps from any number to the
    // single placeholder row that rowCount reports.
    beginResetModel();
    rows_.clear();
    names_.clear();
    byName_ = true;
    placeholder_ = true;
    endResetModel();
}

void ChannelList::Close() {
    // Closing twice emits closed only once.
    if (!open_) return;
    open_ = false;
    beginResetModel();
    rows_.clear();
    names_.clear();
    byName_ = true;
    placeholder_ = false;
    endResetModel();
    Q_EMIT closed();
}

void ChannelList::AddEntry(const std::string& name, long long users, const std::string& topic, int image) {
    if (!open_) return;
    // The first entry after a request replaces the placeholder: the reset takes the views from one
    // row to none before the real row is inserted.
    if (placeholder_) {
        beginResetModel();
        placeholder_ = false;
        rows_.clear();
        names_.clear();
        byName_ = true;
        endResetModel();
    }
    // Duplicates are found by the exact name while ordering ignores case, so "Lobby" and "lobby"
    // are both listed, next to each other.
    if (!names_.insert(name).second) return;
    // Before the first row whose name is not less than the new one: in name order that row is
    // found by bisection, otherwise by the walk from the top.
    auto notLess = [&](const ChannelListRow& r) { return !NameLess(r.name, name); };
    auto at = byName_ ? std::partition_point(rows_.begin(), rows_.end(), [&](const ChannelListRow& r) { return !notLess(r); })
                      : std::find_if(rows_.begin(), rows_.end(), notLess);
    // The index is taken before the insert moves the rows; beginInsertRows gets the same index,
    // the row the views gain.
    int row = static_cast<int>(at - rows_.begin());
    beginInsertRows({}, row, row);
    rows_.insert(at, ChannelListRow{name, users, topic, image});
    endInsertRows();
}

void ChannelList::ToggleView() {
    if (!open_) return;
    // The view flips before the placeholder goes up, so the request sent below matches the new
    // view; the sort state is kept.
    rootView_ = !rootView_;
    ShowPlaceholder();
    if (rootView_) {
        Send(channels_.sender, ChannelListRequest{});
    } else {
        Send(channels_.sender, FullChannelListRequest{});
    }
    Q_EMIT viewChanged();
}

void ChannelList::HeaderClicked(int column) {
    // Only the three columns sort; any other section is ignored without touching the sort state.
    if (column < 0 || column > 2) return;
    // Example: two clicks on column 1 first sort ascending, then descending and forget the column,
    // so a third click on column 1 is ascending again.
    if (column != lastSortColumn_) {
        descending_ = false;
        lastSortColumn_ = column;
    } else {
        descending_ = true;
        lastSortColumn_ = -1;
    }
    // While the placeholder is up a click only updates the sort state; entries that follow are
    // still placed in name order, since ShowPlaceholder set byName_.
    if (placeholder_) return;
    // The user count compares as a number; the name and the topic columns both by channel name.
    auto before = [&](const ChannelListRow& a, const ChannelListRow& b) {
        // Swapping the pair reverses the order while keeping the comparison strict, as stable_sort
        // needs; rows equal under it keep their relative order.
        const ChannelListRow& x = descending_ ? b : a;
        const ChannelListRow& y = descending_ ? a : b;
        return column == 1 ? x.users < y.users : NameLess(x.name, y.name);
    };
    // Layout signals rather than a reset: the row count stays the same and only the order moves.
    Q_EMIT layoutAboutToBeChanged();
    std::stable_sort(rows_.begin(), rows_.end(), before);
    // Only an ascending sort by name (column 0 or 2) leaves the rows in the order AddEntry's
    // bisection expects; otherwise later entries are placed by the linear walk.
    byName_ = column != 1 && !descending_;
    Q_EMIT layoutChanged();
}

void ChannelList::Join(const std::vector<int>& selected) {
    if (!open_) return;
    // With the placeholder up no row is a channel, so nothing is joined but the window still
    // closes.
    if (!placeholder_) {
        std::vector<std::string> names;
        // The names are gathered before any join, so the joins work from copies rather than from
        // rows_.
        for (int row : selected) {
            // Out-of-range row indices are skipped; each name is cut to kMaxChannelName before the
            // join.
            if (row >= 0 && row < static_cast<int>(rows_.size()))
                names.push_back(CutText(rows_[static_cast<std::size_t>(row)].name, kMaxChannelName));
        }
        // JoinOrShow shows an existing window instead of joining its channel twice.
        for (const auto& name : names) channels_.JoinOrShow(name);
    }
    Close();
}

bool ChannelList::Create(const std::string& typed) {
    // A refusal keeps the window open and returns false; open_ is not checked here.
    std::string name(Trim(typed));
    if (name.empty()) {
        channels_.rt.ui.ShowAlert(AlertKind::Modal, Tr("ChannelList", "Must specify a channel name to join!"));
        return false;
    }
    // A non-empty problem text is shown as the alert itself.
    if (const std::string problem = ChannelNameProblem(name); !problem.empty()) {
        channels_.rt.ui.ShowAlert(AlertKind::Modal, problem);
        return false;
    }
    // The join goes straight to the server, without the existing-window check that JoinOrShow
    // makes.
    Send(channels_.sender, JoinChannel{name});
    Close();
    return true;
}

int ChannelList::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // The placeholder counts as one row so that its text has a cell to show in.
    return placeholder_ ? 1 : static_cast<int>(rows_.size());
}

int ChannelList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ChannelList::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (placeholder_) {
        // Only column 0 of the placeholder row carries its translated text; every other cell and
        // role stays empty.
        if (role == Qt::DisplayRole && index.column() == 0) return QCoreApplication::translate("ChannelList", kChannelListPlaceholder);
        return {};
    }
    // Guards against a row index from before a model change.
    if (index.row() >= static_cast<int>(rows_.size())) return {};
    const ChannelListRow& r = rows_[static_cast<std::size_t>(index.row())];
    // The image is returned for any column of the row, before the display-role check.
    if (role == kImageRole) return r.image;
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case 0:
            return QString::fromStdString(r.name);
        case 1:
            return QString::fromStdString(GroupThousands(std::to_string(r.users)));
        case 2:
            return QString::fromStdString(r.topic);
        default:
            return {};
    }
}

QVariant ChannelList::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kHeaders[] = {QT_TRANSLATE_NOOP("ChannelList", "Channel Name"), QT_TRANSLATE_NOOP("ChannelList", "User Count"),
                                           QT_TRANSLATE_NOOP("ChannelList", "Channel Topic")};
    // ColumnHeader decides whether the section and role ask for text; only a valid answer is
    // replaced by the translation of that header.
    QVariant header = ColumnHeader(kHeaders, section, orientation, role);
    return header.isValid() ? QCoreApplication::translate("ChannelList", kHeaders[section]) : header;
}

void InviteToChannel(Channels& channels) {
    ChannelWindow& current = channels.windows.Current();
    // The personal window is not a channel, so nothing is asked there.
    if (current.IsPersonal()) return;
    // The name is copied so that the request and the line shown afterwards use the same channel.
    std::string channel = current.name;
    auto typed = channels.rt.ui.AskText(Fill(255, Tr("ChannelList", "Invite user to channel '%1'"), channel),
                                        Tr("ChannelList", "User to invite:"), 19);
    // A cancelled question yields no value; an answer that is blank after trimming is dropped as
    // well.
    if (!typed) return;
    std::string user(Trim(*typed));
    if (user.empty()) return;
    // The request is sent before the system line that reports it.
    Send(channels.sender, InvitationRequest{user, channel});
    channels.windows.ShowSystemLine(channel, Fill(255, Tr("ChannelList", "Inviting user %1 to channel '%2'."), user, channel));
}

namespace {

// Turns the user's answer into messages; on acceptance the inviter is acknowledged before the join
// is requested.
void ActOnInvitation(Channels& channels, const Invitation& m, UiPort::InvitationChoice choice) {
    switch (choice) {
        case UiPort::InvitationChoice::Accept:
            Send(channels.sender, InvitationAccepted{m.inviter, m.channel});
            Send(channels.sender, JoinChannel{m.channel});
            channels.rt.main.ShowPage(MainViewModel::ChatPage);
            break;
        // Ignoring the inviter also declines, by falling through; the ignore call is skipped when
        // ignoreUser is unset.
        case UiPort::InvitationChoice::IgnoreUser:
            if (channels.ignoreUser) channels.ignoreUser(m.inviter);
            [[fallthrough]];
        case UiPort::InvitationChoice::Decline:
            // A decline echoes the invitation's payload back.
            Send(channels.sender, InvitationDeclined{m.payload});
            break;
    }
}

}  // namespace

void OnInvitation(Channels& channels, const Invitation& m) {
    // An invitation to a channel whose window is already open is dropped with no question and no
    // answer.
    if (channels.windows.FindChannelWindow(m.channel)) return;
    // One question per channel at a time. It is asked without waiting for the answer: the server's
    // messages, further invitations among them, go on being handled in the main loop meanwhile.
    auto same = [channel = m.channel](const std::string& c) { return EqualsNoCase(c, channel); };
    // Channels compare without regard to case, so an invitation to "#a" is dropped while the
    // question for "#A" is up.
    if (std::any_of(channels.invitationsAsked.begin(), channels.invitationsAsked.end(), same)) return;
    channels.invitationsAsked.push_back(m.channel);
    // The callback holds its own copy of the invitation, since the answer can come after m is
    // gone, and a reference to channels, which must outlive the question.
    auto answered = [&channels, m, same](UiPort::InvitationChoice choice) {
        // The channel is freed before acting, so a new invitation to it can be asked as soon as
        // this one is answered.
        std::erase_if(channels.invitationsAsked, same);
        ActOnInvitation(channels, m, choice);
    };
    // The flag tells the question whether to offer ignoring the inviter.
    channels.rt.ui.AskInvitation(m.inviter, m.channel, m.topic, static_cast<bool>(channels.ignoreUser), answered);
}

}  // namespace tandril::chat
