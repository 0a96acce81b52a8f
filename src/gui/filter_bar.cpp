/*
 * Builds the filter row for a list: a words line always, and bitrate, speed, free-slot and
 * file-type fields shown according to the `fields` bits. Each edit calls Changed, which builds a
 * ListFilter from the enabled fields and emits it. Attach wires that signal to a RowFilterModel
 * and applies the current filter at once. Clear resets every field under signal blockers, so the
 * model is refiltered once.
 */
#include "gui/filter_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>

#include "base/line_speed.h"
#include "base/row_filter_model.h"

namespace tandril::gui {

FilterBar::FilterBar(int fields, QWidget* parent) : QWidget(parent), fields_(fields) {
    setObjectName(QStringLiteral("FilterBar"));
    words_ = new QLineEdit(this);
    words_->setObjectName(QStringLiteral("FilterWords"));
    words_->setPlaceholderText(tr("Filter: words, -word to leave out"));
    words_->setClearButtonEnabled(true);
    words_->setToolTip(
        tr("Only the rows whose name has every word; a word after a minus sign leaves its rows out. "
           "Quotes keep words together. Ctrl+F comes here, Escape clears the filter."));

    bitrate_ = new QComboBox(this);
    bitrate_->setObjectName(QStringLiteral("FilterBitrate"));
    bitrate_->addItem(tr("Any bitrate"), 0);
    // Item data holds the minimum in kbit/s; the first item's 0 means no minimum.
    for (int kbits : {64, 96, 128, 160, 192, 256, 320}) bitrate_->addItem(tr("%1 kbit/s or more").arg(kbits), kbits);

    speed_ = new QComboBox(this);
    speed_->setObjectName(QStringLiteral("FilterSpeed"));
    speed_->addItem(tr("Any speed"), 0);
    // Codes run from 1 until LineSpeedName answers "Unknown", so the list holds every name it
    // knows, and each item keeps its code as data.
    for (int code = 1; LineSpeedName(code) != "Unknown"; ++code) {
        speed_->addItem(tr("%1 or faster").arg(QString::fromStdString(LineSpeedName(code))), code);
    }

    freeSlots_ = new QCheckBox(tr("Free slots only"), this);
    freeSlots_->setObjectName(QStringLiteral("FilterFreeSlots"));

    type_ = new QComboBox(this);
    type_->setObjectName(QStringLiteral("FilterType"));
    type_->addItem(tr("All files"), static_cast<int>(FileKind::All));
    type_->addItem(QStringLiteral("MP3"), static_cast<int>(FileKind::Mp3));
    type_->addItem(QStringLiteral("WMA"), static_cast<int>(FileKind::Wma));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(words_, 1);
    layout->addWidget(bitrate_);
    layout->addWidget(speed_);
    layout->addWidget(freeSlots_);
    layout->addWidget(type_);
    // Unwanted fields are hidden, not left out. Words is 0, so the words line needs no bit.
    bitrate_->setVisible(fields & Bitrate);
    speed_->setVisible(fields & Speed);
    freeSlots_->setVisible(fields & FreeSlots);
    type_->setVisible(fields & Type);

    connect(words_, &QLineEdit::textChanged, this, &FilterBar::Changed);
    for (QComboBox* combo : {bitrate_, speed_, type_}) connect(combo, &QComboBox::currentIndexChanged, this, &FilterBar::Changed);
    connect(freeSlots_, &QCheckBox::toggled, this, &FilterBar::Changed);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while focus is in the bar or one of its fields.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &FilterBar::Clear);
}

void FilterBar::Attach(RowFilterModel* model) {
    connect(this, &FilterBar::filterChanged, model, &RowFilterModel::SetFilter);
    // Applied once here, so the model matches the bar before any edit.
    model->SetFilter(Filter());
}

ListFilter FilterBar::Filter() const {
    ListFilter filter;
    filter.words = words_->text();
    // A field the bar was not built with keeps ListFilter's default, whatever its hidden widget
    // holds.
    if (fields_ & Bitrate) filter.minBitrate = bitrate_->currentData().toInt();
    if (fields_ & Speed) filter.minLineSpeed = speed_->currentData().toInt();
    if (fields_ & FreeSlots) filter.freeSlotsOnly = freeSlots_->isChecked();
    if (fields_ & Type) filter.kind = static_cast<FileKind>(type_->currentData().toInt());
    return filter;
}

void FilterBar::Clear() {
    // Blocking the five widgets keeps each of their change signals from calling Changed. The bar's
    // own signal is not blocked, so the call below emits filterChanged once.
    const QSignalBlocker blockWords(words_), blockBitrate(bitrate_), blockSpeed(speed_), blockSlots(freeSlots_), blockType(type_);
    words_->clear();
    for (QComboBox* combo : {bitrate_, speed_, type_}) combo->setCurrentIndex(0);
    freeSlots_->setChecked(false);
    Changed();
}

void FilterBar::FocusWords() {
    words_->setFocus(Qt::ShortcutFocusReason);
    words_->selectAll();
}

void FilterBar::SetTabOrderBefore(QWidget* next) {
    // Links only type_ to next; the earlier fields keep their creation order, and hidden widgets
    // are skipped in the tab chain.
    QWidget::setTabOrder(type_, next);
}

void FilterBar::Changed() {
    Q_EMIT filterChanged(Filter());
}

}  // namespace tandril::gui
