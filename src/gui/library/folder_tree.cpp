/*
 * Shows the file system as a tree of folders with check boxes. The ticked folders are kept as full
 * paths in the model's ticked list, and each row's image is worked out from that list. A check box
 * ticks through the model's setData and code ticks through Tick; both end in Changed, whose
 * layoutChanged makes every visible row ask again for its image and is passed on as tickedChanged.
 * Folders are listed in the background, so the widget records each listed folder and keeps
 * scrolling towards the first ticked one until the folder holding it has been listed.
 */
#include "gui/library/folder_tree.h"

#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace tandril::gui {
namespace {

QIcon StateIcon(FolderTree::State state) {
    // The colours are indexed by the State value, so they follow the order in which the enum
    // declares its states.
    static const QColor kColors[] = {QColor(0x2E, 0x9E, 0x44), QColor(0x9C, 0xD6, 0xA4), QColor(0xF0, 0xA0, 0x30),
                                     QColor(0xB8, 0xB8, 0xB8)};
    QPixmap pixmap(14, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x60, 0x60, 0x60));
    painter.setBrush(kColors[static_cast<int>(state)]);
    painter.drawRect(0, 2, 13, 9);  // the folder
    painter.drawRect(0, 0, 6, 2);   // its tab
    return QIcon(pixmap);
}

// True only when folder lies strictly below above, cut at a separator: "/home/a/b" is below
// "/home/a", but "/home/ab" is not, since the character after the prefix is 'b'; any longer path
// that starts with "/" is below "/".
bool IsBelow(const QString& folder, const QString& above) {
    return folder.size() > above.size() && folder.startsWith(above) && (above.endsWith('/') || folder[above.size()] == '/');
}

}  // namespace

class FolderTreeModel : public QFileSystemModel {
public:
    explicit FolderTreeModel(QObject* parent) : QFileSystemModel(parent) {
        setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        setReadOnly(true);
        setRootPath(QStringLiteral("/"));
    }
    // Full paths in the order they were ticked, without duplicates.
    QStringList ticked;
    bool singleChoice = false;  // ticking a folder unticks the one ticked before

    // An exact tick wins, then lying below a tick, then holding one below: a folder that both lies
    // below one tick and holds another shows as shared by recursion.
    FolderTree::State StateOf(const QString& folder) const {
        if (ticked.contains(folder)) return FolderTree::State::Shared;
        for (const QString& t : ticked) {
            if (IsBelow(folder, t)) return FolderTree::State::SharedByRecursion;
        }
        for (const QString& t : ticked) {
            if (IsBelow(t, folder)) return FolderTree::State::HoldsSharedFolder;
        }
        return FolderTree::State::NotShared;
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    Qt::ItemFlags flags(const QModelIndex& index) const override { return QFileSystemModel::flags(index) | Qt::ItemIsUserCheckable; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::CheckStateRole) return ticked.contains(filePath(index)) ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DecorationRole) return StateIcon(StateOf(filePath(index)));
        return QFileSystemModel::data(index, role);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole) return QFileSystemModel::setData(index, value, role);
        const QString folder = filePath(index);
        if (value.toInt() == Qt::Checked) {
            // In single choice the earlier tick is dropped before the new one is added, so the
            // list holds at most one folder.
            if (singleChoice) ticked.clear();
            if (!ticked.contains(folder)) ticked << folder;
        } else {
            ticked.removeAll(folder);
        }
        Changed();
        return true;
    }
    // Every visible folder may change its image when one is ticked.
    void Changed() { Q_EMIT layoutChanged(); }
};

