#pragma once
// Which language the windows speak: the user's choice (a stored preference) and the desktop's
// locale decide it. French for a French locale, English for every other, the C locale included.

#include <QLocale>
#include <QString>

namespace tandril::i18n {

// The order is the stored value's (0, 1, 2) and the preference list's.
enum class LanguageChoice { Automatic = 0, English = 1, French = 2 };
enum class Language { English, French };

// A stored number outside the known choices stands for Automatic.
LanguageChoice LanguageChoiceFromStored(int stored);

Language PickLanguage(LanguageChoice choice, const QLocale& locale);

// "en" or "fr": the suffix of the language's catalogues.
QString LanguageCode(Language language);

}  // namespace tandril::i18n
