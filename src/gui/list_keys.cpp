/*
 * Attaches keyboard shortcuts to pages and item views. Each shortcut is owned by the widget it is
 * created on and connected with that widget as context.
 */
#include "gui/list_keys.h"

#include <QAbstractItemView>
#include <QShortcut>

namespace tandril::gui {

void AddFindShortcut(QWidget* page, std::function<void()> focus) {
    // A hidden page's shortcut does not fire: only the page shown answers.
    auto* find = new QShortcut(QKeySequence::Find, page);
    find->setContext(Qt::WindowShortcut);
    QObject::connect(find, &QShortcut::activated, page, std::move(focus));
}

void AddMenuKey(QAbstractItemView* list) {
    auto* key = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), list);
    // Widget context: it fires only while the list itself has focus.
    key->setContext(Qt::WidgetShortcut);
    QObject::connect(key, &QShortcut::activated, list, [list] {
        const QModelIndex current = list->currentIndex();
        const QPoint at = current.isValid() ? list->visualRect(current).center() : QPoint(4, 4);
        Q_EMIT list->customContextMenuRequested(at);
    });
}

void AddEnterAction(QAbstractItemView* list, std::function<void()> action) {
    // Return is the main keyboard's key and Enter the keypad's; each gets its own shortcut with
    // its own copy of action.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), list);
        enter->setContext(Qt::WidgetShortcut);
        QObject::connect(enter, &QShortcut::activated, list, action);
    }
}

}  // namespace tandril::gui
