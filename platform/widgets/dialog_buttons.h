#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace zr {

/// OK and Cancel under those object names, wired to `dialog`. An empty name leaves the button out.
inline QDialogButtonBox* MakeDialogButtons(QDialog& dialog, const QString& okName, const QString& cancelName = {})
{
    auto* buttons = new QDialogButtonBox;
    if (!okName.isEmpty())
        buttons->addButton(QDialogButtonBox::Ok)->setObjectName(okName);
    if (!cancelName.isEmpty())
        buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(cancelName);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

} // namespace zr