FolderTree::FolderTree(QWidget* parent) : QWidget(parent), model_(new FolderTreeModel(this)), view_(new QTreeView(this)) {
    setObjectName(QStringLiteral("FolderTree"));
    view_->setModel(model_);
    view_->setHeaderHidden(true);
    view_->setRootIndex(model_->index(QStringLiteral("/")));
    // Every layoutChanged of the model becomes tickedChanged, so Clear and Tick announce
    // themselves just as the check boxes do.
    connect(model_, &QAbstractItemModel::layoutChanged, this, &FolderTree::tickedChanged);
    // Folders are listed in the background: once the way to the first ticked folder is known,
    // show it.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this](const QString& folder) {
        listed_.insert(folder);
        // With "/home/a/b" ticked first, the listings of "/", "/home" and "/home/a" each scroll
        // again; "/home/a" holds the folder, so ShowFirstTicked stops the following there.
        if (followFirstTicked_ && !model_->ticked.isEmpty() && IsBelow(model_->ticked.front(), folder)) ShowFirstTicked();
    });
    auto* legend = new QGridLayout;
    const State states[] = {State::Shared, State::SharedByRecursion, State::HoldsSharedFolder, State::NotShared};
    for (int i = 0; i < 4; ++i) {
        auto* image = new QLabel(this);
        image->setPixmap(StateIcon(states[i]).pixmap(14, 12));
        // Two states per grid row: i = 0 to 3 go to rows 0, 0, 1, 1, with the image in column 0 or
        // 2 and its text beside it in column 1 or 3, the only columns that stretch.
        legend->addWidget(image, i / 2, (i % 2) * 2);
        legend->addWidget(new QLabel(LegendText(states[i]), this), i / 2, (i % 2) * 2 + 1);
    }
    legend->setColumnStretch(1, 1);
    legend->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(legend);
}

QString FolderTree::LegendText(State state) {
    switch (state) {
        case State::Shared:
            return tr("Répertoire partagé.");
        case State::SharedByRecursion:
            return tr("Répertoire partagé par récurrence.");
        case State::HoldsSharedFolder:
            return tr("Un répertoire cascadé est partagé.");
        case State::NotShared:
            break;
    }
    return tr("Répertoire non-partagé.");
}

void FolderTree::ShowFirstTicked() {
    if (model_->ticked.isEmpty()) return;
    // Keeps following while the folder holding the first tick is unlisted, as its row may not
    // exist yet.
    followFirstTicked_ = !FirstTickedListed();
    // The rows of folders listed since the last layout are not placed yet: place them first.
    view_->doItemsLayout();
    view_->scrollTo(model_->index(model_->ticked.front()), QAbstractItemView::PositionAtCenter);
}

bool FolderTree::FirstTickedListed() const {
    // front() needs a ticked folder; ShowFirstTicked checks for one before calling here. "/home/a"
    // has its last '/' at 5, giving "/home"; "/home" has it at 0, giving "/".
    const QString& first = model_->ticked.front();
    const qsizetype slash = first.lastIndexOf('/');
    return listed_.contains(slash <= 0 ? QStringLiteral("/") : first.left(slash));
}

void FolderTree::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // After the layout has given the view its size.
    QTimer::singleShot(0, this, &FolderTree::ShowFirstTicked);
}

FolderTree::State FolderTree::StateOf(const QString& folder) const {
    return model_->StateOf(folder);
}

void FolderTree::Clear() {
    model_->ticked.clear();
    model_->Changed();
}

void FolderTree::Tick(const QString& folder) {
    // A trailing '/' is dropped so that "/home/a/" matches the paths the model gives, but "/"
    // stays as it is. An empty or already ticked folder changes nothing and emits nothing.
    QString clean = folder.size() > 1 && folder.endsWith('/') ? folder.chopped(1) : folder;
    if (clean.isEmpty() || model_->ticked.contains(clean)) return;
    if (model_->singleChoice) model_->ticked.clear();
    model_->ticked << clean;
    // Open the tree down to the folder so that the user sees it.
    for (QModelIndex index = model_->index(clean).parent(); index.isValid(); index = index.parent()) view_->expand(index);
    model_->Changed();
}

void FolderTree::SetSingleChoice(bool on) {
    model_->singleChoice = on;
}

QStringList FolderTree::TickedFolders() const {
    return model_->ticked;
}

}  // namespace tandril::gui
