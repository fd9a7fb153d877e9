#pragma once

#include <QString>

#include "app/DesignFile.h"

// Writes the design file at `path` whole or not at all; a failure throws std::runtime_error
// naming the path and the reason.
void writeDesignFile(const QString& path, const CalculatedDesign& design);
