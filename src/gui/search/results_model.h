#pragma once
// The search page's result list as a Qt model: the rows of the last search (or the one line that
// stands in for them), with the connection images and a value per column for sorting.

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "gui/search/owned_files.h"
#include "search/search_session.h"

namespace tandril::gui {

class ResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Have: "✓" on a result the user already has.
    enum Column { Name, Size, Bitrate, Frequency, Length, User, Connection, Ping, Have, ColumnCount };
    static constexpr int kSortRole = Qt::UserRole + 1;
    // The index of a row's result in the view (qulonglong), on every column of a result's row.
    static constexpr int kResultRole = Qt::UserRole + 2;

    explicit ResultsModel(search::SearchSession& session, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The result behind a row (none for the one-line message).
    const search::SearchResult* ResultAt(int row) const;
    // Hides the media columns (no title, no width) for a type that is not a media type.
    void SetMediaColumns(bool shown);
    // Whether a user is on the hot list: their results come first (read when results arrive).
    void SetHotList(std::function<bool(const std::string& user)> isHot);
    // The files the user has now: the marks follow without a reset (the selection stays).
    void SetOwnedFiles(OwnedFiles owned);

    const search::SearchSession::View& View() const { return view_; }
    // The index in View().rows of each row, in the list's order.
    const std::vector<std::size_t>& Order() const { return order_; }
    bool IsHot(int row) const;
    bool IsOwned(int row) const;

private:
    void Reload();
    bool Owned(std::size_t viewRow) const;
    search::SearchSession& session_;
    search::SearchSession::View view_;
    std::vector<std::size_t> order_;
    std::vector<bool> hot_, owned_;  // by row of the list
    std::function<bool(const std::string&)> isHot_;
    OwnedFiles ownedFiles_;
    bool mediaColumns_ = true;
};

}  // namespace tandril::gui
