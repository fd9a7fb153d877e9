#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace drawings {

// One of the program's drawings: drawn by code on a white picture of its size, in its
// pixels, whole coordinates on the pixels' centres.
struct Drawing {
    QString name;  // its reference render is <name>.jpg
    QSize size;
    std::function<void(QPainter&)> draw;
};

// The names of the drawings that the windows and their sheets show.
inline const QString HobDrawing = QStringLiteral("hob");
inline const QString NormalSectionDrawing = QStringLiteral("profile-normal");
inline const QString AxialSectionDrawing = QStringLiteral("profile-axial");

// The drawings of each group, one file per group.
std::vector<Drawing> hobDrawings();
std::vector<Drawing> profileDrawings();
std::vector<Drawing> axialToleranceDrawings();  // tolerances 11 to 17: the sections
std::vector<Drawing> axialDeviationCharts();    // tolerances 13 to 17: the bar charts
std::vector<Drawing> toleranceDrawingsOfParameters1To10();

// Every drawing of the program, in the order of the groups.
const std::vector<Drawing>& registeredDrawings();
const Drawing* findDrawing(const QString& name);
// The drawing a window or a sheet names; a name that none has throws std::out_of_range.
const Drawing& registeredDrawing(const QString& name);

// The file of its reference render, relative to the folder of the renders.
QString screenFileName(const Drawing& drawing);

}  // namespace drawings
