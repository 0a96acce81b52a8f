/*
 * Stores the main window's placement as six decimal values under the root key, and a separate
 * normal rectangle as one comma-separated value, and reads both back only when they fit the given
 * screen size. Each save flushes the store after writing. On restore, a missing key, a missing
 * value or a rectangle running off the screen gives the default result rather than a partial one.
 */
#include "base/window_placement.h"

#include "base/settings.h"
#include "base/text.h"

namespace tandril {

void SaveWindowPlacement(ConfigStore& store, WindowRect window, ScreenArea maximised) {
    ConfigKey root = store.CreateKey(kRootKey);
    const std::pair<const char*, int> values[] = {{"WinLeft", window.left}, {"WinTop", window.top},     {"WinCx", window.width},
                                                  {"WinCy", window.height}, {"MaxCx", maximised.width}, {"MaxCy", maximised.height}};
    for (auto [name, v] : values) store.SetValue(root, name, std::to_string(v));
    store.Flush();
}

RestoredPlacement RestoreWindowPlacement(const ConfigStore& store, ScreenArea maximised) {
    RestoredPlacement result;
    auto root = store.OpenKey(kRootKey);
    if (!root) return result;
    long long v[6];
    const char* names[] = {"WinLeft", "WinTop", "WinCx", "WinCy", "MaxCx", "MaxCy"};
    for (int i = 0; i < 6; ++i) {
        auto text = store.GetValue(*root, names[i]);
        // One missing value makes the whole placement unusable, so the result stays NotApplied.
        if (!text) return result;
        v[i] = DecimalValue(*text);
    }
    auto [left, top, cx, cy, maxCx, maxCy] = std::tuple(v[0], v[1], v[2], v[3], v[4], v[5]);
    // With a 1920x1040 area, left 100 and width 1900 give 2000 > 1920, so the saved placement is
    // not used.
    if (left < 0 || top < 0 || left + cx > maximised.width || top + cy > maximised.height) return result;
    WindowRect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(cx), static_cast<int>(cy)};
    // Compared with the saved maximised size: smaller both ways is a normal window, equal both
    // ways was maximised, and a mix such as equal width but smaller height stays NotApplied.
    if (cx < maxCx && cy < maxCy) {
        result.kind = RestoredPlacement::Rect;
        result.rect = rect;
    } else if (cx == maxCx && cy == maxCy) {
        result.kind = RestoredPlacement::Maximised;
        result.rect = rect;
    }
    return result;
}

void SaveNormalWindowRect(ConfigStore& store, WindowRect normal) {
    ConfigKey root = store.CreateKey(kRootKey);
    store.SetValue(root, "WinNormal", Format(64, "%d,%d,%d,%d", normal.left, normal.top, normal.width, normal.height));
    store.Flush();
}

std::optional<WindowRect> RestoreNormalWindowRect(const ConfigStore& store, ScreenArea screen) {
    auto root = store.OpenKey(kRootKey);
    if (!root) return std::nullopt;
    auto text = store.GetValue(*root, "WinNormal");
    if (!text) return std::nullopt;
    long long v[4];
    for (int i = 0; i < 4; ++i) {
        // Fields are counted from 1; an absent or empty field, as in "10,,800,600", rejects the
        // whole value.
        auto field = GetField(*text, i + 1, 12, ',');
        if (!field || field->empty()) return std::nullopt;
        v[i] = DecimalValue(*field);
    }
    auto [left, top, cx, cy] = std::tuple(v[0], v[1], v[2], v[3]);
    // Unlike the placement, a zero or negative size is rejected here as well.
    if (left < 0 || top < 0 || cx <= 0 || cy <= 0 || left + cx > screen.width || top + cy > screen.height) return std::nullopt;
    return WindowRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(cx), static_cast<int>(cy)};
}

}  // namespace tandril
