#include "gui/pseudo_locale.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "base/app_state.h"
#include "i18n/translators.h"

namespace tandril::gui {

namespace {

// Texts that are no words of a language: the program's name and version, the file formats' names.
bool IsProductName(const QString& text) {
    return text == QStringLiteral("Tandril") || text == QString::fromUtf8(kWindowTitle) || text == QStringLiteral("MP3") ||
           text == QStringLiteral("WMA");
}

// The user-data fields: columns that show names of users, files, folders and channels, channel
// topics, and the lists of user names. Each is (the view's or the model's class, column).
struct UserDataColumn {
    const char* owner;  // the view's object name, or its model's class name
    int column;         // -1: every column
};
constexpr UserDataColumn kUserDataColumns[] = {
    {"LibraryList", 0},  // file name
    {"LibraryList", 5},  // title, artist and album from the tags (the file name without a title)
    {"LibraryList", 6},
    {"LibraryList", 7},
    {"SearchResults", 0},      // file name
    {"SearchResults", 5},      // user
    {"HotListBrowser", 0},     // file name
    {"InboundList", 0},        // file name
    {"InboundList", 2},        // user
    {"OutboundList", 0},       // file name
    {"OutboundList", 2},       // user
    {"QFileSystemModel", -1},  // the folder trees: the disk's own names
    {"Online", 0},             // hot list: user names
    {"Offline", 0},
    {"IgnoreList", 0},
    {"IncompleteFiles", 0},  // file name
    {"ResumeSources", 0},    // file name
    {"ResumeSources", 1},    // user
    {"ScanProposals", 0},    // folder
    {"UserList", 0},         // a channel's user names
    {"ChannelList", 0},      // channel name
    {"ChannelList", 2},      // topic
    {"Playlist", -1},        // the playlist's file names
};
// Labels that hold nothing but user data: (window class, label's object name).
constexpr std::pair<const char*, const char*> kUserDataLabels[] = {
    {"tandril::gui::InvitationBox", "qt_msgbox_informativelabel"},  // the channel and its topic
};

bool IsUserData(const QAbstractItemView& view, int column) {
    const QString model = view.model() ? QString::fromLatin1(view.model()->metaObject()->className()) : QString();
    for (const auto& field : kUserDataColumns) {
        const QString owner = QString::fromLatin1(field.owner);
        if ((owner == view.objectName() || owner == model) && (field.column < 0 || field.column == column)) return true;
    }
    return false;
}

// Texts that are no words to translate, or that the pictures put in place of the core's: the demo
// status lines and dialog texts, numbers and speeds, line-speed names kept as the server sends
// them. An entry that no picture shows untranslated any more is reported as stale and goes.
const char* const kCoreTextsAwaitingTheirCatalogue[] = {
    "Online (demo): Sharing 1234 files.",
    "Currently 1,234,567 users sharing 89,012,345 files (1,234 gigs)",
    "Cherche un serveur rapide",
    "Waiting 30 seconds (1) Server Busy...",
    "Impossible de se connecter !",
    "OK",
    "Inbound Transfers:    2",
    "Outbound Transfers:    1",
    "Erreur HTTP 404 Not Found",
    "61.75 k/s",
    "96.40 k/s",
    "148.20 k/s",
    "1,500,000 of 6,011,230",
    "3,100,000 of 4,812,345",
    "1,024,000 of 2,048,000",
    "Cable",
    "Câble",
    "DSL",
    "T1",
    "T3",
    "56K",
    "N/A",
    "DRM",
    "Private",
    "Add Selected User to Hot List",
    "Added 1 User to your list.",
};

bool IsUserDataLabel(const QLabel& label) {
    const QString window = QString::fromLatin1(label.window()->metaObject()->className());
    for (const auto& [owner, name] : kUserDataLabels) {
        if (window == QLatin1String(owner) && label.objectName() == QLatin1String(name)) return true;
    }
    return false;
}

// What is left of a text once every marked part is taken out (marks may nest, from arguments that
// are themselves translated); empty when nothing but marks, digits and punctuation is left.
QString Unmarked(const QString& text) {
    static const QRegularExpression innermost(QStringLiteral("\u27E6[^\u27E6\u27E7]*\u27E7"));
    QString rest = text;
    while (true) {
        const QString before = rest;
        rest.remove(innermost);
        if (rest == before) break;
    }
    for (const QChar c : rest) {
        if (c.isLetter()) return rest.trimmed();
    }
    return {};
}

class Walk {
public:
    QStringList found;
    QSet<QString>* pendingSeen = nullptr;

