/*
 * Shows a ChatView as rich text in a QTextBrowser. On construction, Redraw draws every line of the
 * view and then removes the view's head trim. After that, each lineAppended signal drops the given
 * number of characters from the start and appends the newest line. It then decides, from the
 * scroll state before and after, whether to follow to the bottom or stay where the user was.
 * DrawLine marks links with percent-encoded hrefs; a click decodes and checks the link before
 * handing it to openUrl_. Detach cuts the widget off from the view.
 */
#include "gui/chat/chat_view_widget.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "chat/chat_url.h"
#include "chat/rtf_line.h"
#include "chat/scroll_rule.h"

namespace tandril::gui {

namespace {

QColor ToQColor(std::uint32_t c) {
    return QColor(chat::Red(c), chat::Green(c), chat::Blue(c));
}

// Wrapped lines start further right than a line's first row (a hanging indent of 600 twips).
constexpr qreal kHangingIndent = 40;

chat::ScrollState ReadScroll(const QTextBrowser& view) {
    const QScrollBar* bar = view.verticalScrollBar();
    // The first value is the full scroll height: the maximum plus one page.
    return {bar->maximum() + bar->pageStep(), bar->pageStep(), bar->value(), view.document()->blockCount()};
}

}  // namespace

ChatViewWidget::ChatViewWidget(const chat::ChatView& view, std::function<void(const QUrl&)> openUrl, QWidget* parent)
    : QTextBrowser(parent), view_(&view), openUrl_(std::move(openUrl)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(false);
    QFont f = font();
    f.setPointSize(10);  // every line is drawn at 20 half-points
    setFont(f);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // This reverses the href encoding from DrawLine; words of 128 characters or more, or words
        // IsChatUrl rejects, open nothing.
        std::string word = QByteArray::fromPercentEncoding(link.toString(QUrl::FullyEncoded).toLatin1()).toStdString();
        if (word.size() < 128 && chat::IsChatUrl(word, 127)) openUrl_(QUrl(QString::fromStdString(word)));
    });
    connect(&view, &chat::ChatView::lineAppended, this, &ChatViewWidget::OnLineAppended);
    connect(&view, &chat::ChatView::cleared, this, &QTextBrowser::clear);
    Redraw();
}

void ChatViewWidget::Detach() {
    // Every connection from the view to this widget goes, so lineAppended and cleared stop
    // arriving.
    if (view_) disconnect(view_, nullptr, this, nullptr);
    view_ = nullptr;
}

void ChatViewWidget::SetSingleLine(bool single) {
    setVerticalScrollBarPolicy(single ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(single ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // The height is one line spacing, plus the frame on both sides, plus 8 pixels.
    if (single) setFixedHeight(fontMetrics().lineSpacing() + 2 * frameWidth() + 8);
}

void ChatViewWidget::ApplyScheme(const chat::ColorScheme& scheme) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(scheme.background));
    p.setColor(QPalette::Text, ToQColor(scheme.SchemeColor("Input")));
    setPalette(p);
}

void ChatViewWidget::Redraw() {
    clear();
    if (!view_) return;
    for (const auto& line : view_->Lines()) DrawLine(line);
    // The trim comes after all lines are drawn, so each line's link offsets were applied against
    // its own start before any text moved.
    DropFromStart(view_->HeadTrim());
}

void ChatViewWidget::DropFromStart(int characters) {
    if (characters <= 0) return;
    QTextCursor cursor(document());
    cursor.setPosition(0);
    // The limit is characterCount() minus 1 because the last character is the final paragraph
    // separator, which cannot be removed; asking for 10 from a 6-character document removes 5.
    cursor.setPosition(std::min(characters, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void ChatViewWidget::DrawLine(const chat::ChatViewLine& line) {
    chat::RtfLine rtf = chat::ParseRtfLine(line.rtf);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    int lineStart = cursor.position();
    for (const chat::RtfRun& run : rtf.runs) {
        // A "\n" run opens a block with a 40-pixel left margin and a -40 first-row indent, so the
        // first row starts at 0 and wrapped rows start at 40.
        if (run.text == "\n") {
            QTextBlockFormat block;
            block.setLeftMargin(kHangingIndent);
            block.setTextIndent(-kHangingIndent);
            cursor.insertBlock(block);
            continue;
        }
        QTextCharFormat format;
        // Colour index 0, and any index past the colour table, keeps the default text colour.
        if (run.color > 0 && static_cast<std::size_t>(run.color) < rtf.colors.size()) format.setForeground(ToQColor(rtf.colors[run.color]));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(run.underline);
        cursor.insertText(QString::fromStdString(run.text), format);
    }
    // The document's first block exists before any insertBlock, so it gets the hanging indent here
    // when this line was drawn at its start.
    if (lineStart == 0) {
        QTextBlockFormat block;
        block.setLeftMargin(kHangingIndent);
        block.setTextIndent(-kHangingIndent);
        QTextCursor(document()).setBlockFormat(block);
    }
    for (const chat::ChatLink& link : line.links) {
        QTextCursor select(document());
        // Link offsets count from the line's start, so lineStart turns them into document
        // positions.
        select.setPosition(lineStart + link.start);
        select.setPosition(lineStart + link.start + link.length, QTextCursor::KeepAnchor);
        QTextCharFormat anchor;
        anchor.setAnchor(true);
        // The word exactly as shown (brackets and all) goes through the link; it is tidied on a click.
        anchor.setAnchorHref(QString::fromLatin1(QByteArray::fromStdString(link.text).toPercentEncoding()));
        select.mergeCharFormat(anchor);
    }
}

void ChatViewWidget::OnLineAppended(int drop) {
    if (!view_ || view_->Lines().empty()) return;
    // The state is read before the drop, so the decision sees the view as the user left it.
    chat::ScrollState before = ReadScroll(*this);
    DropFromStart(drop);
    DrawLine(view_->Lines().back());
    chat::ScrollState after = ReadScroll(*this);
    chat::ScrollDecision decision = chat::ScrollAfterAppend(before, after);
    QScrollBar* bar = verticalScrollBar();
    if (decision.follow) {
        // When following, the bar moves to the bottom only if the decision reports lines to
        // scroll.
        if (decision.scrollLines > 0) bar->setValue(bar->maximum());
    } else {
        bar->setValue(before.position);  // the view stays where the user left it
    }
}

}  // namespace tandril::gui
