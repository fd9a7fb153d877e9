// A command line's outputs, all or none: every argument checked before anything is written,
// a failure on the way leaving every file as it was, standard output's failures told.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "ProgramRun.h"
#include "support/QStringPrinting.h"

namespace {

// Each test gets a folder of its own with three old files, a read-only one, a FIFO and a link, and
// compares the folder's whole state with what a run should leave.
class CommandLineOutputs : public ::testing::Test {
  protected:
    CommandLineOutputs() {
        for (const char* name : {"old.pdf", "old.dxf", "old.csv", "read-only.dxf"}) {
            // The file closes at the end of each turn, so its text is written out before the
            // program runs. The read-only mode is set only after this writing.
            QFile file(at(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        ::chmod(QFile::encodeName(at("read-only.dxf")).constData(), 0444);
        ::mkfifo(QFile::encodeName(at("fifo")).constData(), 0644);
        // /proc/self is resolved for the process that opens the link, so in the program it leads
        // to the program's own output and not to the test's.
        QFile::link(QStringLiteral("/proc/self/fd/1"), at("to-output"));
    }

    QString at(const QString& name) const { return dir.filePath(name); }

    // Every name in the folder, hidden ones too, with what it holds.
    QString state() const {
        QString all;
        QDirIterator entries(dir.path(),
                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList names;
        while (entries.hasNext()) names << entries.next();
        // Sorted because the folder gives its entries in no fixed order, while two states are
        // compared as text.
        names.sort();
        for (const QString& name : names) {
            QFile file(name);
            // Opening the FIFO for reading would wait for a writer, so only regular files are
            // read. Whatever is not read shows as a question mark.
            const bool regular = QFileInfo(name).isFile();
            all += QFileInfo(name).fileName() + '=' +
                   (regular && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                                              : QStringLiteral("?")) +
                   ' ';
        }
        return all;
    }

    QTemporaryDir dir;
};

// The file size a process may write, as a disk that fills up refuses more.
void LimitFileSize() {
    ::signal(SIGXFSZ, SIG_IGN);
    // The soft and the hard limit are both 40000 bytes, so the case relies on a report longer than
    // that. With SIGXFSZ ignored the write fails with an error; by default the signal would end
    // the process.
    const rlimit limit{40000, 40000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(CommandLineOutputs, ARefusedOrFailedOutputWritesNothing) {
    // Status 2 stands for refused arguments or input, status 1 for a file or a standard output
    // that cannot be written. Where a good output comes before the bad one, a program that wrote
    // as it went would leave new.pdf or a changed old file behind. The path with /./ is the same
    // new file in another spelling, which a comparison of the texts would miss.
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        QString message;
        // Holds a function such as LimitFileSize and a target for standard output such as
        // /dev/full; it stays empty where a case needs neither.
        RunSetUp setUp = {};
    } cases[] = {
        {"an empty name among them",
         {"--report", at("new.pdf"), "--dxf", ""},
         2,
         "Не задано имя файла: «»"},
        {"a missing folder for the last",
         {"--json", "--dxf", at("new.dxf"), "--csv", "/nonexistent/x.csv"},
         1,
         "Не удается записать файл «/nonexistent/x.csv»: нет такого файла или папки"},
        {"one file for two outputs",
         {"--dxf", at("old.csv"), "--csv", at("old.csv")},
         2,
         "--dxf и --csv указывают один и тот же файл «" + at("old.csv") + "»"},
        {"the report and a profile at one new file",
         {"--report", at("new"), "--csv", dir.path() + "/./new"},
         2,
         "--report и --csv указывают один и тот же файл «" + dir.path() + "/./new»"},
        {"a FIFO among them",
         {"--report", at("old.pdf"), "--csv", at("fifo")},
         1,
         "Не удается записать файл «" + at("fifo") + "»: это канал (FIFO), а не обычный файл"},
        {"a link to the program's standard output (a pipe)",
         {"--report", at("old.pdf"), "--dxf", at("to-output")},
         1,
         "Не удается записать файл «" + at("to-output") + "»: это канал (FIFO), а не обычный файл"},
        {"/dev/stdout",
         {"--csv", "/dev/stdout"},
         1,
         "Не удается записать файл «/dev/stdout»: это канал (FIFO), а не обычный файл"},
        {"a read-only file among them",
         {"--report", at("old.pdf"), "--dxf", at("read-only.dxf")},
         1,
         "Не удается записать файл «" + at("read-only.dxf") + "»: файл только для чтения"},
        {"a folder among them",
         {"--csv", at("old.csv"), "--dxf", dir.path()},
         1,
         "Не удается записать файл «" + dir.path() + "»: это папка"},
        {"refused input",
         {"--report", at("old.pdf"), "--dxf", at("old.dxf"), "--module", "26"},
         2,
         "Неверный модуль 26"},
        {"the disk filling up at the report",
         {"--report", at("old.pdf"), "--dxf", at("old.dxf"), "--csv", at("old.csv")},
         1,
         "Не удается записать файл «" + at("old.pdf") + "»: файл слишком велик",
         {LimitFileSize, {}}},
        {"standard output full after the files were written beside their targets",
         {"--json", "--dxf", at("old.dxf"), "--csv", at("old.csv")},
         1,
         "Не удается записать стандартный вывод: на диске нет места",
         {{}, "/dev/full"}},
        {"standard output closed",
         {"--json", "--csv", at("new.csv")},
         1,
         "Не удается записать стандартный вывод: он закрыт",
         {[] { ::close(STDOUT_FILENO); }, {}}},
    };
    // Taken once for all the cases, since each must leave the folder as it was. A case that
    // changes something can therefore make the later ones fail too.
    const QString before = state();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runProgram(c.arguments, c.setUp);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, c.message + '\n');
        EXPECT_TRUE(run.out.isEmpty()) << run.out.left(200).toStdString();
        // Hidden names count as well, so a temporary file left beside its target fails here.
        EXPECT_EQ(state(), before);
    }
}

// Help and version that cannot be written are failures too.
TEST_F(CommandLineOutputs, AFullStandardOutputIsAFailure) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        // Writes to /dev/full fail for want of space.
        const ProgramRun run = runProgram({option}, {{}, "/dev/full"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "Не удается записать стандартный вывод: на диске нет места\n");
    }
}

TEST_F(CommandLineOutputs, WritesEveryOutputInPlaceOfTheOldFiles) {
    const ProgramRun run = runProgram(
        {"--json", "--report", at("old.pdf"), "--dxf", at("old.dxf"), "--csv", at("old.csv")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("{"));
    const QString after = state();
    // With the names sorted, a stray file before fifo or between it and old.csv would break this
    // start.
    EXPECT_TRUE(after.startsWith("fifo=? old.csv=x (")) << after.toStdString();
    EXPECT_TRUE(after.endsWith("read-only.dxf=old to-output=? ")) << after.right(100).toStdString();
    EXPECT_TRUE(after.contains("old.dxf=999\ndxflib")) << after.left(300).toStdString();
    EXPECT_TRUE(after.contains("old.pdf=%PDF-")) << after.left(300).toStdString();
}

}  // namespace
