#include "i18n/language.h"

#include <QStringList>

namespace tandril::i18n {

LanguageChoice LanguageChoiceFromStored(int stored) {
    switch (stored) {
        case 1:
            return LanguageChoice::English;
        case 2:
            return LanguageChoice::French;
        default:
            return LanguageChoice::Automatic;
    }
}

Language PickLanguage(LanguageChoice choice, const QLocale& locale) {
    if (choice == LanguageChoice::English) return Language::English;
    if (choice == LanguageChoice::French) return Language::French;
    // The system locale's first interface language follows LANGUAGE and LC_MESSAGES, which may
    // differ from the locale used for numbers; a locale made by name gives its own language.
    const QStringList ui = locale.uiLanguages();
    const QLocale::Language language = ui.isEmpty() ? locale.language() : QLocale(ui.front()).language();
    return language == QLocale::French ? Language::French : Language::English;
}

QString LanguageCode(Language language) {
    return language == Language::French ? QStringLiteral("fr") : QStringLiteral("en");
}

}  // namespace tandril::i18n
