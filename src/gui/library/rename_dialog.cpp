#include "gui/library/rename_dialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace tandril::gui {

// Builds a text input dialog that offers a file name, with its field widened to fit that name.
std::unique_ptr<QInputDialog> MakeRenameDialog(const QString& offered, QWidget* parent) {
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(QCoreApplication::translate("RenameDialog", "Rename file?"));
    dialog->setLabelText(QCoreApplication::translate("RenameDialog", "New file name:"));
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setTextValue(offered);
    if (auto* field = dialog->findChild<QLineEdit*>()) {
        // The text, the field's frame and margins, and room for the cursor after the last letter.
        const int text = field->fontMetrics().horizontalAdvance(offered) + 24;
        const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
        const int most = screen ? screen->availableGeometry().width() * 4 / 5 : 1000;
        // A 1920 wide screen gives most = 1536; a name 180 wide plus 24 is 204, which is raised to
        // 260. The max keeps the upper bound at 260 or more, as clamp needs it not below the lower
        // one.
        field->setMinimumWidth(std::clamp(text, 260, std::max(260, most)));
    }
    return dialog;
}

}  // namespace tandril::gui
