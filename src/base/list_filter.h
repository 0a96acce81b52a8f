#pragma once
// The filter line of the long lists (search results, browse lists, the library view, both transfer
// lists): words to include and exclude, a minimum bitrate, a minimum line speed, free slots only
// and a file type. The rule is a plain predicate over a row's few values, so that every front end
// filters the same way.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tandril {

enum class FileKind { All, Mp3, Wma };

// What the user asked for. Zero, false and All ask for nothing.
struct ListFilter {
    // Words as typed: `live -remix "at the"`. A word with a leading '-' excludes; quotes keep spaces.
    QString words;
    int minBitrate = 0;    // kbit/s
    int minLineSpeed = 0;  // a line-speed code (they grow with the speed)
    bool freeSlotsOnly = false;
    FileKind kind = FileKind::All;
};

// A value the row does not know: it never passes a minimum that is set.
inline constexpr int kUnknownValue = -1;

// The values of one row that the filter looks at.
struct FilterRow {
    QStringView name;  // the name as the list shows it (a search result's with its folder)
    int bitrate = kUnknownValue;
    int lineSpeed = kUnknownValue;
    int freeSlots = kUnknownValue;
};

// A filter made ready for many rows: the words split and checked once.
class RowMatcher {
public:
    RowMatcher() = default;
    explicit RowMatcher(const ListFilter& filter);
    bool Matches(const FilterRow& row) const;
    // True when no row can fail.
    bool AcceptsAll() const { return acceptsAll_; }

private:
    QStringList include_, exclude_;
    ListFilter filter_;
    bool acceptsAll_ = true;
};

// The words of a filter line: quoted phrases stay whole, a lone '-' means nothing.
void SplitFilterWords(const QString& words, QStringList& include, QStringList& exclude);

}  // namespace tandril
