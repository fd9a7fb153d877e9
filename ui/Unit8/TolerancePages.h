#pragma once

#include <QPoint>
#include <array>

#include "design/ToleranceParameters.h"

class QLabel;
class QTabWidget;

using SheetValueLabels = std::array<QLabel*, design::ToleranceParameterCount>;

// The tab sheets Tab1, Tab2, ...: each parameter's drawings, title and formula. Returns
// the value labels of the parameters in their order (L11, LDP2, ...), still empty.
SheetValueLabels createTolerancePages(QTabWidget* pages);

// Where a parameter's value label stands: a value, or the raised "_" of a parameter
// without a value.
QPoint valuePlace(const design::ToleranceParameter& parameter, bool present);
