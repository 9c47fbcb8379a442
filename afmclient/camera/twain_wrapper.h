#pragma once

#include "afmclient/camera/core/twain_client.h"
#include "api/host.h"

namespace zr::afmclient {

/// The internal camera: passes the program's events to the TWAIN source, and opens a window for each of its images.
class TTwainWrapper final : public CTwain, private QObject {
public:
    explicit TTwainWrapper(IZRHost& host);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ImageArrived(QByteArrayView dib, const twain::TW_IMAGEINFO& info) override;

    IZRHost& FHost;
    int FImageCount = 0;
};

} // namespace zr::afmclient
