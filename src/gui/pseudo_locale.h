#pragma once
// The pseudo-locale: every text that goes through the translation system and has an entry in the
// program's catalogues comes out marked (⟦text⟧), so that a walk over a window finds the texts
// that do not. tandril-screenshots uses it with --language=pseudo; the translation test runs that.

#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

class QWidget;

namespace tandril::gui {

inline constexpr QChar kMarkOpen = QChar(0x27E6);
inline constexpr QChar kMarkClose = QChar(0x27E7);

class MarkingTranslator : public QTranslator {
public:
    // Loads the embedded French catalogues: a text they hold is marked, any other text is left as
    // it is (and the walk reports it). Texts of Qt's own classes are marked too.
    MarkingTranslator();
    ~MarkingTranslator() override;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override;

private:
    std::vector<std::unique_ptr<QTranslator>> catalogues_;
};

// The visible texts of `window` and everything in it (titles, labels, buttons, menus and their
// actions, tabs, group boxes, list headers and cells, combo box items, placeholders, tooltips)
// that carry letters outside any mark, as "where: text", less the user-data fields and the core's
// texts still awaiting their catalogue (those are added to `pendingSeen`).
QStringList UnmarkedTexts(QWidget& window, QSet<QString>* pendingSeen = nullptr);
// The core's texts still awaiting their catalogue.
QStringList PendingCoreTexts();

}  // namespace tandril::gui
