#pragma once

#include <QImage>

namespace zr::simulator {

inline constexpr QSize PictureSize{480, 360};

/// The sample and the cantilever from above, 100 nm to the pixel. Each frame has its own noise.
QImage TakePicture(int frame);

/// As a packed bitmap of 24 bits.
QByteArray PackPicture(const QImage& picture);

} // namespace zr::simulator
