/*
 * Mirrors the core PlayerPanel in widgets: clicks, drags and toggles call the panel's commands,
 * while the panel's entriesChanged, selectionChanged and playbackChanged signals and a 500 ms
 * timer redraw the widgets from its read-outs. Redrawing sets widget values that would otherwise
 * fire the same command signals back. The showingSelection_ and showingPosition_ flags and
 * QSignalBlockers mark those updates as the widget's own. playlistHasFocus_ records that the
 * playlist was focused or double-clicked, and Play passes it on with the library selection fetched
 * at click time.
 */
#include "gui/player/player_panel_widget.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "gui/header_sort_model.h"
#include "gui/player/player_display.h"
#include "playlist/player_panel.h"
#include "playlist/track_titles.h"

namespace tandril::gui {

PlayerPanelWidget::PlayerPanelWidget(playlist::PlayerPanel& panel, std::function<std::vector<std::string>()> myFilesSelection,
                                     QWidget* parent, playlist::TrackTitles* titles)
    : QWidget(parent), panel_(panel), myFilesSelection_(std::move(myFilesSelection)), titles_(titles) {
    setObjectName(QStringLiteral("PlayerPanel"));
    display_ = new PlayerDisplay(this);
    auto button = [this](QStyle::StandardPixmap icon, const QString& name, const QString& tip) {
        auto* b = new QPushButton(style()->standardIcon(icon), QString(), this);
        b->setObjectName(name);
        b->setToolTip(tip);
        return b;
    };
    QPushButton* previous = button(QStyle::SP_MediaSkipBackward, QStringLiteral("PreviousButton"), tr("Previous"));
    QPushButton* play = button(QStyle::SP_MediaPlay, QStringLiteral("PlayButton"), tr("Play"));
    QPushButton* pause = button(QStyle::SP_MediaPause, QStringLiteral("PauseButton"), tr("Pause"));
    stop_ = button(QStyle::SP_MediaStop, QStringLiteral("StopButton"), tr("Stop"));
    QPushButton* next = button(QStyle::SP_MediaSkipForward, QStringLiteral("NextButton"), tr("Next"));
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("VolumeSlider"));
    volume_->setRange(0, 100);
    volume_->setValue(panel_.Volume());
    volume_->setToolTip(tr("Volume"));
    position_ = new QSlider(Qt::Horizontal, this);
    position_->setObjectName(QStringLiteral("PositionSlider"));
    position_->setToolTip(tr("Position"));
    position_->setRange(0, 0);
    // A drag seeks once, where the bar is let go; a click or a key seeks at once.
    position_->setTracking(false);
    // Values are milliseconds, so a page step moves 10 s and an arrow key moves 5 s.
    position_->setPageStep(10000);
    position_->setSingleStep(5000);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Playlist"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter only notes focus arriving, which sets playlistHasFocus_.
    list_->installEventFilter(this);
    shuffle_ = new QCheckBox(tr("Shuffle"), this);
    shuffle_->setObjectName(QStringLiteral("ShuffleBox"));
    repeat_ = new QCheckBox(tr("Repeat"), this);
    repeat_->setObjectName(QStringLiteral("RepeatBox"));
    auto* load = new QPushButton(tr("Load..."), this);
    load->setObjectName(QStringLiteral("LoadPlaylistButton"));
    auto* save = new QPushButton(tr("Save..."), this);
    save->setObjectName(QStringLiteral("SavePlaylistButton"));
    auto* clear = new QPushButton(tr("Clear"), this);
    clear->setObjectName(QStringLiteral("ClearPlaylistButton"));

