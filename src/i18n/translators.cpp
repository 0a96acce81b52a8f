/*
 * Finds every embedded catalogue of one language by listing the resource folder, and installs each
 * through Install. Install keeps a translator only when it both loads and installs, and files each
 * catalogue name under Loaded or Failed. For any language but English, Qt's own catalogue follows
 * when the machine has it. The destructor takes the kept translators off the application before
 * the vector deletes them.
 */
#include "i18n/translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace tandril::i18n {

QStringList EmbeddedCatalogues(Language language) {
    const QDir folder(QStringLiteral(":/i18n"));
    QStringList paths;
    // QDir::Name sorts the matches, so the catalogues install in the same order on every run; for
    // French the pattern is tandril_*_fr.qm.
    for (const QString& name : folder.entryList({QStringLiteral("tandril_*_%1.qm").arg(LanguageCode(language))}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

InstalledTranslators::InstalledTranslators(QCoreApplication& app, Language language) {
    for (const QString& path : EmbeddedCatalogues(language)) Install(app, path);
    // Qt's standard buttons and dialogs; English needs nothing, and a machine without Qt's
    // catalogues keeps them in English.
    if (language != Language::English) {
        const QString qt =
            QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(LanguageCode(language)));
        if (QFileInfo::exists(qt)) Install(app, qt);
    }
}

InstalledTranslators::~InstalledTranslators() {
    for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

void InstalledTranslators::Install(QCoreApplication& app, const QString& path) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path) || !app.installTranslator(translator.get())) {
        failed_ << QFileInfo(path).fileName();
        return;
    }
    loaded_ << QFileInfo(path).fileName();
    translators_.push_back(std::move(translator));
}

}  // namespace tandril::i18n
