#pragma once

#include "design/HobDesign.h"

class QWidget;

// The context menu entries of the tooth profile window that save the profile of the
// record, as the window last computed it, as a DXF drawing or a CSV point table. A save
// that fails is shown in the error box.
void addProfileSaveActions(QWidget& window, const design::HobDesign& record);
