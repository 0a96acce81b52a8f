/*
 * Builds the search page: artist and title fields, six advanced filter lists, the file-type list,
 * an info box and a result view that shows either a flat sorted list or a tree grouped by user and
 * folder. The search session owns the results; ResultsModel shows them, and two HeaderSortModels,
 * one over the flat model and one over GroupedResults, are both sorted by header clicks and both
 * filtered by the same filter bar, so switching views keeps sort and filter. Session signals come
 * in queued and refresh the button, the info text and the form; filter choices and panel state are
 * written back to the settings as they change. The chosen file type decides whether media columns
 * and bitrate filters are shown.
 */
#include "gui/pages/search_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/client.h"
#include "gui/filter_bar.h"
#include "gui/header_sort_model.h"
#include "gui/list_columns.h"
#include "gui/list_keys.h"
#include "gui/search/grouped_results.h"
#include "gui/search/owned_files.h"
#include "gui/search/results_model.h"
#include "library/file_types.h"
#include "search/search_session.h"
#include "session/result_actions.h"

namespace tandril::gui {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Index 0 is always the empty entry, meaning no filter; Chosen() then gives "".
QComboBox* Choices(const std::vector<std::string>& entries, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->addItem(QString());  // the first entry of every list is empty
    for (const std::string& e : entries) combo->addItem(Q(e));
    return combo;
}

std::string Chosen(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

}  // namespace

SearchPage::SearchPage(Client& client, QWidget* parent) : QWidget(parent), client_(client) {
    setObjectName(QStringLiteral("SearchPage"));
    const Settings& settings = client.state.settings();

    artistLabel_ = new QLabel(tr("Artist:"), this);
    artist_ = new QLineEdit(this);
    title_ = new QLineEdit(this);
    // Each search field takes at most 99 characters.
    for (QLineEdit* field : {artist_, title_}) field->setMaxLength(99);
    search_ = new QPushButton(QCoreApplication::translate("Search", search::kSearchButton), this);
    search_->setDefault(true);
    advanced_ = new QPushButton(this);
    auto* clear = new QPushButton(tr("E&ffacer"), this);
    fileType_ = new QComboBox(this);
    auto* getPlugin = new QPushButton(tr("Get Plugin ..."), this);

    advancedBox_ = new QGroupBox(this);
    // The filters come in pairs of comparison and value: 0–1 line speed, 2–3 bitrate, 4–5 response
    // time, the order of the stored settings names and of Fields().
    filters_[0] = Choices(search::ComparisonChoices(), advancedBox_);
    filters_[1] = Choices(search::ConnectionChoices(), advancedBox_);
    filters_[2] = Choices(search::ComparisonChoices(), advancedBox_);
    filters_[3] = Choices(search::BitrateChoices(), advancedBox_);
    filters_[4] = Choices(search::ComparisonChoices(), advancedBox_);
    filters_[5] = Choices(search::ResponseTimeChoices(), advancedBox_);
    for (int i = 0; i < 6; ++i) {
        // A stored name not in the list gives findText() -1, so max() falls back to the empty
        // entry. The change signal is connected only after the restore, so restoring does not
        // write the settings back.
        filters_[i]->setCurrentIndex(std::max(0, filters_[i]->findText(Q(settings.searchFilters[static_cast<std::size_t>(i)]))));
        connect(filters_[i], &QComboBox::currentIndexChanged, this, &SearchPage::SaveFilters);
    }
    byResponseTime_ = new QCheckBox(tr("&Rechercher par temps de réponse"), advancedBox_);
    byResponseTime_->setChecked(settings.pingResults);
    auto* grid = new QGridLayout(advancedBox_);
    grid->addWidget(new QLabel(tr("Connexion:"), advancedBox_), 0, 0);
    grid->addWidget(filters_[0], 0, 1);
    grid->addWidget(filters_[1], 0, 2);
    grid->addWidget(new QLabel(tr("Bitrate:"), advancedBox_), 1, 0);
    grid->addWidget(filters_[2], 1, 1);
    grid->addWidget(filters_[3], 1, 2);
    grid->addWidget(byResponseTime_, 2, 0);
    grid->addWidget(filters_[4], 2, 1);
    grid->addWidget(filters_[5], 2, 2);

    auto* infoBox = new QGroupBox(tr("Search Info"), this);
    info_ = new QLabel(infoBox);
    (new QVBoxLayout(infoBox))->addWidget(info_);

    model_ = new ResultsModel(client.search, this);
    sorted_ = new HeaderSortModel(ResultsModel::kSortRole, this);
    sorted_->setSourceModel(model_);
    results_ = new QTreeView(this);
    results_->setObjectName(QStringLiteral("SearchResults"));
    results_->setModel(sorted_);
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Nine column widths for the flat list; the first stretches.
    new ListColumns(results_, {{260, ColumnFit::Stretch}, {80}, {55}, {55}, {50}, {90}, {75}, {45}, {45}});
    SortOnHeaderClick(results_->header(), sorted_);
    grouped_ = new GroupedResults(*model_, this);
    groupedSorted_ = new HeaderSortModel(ResultsModel::kSortRole, this);
    groupedSorted_->setSourceModel(grouped_);
    // The same header drives both sorted models, so the tree is already sorted as the flat list is
    // when the view switches.
    SortOnHeaderClick(results_->header(), groupedSorted_);
    AddMenuKey(results_);
    AddEnterAction(results_, [this] { session::DownloadResults(client_.session, SelectedResults()); });

    filterBar_ = new FilterBar(FilterBar::Bitrate | FilterBar::Speed | FilterBar::Type, this);
    filterBar_->Attach(sorted_);
    // Both proxies take the filter, so a filter typed in either view still holds after switching.
    filterBar_->Attach(groupedSorted_);
    groupByFolder_ = new QCheckBox(tr("&Group by user and folder"), this);
    groupByFolder_->setObjectName(QStringLiteral("GroupByFolder"));
    connect(groupByFolder_, &QCheckBox::toggled, this, &SearchPage::ShowGrouped);
    filterBar_->SetTabOrderBefore(groupByFolder_);
    setTabOrder(groupByFolder_, results_);
    connect(filterBar_, &FilterBar::filterChanged, this, [this] {
        // In the tree, the groups are opened again after each filter change.
        if (groupByFolder_->isChecked()) results_->expandAll();
    });
    // The grouped tree is built from the flat model, so any reset or change of the results
    // rebuilds it while the tree is shown.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        if (groupByFolder_->isChecked()) ShowGrouped(true);
    });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] {
        if (groupByFolder_->isChecked()) ShowGrouped(true);
    });
    model_->SetHotList([this](const std::string& user) { return client_.hotList.Contains(user); });
    ConnectCoalesced(&client.hotList, &chat::HotList::changed, this,
                     [this] { model_->SetHotList([this](const std::string& user) { return client_.hotList.Contains(user); }); });
    // A library change refreshes only the library half of the owned files and a transfer change
    // only the downloads half; the call below fills both once at start.
    ConnectCoalesced(&client.library.view, &library::LibraryView::changed, this, [this] { UpdateOwnedFiles(true, false); });
    ConnectCoalesced(&client.transfers.view, &transfer::TransferView::changed, this, [this] { UpdateOwnedFiles(false, true); });
    UpdateOwnedFiles(true, true);
    AddFindShortcut(this, [this] { FocusSearchOrFilter(); });
    results_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(results_, &QWidget::customContextMenuRequested, this, &SearchPage::ShowResultMenu);
    connect(results_, &QTreeView::doubleClicked, this, [this] { session::DownloadResults(client_.session, SelectedResults()); });

    auto* fields = new QGridLayout;
    fields->addWidget(artistLabel_, 0, 0);
    fields->addWidget(artist_, 0, 1);
    fields->addWidget(search_, 0, 2);
    fields->addWidget(new QLabel(tr("Title:"), this), 1, 0);
    fields->addWidget(title_, 1, 1);
    fields->addWidget(advanced_, 1, 2);
    fields->addWidget(new QLabel(tr("Type:"), this), 2, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(fileType_, 1);
    typeRow->addWidget(getPlugin);
    fields->addLayout(typeRow, 2, 1);
    fields->addWidget(clear, 2, 2);
    auto* download = new QPushButton(tr("&Télécharger"), this);
    connect(download, &QPushButton::clicked, this, [this] { session::DownloadResults(client_.session, SelectedResults()); });
    fields->addWidget(download, 3, 2);
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 3);
    top->addWidget(infoBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(advancedBox_);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterBar_, 1);
    filterRow->addWidget(groupByFolder_);
    layout->addLayout(filterRow);
    layout->addWidget(results_, 1);

    FillFileTypes();
    connect(fileType_, &QComboBox::currentIndexChanged, this, &SearchPage::FileTypeChosen);
    connect(getPlugin, &QPushButton::clicked, this, [this] {
        const library::FileType* type = nullptr;
        for (const auto& slot : client_.library.fileTypes.slots) {
            // The type is found by its shown name; empty slots are skipped and, with equal names,
            // the last one wins.
            if (slot && Q(slot->name) == fileType_->currentText()) type = &*slot;
        }
        if (!type) {
            client_.ui.Ask({tr("An internal error occurred: no file type is selected. Please report it to Tandril.").toStdString(),
                            tr("Critical error").toStdString(), Buttons::Ok, Icon::Exclamation});
        } else if (type->url != "No URL") {
            client_.ui.OpenUrl(type->url);
        } else {
            client_.ui.Ask({tr("There are currently no supported plugins for this filetype.").toStdString(), tr("Get Plugin").toStdString(),
                            Buttons::Ok, Icon::Information});
        }
    });
    connect(search_, &QPushButton::clicked, this, [this] {
        // The response-time options come from the checkbox and filters 4 and 5 and are set on the
        // session before the search, since Fields() carries only the other four filters.
        client_.search.options = {byResponseTime_->isChecked(), search::ResponseTimeLimit(Chosen(filters_[5])), Chosen(filters_[4])};
        search::SearchButton(client_.search, Fields());
    });
    // Enter in either field acts as a click on the search button.
    for (QLineEdit* field : {artist_, title_}) connect(field, &QLineEdit::returnPressed, search_, &QPushButton::click);
    connect(advanced_, &QPushButton::clicked, this, [this] { ShowAdvanced(!advancedBox_->isVisible()); });
    connect(clear, &QPushButton::clicked, this, &SearchPage::ClearSearchFields);
    connect(byResponseTime_, &QCheckBox::toggled, this, [this](bool on) { client_.state.EditSettings()->pingResults = on; });
    // Queued, so the page reads the session only after the emitting call has returned, in the
    // event loop.
    connect(&client.search, &search::SearchSession::changed, this, &SearchPage::UpdateFromSession, Qt::QueuedConnection);
    connect(&client.search, &search::SearchSession::formChanged, this, &SearchPage::FillFromForm, Qt::QueuedConnection);
    // This also writes the stored state back to the settings.
    ShowAdvanced(settings.advancedSearch);
    UpdateFromSession();
}

