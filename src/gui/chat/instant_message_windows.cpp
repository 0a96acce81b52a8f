/*
 * Keeps one top-level InstantMessageDialog for each core instant-message record, keyed by the
 * record's address in a map of guarded pointers. The core's signals drive it. windowOpened
 * creates, places and shows a dialog; windowRaised restores and activates it; lineAppended passes
 * the line to it. windowClosing hides the dialog, schedules its deletion and drops the entry. Each
 * dialog's unreadChanged is relayed, and closing a dialog that still had unread lines also emits
 * it, so listeners can read HasUnread again.
 */
#include "gui/chat/instant_message_windows.h"

#include <QScreen>
#include <QStyle>

#include "app/client.h"
#include "gui/chat/instant_message_dialog.h"
#include "gui/main_window.h"
#include "gui/people_prompts.h"
#include "session/instant_messages.h"

namespace tandril::gui {

InstantMessageWindows::InstantMessageWindows(MainWindow& main) : QObject(&main), main_(main) {
    chat::InstantMessages& core = main.client().instantMessages;
    connect(&core, &chat::InstantMessages::windowOpened, this, &InstantMessageWindows::Opened);
    connect(&core, &chat::InstantMessages::windowRaised, this, [this](chat::InstantMessageWindow* window) {
        if (InstantMessageDialog* dialog = DialogFor(window)) {
            dialog->showNormal();
            dialog->raise();
            dialog->activateWindow();
        }
    });
    connect(&core, &chat::InstantMessages::windowClosing, this, [this](chat::InstantMessageWindow* window) {
        auto it = dialogs_.find(window);
        if (it == dialogs_.end()) return;
        // Deleted later: the click that closed it may still be on the dialog's stack.
        if (it->second) {
            it->second->hide();
            it->second->deleteLater();
        }
        // Read after deleteLater, which only schedules the deletion, so the dialog can still be
        // asked.
        const bool hadUnread = it->second && it->second->Unread() > 0;
        dialogs_.erase(it);
        if (hadUnread) Q_EMIT unreadChanged();
    });
    connect(&core, &chat::InstantMessages::lineAppended, this, [this](chat::InstantMessageWindow* window) {
        if (InstantMessageDialog* dialog = DialogFor(window)) dialog->LineAdded();
    });
}

bool InstantMessageWindows::HasUnread() const {
    // A null guarded pointer means the dialog is already gone, and it counts as read.
    for (const auto& [window, dialog] : dialogs_) {
        if (dialog && dialog->Unread() > 0) return true;
    }
    return false;
}

InstantMessageWindows::~InstantMessageWindows() {
    // The dialogs have no parent, so nothing else deletes them when this object goes.
    for (auto& [window, dialog] : dialogs_) delete dialog.data();
}

InstantMessageDialog* InstantMessageWindows::DialogFor(const chat::InstantMessageWindow* window) const {
    auto it = dialogs_.find(window);
    return it == dialogs_.end() ? nullptr : it->second.data();
}

void InstantMessageWindows::Opened(chat::InstantMessageWindow* window) {
    MainWindow& main = main_;
    // Top-level, without a parent: the window stays when the main window changes page or hides.
    auto* dialog = new InstantMessageDialog(main.client(), *window, main.options().openUrl);
    dialog->setWindowIcon(main.windowIcon());
    // Placed before it enters the map, so Place never cascades from the new dialog itself.
    Place(*dialog);
    dialogs_[window] = dialog;
    connect(dialog, &InstantMessageDialog::unreadChanged, this, &InstantMessageWindows::unreadChanged);
    dialog->show();
}

void InstantMessageWindows::Place(InstantMessageDialog& dialog) {
    // "First" is the first live dialog in key order. With pointer keys that is the order of the
    // records' addresses, not the order of opening.
    InstantMessageDialog* first = nullptr;
    for (auto& [window, d] : dialogs_) {
        if (d) {
            first = d.data();
            break;
        }
    }
    QScreen* screen = main_.screen();
    // Without a screen, the area is taken as 1024x768 at the origin.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect frame(QPoint(0, 0), dialog.size());
    if (first) {
        // The offset is one title-bar height: with 24 px, a first dialog at (100,80) puts the new
        // one at (124,104). If any part of it would leave the available area, it is centred over
        // the main window instead.
        const int step = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame.moveTopLeft(first->geometry().topLeft() + QPoint(step, step));
        if (!area.contains(frame)) frame.moveCenter(main_.geometry().center());
    } else {
        frame.moveCenter(area.center());
    }
    dialog.move(frame.topLeft());
}

void PromptInstantMessage(MainWindow& main) {
    const auto name = AskUserName(main, QT_TRANSLATE_NOOP("PeoplePrompts", "Instant message a User"),
                                  QT_TRANSLATE_NOOP("PeoplePrompts", "User to message:"));
    // A cancelled prompt or an empty name opens nothing.
    if (name && !name->empty()) session::OpenInstantMessage(main.client().session, *name);
}

}  // namespace tandril::gui
