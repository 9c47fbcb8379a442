/*
 * Builds the two dialogs of the simulated camera: the capture window, which stays open beside the
 * application, and the modal choice of a source. The capture window knows nothing of the transfer
 * protocol; it reports a press through OnCapture and its closing through QDialog's own signals.
 */
#include "simulator/camera/source_windows.h"

#include "platform/widgets/dialogs.h"
#include "platform/widgets/named.h"
#include "simulator/camera/picture.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zr::simulator {

TCameraWindow::TCameraWindow(QWidget* parent, const QString& sourceName) : QDialog(parent)
{
    setObjectName("CameraSourceWindow");
    setWindowTitle(sourceName);

    auto* preview = new QLabel;
    preview->setPixmap(
        QPixmap::fromImage(TakePicture(0).scaled(PictureSize / 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));

    auto* btnCapture = Named<QPushButton>("btnCapture", "Capture");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->addButton(btnCapture, QDialogButtonBox::ActionRole);
    // OnCapture is looked up at each click, so it can be assigned after construction. It must be
    // set before the first click, because calling an empty std::function throws.
    connect(btnCapture, &QPushButton::clicked, this, [this] { OnCapture(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    // Ties the window to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(preview);
    layout->addWidget(buttons);
    btnCapture->setDefault(true);
}

bool AskForSource(QWidget* parent, const QString& sourceName)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("Select source");

    auto* sources = Named<QListWidget>("lstSources");
    sources->addItem(sourceName);
    // With a single entry, the answer depends on how the dialog is closed and not on the current
    // row.
    sources->setCurrentRow(0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(sources, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(sources);
    layout->addWidget(buttons);
    return ShowModal(dialog);
}

} // namespace zr::simulator
