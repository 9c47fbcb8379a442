/*
 * Builds a fixed-size window around one picture and has the host show it.
 */
#include "afmclient/camera/twain_image.h"

#include "platform/widgets/named.h"

namespace zr::afmclient {

TfrmTwainImage::TfrmTwainImage(int number, const QImage& picture)
    : TViewForm(nullptr), GQImage(Named<TGQImage>("GQImage", this))
{
    setObjectName("frmTwainImage");
    setWindowTitle(QString("Image %1").arg(number));
    setFixedSize(picture.size());
    GQImage->SetBitmap(picture);
    GQImage->resize(picture.size());
}

void TfrmTwainImage::Open(IZRHost& host, int number, const QImage& picture)
{
    auto* form = new TfrmTwainImage(number, picture);
    // This call puts the form into a frame, its parent widget, which must exist before its flags
    // can be set; the second call shows that frame again. The flags leave out a maximise button.
    host.ShowWindow(form, nullptr);

    // Changing its flags hides the frame.
    form->parentWidget()->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                         | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint);
    host.ShowWindow(form, nullptr);
}

} // namespace zr::afmclient
