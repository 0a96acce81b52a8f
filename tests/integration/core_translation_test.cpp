// The core's texts follow the catalogue the desktop client installs, and stay the source texts
// when none is installed, as the command-line front end, its scripts and the other tests need.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <string>
#include <vector>

#include "base/thread_queue.h"
#include "base/view_models.h"
#include "chat/channels.h"
#include "transfer/transfer_lists.h"

using namespace tandril;

namespace {

// The catalogue for `language` (compiled from the source tree's and embedded by the build),
// installed for as long as the object lives; an empty language installs nothing.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const QString& language) {
        if (language.isEmpty()) return;
        loaded_ = translator_.load(QStringLiteral(":/core-test-i18n/tandril_core_%1.qm").arg(language));
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledCatalogue() {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// A few texts from different corners of the core: transfer rows (an English and a French source),
// a chat line with values filled in, and the connecting dialog.
std::vector<std::string> CoreTexts() {
    transfer::TransferRecord download(false, "kim", "1:\\1\\a\\b.mp3", "x", 3145728, 0, 6699, 1, 1000);
    ThreadQueue gui;
    ConnectingDialogModel dialog(gui);
    dialog.MarkOpen();
    return {transfer::TransferStatusText(download, transfer::TransferState::Complete, false),
            transfer::TransferStatusText(download, transfer::TransferState::Transferring, false),
            // A name holding "%2" stays as typed: the values are put in in one pass.
            chat::JoinPartLine("a%2b", 3, 1, true), chat::JoinPartLine("lou", 3, 2, false), dialog.Status(), dialog.ButtonText()};
}

}  // namespace

TEST(CoreTranslation, TextsFollowTheInstalledCatalogue) {
    const struct {
        QString language;
        std::vector<std::string> texts;
    } cases[] = {
        {{},
         {"File Complete!", "Téléchargement", "* a%2b (33.6) [sharing 1 file] has joined.", "* lou (33.6) [sharing 2 files] has left.",
          "Chargement...", "Annuler"}},
        {QStringLiteral("fr"),
         {"Fichier terminé !", "Téléchargement", "* a%2b (33.6) [partage 1 fichier] a rejoint la salle.",
          "* lou (33.6) [partage 2 fichiers] a quitté la salle.", "Chargement...", "Annuler"}},
        {QStringLiteral("en"),
         {"File Complete!", "Downloading", "* a%2b (33.6) [sharing 1 file] has joined.", "* lou (33.6) [sharing 2 files] has left.",
          "Loading...", "Cancel"}},
    };
    for (const auto& c : cases) {
        InstalledCatalogue catalogue(c.language);
        ASSERT_EQ(catalogue.loaded(), !c.language.isEmpty()) << c.language.toStdString();
        EXPECT_EQ(CoreTexts(), c.texts) << c.language.toStdString();
    }
    // Taken away again, the source texts come back.
    EXPECT_EQ(CoreTexts()[1], "Téléchargement");
}
