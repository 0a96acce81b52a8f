/*
 * Builds a three-level tree of search results from the flat ResultsModel: one row per user, under
 * it one row per folder, under that the file rows. Rebuild empties the model and fills it again by
 * reading every flat row in order, copying a fixed set of roles into each file's cells and
 * splitting the name at its last backslash. headerData is forwarded to the flat list, so both
 * views show the same headers. Nothing here listens to the flat list's changes; the tree follows
 * it only when Rebuild is called.
 */
#include "gui/search/grouped_results.h"

#include <QFont>
#include <QHash>

#include "base/row_filter_model.h"
#include "gui/search/results_model.h"

namespace tandril::gui {
namespace {

// The roles a file row takes over from the flat list.
constexpr int kCopiedRoles[] = {Qt::DisplayRole,
                                Qt::DecorationRole,
                                Qt::ToolTipRole,
                                Qt::FontRole,
                                Qt::TextAlignmentRole,
                                ResultsModel::kSortRole,
                                ResultsModel::kResultRole,
                                RowFilterModel::NameRole,
                                RowFilterModel::BitrateRole,
                                RowFilterModel::LineSpeedRole,
                                RowFilterModel::FirstRole};

// Makes a full row of empty, read-only cells with only the name cell filled: its text, a
// case-folded sort key so sorting ignores case, and the FirstRole flag, shown bold when set. The
// cells have no owner until the caller appends them.
QList<QStandardItem*> GroupRow(const QString& name, bool first) {
    QList<QStandardItem*> cells;
    for (int column = 0; column < ResultsModel::ColumnCount; ++column) {
        auto* cell = new QStandardItem;  // owned by the model once appended
        cell->setEditable(false);
        cells.append(cell);
    }
    cells[ResultsModel::Name]->setText(name);
    cells[ResultsModel::Name]->setData(name.toCaseFolded(), ResultsModel::kSortRole);
    cells[ResultsModel::Name]->setData(first, RowFilterModel::FirstRole);
    if (first) {
        QFont bold;
        bold.setBold(true);
        cells[ResultsModel::Name]->setFont(bold);
    }
    return cells;
}

}  // namespace

// flat_ is held by reference, so the flat list must outlive this model.
GroupedResults::GroupedResults(const ResultsModel& flat, QObject* parent) : QStandardItemModel(parent), flat_(flat) {
    setColumnCount(ResultsModel::ColumnCount);
}

QVariant GroupedResults::headerData(int section, Qt::Orientation orientation, int role) const {
    return flat_.headerData(section, orientation, role);
}

void GroupedResults::Rebuild() {
    removeRows(0, rowCount());
    const int rows = flat_.rowCount();
    // When the flat list has rows but its view has no results, the tree gets one lone row with the
    // text of the flat list's first cell and no sort key; with no rows at all it stays empty.
    if (flat_.View().rows.empty()) {
        if (rows > 0) {
            QList<QStandardItem*> message = GroupRow(flat_.index(0, 0).data().toString(), false);
            message[0]->setData(QVariant(), ResultsModel::kSortRole);
            appendRow(message);
        }
        return;
    }
    // Built apart from the model and added user by user: one insertion per user, not per file.
    QHash<QString, QStandardItem*> users, folders;
    QList<QList<QStandardItem*>> userRows;
    for (int row = 0; row < rows; ++row) {
        const QString user = flat_.index(row, ResultsModel::User).data().toString();
        const QString name = flat_.index(row, ResultsModel::Name).data(RowFilterModel::NameRole).toString();
        const qsizetype slash = name.lastIndexOf(u'\\');
        // No backslash gives an empty folder, and since slash is then -1 the file part below is
        // the whole name: "A\B\c.mp3" gives folder "A\B" and file "c.mp3", while "c.mp3" gives
        // folder "" and file "c.mp3".
        const QString folder = slash < 0 ? QString() : name.left(slash);

        // A reference into the hash, so assigning it fills the entry; the user's first flat row
        // decides the bold flag and the connection text.
        QStandardItem*& userItem = users[user];
        if (!userItem) {
            QList<QStandardItem*> cells = GroupRow(user, flat_.IsHot(row));
            cells[ResultsModel::Connection]->setText(flat_.index(row, ResultsModel::Connection).data().toString());
            userRows.append(cells);
            userItem = cells[0];
        }
        // The key joins user and folder with a newline, so the same folder name under two users
        // makes two folder rows, such as "kim\nNova Drift" and "lou\nNova Drift".
        QStandardItem*& folderItem = folders[user + u'\n' + folder];
        if (!folderItem) {
            QList<QStandardItem*> cells = GroupRow(folder, false);
            userItem->appendRow(cells);
            folderItem = cells[0];
        }
        QList<QStandardItem*> cells;
        for (int column = 0; column < ResultsModel::ColumnCount; ++column) {
            const QModelIndex source = flat_.index(row, column);
            auto* cell = new QStandardItem;  // owned by its parent row once appended
            cell->setEditable(false);
            // Only roles holding a value are set, so a role the flat cell lacks stays unset here
            // too.
            for (int role : kCopiedRoles) {
                QVariant value = source.data(role);
                if (value.isValid()) cell->setData(value, role);
            }
            cells.append(cell);
        }
        const QString file = name.mid(slash + 1);
        // The file row shows only the part after the last backslash, with a case-folded sort key
        // to match.
        cells[ResultsModel::Name]->setText(file);
        cells[ResultsModel::Name]->setData(file.toCaseFolded(), ResultsModel::kSortRole);
        folderItem->appendRow(cells);
    }
    for (const QList<QStandardItem*>& cells : userRows) appendRow(cells);
}

}  // namespace tandril::gui
