/*
 * Keeps the set of users ignored during this run, guarded by lock_, and the ignore-list dialog's
 * rows. The rows change only while the dialog is open, and each change is announced through
 * rowsChanged.
 */
#include "chat/ignore_list.h"

#include <algorithm>

#include "base/text.h"

namespace tandril::chat {

bool IgnoreList::IsIgnored(const std::string& user) const {
    std::scoped_lock lock(lock_);
    return ignored_.contains(user);
}

void IgnoreList::Remember(const std::string& user) {
    std::scoped_lock lock(lock_);
    ignored_.insert(user);
}

void IgnoreList::Forget(const std::string& user) {
    std::scoped_lock lock(lock_);
    std::erase_if(ignored_, [&](const std::string& name) { return EqualsNoCase(name, user); });
}

void IgnoreList::OpenDialog() {
    open_ = true;
    rows_ = {kPopulatingRow};
    Q_EMIT rowsChanged();
}

void IgnoreList::CloseDialog() {
    open_ = false;
    rows_.clear();
}

void IgnoreList::AddRow(const std::string& user) {
    if (!open_ || user.empty()) return;
    // A list holding only a placeholder, either "Populating list..." or the empty-list notice, is
    // cleared before the first real name goes in.
    if (rows_.size() < 2 && !rows_.empty() && (rows_.front() == kPopulatingRow || rows_.front() == kEmptyListRow)) rows_.clear();
    if (std::any_of(rows_.begin(), rows_.end(), [&](const std::string& row) { return EqualsNoCase(row, user); })) return;
    rows_.push_back(user);
    Q_EMIT rowsChanged();
}

void IgnoreList::RemoveRow(const std::string& user) {
    if (!open_) return;
    if (std::erase_if(rows_, [&](const std::string& row) { return EqualsNoCase(row, user); }) > 0) Q_EMIT rowsChanged();
}

void IgnoreList::ClearRows() {
    if (!open_) return;
    rows_.clear();
    Q_EMIT rowsChanged();
}

void IgnoreList::OnListEnd() {
    // Only a list still holding just the populating row turns into the empty-list notice; once any
    // name has arrived, the rows stay as they are.
    if (!open_ || rows_.size() != 1 || rows_.front() != kPopulatingRow) return;
    rows_.front() = kEmptyListRow;
    Q_EMIT rowsChanged();
}

}  // namespace tandril::chat
