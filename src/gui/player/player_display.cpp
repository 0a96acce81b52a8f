/*
 * Paints the player's display in three bands: the title with the album, the track information,
 * then the elapsed time with the length. It repaints only when a setter receives changed text. The
 * LCD font is loaded once and shared through LcdFontFamily.
 */
#include "gui/player/player_display.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace tandril::gui {

QString LcdFontFamily() {
    // A function-local static runs its initializer once. A font that fails to load (id < 0) or has
    // no family leaves the name empty, and paintEvent then falls back to Monospace.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DSEG7Classic-Regular.ttf"));
        const QStringList families = id < 0 ? QStringList{} : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

PlayerDisplay::PlayerDisplay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayerDisplay"));
    setMinimumSize(260, 88);
    // With opaque painting Qt does not clear the background, which is why paintEvent fills the
    // whole rect with black first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    LcdFontFamily();  // registered as the window is built, not at the first paint
}

void PlayerDisplay::SetTexts(const QString& trackInfo, const QString& elapsed) {
    // Unchanged texts return before update(), so the panel's timed refresh does not repaint a
    // display whose text has not changed.
    if (trackInfo == trackInfo_ && elapsed == elapsed_) return;
    trackInfo_ = trackInfo;
    elapsed_ = elapsed;
    update();
}

void PlayerDisplay::SetTrack(const QString& title, const QString& album, const QString& total) {
    if (title == title_ && album == album_ && total == total_) return;
    title_ = title;
    album_ = album;
    total_ = total;
    update();
}

void PlayerDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Band height is a fifth of the widget, at least 18 px. At height 96 it is 19, which puts the
    // title at y 2, the information at 21, and the time area from 40 down.
    const int line = std::max(18, height() / 5);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    p.setFont(titleFont);
    p.setPen(QColor(235, 235, 235));
    const QRect titleRect(6, 2, width() - 12, line);
    const QString heading = album_.isEmpty() ? title_ : title_ + QStringLiteral(" \u2014 ") + album_;
    p.drawText(titleRect, Qt::AlignCenter, p.fontMetrics().elidedText(heading, Qt::ElideRight, titleRect.width()));
    QFont info(QStringLiteral("Arial"));
    info.setPixelSize(13);
    p.setFont(info);
    p.setPen(QColor(192, 192, 192));
    p.drawText(QRect(0, 2 + line, width(), line), Qt::AlignCenter, trackInfo_);
    const QString family = LcdFontFamily().isEmpty() ? QStringLiteral("Monospace") : LcdFontFamily();
    QFont lcd(family);
    lcd.setPixelSize(30);
    QFont small(family);
    small.setPixelSize(16);
    // The elapsed time large, the length small beside it, the pair centred.
    const QRect timeRect(0, 2 + 2 * line, width(), height() - 2 - 2 * line);
    const int elapsedWidth = QFontMetrics(lcd).horizontalAdvance(elapsed_);
    const QString total = total_.isEmpty() ? QString() : QStringLiteral(" / ") + total_;
    const int totalWidth = total.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(total);
    // The left edge is clamped to 0, so a pair wider than the widget starts at the left edge and
    // runs off the right.
    const int left = std::max(0, (width() - elapsedWidth - totalWidth) / 2);
    // Both on the large digits' baseline, the pair centred in the lower part.
    const QFontMetrics lcdMetrics(lcd);
    // Centres the box from the digits' ascent to their descent vertically within the time area.
    const int baseline = timeRect.top() + (timeRect.height() + lcdMetrics.ascent() - lcdMetrics.descent()) / 2;
    p.setFont(lcd);
    p.setPen(QColor(50, 50, 250));
    p.drawText(QPoint(left, baseline), elapsed_);
    if (!total.isEmpty()) {
        p.setFont(small);
        p.setPen(QColor(110, 110, 230));
        p.drawText(QPoint(left + elapsedWidth, baseline), total);
    }
}

}  // namespace tandril::gui
