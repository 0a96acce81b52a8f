#include "gui/chat/unread_tab_bar.h"

#include <QStyleOptionTab>
#include <QStylePainter>

namespace tandril::gui {

UnreadTabBar::UnreadTabBar(QWidget* parent) : QTabBar(parent) {}

// The mark rides on the tab's data, so that it moves with the tab when one before it goes.
void UnreadTabBar::SetMarked(int index, bool marked) {
    if (IsMarked(index) == marked) return;
    setTabData(index, marked);
    updateGeometry();
    update();
}

bool UnreadTabBar::IsMarked(int index) const {
    return tabData(index).toBool();
}

QFont UnreadTabBar::BoldFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize UnreadTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    if (IsMarked(index)) {
        const QString text = tabText(index);
        size.rwidth() += QFontMetrics(BoldFont()).horizontalAdvance(text) - fontMetrics().horizontalAdvance(text);
    }
    return size;
}

void UnreadTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    auto draw = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.setFont(IsMarked(index) ? BoldFont() : font());
        painter.drawControl(QStyle::CE_TabBarTab, option);
    };
    // The current tab last: it overlaps its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != currentIndex()) draw(i);
    }
    if (currentIndex() >= 0) draw(currentIndex());
}

}  // namespace tandril::gui
