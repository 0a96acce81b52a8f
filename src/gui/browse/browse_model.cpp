/*
 * Exposes a browse view's records as a five-column Qt table. Reload copies the view's records and
 * status text inside a full model reset, each time the view reports a change. When there are no
 * records but a status text exists, the model shows one non-selectable row with that text in the
 * Name column. Qt::UserRole gives each row's record index, or -1 for that status row, and RecordOf
 * reads it back.
 */
#include "gui/browse/browse_model.h"

#include "gui/header_sort_model.h"
#include "gui/icons.h"

namespace tandril::gui {

BrowseModel::BrowseModel(browse::BrowseView& view, QObject* parent) : QAbstractTableModel(parent), view_(view) {
    ConnectCoalesced(&view_, &browse::BrowseView::changed, this, [this] { Reload(); });
    // The first load fills the model before any change signal has arrived.
    Reload();
}

void BrowseModel::Reload() {
    beginResetModel();
    records_ = view_.Records();
    status_ = QString::fromStdString(view_.Status());
    endResetModel();
}

std::ptrdiff_t BrowseModel::RecordOf(const QModelIndex& index) {
    // An invalid index and the status row both give -1, so callers must check before using the
    // value as an index.
    return index.isValid() ? index.data(Qt::UserRole).value<qlonglong>() : -1;
}

QString BrowseModel::ShownName(const std::string& name) {
    // "n:\n\share name": the folder numbers mean nothing to the user.
    const std::size_t colon = name.find(":\\");
    // Example: for "3:\5\Music\a.mp3", ":\" is found at 1 and the next backslash at 4, so
    // "Music\a.mp3" is shown.
    const std::size_t second = colon == std::string::npos ? colon : name.find('\\', colon + 2);
    // A name with ":\" at position 0, or with no backslash after the folder number, is shown
    // whole.
    if (colon != std::string::npos && colon > 0 && second != std::string::npos) return QString::fromStdString(name.substr(second + 1));
    return QString::fromStdString(name);
}

int BrowseModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // With no records, one row is shown if there is a status text and none otherwise.
    if (records_->empty()) return status_.isEmpty() ? 0 : 1;
    return static_cast<int>(records_->size());
}

int BrowseModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BrowseModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (records_->empty()) {
        if (role == Qt::DisplayRole && index.column() == Name) return status_;
        if (role == Qt::UserRole) return qlonglong(-1);
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // Guards against an index left over from before a reset that shrank the records.
    if (row >= records_->size()) return {};
    if (role == Qt::UserRole) return qlonglong(row);
    if (role == Qt::TextAlignmentRole && index.column() != Name) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The icon is chosen from the shown name, so the numbered prefix does not affect the file
    // type.
    if (role == Qt::DecorationRole && index.column() == Name) return FileTypeIcon(ShownName((*records_)[row].name));
    const browse::BrowseRecord& r = (*records_)[row];
    // The filter roles are answered only on the Name column; other columns give nothing for them.
    if (role == RowFilterModel::NameRole && index.column() == Name) return ShownName(r.name);
    if (role == RowFilterModel::BitrateRole && index.column() == Name) return r.bitrate;
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Name:
            return ShownName(r.name);
        case Size:
            return QString::fromStdString(browse::BrowseSizeText(r));
        case Bitrate:
            return QString::fromStdString(browse::BrowseValueText(r.bitrate));
        case Frequency:
            return QString::fromStdString(browse::BrowseValueText(r.frequency));
        case Length:
            return QString::fromStdString(browse::BrowseLengthText(r));
    }
    return {};
}

QVariant BrowseModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kTitles[] = {QT_TR_NOOP("Nom     "), QT_TR_NOOP("Taille  "), QT_TR_NOOP("Bitrate"), QT_TR_NOOP("Fréquence"),
                                          QT_TR_NOOP("Length")};
    // Vertical headers and sections outside 0 to ColumnCount-1 give nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) return {};
    // Number titles stand over their numbers.
    if (role == Qt::TextAlignmentRole && section != Name) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    return tr(kTitles[section]);
}

Qt::ItemFlags BrowseModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The status row can be enabled but not selected, so no selection ever points at a record that
    // does not exist.
    if (records_->empty()) return Qt::ItemIsEnabled;  // the status text is no file
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tandril::gui
