// The windows' languages: the catalogues are built, complete in English and in French and keep the
// source's numbered arguments; the language is picked from the choice and the locale; the choice is
// stored from the preferences and read before the next start; and no visible text of the desktop
// client escapes translation (the pseudo-locale run of tandril-screenshots).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <string_view>

#include "base/settings.h"
#include "gui/preferences/preferences_dialog.h"
#include "gui/pseudo_locale.h"
#include "i18n/language.h"
#include "i18n/translators.h"
#include "support/test_window.h"

using namespace tandril;
using i18n::Language;
using i18n::LanguageChoice;

namespace {

// One message of a .ts catalogue; finished ends up true only when a translation element exists and
// has no type attribute.
struct Message {
    QString context, source, translation;
    bool finished = false;
};

// A parsed catalogue: the file name without its directory, the TS language attribute, the messages
// in file order, and an error text that stays empty on success.
struct Catalogue {
    QString file, language;
    std::vector<Message> messages;
    QString error;
};

// Walks the XML with a stream reader and remembers the latest context name, so each message is
// tagged with the context it sits in. At a message element it reads inward until that element
// ends, taking the source and translation. A file that cannot be opened yields only the error;
// malformed XML yields the error together with whatever messages were read before it.
Catalogue Read(const QString& path) {
    Catalogue c;
    c.file = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        c.error = QStringLiteral("cannot open");
        return c;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("TS")) c.language = xml.attributes().value(QLatin1String("language")).toString();
        // A context's name element comes before its messages, so later messages take this value
        // until the next context.
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() != QLatin1String("message")) continue;
        Message m{context, {}, {}, false};
        bool hasTranslation = false;
        // The inner loop also stops at the end of input, so a truncated file cannot keep it
        // turning.
        while (!(xml.isEndElement() && xml.name() == QLatin1String("message")) && !xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("source")) m.source = xml.readElementText();
            if (xml.name() == QLatin1String("translation")) {
                hasTranslation = true;
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                // An empty type attribute counts as finished; any type, such as unfinished, does
                // not.
                m.finished = type.isEmpty();
                // IncludeChildElements takes the text of nested elements, such as plural forms,
                // instead of stopping with an error on them.
                m.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        // A message without a translation element stays unfinished.
        m.finished = m.finished && hasTranslation;
        c.messages.push_back(m);
    }
    // Messages read before an XML error are kept alongside the error text.
    if (xml.hasError()) c.error = xml.errorString();
    return c;
}

QStringList CataloguePaths() {
    // The directory comes from a compile definition, and entries are sorted by name so both
    // catalogue tests walk the files in the same order.
    const QDir dir(QStringLiteral(TANDRIL_CATALOGUE_DIR));
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("tandril_*.ts")}, QDir::Files, QDir::Name)) paths << dir.filePath(name);
    return paths;
}

// The numbered arguments a text uses (%1 ... %99), each once.
QSet<QString> Arguments(const QString& text) {
    // The optional L form counts as the same argument, and the number is one or two digits with no
    // leading zero: %L1 and %1 both give 1, %100 gives 10, and %0 gives nothing.
    static const QRegularExpression argument(QStringLiteral("%L?([1-9][0-9]?)"));
    QSet<QString> found;
    // globalMatch visits every occurrence, and the set keeps each number once, so %1 used twice
    // equals %1 used once.
    for (auto it = argument.globalMatch(text); it.hasNext();) found.insert(it.next().captured(1));
    return found;
}

}  // namespace

TEST(Catalogues, EveryPartHasBothLanguagesEveryEntryFinishedWithTheSourcesArguments) {
    const QStringList paths = CataloguePaths();
    ASSERT_FALSE(paths.isEmpty());
    QSet<QString> names;
    for (const QString& path : paths) names.insert(QFileInfo(path).fileName());
    for (const QString& path : paths) {
        const Catalogue c = Read(path);
        SCOPED_TRACE(c.file.toStdString());
        // A failed ASSERT ends the whole test, not only the checks of this catalogue.
        ASSERT_TRUE(c.error.isEmpty()) << c.error.toStdString();
        const bool french = c.file.endsWith(QStringLiteral("_fr.ts"));
        ASSERT_TRUE(french || c.file.endsWith(QStringLiteral("_en.ts"))) << "a catalogue is named tandril_<part>_en.ts or _fr.ts";
        EXPECT_EQ(c.language, french ? QStringLiteral("fr") : QStringLiteral("en"));
        // other is the partner file name, so tandril_<part>_en.ts becomes tandril_<part>_fr.ts and
        // the other way round.
        QString other = c.file;
        other.replace(french ? QStringLiteral("_fr.ts") : QStringLiteral("_en.ts"),
                      french ? QStringLiteral("_en.ts") : QStringLiteral("_fr.ts"));
        EXPECT_TRUE(names.contains(other)) << "no " << other.toStdString();
        EXPECT_FALSE(c.messages.empty());
        for (const Message& m : c.messages) {
            const std::string where = (m.context + QStringLiteral(" / ") + m.source).toStdString();
            EXPECT_TRUE(m.finished) << "unfinished: " << where;
            EXPECT_FALSE(m.translation.isEmpty()) << "no translation: " << where;
            // Comparing sets checks that the same numbers appear in both texts, not their order or
            // how often they occur.
            EXPECT_EQ(Arguments(m.translation), Arguments(m.source))
                << "arguments differ: " << where << " -> " << m.translation.toStdString();
        }
        // Both languages translate the same texts.
        if (!french && names.contains(other)) {
            const Catalogue fr = Read(QFileInfo(path).dir().filePath(other));
            QSet<QString> en, frKeys;
            // A key joins context and source with a newline, so the same source in two contexts
            // counts as two entries.
            for (const Message& m : c.messages) en.insert(m.context + QLatin1Char('\n') + m.source);
            for (const Message& m : fr.messages) frKeys.insert(m.context + QLatin1Char('\n') + m.source);
            EXPECT_EQ(en, frKeys);
        }
    }
}

