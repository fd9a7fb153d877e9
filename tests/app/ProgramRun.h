#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QString err;
};

// How a run's process is set up besides its arguments: something done in the child before
// the program starts (a limit, a closed descriptor), a file for its standard output, another
// copy of the program.
struct RunSetUp {
    std::function<void()> inChild;
    QString outputFile;
    QString program = QStringLiteral(HOB_CALCULATOR);
};

// The program with the arguments, without a display: an X11 platform asked for and no
// X server to give it, so any window or display it needed would fail the run.
inline ProgramRun runProgram(const QStringList& arguments, const RunSetUp& setUp = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    if (setUp.inChild) process.setChildProcessModifier(setUp.inChild);
    if (!setUp.outputFile.isEmpty()) process.setStandardOutputFile(setUp.outputFile);
    process.start(setUp.program, arguments);
    if (!process.waitForFinished(60000)) return {};
    ProgramRun run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
