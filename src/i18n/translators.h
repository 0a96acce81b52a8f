#pragma once
// Puts the catalogues of one language in place for a QCoreApplication, and takes them away again
// when it ends. Every embedded catalogue of that language is loaded (:/i18n/tandril_*_<code>.qm),
// so each part of the program brings its own; Qt's own texts (standard buttons) follow when their
// catalogue is installed on the machine. A catalogue that does not load is skipped: its texts
// stay the source texts.

#include <QStringList>
#include <memory>
#include <vector>

#include "i18n/language.h"

class QCoreApplication;
class QTranslator;

namespace tandril::i18n {

class InstalledTranslators {
public:
    InstalledTranslators(QCoreApplication& app, Language language);
    ~InstalledTranslators();
    InstalledTranslators(const InstalledTranslators&) = delete;
    InstalledTranslators& operator=(const InstalledTranslators&) = delete;

    // The file names of the catalogues that loaded and of those that did not.
    const QStringList& Loaded() const { return loaded_; }
    const QStringList& Failed() const { return failed_; }

private:
    void Install(QCoreApplication& app, const QString& path);

    std::vector<std::unique_ptr<QTranslator>> translators_;
    QStringList loaded_;
    QStringList failed_;
};

// The embedded catalogues of one language, as resource paths.
QStringList EmbeddedCatalogues(Language language);

}  // namespace tandril::i18n
