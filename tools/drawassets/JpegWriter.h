#pragma once

#include <QByteArray>
#include <QImage>

namespace drawings {

// A grey picture as a baseline greyscale JPEG; a libjpeg failure throws
// std::runtime_error with its message.
inline constexpr int DrawingQuality = 95;
QByteArray encodeGreyJpeg(const QImage& grey, int quality = DrawingQuality);

}  // namespace drawings
