/*
 * Keeps a channel window's user list in two copies: rows_, which Add, Remove and HeaderClicked
 * change at once, and shown_, which the item model serves and which catches up only in Flush. Each
 * change is queued with its row index, and Flush replays the queue in order on shown_. When a
 * header click has happened, or more than kRowByRowLimit changes have piled up, Flush instead
 * copies rows_ whole inside a reset. One queued Flush is scheduled per batch, so the changes made
 * during one pass of the event loop reach the views together. Names match without regard to case
 * through the lower-case keys in names_.
 */
#include "chat/channel_users.h"

#include <QMetaObject>
#include <algorithm>

#include "base/column_headers.h"
#include "base/line_speed.h"
#include "base/text.h"
#include "base/translate.h"

namespace tandril::chat {

namespace {

// Past this many changes in one batch the views read the list again instead of row by row.
constexpr std::size_t kRowByRowLimit = 16;

// Only ASCII A to Z are lowered, so the key does not depend on the locale; every other byte stays
// as it is.
std::string LowerKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

// The line-speed column compares the codes its names stand for; a code outside the table shows
// "Unknown" and counts as 0.
int SpeedRank(int lineSpeed) {
    return LineSpeedCode(LineSpeedName(lineSpeed));
}

}  // namespace

int UserSpeedImage(int lineSpeed) {
    // The checks run upward: a code of 3 gives 2, 6 gives 1 and 7 gives 0.
    if (lineSpeed < 4) return 2;
    if (lineSpeed <= 6) return 1;
    return 0;
}

bool ChannelUsers::Before(const ChannelUser& a, const ChannelUser& b) const {
    // Swapping the pair gives the descending order while keeping the comparison strict, as
    // lower_bound and stable_sort need.
    const ChannelUser& x = descending_ ? b : a;
    const ChannelUser& y = descending_ ? a : b;
    switch (sortColumn_) {
        case kFilesColumn:
            return x.files < y.files;
        case kSpeedColumn:
            return SpeedRank(x.lineSpeed) < SpeedRank(y.lineSpeed);
        default:
            // The user column, and any other value, compares the lower-case keys.
            return x.key < y.key;
    }
}

bool ChannelUsers::Add(std::string_view name, long long files, int lineSpeed) {
    std::string key = LowerKey(name);
    // names_ is checked first, so a duplicate in any case is refused before anything is built or
    // queued.
    if (!names_.insert(key).second) return false;
    // Shared and const so that rows_, shown_ and a queued change can all hold the same user
    // without copies.
    auto user = std::make_shared<const ChannelUser>(ChannelUser{std::string(name), files, lineSpeed, std::move(key)});
    // The first row the new user sorts before or equals: the walk from the top, by bisection.
    auto at =
        std::lower_bound(rows_.begin(), rows_.end(), user, [this](const auto& row, const auto& added) { return Before(*row, *added); });
    // Example: with keys "ann" and "carl" in ascending order, adding "Bob" stops at "carl", the
    // first row it does not follow, so it goes in at row 1.
    std::size_t row = static_cast<std::size_t>(at - rows_.begin());
    rows_.insert(at, user);
    // The row is its index in rows_ just after this insert; replayed in the same order, that index
    // also holds in shown_.
    Changed(true, row, std::move(user));
    return true;
}

bool ChannelUsers::Remove(std::string_view name) {
    std::string key = LowerKey(name);
    // The key leaves names_ before the row is looked for; the row is found by a linear search on
    // its key.
    if (!names_.erase(key)) return false;
    auto at = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row->key == key; });
    if (at == rows_.end()) return false;
    std::size_t row = static_cast<std::size_t>(at - rows_.begin());
    rows_.erase(at);
    // A removal carries no user; Flush removes by index.
    Changed(false, row, nullptr);
    return true;
}

bool ChannelUsers::Contains(std::string_view name) const {
    return names_.count(LowerKey(name)) > 0;
}

