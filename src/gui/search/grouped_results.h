#pragma once
// The search results as a tree: user, then folder (the part of the result's name before its last
// backslash), then the files, in the order of the flat list (friends of the hot list first).

#include <QStandardItemModel>

namespace tandril::gui {

class ResultsModel;

class GroupedResults : public QStandardItemModel {
    Q_OBJECT
public:
    GroupedResults(const ResultsModel& flat, QObject* parent);
    // Builds the tree again from the flat list's rows.
    void Rebuild();
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ResultsModel& flat_;
};

}  // namespace tandril::gui
