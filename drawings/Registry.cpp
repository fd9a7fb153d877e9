/*
 * Gathers the drawings of five group functions into one list, built on first use, and looks them
 * up in it by exact name.
 */
#include "drawings/Drawing.h"

#include <stdexcept>

namespace drawings {

const std::vector<Drawing>& registeredDrawings() {
    static const std::vector<Drawing> all = [] {
        std::vector<Drawing> list;
        for (auto group : {hobDrawings, profileDrawings, axialToleranceDrawings,
                           axialDeviationCharts, toleranceDrawingsOfParameters1To10}) {
            for (Drawing& drawing : group()) list.push_back(std::move(drawing));
        }
        return list;
    }();
    return all;
}

// The pointer stays valid as long as the static list lives, since nothing changes the list once
// built; of duplicate names the first in group order wins.
const Drawing* findDrawing(const QString& name) {
    for (const Drawing& drawing : registeredDrawings()) {
        if (drawing.name == name) return &drawing;
    }
    return nullptr;
}

const Drawing& registeredDrawing(const QString& name) {
    if (const Drawing* drawing = findDrawing(name)) return *drawing;
    throw std::out_of_range("no drawing named " + name.toStdString());
}

QString screenFileName(const Drawing& drawing) {
    return drawing.name + QStringLiteral(".jpg");
}

}  // namespace drawings
