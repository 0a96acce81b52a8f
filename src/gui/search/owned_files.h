#pragma once
// The files the user already has, as the search results mark them: the same file name (case
// ignored) and the same size in the library or in the download list.

#include <QSet>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "library/library_view.h"
#include "transfer/transfer_view.h"

namespace tandril::gui {

// The two halves are set apart: the download list changes with every progress step, the library
// (which may be long) seldom.
class OwnedFiles {
public:
    void SetLibrary(const library::LibraryRows& library);
    void SetDownloads(const std::vector<transfer::TransferRow>& downloads);
    // `name` may be a result's whole virtual name: its part after the last backslash counts.
    bool Has(QStringView name, std::uint64_t size) const;
    bool operator==(const OwnedFiles& other) const { return library_ == other.library_ && downloads_ == other.downloads_; }

private:
    QSet<QString> library_, downloads_;
};

}  // namespace tandril::gui
