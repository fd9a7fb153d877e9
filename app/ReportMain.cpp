// The report's library: the sheets of a design and its wheel as one PDF document, loaded by the
// command line for --report. It needs fonts and painting, so a QGuiApplication, on the offscreen
// platform whatever the environment's display.
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <mutex>
#include <type_traits>

#include "app/DesignCalculation.h"
#include "app/ToolkitEntries.h"
#include "print/FontConfigurationLoad.h"
#include "sheets/DesignReport.h"
#include "wording/Catalogue.h"

namespace {

// Qt's notes about the platform (no runtime folder, say) are no output of the command;
// its errors still are.
void keepQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

// One application for every report of the run, made at the first and ended by
// hobEndReports.
QGuiApplication* application = nullptr;

// The font configuration, read while the application starts and the command line generates
// the wheel; the first report waits for it, the others (of a series, on several threads at
// once) find it read.
std::unique_ptr<FontConfigurationLoad> fontConfiguration;
std::mutex fontConfigurationGuard;

void waitForFontConfiguration() {
    const std::lock_guard lock(fontConfigurationGuard);
    fontConfiguration.reset();  // waits for the reading
}

// The application, made at the first call in the language asked for; the sheets' words come
// from its catalogue.
void ensureApplication(const char* languageCode) {
    if (QCoreApplication::instance() != nullptr) return;
    // Qt reads no option of its own from the command line, and shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtErrors);
    static char name[] = "hob-calculator";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    {
        const std::lock_guard lock(fontConfigurationGuard);
        fontConfiguration = std::make_unique<FontConfigurationLoad>();
    }
    application = new QGuiApplication(count, arguments);
    wording::useLanguage(wording::languageOfCode(languageCode).value_or(wording::Language::Russian));
}

}  // namespace

HOB_TOOLKIT_ENTRY void hobReportPdf(const CalculatedDesign& design, const WheelsSource& wheels,
                                    const char* languageCode, std::string& pdf) {
    ensureApplication(languageCode);
    waitForFontConfiguration();
    print::PrintCursor cursor;
    design::HobDesign record = design.record;  // the type sheet names the type in it
    const QByteArray bytes =
        designReportPdf(cursor, record, design.roughness, design.tolerances, wheels);
    pdf.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
static_assert(std::is_same_v<decltype(hobReportPdf), ReportEntryType>);

HOB_TOOLKIT_ENTRY void hobPrepareReports(const char* languageCode) {
    ensureApplication(languageCode);
}
static_assert(std::is_same_v<decltype(hobPrepareReports), ReportPreparationType>);

HOB_TOOLKIT_ENTRY void hobEndReports() {
    waitForFontConfiguration();
    delete application;
    application = nullptr;
}
static_assert(std::is_same_v<decltype(hobEndReports), ReportEndType>);
