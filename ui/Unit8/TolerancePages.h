#pragma once

#include <QPoint>
#include <array>

class QLabel;
class QTabWidget;

// The thirteen tab sheets Tab1 .. Tab13: each parameter's drawings, title and formula.
// Returns the value labels of parameters 1 .. 17 (L11, LDP2 .. LDP17), still empty.
std::array<QLabel*, 17> createTolerancePages(QTabWidget* pages);

// Where the value label of a parameter from 11 on stands: a number, or the raised "_"
// of a parameter without a value.
QPoint valuePlace(int parameter, bool present);
