#pragma once
// Dialogs wide enough for their titles: a short prompt must not cut its caption to "Instan...".

#include <QInputDialog>
#include <QLineEdit>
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

}  // namespace tandril::gui
