/*
 * Sets the application palette from the stored choice and recolours item views, line edits, spin
 * boxes and text edits from the current chat colour scheme. SchemePainter filters every object's
 * events, so widgets made later are painted when their Polish event arrives. It also repaints all
 * of them each time ChatWindows emits schemeApplied. Paint changes only the Base, AlternateBase,
 * Text and PlaceholderText roles, and leaves the widget's other colours as they were.
 */
#include "gui/scheme_palette.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "app/client.h"
#include "chat/chat_windows.h"
#include "chat/color_scheme.h"

namespace tandril::gui {

namespace {

// Only the three colour channels are used, so the colour is opaque.
QColor ToQColor(std::uint32_t c) {
    return QColor(chat::Red(c), chat::Green(c), chat::Blue(c));
}

// Only these widget kinds take the scheme; labels and buttons keep the application palette.
bool Themed(const QWidget& w) {
    return qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QTextEdit*>(&w);
}

}  // namespace

QPalette DarkPalette() {
    const QColor window(45, 45, 48), base(30, 30, 32), text(230, 230, 230), disabled(150, 150, 150);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(40, 40, 43));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Button, QColor(55, 55, 58));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(255, 110, 110));
    p.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Highlight, QColor(38, 79, 140));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(120, 170, 255));
    p.setColor(QPalette::LinkVisited, QColor(190, 150, 255));
    p.setColor(QPalette::Light, QColor(75, 75, 80));
    p.setColor(QPalette::Midlight, QColor(62, 62, 66));
    p.setColor(QPalette::Mid, QColor(40, 40, 42));
    p.setColor(QPalette::Dark, QColor(25, 25, 26));
    p.setColor(QPalette::Shadow, Qt::black);
    // Only the disabled text roles are greyed; the other disabled colours stay as set above.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

bool IsDarkPalette(const QPalette& palette) {
    // Lightness is (max+min)/2 of the channels, so the dark window colour (45,45,48) gives 46 and
    // counts as dark.
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QPalette PaletteFor(const std::string& choice, const QPalette& desktop) {
    // "Dark" always gives the dark palette and "Light" always the desktop's; any other choice,
    // such as "Automatic", follows the desktop.
    if (choice == "Dark" || (choice != "Light" && IsDarkPalette(desktop))) return DarkPalette();
    return desktop;
}

SchemePainter::SchemePainter(Client& client, QPalette desktop, QObject* parent)
    : QObject(parent), client_(client), desktop_(std::move(desktop)) {
    qApp->installEventFilter(this);
    connect(&client.chat, &chat::ChatWindows::schemeApplied, this, &SchemePainter::ApplyEverywhere);
}

void SchemePainter::ApplyEverywhere() {
    // The application palette is set before the widgets are repainted, so Paint starts from each
    // widget's palette under the new choice.
    QApplication::setPalette(PaletteFor(client_.state.settings().palette, desktop_));
    for (QWidget* w : QApplication::allWidgets()) {
        if (Themed(*w)) Paint(*w);
    }
}

bool SchemePainter::eventFilter(QObject* watched, QEvent* event) {
    // Polish arrives before a widget is first shown, so new widgets are painted once, ahead of
    // their first paint.
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (Themed(*w)) Paint(*w);
    }
    // The event is always passed on, never swallowed.
    return QObject::eventFilter(watched, event);
}

void SchemePainter::Paint(QWidget& w) const {
    const chat::ColorScheme& scheme = client_.schemes.Current();
    // Item views take the scheme's "ListView Text" colour, and every other kind takes "Input".
    const bool list = qobject_cast<QAbstractItemView*>(&w) != nullptr;
    const QColor background = ToQColor(scheme.background);
    const QColor text = ToQColor(scheme.SchemeColor(list ? "ListView Text" : "Input"));
    QPalette p = w.palette();
    // AlternateBase below mixes 94% background with 6% text, so a (0,0,0) background with
    // (255,255,255) text gives about (15,15,15).
    p.setColor(QPalette::Base, background);
    // Every other row a shade towards the text, so that long lists keep their rows apart.
    p.setColor(QPalette::AlternateBase,
               QColor::fromRgbF(background.redF() * 0.94 + text.redF() * 0.06, background.greenF() * 0.94 + text.greenF() * 0.06,
                                background.blueF() * 0.94 + text.blueF() * 0.06));
    // The Disabled group is left alone, so disabled inputs keep the palette's grey text.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Text, text);
        QColor placeholder = text;
        // Placeholder text is the text colour at 60% opacity, so it reads on the background but
        // stays apart from typed text.
        placeholder.setAlphaF(0.6);
        p.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    w.setPalette(p);
}

}  // namespace tandril::gui
