#pragma once

#include <QDir>

#include "drawings/Drawing.h"

// Renders a drawing and writes its reference render into `folder` as a greyscale JPEG.
// Throws std::runtime_error on failure.
void writeDrawingFiles(const drawings::Drawing& drawing, const QDir& folder);