    auto* controls = new QHBoxLayout;
    for (QPushButton* b : {previous, play, pause, stop_, next}) controls->addWidget(b);
    controls->addWidget(volume_, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(display_, 1);
    left->addWidget(position_);
    left->addLayout(controls);
    auto* options = new QHBoxLayout;
    options->addWidget(shuffle_);
    options->addWidget(repeat_);
    options->addStretch(1);
    for (QPushButton* b : {load, save, clear}) options->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(list_, 1);
    right->addLayout(options);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(left, 2);
    layout->addLayout(right, 3);

    // The library selection is fetched at each click, not cached.
    connect(play, &QPushButton::clicked, this, [this] { panel_.PlayButton(playlistHasFocus_, myFilesSelection_()); });
    connect(pause, &QPushButton::clicked, this, [this] { panel_.PauseButton(); });
    connect(stop_, &QPushButton::clicked, this, [this] { panel_.Stop(); });
    connect(next, &QPushButton::clicked, this, [this] { panel_.Next(); });
    connect(previous, &QPushButton::clicked, this, [this] { panel_.Previous(); });
    connect(volume_, &QSlider::valueChanged, this, [this](int v) { panel_.SetVolume(v); });
    // ShowPosition raises showingPosition_ while it sets the bar, so only the user's moves seek. A
    // setValue from code emits valueChanged even with tracking off.
    connect(position_, &QSlider::valueChanged, this, [this](int ms) {
        if (!showingPosition_) panel_.Seek(std::chrono::milliseconds(ms));
    });
    connect(shuffle_, &QCheckBox::toggled, this, [this](bool on) { panel_.SetShuffle(on); });
    connect(repeat_, &QCheckBox::toggled, this, [this](bool on) { panel_.SetRepeat(on); });
    connect(load, &QPushButton::clicked, this, &PlayerPanelWidget::LoadPlaylist);
    connect(save, &QPushButton::clicked, this, &PlayerPanelWidget::SavePlaylist);
    connect(clear, &QPushButton::clicked, this, [this] { panel_.ClearPlaylist(); });
    // Selections made by ShowEntries or ShowSelection are skipped here; otherwise redrawing the
    // core's selection would send it straight back. Any other change sends the selected rows and
    // the current row to the panel.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (showingSelection_) return;
        std::vector<int> rows;
        for (const QModelIndex& index : list_->selectionModel()->selectedRows()) rows.push_back(index.row());
        panel_.Select(rows, list_->currentRow());
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
        playlistHasFocus_ = true;
        panel_.PlayFromPlaylist();
    });
    connect(&panel_, &playlist::PlayerPanel::entriesChanged, this, &PlayerPanelWidget::ShowEntries);
    connect(&panel_, &playlist::PlayerPanel::selectionChanged, this, &PlayerPanelWidget::ShowSelection);
    connect(&panel_, &playlist::PlayerPanel::playbackChanged, this, &PlayerPanelWidget::ShowPlayback);
    connect(&panel_, &playlist::PlayerPanel::focusPlaylistRequested, this, [this] {
        playlistHasFocus_ = true;
        list_->setFocus();
    });
    // The elapsed time moves on its own, and a stream may begin from another page: the display is
    // read twice a second (a few locked reads, nothing more).
    refresh_ = new QTimer(this);
    refresh_->setInterval(500);
    connect(refresh_, &QTimer::timeout, this, &PlayerPanelWidget::RefreshDisplay);
    refresh_->start();
    // Without titles_ no tag signal is connected, and entries stay shown by their path.
    if (titles_) {
        ConnectCoalesced(titles_, &playlist::TrackTitles::tagsRead, this, [this] {
            ShowTitles();
            RefreshDisplay();
        });
    }
    // Draws the panel's present playlist and playback once, since the signals only report later
    // changes.
    ShowEntries();
    ShowPlayback();
}

void PlayerPanelWidget::ShowEntries() {
    // clear() drops the selection and emits itemSelectionChanged; the flag keeps that from
    // reaching the panel as an empty selection.
    showingSelection_ = true;
    list_->clear();
    for (const std::string& entry : panel_.Entries()) {
        auto* item = new QListWidgetItem(list_);
        // The path kept under UserRole lets ShowTitles recompute the text whenever tags arrive,
        // without asking the panel.
        item->setData(Qt::UserRole, QString::fromStdString(entry));
        item->setToolTip(QString::fromStdString(entry));
    }
    ShowTitles();
    showingSelection_ = false;
    ShowSelection();
}

void PlayerPanelWidget::ShowTitles() {
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const std::string path = item->data(Qt::UserRole).toString().toStdString();
        // Without tags the entry reads as before: its path.
        const QString shown = titles_ ? QString::fromStdString(titles_->ShownTitle(path)) : QString::fromStdString(path);
        // Only changed texts are set, so repeated tag updates leave settled rows alone.
        if (item->text() != shown) item->setText(shown);
    }
}

