/*
 * Shows one direction of a TransferView as a table, outbound or inbound as fixed at construction,
 * and draws the progress column as a bar. Reload compares row ids with the current rows: the same
 * ids in the same order give a dataChanged over every cell, and any other list causes a full
 * reset. data serves the cell text, icons, row id and percent, plus the name and line-speed roles
 * a RowFilterModel reads from column 0. ProgressBarDelegate paints the bar from kPercentRole
 * through DrawTransferProgressBar, and ProgressFont sets both the digits and the row height.
 */
#include "gui/transfer/transfer_model.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "base/column_headers.h"
#include "base/line_speed.h"
#include "gui/header_sort_model.h"
#include "gui/icons.h"

namespace tandril::gui {

TransferModel::TransferModel(transfer::TransferView& view, bool outbound, QObject* parent)
    : QAbstractTableModel(parent), view_(view), outbound_(outbound) {
    ConnectCoalesced(&view_, &transfer::TransferView::changed, this, [this] { Reload(); });
    Reload();
}

void TransferModel::Reload() {
    auto rows = view_.Rows(outbound_);
    // Most changes rewrite cells of the same rows: redraw them in place so that the selection stays.
    const bool sameRows = rows.size() == rows_.size() && std::equal(rows.begin(), rows.end(), rows_.begin(),
                                                                    [](const auto& a, const auto& b) { return a.rowId == b.rowId; });
    if (sameRows) {
        rows_ = std::move(rows);
        // Every cell is signalled because any column of a kept row may have changed. An empty list
        // emits nothing, since its last row would be -1.
        if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, transfer::kTransferColumns - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TransferModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int TransferModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : transfer::kTransferColumns;
}

QVariant TransferModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const transfer::TransferRow& r = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            // A row with a percent of 0 or more leaves the progress text empty for the delegate to
            // draw; a negative percent shows the cell's text.
            if (index.column() == transfer::kProgressColumn && r.percent >= 0) return {};
            return QString::fromStdString(r.cells[static_cast<std::size_t>(index.column())]);
        case Qt::DecorationRole:
            if (index.column() == transfer::kNameColumn) return FileTypeIcon(QString::fromStdString(r.cells[transfer::kNameColumn]));
            if (index.column() == transfer::kStatusColumn) return TransferStateIcon(r.cells[transfer::kStatusColumn]);
            return {};
        case kRowIdRole:
            return r.rowId;
        case kPercentRole:
            return r.percent;
        case RowFilterModel::NameRole:
            // The filter roles are answered on column 0 only.
            return index.column() == 0 ? QVariant(QString::fromStdString(r.cells[transfer::kNameColumn])) : QVariant();
        case RowFilterModel::LineSpeedRole: {
            // A row whose line speed is not known yet (blank, "Unknown") fails a minimum speed.
            const int code = LineSpeedCode(r.cells[transfer::kSpeedColumn]);
            return index.column() == 0 && code > 0 ? QVariant(code) : QVariant();
        }
        default:
            return {};
    }
}

QVariant TransferModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const kHeaders[] = {QT_TR_NOOP("Nom     "), QT_TR_NOOP("File Size"), QT_TR_NOOP("User"), QT_TR_NOOP("Status"),
                                           QT_TR_NOOP("Vitesse"),  QT_TR_NOOP("Progress"),  QT_TR_NOOP("Rate"), QT_TR_NOOP("Time Left")};
    // Adding a column without a title fails to compile.
    static_assert(std::size(kHeaders) == transfer::kTransferColumns);
    const QVariant header = ColumnHeader(kHeaders, section, orientation, role);
    return header.isValid() ? QVariant(tr(kHeaders[section])) : header;
}

// A fixed pixel size, so the painted digits and sizeHint agree whatever font the view uses.
QFont ProgressFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

namespace {

// Black or white, whichever reads better on `background` (by its relative luminance).
QColor ReadableOn(const QColor& background) {
    // channel turns an sRGB component into linear light, and the weights are the Rec. 709
    // luminance coefficients. Mid grey 0.5 gives about 0.214, which is above 0.179, so black; pure
    // blue gives 0.0722, so white.
    auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    const float luminance =
        0.2126f * channel(background.redF()) + 0.7152f * channel(background.greenF()) + 0.0722f * channel(background.blueF());
    return luminance > 0.179f ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

void DrawTransferProgressBar(QPainter* painter, const QStyleOptionViewItem& option, int percent, const QColor& color) {
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    // A selected row's bar is light grey instead of the given colour.
    const bool selected = option.state & QStyle::State_Selected;
    const QColor fill = selected ? QColor(192, 192, 192) : color;
    // The fill is proportional to percent, capped at 100: a 200-pixel cell at 37% fills 74 pixels.
    const QRect filled(cell.left(), cell.top(), cell.width() * std::min(percent, 100) / 100, cell.height());
    painter->save();
    painter->fillRect(cell, option.palette.base());
    painter->fillRect(filled, fill);
    painter->setPen(Qt::gray);
    painter->drawRect(cell.adjusted(0, 0, -1, -1));
    painter->setFont(ProgressFont());
    // The digits read on both parts: over the bar in black or white, beside it in the list's colour.
    const QString text = QString::number(percent) + QLatin1Char('%');
    painter->setClipRect(filled);
    painter->setPen(ReadableOn(fill));
    painter->drawText(cell, Qt::AlignCenter, text);
    // The second clip starts where the fill ends. At 100% it is empty, and at 0% the first clip
    // is.
    painter->setClipRect(cell.adjusted(filled.width(), 0, 0, 0));
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(cell, Qt::AlignCenter, text);
    painter->restore();
}

void ProgressBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int percent = index.data(TransferModel::kPercentRole).toInt();
    // A negative percent, or a cell narrower than 50 pixels, falls back to default painting, which
    // shows the cell's text.
    if (percent < 0 || option.rect.width() < 50) return QStyledItemDelegate::paint(painter, option, index);
    // The colour is fetched through color_ at every paint.
    DrawTransferProgressBar(painter, option, percent, color_());
}

}  // namespace tandril::gui

namespace tandril::gui {

QSize ProgressBarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // One pixel of the cell's margin and one of the frame above and below the digits.
    size.setHeight(std::max(size.height(), QFontMetrics(ProgressFont()).height() + 4));
    return size;
}

}  // namespace tandril::gui
