#pragma once
// Keys that make a page usable without a mouse: Ctrl+F to its filter or search line, and the
// context menu of a list from the keyboard (the menu key, Shift+F10) at the current row.

#include <functional>

class QAbstractItemView;
class QWidget;

namespace tandril::gui {

// Ctrl+F while `page` is the page shown calls `focus`.
void AddFindShortcut(QWidget* page, std::function<void()> focus);

// Shift+F10 on `list` opens its context menu (customContextMenuRequested) at the current row, or
// at the top of the list when there is none. The menu key does so by itself.
void AddMenuKey(QAbstractItemView* list);

// Enter on `list` does what a double-click on its rows does.
void AddEnterAction(QAbstractItemView* list, std::function<void()> action);

}  // namespace tandril::gui
