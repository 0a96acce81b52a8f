#pragma once
// How the program looks around the chat views: the window palette (the desktop's, or a dark one
// that follows a dark desktop) and the current colour scheme on every list, tree and input.

#include <QObject>
#include <QPalette>
#include <string>

class QWidget;

namespace tandril {
class Client;
}

namespace tandril::gui {

// A dark palette whose every text colour reads on its background.
QPalette DarkPalette();
// A desktop is dark when its window colour is.
bool IsDarkPalette(const QPalette& palette);
// The palette for the stored choice ("Automatic", "Light" or "Dark") on this desktop.
QPalette PaletteFor(const std::string& choice, const QPalette& desktop);

// Paints lists, trees and inputs in the current scheme, those made later too (as they are first
// shown), and sets the application's palette from the stored choice each time the scheme is
// applied.
class SchemePainter : public QObject {
    Q_OBJECT
public:
    SchemePainter(Client& client, QPalette desktop, QObject* parent);
    void ApplyEverywhere();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint(QWidget& widget) const;

    Client& client_;
    QPalette desktop_;
};

}  // namespace tandril::gui
