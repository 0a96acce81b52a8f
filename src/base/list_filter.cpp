/*
 * Turns a typed filter line into include and exclude words and tests rows against a ListFilter.
 * RowMatcher runs SplitFilterWords once when built, keeps both word lists, and notes whether the
 * filter asks for nothing at all. Matches then checks one row: first the number minimums, then the
 * free slots, then the file kind, and last the words.
 */
#include "base/list_filter.h"

namespace tandril {

void SplitFilterWords(const QString& words, QStringList& include, QStringList& exclude) {
    const qsizetype n = words.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && words[i].isSpace()) ++i;
        if (i >= n) break;
        bool negated = false;
        // A leading '-' only marks the word that follows. A lone "-" before a blank gives an empty
        // word, which is dropped below.
        if (words[i] == u'-') {
            negated = true;
            ++i;
        }
        QString word;
        if (i < n && words[i] == u'"') {
            // An unclosed quote runs to the end of the line, so `"at the` gives the phrase "at
            // the". The phrase is trimmed, so `" a "` gives "a".
            const qsizetype end = words.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? n : end;
            word = words.mid(i + 1, stop - i - 1).trimmed();
            // Scanning resumes just past the closing quote, so `"ab"cd` gives two words: "ab" and
            // "cd".
            i = end < 0 ? n : end + 1;
        } else {
            const qsizetype start = i;
            while (i < n && !words[i].isSpace()) ++i;
            word = words.mid(start, i - start);
        }
        // Empty results, such as `""` or a lone '-', add nothing to either list.
        if (word.isEmpty()) continue;
        (negated ? exclude : include).append(word);
    }
}

RowMatcher::RowMatcher(const ListFilter& filter) : filter_(filter) {
    SplitFilterWords(filter.words, include_, exclude_);
    // With no words, no minimums, no slot rule and every kind, Matches can return true at once,
    // and the proxy can skip its row lookups.
    acceptsAll_ = include_.isEmpty() && exclude_.isEmpty() && filter.minBitrate <= 0 && filter.minLineSpeed <= 0 && !filter.freeSlotsOnly &&
                  filter.kind == FileKind::All;
}

namespace {

// The character just before the extension must be a dot, and case is ignored. "Song.MP3" and
// ".mp3" match; "mp3" and "remp3" do not.
bool HasExtension(QStringView name, QStringView extension) {
    return name.size() > extension.size() && name[name.size() - extension.size() - 1] == u'.' &&
           name.endsWith(extension, Qt::CaseInsensitive);
}

}  // namespace

bool RowMatcher::Matches(const FilterRow& row) const {
    if (acceptsAll_) return true;
    // An unknown value (-1) is below any minimum above zero, so such rows fail every minimum that
    // is set.
    if (filter_.minBitrate > 0 && row.bitrate < filter_.minBitrate) return false;
    if (filter_.minLineSpeed > 0 && row.lineSpeed < filter_.minLineSpeed) return false;
    if (filter_.freeSlotsOnly && row.freeSlots <= 0) return false;
    if (filter_.kind == FileKind::Mp3 && !HasExtension(row.name, u"mp3")) return false;
    if (filter_.kind == FileKind::Wma && !HasExtension(row.name, u"wma")) return false;
    // Every include word must appear, and any exclude word rejects the row. Both tests are
    // case-insensitive substring tests, so "live" also matches "Alive".
    for (const QString& word : include_) {
        if (!row.name.contains(word, Qt::CaseInsensitive)) return false;
    }
    for (const QString& word : exclude_) {
        if (row.name.contains(word, Qt::CaseInsensitive)) return false;
    }
    return true;
}

}  // namespace tandril
