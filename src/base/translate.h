#pragma once
// The texts the person at the screen reads, through whatever translator the front end installed:
// the desktop client shows one language, while a front end that installs none (the command-line
// one, the tests) gets the source texts exactly, which scripts compare. Texts on the wire, user
// data and log lines never come through here.
//
// `Tr` is an alias of QCoreApplication::translate for the catalogue tools, so its calls are
// extracted with the others (see the README's notes on the translations).

#include <QCoreApplication>
#include <QString>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"

namespace tandril {

// The text for `source` in `context`, UTF-8.
inline std::string Tr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

namespace detail {
inline QString FillValue(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QString FillValue(const std::string& text) {
    return QString::fromStdString(text);
}
inline QString FillValue(const char* text) {
    return QString::fromUtf8(text);
}
template <std::integral N>
QString FillValue(N number) {
    return QString::number(number);
}
}  // namespace detail

// `text` with %1, %2... replaced by `values` in one pass (a value that holds "%1" itself stays as
// it is), cut to at most `max` bytes like the fixed buffers the texts were made for.
template <typename... Values>
std::string Fill(std::size_t max, const std::string& text, const Values&... values) {
    QString filled = QString::fromStdString(text);
    if constexpr (sizeof...(Values) > 0) filled = filled.arg(detail::FillValue(values)...);
    return CutText(filled.toStdString(), max);
}

}  // namespace tandril
