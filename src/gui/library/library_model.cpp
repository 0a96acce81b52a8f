/*
 * Presents a library view's rows as a flat table of eight columns. Each change signal of the view
 * makes Reload fetch the rows again and reset the model. When track titles are given, the tag
 * columns are read from them, and every batch of read tags marks those columns as changed. Besides
 * display text, data gives sort keys, the file path, the name and bitrate roles, images and the
 * edit text. An edited name is not applied here but sent out as renameRequested.
 */
#include "gui/library/library_model.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyle>

#include "base/column_headers.h"
#include "gui/header_sort_model.h"
#include "library/file_types.h"
#include "playlist/track_titles.h"

namespace tandril::gui {

std::vector<QIcon> FileTypeImages(const library::FileTypeTable& types) {
    QStyle* style = QApplication::style();
    // Slots 0 and 1 hold the style's folder and file images. An imageIndex past the end grows the
    // vector: index 5 on two images resizes it to six, leaving 2 to 4 as null icons, which data
    // replaces by the file image. A later slot with the same index overwrites an earlier one.
    std::vector<QIcon> images{style->standardIcon(QStyle::SP_DirIcon), style->standardIcon(QStyle::SP_FileIcon)};
    for (const auto& slot : types.slots) {
        if (!slot || slot->iconPath.empty()) continue;
        auto index = static_cast<std::size_t>(slot->imageIndex);
        if (images.size() <= index) images.resize(index + 1);
        images[index] = QIcon(QString::fromStdString(slot->iconPath));
    }
    return images;
}

LibraryModel::LibraryModel(library::LibraryView& view, std::vector<QIcon> images, QObject* parent, playlist::TrackTitles* titles)
    : QAbstractTableModel(parent), titles_(titles), view_(view), images_(std::move(images)) {
    ConnectCoalesced(&view_, &library::LibraryView::changed, this, [this] { Reload(); });
    if (titles_) {
        // Tags come in one by one as the worker reads them; the columns are redrawn once per
        // batch, and only the visible rows ask again.
        ConnectCoalesced(titles_, &playlist::TrackTitles::tagsRead, this, [this] {
            // With no rows, index(-1, ...) would not be valid, so nothing is sent; otherwise the
            // Title to Album block of every row is marked for both display and sort.
            if (!rows_.empty()) Q_EMIT dataChanged(index(0, Title), index(rowCount() - 1, Album), {Qt::DisplayRole, kSortRole});
        });
    }
    // Fills the rows once at construction, before any change signal arrives.
    Reload();
}

QString LibraryModel::TagText(const library::LibraryRow& row, int column) const {
    if (!titles_) return {};
    const std::string path = row.path();
    const auto tags = titles_->Find(path);
    if (!tags) return {};
    switch (column) {
        case Title:
            // A file without a title is named by its file name, as in the playlist.
            return QString::fromStdString(tags->title.empty() ? row.file : tags->title);
        case Artist:
            return QString::fromStdString(tags->artist);
        case Album:
            return QString::fromStdString(tags->album);
    }
    return {};
}

void LibraryModel::Reload() {
    beginResetModel();
    rows_ = view_.Rows();
    endResetModel();
}

int LibraryModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int LibraryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LibraryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const library::LibraryRow& r = rows_[static_cast<std::size_t>(index.row())];
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    if (role == kPathRole) return text(r.path());
    // These two roles answer only on the Name column; on other columns they give nothing.
    if (role == RowFilterModel::NameRole && index.column() == Name) return text(r.name());
    if (role == RowFilterModel::BitrateRole && index.column() == Name) return r.bitrateValue;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case Name:
                return text(r.name());
            case Size:
                return text(r.size());
            case Bitrate:
                return text(r.bitrate());
            case Frequency:
                return text(r.frequency());
            case Length:
                return text(r.length());
            case Title:
            case Artist:
            case Album:
                return TagText(r, index.column());
        }
    }
    // Editing starts from the file name without its last extension: "song.live.mp3" gives
    // "song.live".
    if (role == Qt::EditRole && index.column() == Name) return QFileInfo(text(r.path())).completeBaseName();
    if (role == kSortRole) {
        switch (index.column()) {
            case Name:
                // Text is case folded, so "abc" and "ABC" sort together; numeric columns give
                // numbers, so 9 sorts before 10.
                return text(r.name()).toCaseFolded();
            case Size:
                return QVariant::fromValue<qlonglong>(r.sizeValue);
            case Bitrate:
                return r.bitrateValue;
            case Frequency:
                return r.frequencyValue;
            case Length:
                return r.lengthValue;
            case Title:
            case Artist:
            case Album:
                return TagText(r, index.column()).toCaseFolded();
        }
    }
    if (role == Qt::DecorationRole && index.column() == Name) {
        auto image = static_cast<std::size_t>(r.image);
        // An index out of range or a null image falls back to slot 1.
        return image < images_.size() && !images_[image].isNull() ? images_[image] : images_[1];
    }
    // Size, Bitrate, Frequency and Length are right aligned; the name and the tag columns keep the
    // default.
    if (role == Qt::TextAlignmentRole && index.column() != Name && index.column() < Title)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant LibraryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Each title stands over its values: the numbers' titles on the right, as the numbers.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section != Name && section < Title)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= Title && section < ColumnCount) {
        switch (section) {
            case Title:
                return tr("Title");
            case Artist:
                return tr("Artist");
            default:
                // Only Album reaches here, since the range check leaves just three sections.
                return tr("Album");
        }
    }
    static const char* const kHeaders[] = {QT_TR_NOOP("Nom     "), QT_TR_NOOP("Taille  "), QT_TR_NOOP("Bitrate"), QT_TR_NOOP("Fréquence"),
                                           QT_TR_NOOP("Length")};
    // ColumnHeader gets the untranslated texts; whenever it answers with a value, the translation
    // of the section's text takes its place.
    const QVariant header = ColumnHeader(kHeaders, section, orientation, role);
    return header.isValid() ? QVariant(tr(kHeaders[section])) : header;
}

Qt::ItemFlags LibraryModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the name can be edited in place.
    return index.column() == Name ? f | Qt::ItemIsEditable : f;
}

bool LibraryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != Name || index.row() >= static_cast<int>(rows_.size())) return false;
    QString name = value.toString().trimmed();
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    // A name that is empty after trimming, or equal to the current base name, sends nothing.
    if (name.isEmpty() || name == QFileInfo(QString::fromStdString(row.path())).completeBaseName()) return false;
    Q_EMIT renameRequested(QString::fromStdString(row.path()), name);
    return false;  // the row changes when the core has renamed the file
}

}  // namespace tandril::gui
