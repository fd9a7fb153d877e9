#pragma once

#include <functional>

#include "design/HobDesign.h"
#include "sheets/WheelSheet.h"

class QWidget;

// The wheel a window shows and the design it was generated for.
struct ShownWheel {
    design::HobDesign design;
    GeneratedWheels wheels;
};

// The wheel window's context menu entries that save the tooth spaces the thread generated
// as a DXF drawing or a CSV point table, through the profile's writers. A save that fails
// is shown in the error box.
// `shown` gives the wheel on show; none, and the entries do nothing.
void addWheelSaveActions(QWidget& window, std::function<const ShownWheel*()> shown);
