#pragma once
// The filter line above a long list: words to include and exclude, a minimum bitrate, a minimum
// line speed, free slots only and the file type. One bar per list; the fields a list has no
// column for are hidden. Escape in the bar clears it.

#include <QWidget>

#include "base/list_filter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tandril {
class RowFilterModel;
}

namespace tandril::gui {

class FilterBar : public QWidget {
    Q_OBJECT
public:
    enum Field { Words = 0, Bitrate = 1, Speed = 2, FreeSlots = 4, Type = 8 };

    // `fields`: the optional fields shown (an or of Field); the words are always there.
    FilterBar(int fields, QWidget* parent);
    // Every change of the bar filters `model`.
    void Attach(RowFilterModel* model);

    ListFilter Filter() const;
    void Clear();
    // Ctrl+F: the cursor to the words, all of them selected.
    void FocusWords();
    // Tab goes from the bar's last field to `next` (the list under it).
    void SetTabOrderBefore(QWidget* next);

    QLineEdit* WordsLine() const { return words_; }
    QComboBox* MinBitrate() const { return bitrate_; }
    QComboBox* MinSpeed() const { return speed_; }
    QCheckBox* FreeSlotsOnly() const { return freeSlots_; }
    QComboBox* FileType() const { return type_; }

Q_SIGNALS:
    void filterChanged(const tandril::ListFilter& filter);

private:
    void Changed();

    int fields_;
    QLineEdit* words_;
    QComboBox* bitrate_;
    QComboBox* speed_;
    QCheckBox* freeSlots_;
    QComboBox* type_;
};

}  // namespace tandril::gui
