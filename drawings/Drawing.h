#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace drawings {

// One of the program's drawings: drawn by code on a white picture of its size.
struct Drawing {
    QString name;  // the files are <name>.jpg and, with a print twin, <name>-print.png
    QSize size;
    bool printTwin;  // a sheet prints it, so a monochrome bitmap of it is made too
    std::function<void(QPainter&)> draw;
};

// The drawings of each group, one file per group.
std::vector<Drawing> hobDrawings();
std::vector<Drawing> profileDrawings();
std::vector<Drawing> axialToleranceDrawings();  // tolerances 11 to 17: the sections
std::vector<Drawing> axialDeviationCharts();    // tolerances 13 to 17: the bar charts
std::vector<Drawing> toleranceDrawingsOfParameters1To10();

// Every drawing of the program, in the order of the groups.
const std::vector<Drawing>& registeredDrawings();
const Drawing* findDrawing(const QString& name);

QString screenFileName(const Drawing& drawing);
QString printFileName(const Drawing& drawing);

}  // namespace drawings
