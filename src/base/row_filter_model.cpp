/*
 * Filters and sorts for the long lists. Each row's column-0 roles are read into a FilterRow and
 * checked by the RowMatcher that SetFilter builds. lessThan keeps rows flagged FirstRole ahead of
 * the others in both sort directions.
 */
#include "base/row_filter_model.h"

namespace tandril {
namespace {

// A row without the role reads as kUnknownValue, so it fails any minimum that is set for that
// value.
int IntOr(const QModelIndex& index, int role) {
    const QVariant value = index.data(role);
    return value.isValid() ? value.toInt() : kUnknownValue;
}

}  // namespace

RowFilterModel::RowFilterModel(QObject* parent) : QSortFilterProxyModel(parent) {
    // A parent that fails the test itself still stays when one of its descendants is accepted.
    setRecursiveFilteringEnabled(true);
}

void RowFilterModel::SetFilter(const ListFilter& filter) {
    filter_ = filter;
    matcher_ = RowMatcher(filter);
    // Re-runs filterAcceptsRow over every source row with the new matcher.
    invalidateFilter();
}

bool RowFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (matcher_.AcceptsAll()) return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QVariant name = index.data(NameRole);
    // A row without a name is kept alone only when it is a leaf. A parent is kept only through its
    // accepted children.
    if (!name.isValid()) return !sourceModel()->hasChildren(index);
    const QString text = name.toString();
    return matcher_.Matches({text, IntOr(index, BitrateRole), IntOr(index, LineSpeedRole), IntOr(index, FreeSlotsRole)});
}

bool RowFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const bool leftFirst = left.siblingAtColumn(0).data(FirstRole).toBool();
    const bool rightFirst = right.siblingAtColumn(0).data(FirstRole).toBool();
    // Ascending: a flagged left row returns true and sorts first. Descending: Qt reverses the
    // result, so returning rightFirst still puts the flagged row on top.
    if (leftFirst != rightFirst) return sortOrder() == Qt::AscendingOrder ? leftFirst : rightFirst;
    return QSortFilterProxyModel::lessThan(left, right);
}

}  // namespace tandril