// The file types in table order; "MP3" to begin with, else the first. They load at start-up,
// after the window was made, so the page looks again when it is shown.
void SearchPage::FillFileTypes() {
    // A list filled once is never filled again, so repeated shows do not duplicate the entries.
    if (fileType_->count() > 0) return;
    for (const auto& slot : client_.library.fileTypes.slots) {
        if (slot) fileType_->addItem(Q(slot->name));
    }
    // With no "MP3" entry, findText() gives -1 and the first type is chosen.
    fileType_->setCurrentIndex(std::max(0, fileType_->findText(QStringLiteral("MP3"))));
}

void SearchPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FillFileTypes();
}

search::SearchFields SearchPage::Fields() const {
    return {artist_->text().toStdString(), title_->text().toStdString(), Chosen(filters_[0]),
            Chosen(filters_[1]),           Chosen(filters_[2]),          Chosen(filters_[3])};
}

std::vector<search::SearchResult> SearchPage::SelectedResults() const {
    std::vector<search::SearchResult> selected;
    const search::SearchSession::View& view = model_->View();
    for (const QModelIndex& index : results_->selectionModel()->selectedRows()) {
        // Rows without a valid result index, such as group rows of the tree, and indexes past the
        // session's results are skipped. The results come in selection order.
        const QVariant result = index.data(ResultsModel::kResultRole);
        if (result.isValid() && result.toULongLong() < view.results.size()) selected.push_back(view.results[result.toULongLong()]);
    }
    return selected;
}

