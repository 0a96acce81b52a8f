/*
 * Shows a search session's snapshot as a table model. Reload copies the session's View and builds
 * order_, a permutation of view rows that puts hot-list users first when a predicate is set, then
 * caches hot_ and owned_ flags by list row. data() maps each list row through order_ to a view row
 * and its result, so hot_, owned_ and order_ are indexed by list row and view_.rows by the mapped
 * index. Each session change resets the whole model, while SetOwnedFiles only refreshes the Have
 * marks. With no rows but a message, the model shows one line holding that message.
 */
#include "gui/search/results_model.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <algorithm>
#include <climits>

#include "base/column_headers.h"
#include "base/row_filter_model.h"
#include "gui/header_sort_model.h"
#include "gui/speed_icon.h"

namespace tandril::gui {
namespace {

// Joins every decimal digit of the text into one number and skips everything else, so "4.8 MB"
// sorts as 48 and "3:21" as 321. Text without any digit gives -1.
qlonglong Digits(const std::string& text) {
    qlonglong value = 0;
    bool any = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            any = true;
        }
    }
    return any ? value : -1;  // "DRM" before every number
}

}  // namespace

// The first Reload fills the model at once; later reloads follow the session's changed signal.
ResultsModel::ResultsModel(search::SearchSession& session, QObject* parent) : QAbstractTableModel(parent), session_(session) {
    ConnectCoalesced(&session_, &search::SearchSession::changed, this, [this] { Reload(); });
    Reload();
}

// A full reset, so views lose their selection. order_ starts as 0..n-1 and hot_ as all false, and
// that is the final state when no hot-list predicate is set.
void ResultsModel::Reload() {
    beginResetModel();
    view_ = session_.Snapshot();
    order_.resize(view_.rows.size());
    hot_.assign(view_.rows.size(), false);
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    if (isHot_) {
        // Friends' results first, each part in the order the search gave.
        std::vector<bool> hotByViewRow(view_.rows.size());
        // Flags are first kept by view row, then copied into hot_ by list row once the partition
        // has moved the indices.
        for (std::size_t i = 0; i < view_.rows.size(); ++i) hotByViewRow[i] = isHot_(view_.results[view_.rows[i].result].user);
        // With view rows 0..3 where rows 1 and 3 are hot, order_ becomes 1, 3, 0, 2.
        std::stable_partition(order_.begin(), order_.end(), [&](std::size_t i) { return hotByViewRow[i]; });
        for (std::size_t row = 0; row < order_.size(); ++row) hot_[row] = hotByViewRow[order_[row]];
    }
    // owned_ is rebuilt for the new order from the current ownedFiles_, so no mark survives from
    // the previous snapshot.
    owned_.resize(order_.size());
    for (std::size_t row = 0; row < order_.size(); ++row) owned_[row] = Owned(order_[row]);
    endResetModel();
}

// The predicate acts only through Reload, so it reorders the list at once and again on every later
// snapshot. An empty function puts no rows first.
void ResultsModel::SetHotList(std::function<bool(const std::string& user)> isHot) {
    isHot_ = std::move(isHot);
    Reload();
}

// Takes a view row, not a list row. Has receives the result's whole fileName and its exact size.
bool ResultsModel::Owned(std::size_t viewRow) const {
    const search::SearchResult& r = view_.results[view_.rows[viewRow].result];
    return ownedFiles_.Has(QString::fromStdString(r.fileName), r.size);
}

void ResultsModel::SetOwnedFiles(OwnedFiles owned) {
    // Equal sets return early, so passing the same files again emits nothing and recomputes
    // nothing.
    if (owned == ownedFiles_) return;
    ownedFiles_ = std::move(owned);
    // first and last bound the rows whose mark flipped. If rows 2 and 7 change, the signal covers
    // rows 2 to 7 of the Have column, so rows between them are redrawn too.
    int first = -1, last = -1;
    for (std::size_t row = 0; row < order_.size(); ++row) {
        const bool now = Owned(order_[row]);
        if (now == owned_[row]) continue;
        owned_[row] = now;
        if (first < 0) first = static_cast<int>(row);
        last = static_cast<int>(row);
    }
    if (first >= 0) Q_EMIT dataChanged(index(first, Have), index(last, Have));  // one signal, however many marks
}

// Out-of-range rows read as false. This includes row 0 of the message line, because hot_ is empty
// when there are no results.
bool ResultsModel::IsHot(int row) const {
    return row >= 0 && row < static_cast<int>(hot_.size()) && hot_[static_cast<std::size_t>(row)];
}

bool ResultsModel::IsOwned(int row) const {
    return row >= 0 && row < static_cast<int>(owned_.size()) && owned_[static_cast<std::size_t>(row)];
}

// The message line has no entry in order_, so it gives nullptr.
const search::SearchResult* ResultsModel::ResultAt(int row) const {
    if (row < 0 || row >= static_cast<int>(order_.size())) return nullptr;
    return &view_.results[view_.rows[order_[static_cast<std::size_t>(row)]].result];
}

