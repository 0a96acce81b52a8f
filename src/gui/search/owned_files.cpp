/*
 * Keeps two sets of keys, one from the library rows and one from the download rows, and each
 * setter replaces its set whole. Has answers whether a file name and size pair is in either set. A
 * key is the size, a slash and the case-folded part of the name after its last backslash: 4812345
 * with "A\Harbour Lights.mp3" gives "4812345/harbour lights.mp3".
 */
#include "gui/search/owned_files.h"

namespace tandril::gui {
namespace {

QString Key(QStringView name, std::uint64_t size) {
    const qsizetype slash = name.lastIndexOf(u'\\');
    if (slash >= 0) name = name.mid(slash + 1);
    return QString::number(size) + u'/' + name.toString().toCaseFolded();
}

// Keeps only the digits and skips every other character, so "1,234" gives 1234 and a cell with no
// digits gives 0.
std::uint64_t SizeFromCell(const std::string& text) {
    std::uint64_t value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

void OwnedFiles::SetLibrary(const library::LibraryRows& library) {
    QSet<QString> keys;
    keys.reserve(static_cast<qsizetype>(library.size()));
    for (std::size_t i = 0; i < library.size(); ++i) {
        keys.insert(Key(QString::fromStdString(library[i].file), static_cast<std::uint64_t>(library[i].sizeValue)));
    }
    library_ = std::move(keys);
}

void OwnedFiles::SetDownloads(const std::vector<transfer::TransferRow>& downloads) {
    QSet<QString> keys;
    for (const transfer::TransferRow& row : downloads) {
        const std::string& name = row.cells[transfer::kNameColumn];
        if (!name.empty()) keys.insert(Key(QString::fromStdString(name), SizeFromCell(row.cells[transfer::kSizeColumn])));
    }
    downloads_ = std::move(keys);
}

bool OwnedFiles::Has(QStringView name, std::uint64_t size) const {
    // With both sets empty the answer is false without building a key.
    if (library_.isEmpty() && downloads_.isEmpty()) return false;
    const QString key = Key(name, size);
    return library_.contains(key) || downloads_.contains(key);
}

}  // namespace tandril::gui
