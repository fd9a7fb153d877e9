/*
 * Generates the wheels on a worker thread while a nested event loop keeps the interface alive
 * behind a modal progress dialog. The worker reports back through queued calls, and the dialog's
 * cancel reaches it through an atomic flag. The caller is held until the worker has ended.
 */
#include "ui/common/WheelRun.h"

#include <QCoreApplication>

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <cmath>
#include <thread>

#include "design/ProfileGeometry.h"

namespace {

constexpr int ProgressSteps = 100;

std::chrono::milliseconds& quietTime() {
    static std::chrono::milliseconds quiet = QuietGeneration;
    return quiet;
}

}  // namespace

// No value restores QuietGeneration. Applies to dialogs made afterwards.
void setQuietGenerationForTests(std::optional<std::chrono::milliseconds> quiet) {
    quietTime() = quiet.value_or(QuietGeneration);
}

// Tries just the outline of the normal section; no wheel is generated.
bool wheelAvailable(const design::HobDesign& record) {
    return design::BuildProfileOutline(record, design::ProfileSection::Normal, 1).built();
}

std::optional<GeneratedWheels> generateWheelsWithProgress(QWidget& parent,
                                                          const design::HobDesign& record) {
    QProgressDialog progress(QCoreApplication::translate("WheelRun", "Расчет нарезаемого колеса..."),
                             QCoreApplication::translate("WheelRun", "Прервать"), 0, ProgressSteps,
                             &parent);
    progress.setObjectName(QStringLiteral("WheelProgress"));
    progress.setWindowTitle(QCoreApplication::translate("WheelRun", "Нарезаемое колесо"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(static_cast<int>(quietTime().count()));
    // Left on, these would reset and hide the dialog at its maximum; it now stays until this
    // function returns.
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    std::atomic<bool> cancel{false};
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });
    generation::GenerationControl control;
    control.cancel = &cancel;
    control.progress = [&progress](double done) {
        // Widgets may be touched only on the interface thread, so the value is queued to the
        // dialog's thread. Calls still waiting when the dialog is destroyed are dropped with it.
        QMetaObject::invokeMethod(
            &progress,
            [&progress, done] {
                // Stops one short of the maximum: done = 0.5 gives 50, and done = 1 gives 99.
                progress.setValue(static_cast<int>(std::lround(done * (ProgressSteps - 1))));
            },
            Qt::QueuedConnection);
    };

    // The worker keeps its own copy of the record; the interface goes on meanwhile.
    QEventLoop loop;
    GeneratedWheels wheels;
    std::thread worker([&, copy = record] {
        wheels = generateWheels(copy, control);
        // Queued, so that a worker finishing before exec() starts still ends the loop; a direct
        // quit would be lost.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // After the join, wheels can be read without a lock, and the locals the worker refers to may
    // go.
    worker.join();
    // A cancel that comes after the work is finished but before the loop ends still discards the
    // result.
    if (cancel || wheels.flat.cancelled() || wheels.thread.cancelled()) return std::nullopt;
    return wheels;
}
