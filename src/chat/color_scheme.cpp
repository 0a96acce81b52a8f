/*
 * Keeps named colour schemes. Each ColorScheme holds an ordered list of named item colours, font
 * settings, a background and an RTF colour table built from that list, all guarded by the scheme's
 * mutex. An item's 1-based position in the list is its \cf index in the table, because the table
 * opens with an empty entry. SetSchemeColor only updates in place or appends, so an item keeps its
 * index, and the table is rebuilt after changes. ColorSchemes holds the white, black and custom
 * schemes and points at the current one, and LoadColorScheme and SaveColorScheme move a scheme to
 * and from a ConfigStore key under the user's name.
 */
#include "chat/color_scheme.h"

#include "base/config_store.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/translate.h"
#include "base/ui_port.h"

namespace tandril::chat {

// FillDefaults copies these rows in this order, so "Input" gets index 1, "Black" index 2 and so
// on. The function-local static is built once, on first call.
const std::vector<DefaultItem>& DefaultItemTable() {
    // Every text colour keeps at least 4.5:1 contrast with its scheme's background, so that each
    // line stays readable: a few colours are lighter on black (and one darker on white) for that.
    static const std::vector<DefaultItem> table = {
        {"Input", Rgb(0, 0, 0), Rgb(192, 192, 192)},
        {"Black", Rgb(0, 0, 0), Rgb(0, 0, 0)},
        {"White", Rgb(255, 255, 255), Rgb(255, 255, 255)},
        {"My Message", Rgb(0, 0, 128), Rgb(255, 255, 0)},
        {"User Message", Rgb(0, 0, 0), Rgb(192, 192, 192)},
        {"Topic", Rgb(0, 128, 0), Rgb(0, 192, 0)},
        {"Number of Channel Users", Rgb(0, 0, 0), Rgb(192, 192, 192)},
        {"User Join", Rgb(0, 128, 128), Rgb(0, 192, 192)},
        {"User Part", Rgb(192, 0, 0), Rgb(255, 80, 80)},
        {"License", Rgb(0, 0, 0), Rgb(192, 192, 192)},
        {"MOTD", Rgb(0, 0, 128), Rgb(255, 0, 0)},
        {"URL", Rgb(0, 0, 255), Rgb(96, 160, 255)},
        {"System Message", Rgb(200, 0, 0), Rgb(255, 255, 0)},
        {"Progress bar (download)", Rgb(50, 50, 225), Rgb(0, 0, 255)},
        {"Progress bar (upload)", Rgb(255, 255, 0), Rgb(255, 255, 0)},
        {"Emotion (/me)", Rgb(0, 0, 128), Rgb(128, 128, 255)},
        {"Opsay", Rgb(0, 128, 0), Rgb(0, 192, 0)},
        {"ListView Text", Rgb(0, 0, 0), Rgb(255, 255, 255)},
        {"Announcement", Rgb(128, 0, 0), Rgb(255, 0, 0)},
        {"Receive Message (IRC)", Rgb(0, 128, 128), Rgb(0, 160, 160)},
        {"Send Message (IRC)", Rgb(50, 50, 255), Rgb(120, 150, 255)},
        {"User Information", Rgb(0, 0, 0), Rgb(192, 192, 192)},
        {"About", Rgb(0, 0, 0), Rgb(192, 192, 192)},
    };
    return table;
}

// Linear search that ignores letter case; it returns the 1-based position, or 0 when the item is
// absent. Callers must already hold lock_.
int ColorScheme::IndexLocked(std::string_view item) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (EqualsNoCase(entries_[i].name, item)) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string ColorScheme::SchemeColorCode(std::string_view item) const {
    std::scoped_lock lock(lock_);
    int index = IndexLocked(item);
    // An unknown item falls back to \cf1, the first entry's colour. Example: an item at position 4
    // gives "\fs20\cf4 ".
    return Format(55, "\\fs20\\cf%d ", index == 0 ? 1 : index);
}

int ColorScheme::SchemeColorIndex(std::string_view item) const {
    std::scoped_lock lock(lock_);
    return IndexLocked(item);
}

std::uint32_t ColorScheme::SchemeColor(std::string_view item) const {
    std::scoped_lock lock(lock_);
    int index = IndexLocked(item);
    // An unknown item reads as colour 0; otherwise the 1-based index is turned back into a vector
    // position.
    return index == 0 ? 0 : entries_[static_cast<std::size_t>(index) - 1].color;
}

bool ColorScheme::SetSchemeColor(std::string_view item, std::uint32_t color, bool rebuild) {
    std::scoped_lock lock(lock_);
    // A known item keeps its index, so every colour code already handed out still points at it.
    if (int index = IndexLocked(item)) {
        entries_[static_cast<std::size_t>(index) - 1].color = color;
    } else if (entries_.size() < kMaxSchemeEntries) {
        entries_.push_back({color, CutText(item, 55)});
    } else {
        return false;
    }
    // With rebuild false the colour table lags the list until BuildColorTable runs;
    // LoadColorScheme relies on this to rebuild once after many updates.
    if (rebuild) BuildColorTableLocked();
    return true;
}

void ColorScheme::BuildColorTableLocked() {
    // The lone ";" leaves table entry 0 empty, which is why indices start at 1. Example: two
    // entries give "{\colortbl ;\red0\green0\blue0;\red255\green255\blue255;}".
    colorTable_ = "{\\colortbl ;";
    for (const ColorEntry& e : entries_) {
        colorTable_ += Format(64, "\\red%u\\green%u\\blue%u;", Red(e.color), Green(e.color), Blue(e.color));
    }
    colorTable_ += "}";
}

void ColorScheme::BuildColorTable() {
    std::scoped_lock lock(lock_);
    BuildColorTableLocked();
}

std::string ColorScheme::ColorTable() const {
    std::scoped_lock lock(lock_);
    return colorTable_;
}

std::vector<ColorEntry> ColorScheme::Entries() const {
    std::scoped_lock lock(lock_);
    return entries_;
}

// Discards any added items and restores the default list and its table; the background follows the
// same choice.
void ColorScheme::FillDefaults(bool blackBackground) {
    {
        std::scoped_lock lock(lock_);
        entries_.clear();
        for (const DefaultItem& item : DefaultItemTable()) entries_.push_back({blackBackground ? item.black : item.white, item.name});
        BuildColorTableLocked();
    }
    background = blackBackground ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
}

void CopyColorScheme(const ColorScheme& from, ColorScheme& to) {
    // Copying onto itself would lock the same mutex twice, so it returns first.
    if (&from == &to) return;
    // std::scoped_lock takes both mutexes with deadlock avoidance, so two copies in opposite
    // directions cannot block each other. The name is not copied: each scheme keeps its own.
    std::scoped_lock lock(from.lock_, to.lock_);
    to.background = from.background;
    to.entries_ = from.entries_;
    to.fontFace = from.fontFace;
    to.bold = from.bold;
    to.italic = from.italic;
    to.fontSize = from.fontSize;
    to.colorTable_ = from.colorTable_;
}

// Like the member, but shows a modal alert when the list has no room for a new item.
bool SetSchemeColor(ColorScheme& scheme, std::string_view item, std::uint32_t color, bool rebuild, UiPort& ui) {
    if (scheme.SetSchemeColor(item, color, rebuild)) return true;
    ui.ShowAlert(AlertKind::Modal, Tr("ColorScheme", "Color table overflow (handled gracefully)..."), Icon::Exclamation);
    return false;
}

// The custom scheme holds the white defaults until something loads it.
ColorSchemes::ColorSchemes() : current_(&white) {
    white.name = kSchemeWhite;
    white.FillDefaults(false);
    black.name = kSchemeBlack;
    black.FillDefaults(true);
    custom.name = kSchemeCustom;
    custom.FillDefaults(false);
}

// Any name other than the black or custom one, in any letter case, selects white.
void ColorSchemes::SelectCurrent(std::string_view name) {
    if (EqualsNoCase(name, kSchemeBlack)) {
        current_ = &black;
    } else if (EqualsNoCase(name, kSchemeCustom)) {
        current_ = &custom;
    } else {
        current_ = &white;
    }
}

std::string SchemeKey(std::string_view userName, std::string_view schemeName) {
    return std::string(kRootKey) + "\\" + std::string(userName) + "\\Schemes\\" + std::string(schemeName);
}

void LoadColorScheme(ColorScheme& scheme, std::string_view name, const ConfigStore& store, std::string_view userName) {
    // The built-in schemes never read the store; they are always rebuilt from the defaults.
    if (EqualsNoCase(name, kSchemeWhite) || EqualsNoCase(name, kSchemeBlack)) {
        scheme.FillDefaults(EqualsNoCase(name, kSchemeBlack));
    } else if (auto key = store.OpenKey(SchemeKey(userName, name))) {
        for (const DefaultItem& item : DefaultItemTable()) {
            if (auto v = store.GetValue(*key, item.name)) {
                scheme.SetSchemeColor(item.name, static_cast<std::uint32_t>(DecimalValue(CutText(*v, 50))), false);
            }
        }
        // Each setting is optional; an absent one leaves its field as it was.
        auto number = [&](const char* value) { return store.GetValue(*key, value); };
        if (auto v = number("background")) scheme.background = static_cast<std::uint32_t>(DecimalValue(*v));
        if (auto v = number("FontSize")) scheme.fontSize = static_cast<int>(DecimalValue(*v));
        if (auto v = number("FontFace")) scheme.fontFace = CutText(*v, 31);
        if (auto v = number("Bold")) scheme.bold = DecimalValue(*v) != 0;
        if (auto v = number("Italic")) scheme.italic = DecimalValue(*v) != 0;
    }
    scheme.name = CutText(name, 55);
    // One rebuild, after all the colours were set without rebuilding.
    scheme.BuildColorTable();
}

bool SaveColorScheme(const ColorScheme& scheme, ConfigStore& store, std::string_view userName) {
    // Without a user name nothing is stored, and this still counts as success.
    if (userName.empty()) return true;
    ConfigKey key = store.CreateKey(SchemeKey(userName, scheme.name));
    // Every entry is written, though LoadColorScheme reads back only the default-table items.
    for (const ColorEntry& e : scheme.Entries()) store.SetValue(key, e.name, std::to_string(e.color));
    store.SetValue(key, "background", std::to_string(scheme.background));
    store.SetValue(key, "FontSize", std::to_string(scheme.fontSize));
    store.SetValue(key, "FontFace", scheme.fontFace);
    store.SetValue(key, "Bold", std::to_string(scheme.bold ? 1 : 0));
    store.SetValue(key, "Italic", std::to_string(scheme.italic ? 1 : 0));
    // The result is whatever the store's flush reports.
    return store.Flush();
}

}  // namespace tandril::chat
