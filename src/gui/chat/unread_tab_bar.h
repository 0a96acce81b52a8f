#pragma once
// A tab strip whose marked tabs (windows with unread lines) draw their titles in bold.

#include <QTabBar>

namespace tandril::gui {

class UnreadTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit UnreadTabBar(QWidget* parent = nullptr);
    void SetMarked(int index, bool marked);
    bool IsMarked(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont BoldFont() const;
};

}  // namespace tandril::gui
