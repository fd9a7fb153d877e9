#include "drawings/Drawing.h"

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

const Drawing* findDrawing(const QString& name) {
    for (const Drawing& drawing : registeredDrawings()) {
        if (drawing.name == name) return &drawing;
    }
    return nullptr;
}

QString screenFileName(const Drawing& drawing) {
    return drawing.name + QStringLiteral(".jpg");
}

QString printFileName(const Drawing& drawing) {
    return drawing.name + QStringLiteral("-print.png");
}

}  // namespace drawings
