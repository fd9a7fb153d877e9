#pragma once

#include <QDir>

#include "drawings/Drawing.h"

// Renders a drawing and writes its files into `folder`: the greyscale JPEG and, for a
// drawing a sheet prints, its monochrome PNG. Throws std::runtime_error on failure.
void writeDrawingFiles(const drawings::Drawing& drawing, const QDir& folder);
