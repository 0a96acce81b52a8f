#include "gui/connecting_dialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include "app/client.h"
#include "gui/window_placement.h"

namespace tandril::gui {

ConnectingDialog::ConnectingDialog(Client& client, QWidget* mainWindow) : QDialog(mainWindow), client_(client), mainWindow_(mainWindow) {
    setWindowTitle(tr("Statut Utilisateur"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(tr("Chargement..."), this);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setRange(0, 0);
    secondLine_ = new QLabel(this);
    button_ = new QPushButton(tr("Annuler"), this);
    layout->addWidget(status_);
    layout->addWidget(progress_);
    layout->addWidget(secondLine_);
    layout->addWidget(button_, 0, Qt::AlignHCenter);
    setMinimumWidth(320);

    ConnectingDialogModel& model = client.dialog;
    connect(&model, &ConnectingDialogModel::opened, this, [this] {
        CentreOver(*this, mainWindow_);
        show();
    });
    connect(&model, &ConnectingDialogModel::statusChanged, status_, &QLabel::setText);
    connect(&model, &ConnectingDialogModel::secondLineChanged, secondLine_, &QLabel::setText);
    connect(&model, &ConnectingDialogModel::buttonTextChanged, this, [this](const QString& t) {
        button_->setText(t);
        if (t == QLatin1String("OK")) progress_->setRange(0, 1);  // nothing is running any more
    });
    connect(&model, &ConnectingDialogModel::progressChanged, this, [this](int value, int maximum) {
        progress_->setRange(0, maximum);
        progress_->setValue(value);
    });
    connect(&model, &ConnectingDialogModel::dialogVisibleChanged, this, &QWidget::setVisible);
    connect(&model, &ConnectingDialogModel::closed, this, &QDialog::hide);
    connect(button_, &QPushButton::clicked, this, [this] { client_.CancelConnectingDialog(); });
    // The window manager maximises or places the main window after it is shown, often after this
    // dialog opened: the dialog follows it, so that it stays in its middle.
    if (mainWindow_) mainWindow_->installEventFilter(this);
}

bool ConnectingDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == mainWindow_ && isVisible() && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)) {
        CentreOver(*this, mainWindow_);
    }
    return QDialog::eventFilter(watched, event);
}

void ConnectingDialog::closeEvent(QCloseEvent* event) {
    client_.CancelConnectingDialog();
    event->accept();
}

void ConnectingDialog::changeEvent(QEvent* event) {
    // Minimising or restoring the dialog does the same to the main window.
    if (event->type() == QEvent::WindowStateChange && mainWindow_) {
        if (isMinimized()) {
            mainWindow_->showMinimized();
        } else if (mainWindow_->isMinimized()) {
            Q_EMIT client_.raiseRequested();  // the main window comes back as it was
        }
    }
    QDialog::changeEvent(event);
}

}  // namespace tandril::gui