// The flat list or the tree; the filter and the sort stay as they are.
void SearchPage::ShowGrouped(bool grouped) {
    // The tree is rebuilt before it is shown, so it matches the current results.
    if (grouped) grouped_->Rebuild();
    QAbstractItemModel* wanted = grouped ? static_cast<QAbstractItemModel*>(groupedSorted_) : sorted_;
    if (results_->model() != wanted) {
        // A new model brings a new header: the columns hidden for the file type are hidden again.
        std::vector<bool> hidden(ResultsModel::ColumnCount);
        // Each column's hidden state is read from the old model and set on the new one, then the
        // column widths are fitted again.
        for (int column = 0; column < ResultsModel::ColumnCount; ++column) hidden[column] = results_->isColumnHidden(column);
        results_->setModel(wanted);
        for (int column = 0; column < ResultsModel::ColumnCount; ++column) results_->setColumnHidden(column, hidden[column]);
        if (auto* columns = results_->findChild<ListColumns*>()) columns->Refit();
    }
    results_->setRootIsDecorated(grouped);
    // Each group is shown open.
    if (grouped) results_->expandAll();
}

// Ctrl+F: to the search line, and from the search fields on to the filter line.
void SearchPage::FocusSearchOrFilter() {
    // A second Ctrl+F from either search field moves on to the filter line; from anywhere else it
    // goes to the artist field with its text selected.
    if (artist_->hasFocus() || title_->hasFocus()) {
        filterBar_->FocusWords();
        return;
    }
    artist_->setFocus(Qt::ShortcutFocusReason);
    artist_->selectAll();
}

