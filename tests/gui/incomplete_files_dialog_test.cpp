// "Fichiers à reprendre" with real widgets: the rows it makes of resume.dat, "&Effacer", and the
// lower list that grows in with a search and shows the sources as they arrive.
#include "gui/incomplete_files_dialog.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <fstream>

#include "support/test_window.h"
#include "transfer/resume.h"
#include "transfer/transfers.h"

using namespace tandril;
using test::Window;

TEST(IncompleteFilesDialog, ListsErasesAndShowsSourcesAsTheyArrive) {
    Window w;
    Client& c = w.client;
    auto& incomplete = c.transfers.incomplete;
    std::filesystem::create_directories(incomplete.Folder());
    const std::string kept = (incomplete.Folder() / "kept.mp3").string(), erased = (incomplete.Folder() / "erased.mp3").string();
    // kept has 1500 bytes on disk against a full size of 1234567.
    std::ofstream(kept) << std::string(1500, 'k');
    std::ofstream(erased) << "e";
    // There are four entries but only three files on disk.
    incomplete.Add({kept, 1234567, "h-1"});
    incomplete.Add({erased, 10, "g-1"});
    incomplete.Add({(incomplete.Folder() / "gone.mp3").string(), 10, "x-1"});  // its file was deleted by hand
    const std::string dropped = (incomplete.Folder() / "dropped.mp3").string();
    std::ofstream(dropped) << "d";
    incomplete.Add({dropped, 10, "d-1"});

    gui::IncompleteFilesDialog dialog(c, &w.window);
    dialog.show();
    auto* files = dialog.findChild<QTreeWidget*>(QStringLiteral("IncompleteFiles"));
    auto* sources = dialog.findChild<QTreeWidget*>(QStringLiteral("ResumeSources"));
    ASSERT_TRUE(files && sources);
    // The entry whose file no longer exists is not listed. The rows follow the order the entries
    // were added: kept, erased, dropped.
    ASSERT_EQ(files->topLevelItemCount(), 3);
    // Column 1 shows the bytes on disk and column 2 the recorded full size, both with thousands
    // separators.
    EXPECT_EQ(files->topLevelItem(0)->text(1), QStringLiteral("1,500"));
    EXPECT_EQ(files->topLevelItem(0)->text(2), QStringLiteral("1,234,567"));
    EXPECT_TRUE(sources->isHidden());
    // Buttons are found by their exact text; nullptr is returned if none matches.
    auto button = [&](const char* text) {
        for (auto* b : dialog.findChildren<QPushButton*>()) {
            if (b->text() == QString::fromUtf8(text)) return b;
        }
        return static_cast<QPushButton*>(nullptr);
    };
    EXPECT_FALSE(button("&Reprendre")->isEnabled());

    // "&Effacer" asks whether the partial file goes too: Cancel keeps all, No keeps the file, Yes
    // deletes it as well.
    auto answer = [&](QMessageBox::StandardButton choice) {
        button("&Effacer")->click();
        QMessageBox* question = nullptr;
        EXPECT_TRUE(test::RunUntil([&] {
            for (auto* box : dialog.findChildren<QMessageBox*>(QStringLiteral("EraseQuestion"))) {
                if (box->isVisible()) question = box;
            }
            return question != nullptr;
        }));
        if (!question) return QString();
        const QString text = question->text();
        question->button(choice)->click();
        return text;
    };
    // Row 1 is erased. Cancel leaves everything as it was, while No removes the row but keeps its
    // file.
    files->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(answer(QMessageBox::Cancel), QStringLiteral("Delete %1 from the disk too?").arg(QString::fromStdString(erased)));
    EXPECT_EQ(files->topLevelItemCount(), 3);
    EXPECT_EQ(answer(QMessageBox::No), QStringLiteral("Delete %1 from the disk too?").arg(QString::fromStdString(erased)));
    ASSERT_EQ(files->topLevelItemCount(), 2);
    EXPECT_TRUE(std::filesystem::exists(erased));
    // After the removal row 1 is dropped, and Yes deletes its file from disk as well.
    files->topLevelItem(1)->setSelected(true);
    answer(QMessageBox::Yes);
    ASSERT_EQ(files->topLevelItemCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(dropped));
    // The stored entries lose the missing-file entry too, not just the two that were erased.
    EXPECT_EQ(incomplete.Entries(), (std::vector<library::IncompleteEntry>{{kept, 1234567, "h-1"}}));

    files->topLevelItem(0)->setSelected(true);
    // "&Demander" on the selected row shows the sources list and enables "&Reprendre".
    button("&Demander")->click();
    EXPECT_FALSE(sources->isHidden());
    EXPECT_TRUE(button("&Reprendre")->isEnabled());
    // The hash "h-1" matches kept's entry, so the source lands in the open dialog. The last field,
    // 8, is expected to show as "DSL".
    transfer::OnResumeSource(c.transfers, protocol::SourceFound{"kim", 16777343, 6699, "1:\\0\\kept.mp3", "h-1", 1234567, 8});
    ASSERT_TRUE(test::RunUntil([&] { return sources->topLevelItemCount() == 1; }));
    EXPECT_EQ(sources->topLevelItem(0)->text(1), QStringLiteral("kim"));
    EXPECT_EQ(sources->topLevelItem(0)->text(2), QStringLiteral("DSL"));
}

// A resume that ends while the dialog is open shows in it at once, with what the file received;
// the row the user selected stays selected.
TEST(IncompleteFilesDialog, TheListFollowsTheEndOfAResume) {
    Window w;
    Client& c = w.client;
    auto& incomplete = c.transfers.incomplete;
    std::filesystem::create_directories(incomplete.Folder());
    const std::string path = (incomplete.Folder() / "song.mp3").string();
    std::ofstream(path) << std::string(1500, 'k');
    incomplete.Add({path, 9000, "h-1"});
    gui::IncompleteFilesDialog dialog(c, &w.window);
    dialog.show();
    auto* files = dialog.findChild<QTreeWidget*>(QStringLiteral("IncompleteFiles"));
    ASSERT_TRUE(files);
    ASSERT_EQ(files->topLevelItemCount(), 1);
    // The row is selected before the update, to check that a redraw keeps the selection.
    files->topLevelItem(0)->setSelected(true);

    // A resume got 500 more bytes and was cut again.
    std::ofstream(path, std::ios::app) << std::string(500, 'k');
    // The same path and hash are saved again. The row is updated in place rather than added, and
    // its on-disk size goes from 1500 + 500 to 2,000.
    transfer::SaveIncomplete(c.transfers, {path, path, 9000, "h-1"});
    EXPECT_TRUE(
        test::RunUntil([&] { return files->topLevelItemCount() == 1 && files->topLevelItem(0)->text(1) == QStringLiteral("2,000"); }));
    EXPECT_TRUE(files->topLevelItem(0)->isSelected());
}
