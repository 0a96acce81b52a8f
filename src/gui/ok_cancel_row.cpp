#include "gui/ok_cancel_row.h"

#include <QCoreApplication>
#include <QPushButton>

namespace tandril::gui {

namespace {

class OkCancel {
    Q_DECLARE_TR_FUNCTIONS(OkCancel)
};

}  // namespace

QHBoxLayout* OkCancelRow(QDialog* dialog, std::function<void()> onOk) {
    auto* ok = new QPushButton(OkCancel::tr("&OK"), dialog);
    auto* cancel = new QPushButton(OkCancel::tr("&Annuler"), dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, std::move(onOk));
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace tandril::gui
