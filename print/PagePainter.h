#pragma once

#include <QPainter>

#include "print/Page.h"

namespace print {

// The sheets' layouts were made for a printer pixel of 1/120 inch.
inline constexpr double PrinterPixelsPerInch = 120.0;

// Paints a recorded page with the painter's origin as the page's (0, 0): printer pixels
// scaled to the device's resolution, fonts at their point size, drawings as vector paths.
void paintPage(QPainter& painter, const Page& page);

}  // namespace print