void SearchPage::UpdateOwnedFiles(bool library, bool downloads) {
    if (library) owned_.SetLibrary(client_.library.view.Rows());
    if (downloads) owned_.SetDownloads(client_.transfers.view.Rows(false));
    model_->SetOwnedFiles(owned_);
}

void SearchPage::ShowResultMenu(const QPoint& at) {
    std::vector<search::SearchResult> selected = SelectedResults();
    // Most actions need a selection and an idle session; the selection is copied into each action,
    // so it acts on the rows as they were when the menu opened.
    const bool any = !selected.empty() && client_.search.Idle();
    QMenu menu(this);
    menu.addAction(tr("&Télécharger"), this, [this, selected] { session::DownloadResults(client_.session, selected); })->setEnabled(any);
    // front() is reached only when the action is enabled, that is with at least one selected
    // result.
    menu.addAction(tr("&Jouer le Fichier!"), this, [this, selected] { session::PlayResult(client_.session, selected.front()); })
        ->setEnabled(any);
    menu.addAction(tr("Ajouter l'&Utilisateur aux Favoris"), this,
                   [this, selected] { session::AddResultUsersToHotList(client_.session, selected); })
        ->setEnabled(client_.search.Idle());
    menu.addAction(tr("Envoyer un &Message Instantané"), this, [this, selected] { session::MessageResultUser(client_.session, selected); })
        ->setEnabled(any);
    menu.addAction(tr("&Voir les Infos sur l'Utilisateur"), this,
                   [this, selected] { session::AskResultUsersInfo(client_.session, selected); })
        ->setEnabled(any);
    menu.addAction(tr("&Parcourir les Fichiers"), this, [this, selected] { session::BrowseResultUser(client_.session, selected); })
        ->setEnabled(any);
    menu.addSeparator();
    menu.addAction(tr("&Effacer les Résultats"), this, [this] { session::ClearResults(client_.session); })
        ->setEnabled(client_.search.Idle());
    menu.exec(results_->viewport()->mapToGlobal(at));
}

void SearchPage::ShowAdvanced(bool shown) {
    advancedBox_->setVisible(shown);
    advanced_->setText(shown ? tr("A&vancé   <<") : tr("A&vancé   >>"));
    client_.state.EditSettings()->advancedSearch = shown;
}

void SearchPage::ClearSearchFields() {
    // While a search runs the fields stay as they are and a modal alert is shown instead.
    if (!client_.search.Idle()) {
        client_.ui.ShowAlert(AlertKind::Modal, tr("You cannot clear fields until your current search is complete.").toStdString());
        return;
    }
    artist_->clear();
    title_->clear();
    if (advancedBox_->isVisible()) {
        // The filters are reset only when the advanced box is shown; each reset saves the filters
        // again through their change signal.
        for (QComboBox* list : filters_) list->setCurrentIndex(0);
    }
}

void SearchPage::FillFromForm() {
    search::SearchFields form = client_.search.Form();
    artist_->setText(Q(form.artist));
    title_->setText(Q(form.title));
    // A form value not in a list selects the empty entry. The response-time filters are left as
    // they are.
    filters_[0]->setCurrentIndex(std::max(0, filters_[0]->findText(Q(form.lineSpeedComparison))));
    filters_[1]->setCurrentIndex(std::max(0, filters_[1]->findText(Q(form.lineSpeed))));
    filters_[2]->setCurrentIndex(std::max(0, filters_[2]->findText(Q(form.bitrateComparison))));
    filters_[3]->setCurrentIndex(std::max(0, filters_[3]->findText(Q(form.bitrate))));
}

void SearchPage::SaveFilters() {
    // All six choices are stored each time, whichever one changed.
    for (int i = 0; i < 6; ++i) client_.state.EditSettings()->searchFilters[static_cast<std::size_t>(i)] = Chosen(filters_[i]);
}

void SearchPage::UpdateFromSession() {
    search::SearchSession::View v = client_.search.Snapshot();
    search_->setText(Q(v.button));
    search_->setEnabled(v.buttonEnabled);
    info_->setText(Q(v.info));
}

void SearchPage::FileTypeChosen() {
    const library::FileType* type = nullptr;
    for (const auto& slot : client_.library.fileTypes.slots) {
        if (slot && Q(slot->name) == fileType_->currentText()) type = &*slot;
    }
    // An unknown type counts as not media: the label reads "Author:", the bitrate filters are
    // disabled and the columns from Bitrate to Length are hidden.
    const bool media = type && library::IsMediaType(*type);
    artistLabel_->setText(media ? tr("Artist:") : tr("Author:"));
    filters_[2]->setEnabled(media);
    filters_[3]->setEnabled(media);
    model_->SetMediaColumns(media);
    for (int column = ResultsModel::Bitrate; column <= ResultsModel::Length; ++column) results_->setColumnHidden(column, !media);
}

}  // namespace tandril::gui
