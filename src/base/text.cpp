/*
 * Text helpers shared by the program: one field-splitting rule, case-insensitive comparisons,
 * UTF-8-aware truncation, lenient decimal parsing, printf-style formatting capped to a size, digit
 * grouping and a ctime-like timestamp. GetField, SplitFields, SplitFieldViews and RestAfterField
 * all walk the text through NextField, so they agree on separators and quotes. Format and the
 * translator's Fill both end in CutText, so a length limit never leaves half a UTF-8 character.
 */
#include "base/text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "base/ascii.h"
#include "base/field_views.h"

namespace tandril {

namespace {

// begin and end bound the field's text without its quotes; next lies after the closing quote when
// there is one.
struct FieldSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;  // where the scan goes on after this field
};

// The one field rule, one field at a time from `pos`; nullopt when no field is left.
std::optional<FieldSpan> NextField(std::string_view text, std::size_t pos, char separator) {
    while (pos < text.size() && text[pos] == separator) ++pos;
    // Runs of separators are skipped first, so no empty field is ever produced: "a  b" holds two
    // fields.
    if (pos >= text.size()) return std::nullopt;
    FieldSpan span;
    // A quoted field runs to the next quote and may hold separators, e.g. a "b c" d gives a, b c
    // and d with a blank separator; an unclosed quote runs to the end of the text.
    if (text[pos] == '"') {
        span.begin = pos + 1;
        span.end = std::min(text.find('"', span.begin), text.size());
        span.next = span.end < text.size() ? span.end + 1 : span.end;
    } else {
        span.begin = pos;
        span.end = std::min(text.find(separator, pos), text.size());
        span.next = span.end;
    }
    return span;
}

// Fields are numbered from 1; a number of 0 or less, or past the last field, gives nullopt.
std::optional<FieldSpan> FindField(std::string_view text, int number, char separator) {
    std::size_t pos = 0;
    for (int index = 1; index <= number; ++index) {
        auto span = NextField(text, pos, separator);
        if (!span) return std::nullopt;
        if (index == number) return span;
        pos = span->next;
    }
    return std::nullopt;
}

char Lower(char c) {
    return AsciiLower(c);
}

}  // namespace

// size counts a terminator like a C buffer, so at most size - 1 bytes are kept: field "hello" with
// size 4 gives "hel". Size 0 gives an empty string, but only when the field exists.
std::optional<std::string> GetField(std::string_view text, int number, std::size_t size, char separator) {
    auto span = FindField(text, number, separator);
    if (!span) return std::nullopt;
    if (size == 0) return std::string();
    std::string_view field = text.substr(span->begin, span->end - span->begin);
    return std::string(field.substr(0, std::min(field.size(), size - 1)));
}

std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (std::size_t pos = 0;;) {
        auto span = NextField(text, pos, separator);
        if (!span) return fields;
        fields.emplace_back(text.substr(span->begin, span->end - span->begin));
        pos = span->next;
    }
}

// Stores views into `text`, so they stay valid only while it does; the array must hold `max`
// entries, and fields beyond max are not counted.
std::size_t SplitFieldViews(std::string_view text, std::string_view* fields, std::size_t max, char separator) {
    std::size_t count = 0;
    for (std::size_t pos = 0; count < max;) {
        auto span = NextField(text, pos, separator);
        if (!span) break;
        fields[count++] = text.substr(span->begin, span->end - span->begin);
        pos = span->next;
    }
    return count;
}

// Everything after field `number` and the separators following it, e.g. "cmd  a b" with number 1
// gives "a b".
std::optional<std::string_view> RestAfterField(std::string_view text, int number, char separator) {
    auto span = FindField(text, number, separator);
    if (!span) return std::nullopt;
    std::size_t pos = span->next;
    while (pos < text.size() && text[pos] == separator) ++pos;
    return text.substr(pos);
}

std::string_view Trim(std::string_view text) {
    // Only space, tab, CR and LF are trimmed.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
    auto it =
        std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(), [](char x, char y) { return Lower(x) == Lower(y); });
    // The empty-needle test covers an empty haystack, where search returns end even though the
    // empty needle matches.
    return it != haystack.end() || needle.empty();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string CutText(std::string_view text, std::size_t max) {
    if (text.size() <= max) return std::string(text);
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t cut = max;
    // A UTF-8 character the cut would split goes whole. Only the three bytes before the cut are
    // looked at: text that is not UTF-8 (Windows-1252 bytes look like continuation bytes) is cut
    // where asked, not shortened to nothing.
    if ((byte(cut) & 0xC0) == 0x80) {
        // For "aé" (61 C3 A9) with max 2, byte 2 is a continuation byte and byte 1 a lead byte, so
        // the cut moves back to 1 and gives "a".
        for (std::size_t back = 1; back <= 3 && back <= cut; ++back) {
            if ((byte(cut - back) & 0xC0) == 0xC0) {
                cut -= back;
                break;
            }
            if ((byte(cut - back) & 0xC0) != 0x80) break;
        }
    }
    return std::string(text.substr(0, cut));
}

// Leading spaces and tabs and one sign are allowed, and reading stops at the first non-digit:
// "12abc" gives 12, " -7" gives -7, "" gives 0.
long long DecimalValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value > 100000000000LL) break;  // far beyond any value the program keeps
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// Digits only: no sign or blanks, and empty text is false.
bool IsDecimal(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FormatV(std::size_t max, const char* format, va_list args) {
    va_list copy;
    // vsnprintf consumes the va_list, so the length is measured on a copy and the original is kept
    // for the real write.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error or an empty result both give an empty string.
    if (needed <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return CutText(std::string_view(buffer.data(), static_cast<std::size_t>(needed)), max);
}

std::string Format(std::size_t max, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatV(max, format, args);
    va_end(args);
    return text;
}

// Walks from the last digit and puts a comma before every fourth one counted: "1234567" gives
// "1,234,567". When the grouped form would reach `limit` bytes, the plain digits are returned,
// e.g. limit 9 gives "1234567".
std::string GroupThousands(std::string_view digits, std::size_t limit) {
    if (digits.empty()) return "0";
    std::string grouped;
    std::size_t count = 0;
    for (std::size_t i = digits.size(); i > 0; --i) {
        if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), digits[i - 1]);
        ++count;
    }
    return grouped.size() >= limit ? std::string(digits) : grouped;
}

std::string CTimeText(long long secondsSinceEpoch) {
    std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&t, &local);
    // The C library's fixed English form, whatever locale the user's environment (or Qt) set:
    // strftime's names would follow LC_TIME.
    static constexpr const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Out-of-range weekday or month fall back to index 0, so the name tables are never read out of
    // bounds.
    const int day = local.tm_wday >= 0 && local.tm_wday < 7 ? local.tm_wday : 0;
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    char buffer[64];
    // The day of the month is padded to three characters and a newline ends the text, as ctime
    // does.
    std::snprintf(buffer, sizeof buffer, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[day], kMonths[month], local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec, local.tm_year + 1900);
    return buffer;
}

std::string NowText() {
    std::string t = CTimeText(std::time(nullptr));
    // The same text without ctime's trailing newline.
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
}

}  // namespace tandril