TEST(Catalogues, AreBuiltIntoTheProgramAndTheInstallerPutsEachLanguageInPlace) {
    for (Language language : {Language::English, Language::French}) {
        const QString code = i18n::LanguageCode(language);
        QStringList expected;
        for (const QString& path : CataloguePaths()) {
            // completeBaseName drops only the .ts suffix, which gives the .qm name each catalogue
            // compiles to.
            if (path.endsWith(QStringLiteral("_%1.ts").arg(code))) expected << QFileInfo(path).completeBaseName() + QStringLiteral(".qm");
        }
        QStringList embedded;
        for (const QString& path : i18n::EmbeddedCatalogues(language)) embedded << QFileInfo(path).fileName();
        // The comparison is between ordered lists, so the embedded catalogues must come in the
        // same name order as the sources.
        EXPECT_EQ(embedded, expected);

        // The installer lives for one pass of the loop, and the source-text checks after the loop
        // rely on its translators being gone once it is destroyed.
        const i18n::InstalledTranslators installed(*QCoreApplication::instance(), language);
        EXPECT_TRUE(installed.Failed().isEmpty()) << installed.Failed().join(QLatin1Char(' ')).toStdString();
        for (const QString& name : expected) EXPECT_TRUE(installed.Loaded().contains(name)) << name.toStdString();
        // Every entry of every catalogue of the language reads back through the application.
        for (const QString& path : CataloguePaths()) {
            if (!path.endsWith(QStringLiteral("_%1.ts").arg(code))) continue;
            for (const Message& m : Read(path).messages) {
                // Context and source go in as UTF-8, the encoding QCoreApplication::translate
                // expects for its char strings.
                EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8().constData(), m.source.toUtf8().constData()), m.translation)
                    << m.source.toStdString();
            }
        }
    }
    // Once the installer is gone, the source texts are back.
    EXPECT_EQ(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Personnel"), QStringLiteral("Personnel"));
    {
        const i18n::InstalledTranslators english(*QCoreApplication::instance(), Language::English);
        EXPECT_EQ(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Personnel"), QStringLiteral("Personal"));
    }
    EXPECT_EQ(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Personnel"), QStringLiteral("Personnel"));
}

TEST(Language, IsPickedFromTheChoiceAndTheLocale) {
    struct Case {
        const char* locale;
        LanguageChoice choice;
        Language expected;
    };
    const Case cases[] = {
        {"fr_FR", LanguageChoice::Automatic, Language::French},  {"fr_CA", LanguageChoice::Automatic, Language::French},
        {"fr_BE", LanguageChoice::Automatic, Language::French},  {"en_US", LanguageChoice::Automatic, Language::English},
        {"en_GB", LanguageChoice::Automatic, Language::English}, {"de_DE", LanguageChoice::Automatic, Language::English},
        {"C", LanguageChoice::Automatic, Language::English},     {"fr_FR", LanguageChoice::English, Language::English},
        {"de_DE", LanguageChoice::French, Language::French},     {"C", LanguageChoice::French, Language::French},
        {"en_US", LanguageChoice::English, Language::English},   {"fr_CH", LanguageChoice::French, Language::French},
    };
    for (const Case& c : cases) {
        // The C case is built with QLocale::c() instead of being parsed from a name.
        const QLocale locale = std::string_view(c.locale) == "C" ? QLocale::c() : QLocale(QString::fromLatin1(c.locale));
        // With Automatic, only a French locale gives French and every other locale, C included,
        // gives English; an explicit choice ignores the locale.
        EXPECT_EQ(i18n::PickLanguage(c.choice, locale), c.expected) << c.locale << " choice " << static_cast<int>(c.choice);
    }
    // The stored number: 0, 1, 2; anything else is the desktop's language.
    EXPECT_EQ(i18n::LanguageChoiceFromStored(0), LanguageChoice::Automatic);
    EXPECT_EQ(i18n::LanguageChoiceFromStored(1), LanguageChoice::English);
    EXPECT_EQ(i18n::LanguageChoiceFromStored(2), LanguageChoice::French);
    EXPECT_EQ(i18n::LanguageChoiceFromStored(3), LanguageChoice::Automatic);
    EXPECT_EQ(i18n::LanguageChoiceFromStored(-1), LanguageChoice::Automatic);
}

TEST(Language, TheChoiceOnThePersonalPageIsStoredAndReadBeforeTheNextStart) {
    test::Window w;
    EXPECT_EQ(StoredLanguage(w.client.store), 0);  // no account yet: the desktop's language
    w.client.state.EditAccount()->userName = "lea";
    w.client.state.EditAccount()->email = "lea@example.org";
    w.client.state.EditAccount()->password = "pw";
    w.client.state.EditSettings()->savePath = (w.profile.path() / "Downloads").string();
    gui::PreferencesDialog sheet(w.client, &w.window);
    ASSERT_NE(sheet.Language(), nullptr);
    EXPECT_EQ(sheet.Language()->currentIndex(), 0);
    // The entries follow the stored numbers, so index 2 is French, the value stored as 2.
    EXPECT_EQ(sheet.Language()->count(), 3);
    sheet.Language()->setCurrentIndex(2);
    sheet.TryAccept();
    ASSERT_EQ(sheet.result(), QDialog::Accepted);
    sheet.Finish();
    EXPECT_EQ(StoredLanguage(w.client.store), 2);
    // A fresh store on the same profile, as the next start opens it.
    EXPECT_EQ(StoredLanguage(ConfigStore(w.profile.path())), 2);
    // The sheet opens again on what is stored.
    gui::PreferencesDialog again(w.client, &w.window);
    EXPECT_EQ(again.Language()->currentIndex(), 2);
}

TEST(PseudoLocale, TheWalkFindsATextThatWasNotTranslatedAndPassesUserData) {
    gui::MarkingTranslator marking;
    // Only texts passed through translate while the marking translator is installed can carry its
    // marks; it is removed before the walk, so the widgets keep the texts they were given.
    QCoreApplication::installTranslator(&marking);
    QDialog dialog;
    dialog.setWindowTitle(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Tandril Preferences"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Never translated"), &dialog));
    layout->addWidget(new QCheckBox(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Masquer les mots grossiers"), &dialog));
    // A text that goes through translation but that no catalogue holds is caught too.
    auto* combo = new QComboBox(&dialog);
    combo->addItem(QCoreApplication::translate("tandril::gui::PreferencesDialog", "Not in any catalogue"));
    layout->addWidget(combo);
    auto* hidden = new QLabel(QStringLiteral("Hidden"), &dialog);
    // The hidden label is missing from the expected result, so the walk reports only visible
    // widgets.
    hidden->hide();
    layout->addWidget(hidden);
    QCoreApplication::removeTranslator(&marking);

    const QStringList found = gui::UnmarkedTexts(dialog);
    // Each finding is the widget's class name, a colon and its text; the window title and the
    // check box, both translated through a catalogue, are not reported.
    EXPECT_EQ(found, (QStringList{QStringLiteral("QLabel: Never translated"), QStringLiteral("QComboBox: Not in any catalogue")}));
}

TEST(PseudoLocale, EveryVisibleTextOfEveryPictureGoesThroughTranslation) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess shots;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the screenshot program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    shots.setProcessEnvironment(env);
    shots.start(QStringLiteral(TANDRIL_SCREENSHOTS_BINARY), {QStringLiteral("--language=pseudo"), out.path()});
    // waitForFinished takes milliseconds, so the program gets 100 seconds to end.
    ASSERT_TRUE(shots.waitForFinished(100000)) << "tandril-screenshots did not end";
    const QString errors = QString::fromUtf8(shots.readAllStandardError());
    QStringList untranslated;
    for (const QString& line : errors.split(QLatin1Char('\n'))) {
        // The program reports each untranslated text on standard error as a line starting with
        // UNTRANSLATED; all of them are collected so one failure lists every one.
        if (line.startsWith(QStringLiteral("UNTRANSLATED "))) untranslated << line;
    }
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shots.exitCode(), 0) << errors.toStdString();
    // One expected picture confirms the run actually wrote into the temporary directory.
    EXPECT_TRUE(QFileInfo::exists(out.filePath(QStringLiteral("preferences-1-personal.png"))));
}
