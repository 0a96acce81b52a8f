#pragma once
// A sort/filter proxy that keeps the rows a ListFilter accepts. The source model gives each row's
// values through the roles below, on column 0; a row without a name (a message row, or a group of
// a tree) stays when it has no children and shows through its children otherwise. Filtering keeps
// the sort and the selection of the rows that stay.

#include <QSortFilterProxyModel>

#include "base/list_filter.h"

namespace tandril {

class RowFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum Role : int {
        NameRole = Qt::UserRole + 100,  // QString
        BitrateRole,                    // int, kbit/s
        LineSpeedRole,                  // int, a line-speed code
        FreeSlotsRole,                  // int
        FirstRole,                      // bool: the row comes before the others, whatever the sort
    };

    explicit RowFilterModel(QObject* parent = nullptr);
    void SetFilter(const ListFilter& filter);
    const ListFilter& Filter() const { return filter_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    ListFilter filter_;
    RowMatcher matcher_;
};

}  // namespace tandril
