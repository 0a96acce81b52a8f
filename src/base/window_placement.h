#pragma once
// The main window's saved placement, checked against the screen it opens on.

#include <optional>

#include "base/config_store.h"

namespace tandril {

struct WindowRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The size of a maximised window on the current screen.
struct ScreenArea {
    int width = 0;
    int height = 0;
};

void SaveWindowPlacement(ConfigStore& store, WindowRect window, ScreenArea maximised);

struct RestoredPlacement {
    enum Kind { NotApplied, Rect, Maximised } kind = NotApplied;
    WindowRect rect;
};
// NotApplied tells the caller to maximise the window.
RestoredPlacement RestoreWindowPlacement(const ConfigStore& store, ScreenArea maximised);

// The window's normal rectangle, a value of its own beside the placement ("WinNormal"): a window
// saved maximised comes back maximised, and un-maximising it gives this rectangle again.
void SaveNormalWindowRect(ConfigStore& store, WindowRect normal);
// The stored normal rectangle when there is one that lies whole on a screen of this size.
std::optional<WindowRect> RestoreNormalWindowRect(const ConfigStore& store, ScreenArea screen);

}  // namespace tandril