    void Text(const QString& where, const QString& text) {
        // Channel names (tabs of the chat page, the invitation) are user data.
        if (text.isEmpty() || IsProductName(text) || text.startsWith(QLatin1Char('#'))) return;
        if (Unmarked(text).isEmpty()) return;
        for (const char* pending : kCoreTextsAwaitingTheirCatalogue) {
            if (text == QString::fromUtf8(pending)) {
                if (pendingSeen) pendingSeen->insert(text);
                return;
            }
        }
        found << where + QStringLiteral(": ") + text;
    }
    void RichText(const QString& where, const QString& text) {
        if (!Qt::mightBeRichText(text)) return Text(where, text);
        QTextDocument document;
        document.setHtml(text);
        Text(where, document.toPlainText());
    }
    void Actions(const QString& where, const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            Text(where, action->text());
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
                Text(where + QStringLiteral(" tooltip"), action->toolTip());
            if (QMenu* menu = action->menu()) Actions(where + QLatin1Char('/') + action->text(), menu->actions());
        }
    }
    void Widget(QWidget* w) {
        const QString where = QString::fromLatin1(w->metaObject()->className()) +
                              (w->objectName().isEmpty() ? QString() : QLatin1Char('#') + w->objectName());
        if (w->isWindow()) Text(where + QStringLiteral(" title"), w->windowTitle());
        Text(where + QStringLiteral(" tooltip"), w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w); label && !IsUserDataLabel(*label)) RichText(where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) Text(where, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) Text(where, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) Text(where + QStringLiteral(" placeholder"), edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) Text(where, combo->itemText(i));
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Text(where, tabs->tabText(i));
                Text(where + QStringLiteral(" tooltip"), tabs->tabToolTip(i));
            }
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w)) Actions(where, bar->actions());
        if (auto* menu = qobject_cast<QMenu*>(w)) Actions(where, menu->actions());
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) View(where, *view);
        // The context menus a widget carries as actions.
        if (!qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w)) Actions(where, w->actions());
    }
    void View(const QString& where, QAbstractItemView& view) {
        QAbstractItemModel* model = view.model();
        if (!model || qobject_cast<QHeaderView*>(&view)) return;
        for (int column = 0; column < model->columnCount(); ++column) {
            Text(where + QStringLiteral(" header"), model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            if (IsUserData(view, column)) continue;
            Cells(where, *model, {}, column);
        }
    }
    void Cells(const QString& where, QAbstractItemModel& model, const QModelIndex& parent, int column) {
        const int rows = std::min(model.rowCount(parent), 500);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model.index(row, column, parent);
            Text(where + QStringLiteral(" cell"), index.data(Qt::DisplayRole).toString());
            Text(where + QStringLiteral(" cell tooltip"), index.data(Qt::ToolTipRole).toString());
            if (column == 0 && model.hasChildren(index)) {
                for (int c = 0; c < model.columnCount(index); ++c) Cells(where, model, index, c);
            }
        }
    }
};

}  // namespace

MarkingTranslator::MarkingTranslator() {
    for (const QString& path : i18n::EmbeddedCatalogues(i18n::Language::French)) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(path)) catalogues_.push_back(std::move(catalogue));
    }
}

MarkingTranslator::~MarkingTranslator() = default;

QString MarkingTranslator::translate(const char* context, const char* sourceText, const char* disambiguation, int n) const {
    bool known = false;
    for (const auto& catalogue : catalogues_) {
        if (!catalogue->translate(context, sourceText, disambiguation, n).isEmpty()) {
            known = true;
            break;
        }
    }
    // Qt's own classes (standard buttons, dialogs) bring their catalogues with Qt.
    const bool qtOwn = context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
    if (!known && !qtOwn) return {};
    return kMarkOpen + QString::fromUtf8(sourceText) + kMarkClose;
}

QStringList PendingCoreTexts() {
    QStringList texts;
    for (const char* text : kCoreTextsAwaitingTheirCatalogue) texts << QString::fromUtf8(text);
    return texts;
}

QStringList UnmarkedTexts(QWidget& window, QSet<QString>* pendingSeen) {
    Walk walk;
    walk.pendingSeen = pendingSeen;
    walk.Widget(&window);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) || qobject_cast<QMenu*>(child)) walk.Widget(child);
    }
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>()) walk.Widget(menu);
    }
    walk.found.removeDuplicates();
    return walk.found;
}

}  // namespace tandril::gui
