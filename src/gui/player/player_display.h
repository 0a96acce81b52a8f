#pragma once
// The player panel's display: the track's title, its information, and the elapsed time in an
// LCD-style font with the whole length beside it.

#include <QString>
#include <QWidget>

namespace tandril::gui {

// Registers the bundled LCD font with Qt once; the family name, or empty when it cannot be had.
QString LcdFontFamily();

class PlayerDisplay : public QWidget {
    Q_OBJECT
public:
    explicit PlayerDisplay(QWidget* parent = nullptr);
    void SetTexts(const QString& trackInfo, const QString& elapsed);
    // "Artist - Title" (or the file's name) and the album; the length ("" when not known).
    void SetTrack(const QString& title, const QString& album, const QString& total);
    QString TrackInfo() const { return trackInfo_; }
    QString Elapsed() const { return elapsed_; }
    QString Title() const { return title_; }
    QString Album() const { return album_; }
    QString Total() const { return total_; }
    QSize sizeHint() const override { return {300, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString trackInfo_;
    QString elapsed_;
    QString title_;
    QString album_;
    QString total_;
};

}  // namespace tandril::gui