void ChannelUsers::HeaderClicked(int column) {
    // Columns outside the three leave the sort unchanged.
    if (column < kUserColumn || column > kSpeedColumn) return;
    if (column != lastSortColumn_) {
        descending_ = false;
        lastSortColumn_ = column;
    } else {
        descending_ = true;
        lastSortColumn_ = -1;
    }
    // Unlike lastSortColumn_, sortColumn_ is kept after the second click, so the descending order
    // stays in force.
    sortColumn_ = column;
    std::stable_sort(rows_.begin(), rows_.end(), [this](const auto& a, const auto& b) { return Before(*a, *b); });
    // A re-sort moves every row, so the queued row changes are dropped and the views get one reset
    // instead.
    resetPending_ = true;
    pending_.clear();
    ScheduleFlush();
}

void ChannelUsers::Changed(bool insert, std::size_t row, std::shared_ptr<const ChannelUser> user) {
    // Once a reset is due nothing more is queued; the reset copies rows_ as it stands when Flush
    // runs.
    if (!resetPending_) {
        pending_.push_back({insert, row, std::move(user)});
        // The seventeenth change in a batch turns the batch into a reset.
        if (pending_.size() > kRowByRowLimit) {
            resetPending_ = true;
            pending_.clear();
        }
    }
    // Scheduled even when a reset is already due, so the reset still reaches the views.
    ScheduleFlush();
}

void ChannelUsers::ScheduleFlush() {
    // One queued call per batch; Flush clears the flag, so a direct Flush also lets the next
    // change schedule again.
    if (flushScheduled_) return;
    flushScheduled_ = true;
    // Queued, the call runs on a later pass of the event loop in this object's thread, after the
    // current burst of changes.
    QMetaObject::invokeMethod(
        this, [this] { Flush(); }, Qt::QueuedConnection);
}

void ChannelUsers::Flush() {
    flushScheduled_ = false;
    // The copy happens inside the reset pair, so the views never see shown_ half changed.
    if (resetPending_) {
        beginResetModel();
        shown_ = rows_;
        resetPending_ = false;
        pending_.clear();
        endResetModel();
        return;
    }
    // Changes apply in the order they were made; each index was valid in rows_ at its time, and
    // shown_ follows the same steps.
    for (Change& c : pending_) {
        int row = static_cast<int>(c.row);
        if (c.insert) {
            beginInsertRows({}, row, row);
            shown_.insert(shown_.begin() + row, std::move(c.user));
            endInsertRows();
        } else {
            beginRemoveRows({}, row, row);
            shown_.erase(shown_.begin() + row);
            endRemoveRows();
        }
    }
    pending_.clear();
}

std::string ChannelUsers::ShownName(int row) const {
    // Reads shown_, not rows_, so row numbers match what the views display until the next Flush.
    if (row < 0 || row >= static_cast<int>(shown_.size())) return {};
    return shown_[static_cast<std::size_t>(row)]->name;
}

int ChannelUsers::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ChannelUsers::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant ChannelUsers::data(const QModelIndex& index, int role) const {
    // Rows come from shown_ for the same reason.
    if (!index.isValid() || index.row() >= static_cast<int>(shown_.size())) return {};
    const ChannelUser& u = *shown_[static_cast<std::size_t>(index.row())];
    // The image role is answered for any column.
    if (role == kImageRole) return UserSpeedImage(u.lineSpeed);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kUserColumn:
            return QString::fromStdString(u.name);
        case kFilesColumn:
            return QString::fromStdString(GroupThousands(std::to_string(u.files)));
        case kSpeedColumn:
            return QString::fromStdString(LineSpeedName(u.lineSpeed));
        default:
            return {};
    }
}

QVariant ChannelUsers::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kHeaders[] = {QT_TRANSLATE_NOOP("ChannelUsers", "User"), QT_TRANSLATE_NOOP("ChannelUsers", "Files"),
                                           QT_TRANSLATE_NOOP("ChannelUsers", "Vitesse")};
    // Only a valid answer from ColumnHeader is replaced by the translated header text.
    QVariant header = ColumnHeader(kHeaders, section, orientation, role);
    return header.isValid() ? QCoreApplication::translate("ChannelUsers", kHeaders[section]) : header;
}

}  // namespace tandril::chat
