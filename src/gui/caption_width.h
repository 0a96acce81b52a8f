#pragma once
// Dialogs wide enough for their titles: a short prompt must not cut its caption to "Instan...".

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpacerItem>
#include <QWidget>
#include <algorithm>

namespace tandril::gui {

// The width `window` needs for its title to show whole. The room for the caption bar's icon and
// buttons is an estimate: the window manager draws them.
inline int CaptionWidth(const QWidget& window) {
    constexpr int kCaptionButtons = 140;
    return window.fontMetrics().horizontalAdvance(window.windowTitle()) + kCaptionButtons;
}

// Widens an input box to its title's width. Its layout sets its minimum size, so the width goes
// to its field (less the layout's margins).
inline void KeepCaptionWhole(QInputDialog& dialog) {
    if (auto* field = dialog.findChild<QLineEdit*>()) {
        constexpr int kMargins = 24;
        field->setMinimumWidth(std::max(field->minimumWidth(), CaptionWidth(dialog) - kMargins));
    }
}

// A message box is as wide as its text; this widens it for its caption as well, so that a short
// text under a long caption ("Added 1 User to your list." under "Add Selected User to Hot List")
// does not cut the caption. A message box sizes itself from its grid, so the width goes in as a
// spacer.
inline void KeepCaptionWhole(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(CaptionWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

}  // namespace tandril::gui
