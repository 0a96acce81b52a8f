// The colour schemes' names and their items' names are keys of the stored schemes
// (chat/color_scheme.*); the themes page shows them in the user's language, under the context
// "ColorSchemes". This table only tells lupdate about them; a name missing here shows
// untranslated, which the pseudo-locale test reports.

#include <QtGlobal>

namespace tandril::gui {

extern const char* const kColorSchemeTexts[];
const char* const kColorSchemeTexts[] = {
    QT_TRANSLATE_NOOP("ColorSchemes", "Color Scheme #1 (White Background)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Color Scheme #2 (Black Background)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Custom Color Scheme"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Input"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Black"),
    QT_TRANSLATE_NOOP("ColorSchemes", "White"),
    QT_TRANSLATE_NOOP("ColorSchemes", "My Message"),
    QT_TRANSLATE_NOOP("ColorSchemes", "User Message"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Topic"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Number of Channel Users"),
    QT_TRANSLATE_NOOP("ColorSchemes", "User Join"),
    QT_TRANSLATE_NOOP("ColorSchemes", "User Part"),
    QT_TRANSLATE_NOOP("ColorSchemes", "License"),
    QT_TRANSLATE_NOOP("ColorSchemes", "MOTD"),
    QT_TRANSLATE_NOOP("ColorSchemes", "URL"),
    QT_TRANSLATE_NOOP("ColorSchemes", "System Message"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Progress bar (download)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Progress bar (upload)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Emotion (/me)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Opsay"),
    QT_TRANSLATE_NOOP("ColorSchemes", "ListView Text"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Announcement"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Receive Message (IRC)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "Send Message (IRC)"),
    QT_TRANSLATE_NOOP("ColorSchemes", "User Information"),
    QT_TRANSLATE_NOOP("ColorSchemes", "About"),
};

}  // namespace tandril::gui
