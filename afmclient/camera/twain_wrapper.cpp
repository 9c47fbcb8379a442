/*
 * Feeds the application's events to the TWAIN client and opens a numbered window for each image,
 * starting at 1.
 */
#include "afmclient/camera/twain_wrapper.h"

#include "afmclient/camera/twain_image.h"

#include <QApplication>
#include <QMainWindow>

namespace zr::afmclient {

TTwainWrapper::TTwainWrapper(IZRHost& host) : CTwain(host.MainWindow()), FHost(host)
{
    qApp->installEventFilter(this);
}

bool TTwainWrapper::eventFilter(QObject*, QEvent* event)
{
    OfferMessage(*event);
    // The event goes on to its receiver, even if the source has used it.
    return false;
}

void TTwainWrapper::ImageArrived(QByteArrayView dib, const twain::TW_IMAGEINFO&)
{
    TfrmTwainImage::Open(FHost, ++FImageCount, CopyDibToBitmap(dib));
}

} // namespace zr::afmclient
