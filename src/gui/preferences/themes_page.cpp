/*
 * Edits a working copy of the custom colour scheme and previews each item with the selected
 * scheme's colours. The scheme combo chooses which scheme is shown, and only the custom choice
 * enables the colour and font buttons. Apply copies the working scheme into the client's custom
 * scheme and saves the palette setting. The colour dialog's custom slots are reloaded from the
 * "CustomPallete" setting before each colour pick and saved back after it.
 */
#include "gui/preferences/themes_page.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/client.h"
#include "base/text.h"
#include "chat/chat_line.h"
#include "gui/chat/chat_view_widget.h"
#include "session/account.h"

namespace tandril::gui {

namespace {

// Splits the packed colour with chat's channel helpers; any alpha is not carried.
QColor ToQColor(std::uint32_t c) {
    return QColor(chat::Red(c), chat::Green(c), chat::Blue(c));
}
std::uint32_t FromQColor(const QColor& c) {
    return chat::Rgb(c.red(), c.green(), c.blue());
}

// A cancelled QColorDialog returns an invalid colour, which becomes nullopt.
ThemesPage::ColorPicker DesktopColorPicker(QWidget* owner) {
    return [owner](const QString& title, const QColor& start) -> std::optional<QColor> {
        QColor chosen = QColorDialog::getColor(start, owner, title);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
}

// The ok flag, not the returned font, tells whether the user cancelled.
ThemesPage::FontPicker DesktopFontPicker(QWidget* owner) {
    return [owner](const QFont& start) -> std::optional<QFont> {
        bool ok = false;
        QFont chosen = QFontDialog::getFont(&ok, start, owner);
        if (!ok) return std::nullopt;
        return chosen;
    };
}

}  // namespace

// The scan runs backwards from the last slot past the white slots, so trailing white slots are
// dropped. A white slot before a coloured one is kept. Each colour is its name() without the
// leading '#'.
std::string CustomColorsText() {
    // Hex colours, comma-separated; the unused white slots at the end are left out. All sixteen fit
    // the setting.
    int last = QColorDialog::customCount() - 1;
    while (last >= 0 && QColorDialog::customColor(last) == QColor(Qt::white)) --last;
    std::string text;
    for (int i = 0; i <= last; ++i) {
        std::string next = QColorDialog::customColor(i).name().mid(1).toStdString();
        // Counts the comma only after the first entry. The loop stops at the first colour that
        // would push the text past kMaxCustomPallete.
        if (text.size() + next.size() + (text.empty() ? 0 : 1) > kMaxCustomPallete) break;
        text += (text.empty() ? "" : ",") + next;
    }
    return text;
}

// Slot i takes comma field i + 1 from GetField. A missing field, or one that does not form a valid
// colour, leaves the slot white.
void RestoreCustomColors(const std::string& text) {
    for (int i = 0; i < QColorDialog::customCount(); ++i) {
        auto field = GetField(text, i + 1, 8, ',');
        QColor c = field ? QColor(QStringLiteral("#") + QString::fromStdString(*field)) : QColor(Qt::white);
        QColorDialog::setCustomColor(i, c.isValid() ? c : QColor(Qt::white));
    }
}

// An empty picker argument falls back to the desktop dialog with this page as its owner.
ThemesPage::ThemesPage(Client& client, QWidget* parent, ColorPicker pickColor, FontPicker pickFont)
    : QWidget(parent),
      client_(client),
      pickColor_(pickColor ? std::move(pickColor) : DesktopColorPicker(this)),
      pickFont_(pickFont ? std::move(pickFont) : DesktopFontPicker(this)) {
    setObjectName(QStringLiteral("ThemesPage"));
    setWindowTitle(tr("Thèmes"));
    // Editing starts from the stored custom scheme, and its name is also assigned on its own line.
    chat::CopyColorScheme(client.schemes.custom, working_);
    working_.name = client.schemes.custom.name;

    schemes_ = new QComboBox(this);
    // The names are the stored schemes' keys; the box shows them in the user's language.
    for (const char* name : {chat::kSchemeWhite, chat::kSchemeBlack, chat::kSchemeCustom})
        schemes_->addItem(QCoreApplication::translate("ColorSchemes", name));
    const chat::ColorScheme& current = client.schemes.Current();
    // The combo's index matches Shown(): 1 is black, 2 is custom, and any other scheme maps to 0
    // (white).
    schemes_->setCurrentIndex(&current == &client.schemes.black ? 1 : &current == &client.schemes.custom ? 2 : 0);
    palettes_ = new QComboBox(this);
    palettes_->setObjectName(QStringLiteral("Palettes"));
    palettes_->addItem(tr("Automatic"), QStringLiteral("Automatic"));
    palettes_->addItem(tr("Light"), QStringLiteral("Light"));
    palettes_->addItem(tr("Dark"), QStringLiteral("Dark"));
    // The palette is found by its stored key. An unknown or empty key gives -1, which falls back
    // to "Automatic".
    palettes_->setCurrentIndex(std::max(0, palettes_->findData(QString::fromStdString(client.state.settings().palette))));
    items_ = new QListWidget(this);
    previewWidget_ = new ChatViewWidget(
        preview_, [](const QUrl&) {}, this);
    textColor_ = new QPushButton(tr("Text Color"), this);
    background_ = new QPushButton(tr("Background Color"), this);
    font_ = new QPushButton(tr("Police..."), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(schemes_, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Items"), this), 1, 0);
    grid->addWidget(items_, 2, 0, 4, 1);
    grid->addWidget(previewWidget_, 2, 1);
    grid->addWidget(textColor_, 3, 1);
    grid->addWidget(background_, 4, 1);
    grid->addWidget(font_, 5, 1);
    auto* paletteRow = new QHBoxLayout;
    auto* paletteLabel = new QLabel(tr("Window colours:"), this);
    paletteLabel->setBuddy(palettes_);
    paletteRow->addWidget(paletteLabel);
    paletteRow->addWidget(palettes_, 1);
    grid->addLayout(paletteRow, 6, 0, 1, 2);

    connect(schemes_, &QComboBox::currentIndexChanged, this, &ThemesPage::ShowScheme);
    connect(items_, &QListWidget::currentRowChanged, this, &ThemesPage::ShowPreview);
    connect(textColor_, &QPushButton::clicked, this, &ThemesPage::ChooseTextColor);
    connect(background_, &QPushButton::clicked, this, &ThemesPage::ChooseBackground);
    connect(font_, &QPushButton::clicked, this, &ThemesPage::ChooseFont);
    ShowScheme();
}

ThemesPage::~ThemesPage() = default;

// Index 2 shows the working copy rather than the stored custom scheme, so edits appear before
// Apply.
const chat::ColorScheme& ThemesPage::Shown() const {
    switch (schemes_->currentIndex()) {
        case 1:
            return client_.schemes.black;
        case 2:
            return working_;
        default:
            return client_.schemes.white;
    }
}

void ThemesPage::ShowScheme() {
    bool custom = schemes_->currentIndex() == 2;
    textColor_->setEnabled(custom);
    background_->setEnabled(custom);
    font_->setEnabled(custom);
    // The row is kept across the rebuild, so switching schemes keeps the same position in the
    // list.
    int row = items_->currentRow();
    items_->clear();
    for (const chat::ColorEntry& e : Shown().Entries()) {
        // Shown in the user's language; the entry's own name (a stored key) stays in the item.
        auto* item = new QListWidgetItem(QCoreApplication::translate("ColorSchemes", e.name.c_str()), items_);
        // Qt::UserRole keeps the untranslated key that SchemeColor and AppendChatLine look up.
        item->setData(Qt::UserRole, QString::fromStdString(e.name));
    }
    items_->setCurrentRow(row);
    ShowPreview();
}

void ThemesPage::ShowPreview() {
    previewWidget_->ApplyScheme(Shown());
    // The preview is cleared and given one line, the selected item drawn with its own key. With
    // nothing selected it is left empty.
    chat::ClearChatControl(preview_);
    QListWidgetItem* item = items_->currentItem();
    if (!item) return;
    std::string name = item->data(Qt::UserRole).toString().toStdString();
    chat::AppendChatLine(preview_, Shown(), name, item->text().toStdString(), {true, false});
}

void ThemesPage::ChooseTextColor() {
    QListWidgetItem* item = items_->currentItem();
    if (!item) {
        client_.ui.ShowAlert(AlertKind::Modal,
                             tr("Please select an item from the left and use this button to change its text color.").toStdString());
        return;
    }
    // The dialog's custom slots are loaded before the pick and saved after it, even on cancel,
    // because the user can edit the slots inside the dialog either way.
    RestoreCustomColors(client_.state.settings().customPallete);
    auto chosen = pickColor_(tr("Text Color"), ToQColor(working_.SchemeColor(item->data(Qt::UserRole).toString().toStdString())));
    client_.state.EditSettings()->customPallete = CustomColorsText();
    if (!chosen) return;
    chat::SetSchemeColor(working_, item->data(Qt::UserRole).toString().toStdString(), FromQColor(*chosen), true, client_.ui);
    ShowPreview();
}

void ThemesPage::ChooseBackground() {
    RestoreCustomColors(client_.state.settings().customPallete);
    auto chosen = pickColor_(tr("Background Color"), ToQColor(working_.background));
    client_.state.EditSettings()->customPallete = CustomColorsText();
    if (!chosen) return;
    working_.background = FromQColor(*chosen);
    ShowPreview();
}

void ThemesPage::ChooseFont() {
    QFont start(QString::fromStdString(working_.fontFace), working_.fontSize);
    start.setBold(working_.bold);
    start.setItalic(working_.italic);
    auto chosen = pickFont_(start);
    if (!chosen) return;
    // Only the first 31 characters of the family name are kept.
    working_.fontFace = CutText(chosen->family().toStdString(), 31);
    working_.fontSize = chosen->pointSize();
    working_.bold = chosen->bold();
    working_.italic = chosen->italic();
}

void ThemesPage::Apply() {
    chat::CopyColorScheme(working_, client_.schemes.custom);
    client_.state.EditSettings()->palette = palettes_->currentData().toString().toStdString();
    // The shown text of the scheme combo is what is passed to the session.
    session::ApplyColorScheme(client_.session, schemes_->currentText().toStdString());
}

}  // namespace tandril::gui