// Only the titles change: headerData blanks the Bitrate to Length titles while they are hidden,
// and the cells keep their values.
void ResultsModel::SetMediaColumns(bool shown) {
    mediaColumns_ = shown;
    Q_EMIT headerDataChanged(Qt::Horizontal, Bitrate, Length);
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // With no rows, a non-empty message becomes the single row and an empty message gives an empty
    // list.
    return view_.rows.empty() ? (view_.message.empty() ? 0 : 1) : static_cast<int>(view_.rows.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // The message row has text only in the Name column's display role.
    if (view_.rows.empty()) {
        return role == Qt::DisplayRole && index.column() == Name ? QString::fromStdString(view_.message) : QVariant();
    }
    const std::size_t row = static_cast<std::size_t>(index.row());
    const search::ResultRow& r = view_.rows[order_[row]];
    const search::SearchResult& result = view_.results[r.result];
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    // An unowned Have cell sorts as 0 and an owned one as 1, so sorting on Have gathers the owned
    // files together.
    if (index.column() == Have) {
        if (!owned_[row]) return role == kSortRole ? QVariant(0) : QVariant();
        switch (role) {
            case Qt::DisplayRole:
                return QStringLiteral("\u2713");
            case Qt::ToolTipRole:
                return tr("You already have this file: the same name and size are in your library or your downloads.");
            case Qt::TextAlignmentRole:
                return QVariant(Qt::AlignCenter);
            case kSortRole:
                return 1;
        }
    }
    // The Name column carries the raw values the filter model reads: the file name, the numeric
    // bitrate and line speed, and the hot flag as FirstRole.
    if (index.column() == Name) {
        switch (role) {
            case RowFilterModel::NameRole:
                return text(result.fileName);
            case RowFilterModel::BitrateRole:
                return result.bitrate;
            case RowFilterModel::LineSpeedRole:
                return result.lineSpeed;
            case RowFilterModel::FirstRole:
                return hot_[row];
        }
    }
    if (role == kResultRole) return QVariant::fromValue<qulonglong>(r.result);
    // Hot users are shown in bold with a tooltip, in the User column only.
    if (role == Qt::FontRole && index.column() == User && hot_[row]) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ToolTipRole && index.column() == User && hot_[row]) return tr("On your hot list");
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case Name:
                return text(r.name);
            case Size:
                return text(r.size);
            case Bitrate:
                return text(r.bitrate);
            case Frequency:
                return text(r.frequency);
            case Length:
                return text(r.length);
            case User:
                return text(r.user);
            case Connection:
                return text(r.connection);
            case Ping:
                return text(r.ping);
        }
    }
    if (role == Qt::DecorationRole && index.column() == Name) return LineSpeedIcon(r.image);
    // Text columns sort by case-folded text. Connection sorts by the numeric lineSpeed. Size,
    // Bitrate, Frequency and Length sort by Digits of their shown text.
    if (role == kSortRole) {
        switch (index.column()) {
            case User:
                return text(r.user).toCaseFolded();
            case Connection:
                return result.lineSpeed;
            case Ping:
                return r.ping == "N/A" ? QVariant(INT_MAX) : QVariant(result.ping);  // "N/A" after every number
            case Name:
                return text(r.name).toCaseFolded();
            case Size:
                return Digits(r.size);
            case Bitrate:
                return Digits(r.bitrate);
            case Frequency:
                return Digits(r.frequency);
            case Length:
                return Digits(r.length);
        }
    }
    // The range depends on Size, Bitrate, Frequency and Length being adjacent in Column.
    if (role == Qt::TextAlignmentRole && index.column() >= Size && index.column() <= Length)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Each title stands over its values: the numbers' titles on the right, as the numbers.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section >= Size && section <= Length)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // kHeaders has eight titles, Name to Ping, so Have, the ninth column, is answered before the
    // table is consulted.
    if (orientation == Qt::Horizontal && section == Have) {
        if (role == Qt::DisplayRole) return tr("Have");
        if (role == Qt::ToolTipRole) return tr("\u2713: you already have this file");
        return {};
    }
    static const char* const kHeaders[] = {QT_TR_NOOP("Nom     "), QT_TR_NOOP("Taille  "), QT_TR_NOOP("Bitrate"),    QT_TR_NOOP("Freq"),
                                           QT_TR_NOOP("Length"),   QT_TR_NOOP("User"),     QT_TR_NOOP("Connection"), QT_TR_NOOP("Ping")};
    QVariant header = ColumnHeader(kHeaders, section, orientation, role);
    // Hidden media columns keep a valid header but get an empty title.
    if (header.isValid() && !mediaColumns_ && section >= Bitrate && section <= Length) return QString();
    // The titles are marked with QT_TR_NOOP and translated here with tr, so they follow the
    // current language.
    return header.isValid() ? QVariant(tr(kHeaders[section])) : header;
}

}  // namespace tandril::gui
