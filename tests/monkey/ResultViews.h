#pragma once

#include <QStringList>
#include <vector>

struct Program;
class ProgramWindow;
struct ProgramWindows;

// A window that shows what its activation work computed from the record: the texts it
// shows, each as "name=text", and the texts a fresh calculation on copies of the
// program's records gives.
struct ResultView {
    ProgramWindow* window;
    QStringList (*shown)(const ProgramWindow& window);
    QStringList (*fresh)(const Program& program);
};

// The type, main dimensions, tooth profile, roughness and tolerance windows.
std::vector<ResultView> resultViewsOf(ProgramWindows& windows);
