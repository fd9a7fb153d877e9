// Every text of the windows, the sheets and the refusals of three designs, compared line by
// line with the texts kept in tests/app/texts. Set HOB_KEEP_TEXTS=1 to write the kept texts
// anew (and look at the difference before committing it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/ProgramWindows.h"
#include "support/ProgramTexts.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "window/Program.h"

namespace {

// Gathers what the program says as lists of lines and checks each list against a kept text file.
// Window texts come from a Program and its windows built afresh for each comparison, with a
// recording canvas as the printer; command line texts come from the built program, run as a child
// process once for each set of arguments. Both ways end in compareWithKept, which compares or,
// when HOB_KEEP_TEXTS is set, overwrites the kept file.
QString keptPath(const QString& name) {
    return QStringLiteral(HOB_KEPT_TEXTS "/%1.txt").arg(name);
}

// Joining the entries and splitting both sides again at the line breaks makes an entry of several
// lines count as several, so the numbers reported are those of the file. The first difference ends
// the comparison.
void compareWithKept(const QString& name, const QStringList& lines) {
    const QByteArray text = (lines.join('\n') + '\n').toUtf8();
    QFile file(keptPath(name));
    // Being set is enough, even to an empty value. Nothing is compared then, so this passes as
    // long as the file opens.
    if (qEnvironmentVariableIsSet("HOB_KEEP_TEXTS")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << keptPath(name).toStdString();
    const QStringList kept = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList now = QString::fromUtf8(text).split('\n');
    for (qsizetype i = 0; i < std::max(kept.size(), now.size()); ++i) {
        const QString was = i < kept.size() ? kept[i] : QStringLiteral("<none>");
        const QString is = i < now.size() ? now[i] : QStringLiteral("<none>");
        ASSERT_EQ(is.toStdString(), was.toStdString()) << name.toStdString() << " line " << i + 1
                           << " (HOB_KEEP_TEXTS=1 keeps the new texts)";
    }
}

// What the command line prints and writes for each of its runs: status, output, errors and
// the files it wrote.
QStringList commandLineTexts(const QStringList& prefix = {}) {
    QTemporaryDir folder;
    const QString dxf = folder.filePath(QStringLiteral("tooth.dxf"));
    const QString csv = folder.filePath(QStringLiteral("tooth.csv"));
    const QString json = folder.filePath(QStringLiteral("hob.json"));
    const QStringList design{"--degree", "8", "--module", "1.125", "--teeth", "40",
                             "--material", "Сталь 45", "--height", "0,8", "--type", "2",
                             "--relief", "10", "--hand", "left", "--profile", "unground"};
    const std::vector<QStringList> runs{
        {"--help"},
        {"--version"},
        QStringList{"--json"} + design,
        {"--json", "--module", "30"},
        {"--json", "--module", ".5"},
        {"--json", "--teeth", "5"},
        {"--json", "--teeth", "x"},
        {"--json", "--material", "Сталь 50"},
        {"--json", "--degree", "7", "--module", "25", "--type", "1"},
        {"--json", "--relief", "8"},
        {"--json", "--hand", "up"},
        {"--frobnicate"},
        {"--json", "--design", folder.filePath(QStringLiteral("missing.json"))},
        QStringList{"--dxf", dxf, "--teeth-shown", "5"} + design,
        QStringList{"--csv", csv, "--section", "axial"} + design,
        {"--dxf", dxf, "--teeth-shown", "30"},
        {"--dxf", dxf, "--section", "oblique"},
        {"--dxf", folder.filePath(QStringLiteral("none/tooth.dxf"))},
        {"--report"},
    };
    QStringList lines;
    for (const QStringList& arguments : runs) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(HOB_CALCULATOR), prefix + arguments);
        process.waitForFinished(60000);
        // The temporary folder has another path each time, so it is replaced by "<dir>" to keep
        // the text stable. replaceInStrings changes the list it is called on, hence the copy of
        // the arguments. The prefix is not recorded.
        lines << QStringLiteral("run %1").arg(QStringList(arguments).replaceInStrings(
                                                  folder.path(), QStringLiteral("<dir>"))
                                                  .join(' '));
        lines << QStringLiteral("status %1").arg(process.exitCode());
        lines << QStringLiteral("out") << QString::fromUtf8(process.readAllStandardOutput());
        lines << QStringLiteral("err")
              << QString::fromUtf8(process.readAllStandardError())
                     .replace(folder.path(), QStringLiteral("<dir>"));
        // Each run is followed by a look for every file; removing what was found keeps it from
        // being recorded again under a later run that did not write it.
        for (const QString& written : {dxf, csv, json}) {
            QFile file(written);
            if (!file.open(QIODevice::ReadOnly)) continue;
            // Latin-1 turns each byte into one character, so no byte of the DXF is lost or merged
            // in the comparison.
            lines << QStringLiteral("file %1").arg(written.section('/', -1))
                  << (written == dxf ? QString::fromLatin1(file.readAll())  // ANSI_1251
                                     : QString::fromUtf8(file.readAll()));
            file.close();
            file.remove();
        }
    }
    return lines;
}

struct ProgramUnderTest {
    ProgramUnderTest() { program.printer = std::make_unique<print::RecordingCanvas>(); }
    Program program;
    // Declared after the program because it is built from it, and so also destroyed before it.
    ProgramWindows windows{program};
};

TEST(RussianTexts, EveryWindowBeforeAnyInput) {
    ProgramUnderTest run;
    compareWithKept(QStringLiteral("ru-windows"), windowTexts(run.windows));
}

TEST(RussianTexts, EveryWindowAndSheetOfThreeDesigns) {
    for (std::size_t i = 0; i < KeptDesigns.size(); ++i) {
        SCOPED_TRACE(KeptDesigns[i].name);
        ProgramUnderTest run;
        compareWithKept(QStringLiteral("ru-design-%1").arg(i + 1),
                        walkDesign(run.program, run.windows, KeptDesigns[i]));
    }
}

TEST(RussianTexts, CommandLine) {
    compareWithKept(QStringLiteral("ru-command-line"), commandLineTexts());
}

TEST(RussianTexts, Refusals) {
    ProgramUnderTest run;
    compareWithKept(QStringLiteral("ru-refusals"), refusalTexts(run.program, run.windows));
}

}  // namespace
