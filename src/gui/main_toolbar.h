#pragma once
// The toolbar with the main actions: connect, search, browse a user's files and preferences.

class QAction;
class QToolBar;

namespace tandril::gui {

class MainWindow;

QToolBar* BuildMainToolBar(MainWindow& window);
// Where the speed-limit switch goes: the actions of later features are inserted before it.
QAction* SpeedLimitSlot(QToolBar& toolbar);

}  // namespace tandril::gui
