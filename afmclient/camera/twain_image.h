#pragma once

#include "api/host.h"
#include "framework/view_form.h"
#include "platform/widgets/image.h"

namespace zr::afmclient {

/// A camera picture, pixel for pixel, in a window of fixed size.
class TfrmTwainImage : public TViewForm {
public:
    /// Opens the window "Image <number>", which the host owns.
    static void Open(IZRHost& host, int number, const QImage& picture);

    QImage DrawPictureAt(double) override { return GQImage->Bitmap(); }

private:
    TfrmTwainImage(int number, const QImage& picture);

    TGQImage* GQImage;
};

} // namespace zr::afmclient