void PlayerPanelWidget::ShowPosition() {
    if (position_->isSliderDown()) return;  // the user holds it: it stays where the hand is
    const auto length = panel_.Length();
    // Lengths beyond the int range, about 24.8 days in milliseconds, are capped at the int
    // maximum.
    const int max = static_cast<int>(std::min<qint64>(length.count(), std::numeric_limits<int>::max()));
    showingPosition_ = true;
    // A length of 0 leaves the bar disabled with range 0–0.
    position_->setEnabled(max > 0);
    position_->setRange(0, max);
    // The position read-out is clamped into 0..max before it is shown.
    position_->setValue(static_cast<int>(std::clamp<qint64>(panel_.Position().count(), 0, max)));
    showingPosition_ = false;
}

void PlayerPanelWidget::ShowSelection() {
    showingSelection_ = true;
    list_->clearSelection();
    // NoUpdate moves the current row without adding it to the selection, so only the rows in
    // Selection() end up selected. A Current() of -1 leaves the current row untouched.
    if (panel_.Current() >= 0) list_->setCurrentRow(panel_.Current(), QItemSelectionModel::NoUpdate);
    for (int row : panel_.Selection()) {
        // Rows past the end give a null item and are skipped.
        if (QListWidgetItem* item = list_->item(row)) item->setSelected(true);
    }
    if (panel_.Current() >= 0) list_->scrollToItem(list_->item(panel_.Current()));
    showingSelection_ = false;
}

void PlayerPanelWidget::ShowPlayback() {
    RefreshDisplay();
}

void PlayerPanelWidget::RefreshDisplay() {
    // SetTexts and SetTrack ignore unchanged text, so calling this every 500 ms repaints only on
    // change.
    display_->SetTexts(QString::fromStdString(panel_.TrackInfo()), QString::fromStdString(panel_.Elapsed()));
    const std::string playing = panel_.NowPlaying();
    QString title, album;
    // When nothing is playing, the title and album stay empty. Without titles_, the title is the
    // file name and no album is shown.
    if (!playing.empty()) {
        const auto tags = titles_ ? titles_->Find(playing) : std::nullopt;
        title = QString::fromStdString(titles_ ? titles_->ShownTitle(playing) : playlist::FileNameOf(playing));
        if (tags) album = QString::fromStdString(tags->album);
    }
    display_->SetTrack(title, album, QString::fromStdString(panel_.Total()));
    ShowPosition();
    // The desktop's media controls change these too.
    if (!volume_->isSliderDown() && volume_->value() != panel_.Volume()) {
        QSignalBlocker quiet(volume_);
        volume_->setValue(panel_.Volume());
    }
    // The two check boxes work the same way: only a box that differs is set, with toggled blocked.
    for (auto [box, on] : {std::pair{shuffle_, panel_.Shuffle()}, std::pair{repeat_, panel_.Repeat()}}) {
        if (box->isChecked() == on) continue;
        QSignalBlocker quiet(box);
        box->setChecked(on);
    }
    // Stop stays enabled in every state except idle.
    stop_->setEnabled(panel_.State() != player::PlayerState::kIdle);
}

void PlayerPanelWidget::LoadPlaylist() {
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QDir::currentPath(), tr("M3U and PLS Playlists (*.m3u *.pls);;All Files (*)"));
    // A cancelled dialog returns an empty path, and nothing is loaded.
    if (!path.isEmpty()) panel_.LoadPlaylistCommand(path.toStdString());
}

void PlayerPanelWidget::SavePlaylist() {
    // An empty playlist opens no dialog at all.
    if (panel_.Entries().empty()) return;
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("M3U Playlist (*.m3u)"), tr("PLS Playlist (*.pls)")});
    // A name typed without a suffix gets .m3u added.
    dialog.setDefaultSuffix(QStringLiteral("m3u"));
    dialog.setDirectory(QDir::currentPath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    panel_.SavePlaylist(dialog.selectedFiles().front().toStdString());
}

bool PlayerPanelWidget::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on rather than consumed, so the list still takes the focus normally.
    if (watched == list_ && event->type() == QEvent::FocusIn) playlistHasFocus_ = true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace tandril::gui
