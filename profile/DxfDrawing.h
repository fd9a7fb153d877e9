#pragma once

#include <dl_dxf.h>

#include <string>

#include "design/ProfileGeometry.h"

namespace profile {

// The drawing of ProfileDxf through any dxflib writer, for code that links dxflib itself.
void DrawProfileDxf(DL_Dxf& dxf, DL_WriterA& dw, const design::ProfileOutline& outline,
                    const std::string& note);

}  // namespace profile
