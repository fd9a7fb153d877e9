// Saving a sheet as PDF from each printing window, and the whole design from the main
// menu, with the save dialog answered through its seam.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cerrno>
#include <functional>

#include "app/ProgramWindows.h"
#include "files/WriteFaults.h"
#include "print/PdfFile.h"
#include "sheets/DesignReport.h"
#include "sheets/InputSheet.h"
#include "sheets/WheelSheet.h"
#include "support/ContextMenu.h"
#include "support/MessageBoxRecorder.h"
#include "support/PdfReading.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "ui/common/SheetSaving.h"
#include "window/Fonts.h"
#include "window/Program.h"

namespace {

// Drives the program's windows with clicks and keys up to a sheet, saves it, and checks the PDF,
// the suggested name or the message that comes of it. The fixture puts a recording canvas in the
// printer's place and a hook in the save dialog's: the hook notes each suggested path and returns
// the answer set beforehand, so a test sets its target before it saves. What the print button
// leaves on the canvas is then the measure for the saved page, read back with the poppler tools.
class SavePdf : public ::testing::Test {
  public:
    SavePdf() {
        auto recording = std::make_unique<print::RecordingCanvas>();
        // The program takes ownership of the canvas below; this plain pointer is taken before the
        // move and stays valid as long as the program keeps that canvas.
        printer = recording.get();
        program.printer = std::move(recording);
        setSaveDialogHookForTests([this](const QString& suggested) {
            suggestions << suggested;
            return answer;
        });
        windows.form1.showWindow();
    }
    ~SavePdf() override {
        // The hook holds this fixture's address, so it is removed before the fixture goes. Events
        // still pending are then delivered while the windows exist, since the members are
        // destroyed only after this body.
        setSaveDialogHookForTests({});
        QApplication::processEvents();
    }

    void click(QWidget& window, const char* button) {
        auto* found = window.findChild<QPushButton*>(QString::fromLatin1(button));
        // A failed assertion returns from this helper only; the calling test goes on to its next
        // statement.
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    // Input confirmed with the window's first texts, the hob type window shown.
    void startDesign() {
        click(windows.form1, "B1");
        click(windows.form2, "Button2");
        click(windows.form1, "B2");
    }
    // The type the window offers stored with "Далее >>": the main dimensions shown.
    void chooseType() {
        startDesign();
        click(windows.form3, "Button1");
    }
    // Ctrl+E reaches the window the window system has made active.
    void saveWithCtrlE(QWidget& window) {
        // Activation arrives through the event loop some time after a window is shown, so it is
        // waited for. If it does not come, the helper returns without sending the key.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    }
    // The answer stays in force until it is changed, so several saves in a row go to the same
    // path.
    QString target(const QString& name) { return answer = dir.filePath(name); }
    // Hidden files are not listed here; a test that looks for leftovers of a write has to ask for
    // them itself.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QString answer;
    QStringList suggestions;
    Program program;
    ProgramWindows windows{program};
    print::RecordingCanvas* printer = nullptr;
};

struct PrintingWindow {
    const char* name;
    std::function<void(SavePdf&)> open;  // shows the window with its sheet ready
    // A function rather than a reference, because the table outlives the windows, which are built
    // anew with each fixture.
    ProgramWindow& (*window)(ProgramWindows&);
    const char* printButton;
    const char* fileName;  // suggested, from the sheet's title
};

// Each way of opening starts at the main menu, so a row does not depend on which window the row
// before it showed. The file name without ".pdf" is also the sheet title expected in the PDF.
const PrintingWindow printingWindows[] = {
    {"input", [](SavePdf& t) { t.click(t.windows.form1, "B1"); },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form2; }, "Button3", "Исходные данные.pdf"},
    {"hob type", [](SavePdf& t) { t.startDesign(); },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form3; }, "Button3", "Тип фрезы.pdf"},
    {"main dimensions", [](SavePdf& t) { t.chooseType(); },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form4; }, "BitBtn1",
     "Основные расчетные размеры фрезы.pdf"},
    {"tooth profile",
     [](SavePdf& t) {
         t.chooseType();
         t.click(t.windows.form4, "Button1");
     },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form5; }, "Button4",
     "Размеры профиля зубьев.pdf"},
    {"roughness and cutting",
     [](SavePdf& t) {
         // This window is reached from the hob type window without storing a type first.
         t.startDesign();
         t.click(t.windows.form3, "Button4");
     },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form7; }, "Button2",
     "Шероховатость поверхностей фрезы.pdf"},
    {"tolerances",
     [](SavePdf& t) {
         t.click(t.windows.form1, "B1");
         t.click(t.windows.form2, "Button2");
         t.click(t.windows.form1, "B3");
     },
     [](ProgramWindows& w) -> ProgramWindow& { return w.form8; }, "Button2",
     "Допуски и предельные отклонения параметров фрезы.pdf"},
};

// The design the windows show from their first texts: degree 7 (class AA), module 1, 17 teeth.
const QString FirstDesign = QStringLiteral("Фреза m 1 z 17 класс AA");

// One page, A4, titled by its sheet and the design as the printed job is, the sheet as its
// subject and the program as its creator, the texts of the printed page and its drawings as
// vector paths: no image.
void expectThePrintedPage(const QString& path, const print::RecordingCanvas& printed,
                          const QString& sheet) {
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_EQ(pdfInfo(path, "Pages"), "1");
    EXPECT_TRUE(pdfInfo(path, "Page size").contains("A4"));
    EXPECT_EQ(pdfInfo(path, "Title"), sheet + QStringLiteral(" — ") + FirstDesign);
    EXPECT_EQ(printed.name.title(), sheet + QStringLiteral(" — ") + FirstDesign);
    EXPECT_EQ(pdfInfo(path, "Subject"), sheet);
    EXPECT_EQ(pdfInfo(path, "Creator"), QStringLiteral("Расчет червячной фрезы"));
    // Both sides are brought to the same kind of reading, so the saved page is compared with what
    // was recorded for the printer, not with a kept file.
    EXPECT_EQ(pdfReading(path, 1), recordedReading(printed));
    const auto images = runPoppler("pdfimages", {"-list", path});
    ASSERT_TRUE(images);
    // The listing starts with two header lines, and each image adds one: two line breaks mean no
    // image, three would mean one.
    EXPECT_EQ(images->count('\n') - 2, 0);
}

TEST_F(SavePdf, EachPrintingWindowSavesThePageItsPrintButtonPrints) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    for (const PrintingWindow& w : printingWindows) {
        SCOPED_TRACE(w.name);
        w.open(*this);
        ProgramWindow& window = w.window(windows);
        ASSERT_TRUE(window.isVisible());

        // The two saves of a window go to different files, so the check of the menu's save cannot
        // be met by the file that Ctrl+E wrote.
        const QString byKey = target(QStringLiteral("%1 Ctrl+E.pdf").arg(w.name));
        // The count of print jobs begun must be the same after saving and one higher after the
        // print button, which shows that saving does not go through the printer.
        const int printed = printer->begun;
        saveWithCtrlE(window);
        ASSERT_EQ(suggestions.size(), 1);
        EXPECT_EQ(QFileInfo(suggestions.front()).fileName(), QString::fromUtf8(w.fileName));
        EXPECT_EQ(printer->begun, printed) << "saving printed";

        click(window, w.printButton);
        ASSERT_EQ(printer->begun, printed + 1);
        // Only the last suffix is cut off: "Тип фрезы.pdf" gives "Тип фрезы".
        const QString sheet = QFileInfo(QString::fromUtf8(w.fileName)).completeBaseName();
        expectThePrintedPage(byKey, *printer, sheet);

        const QString byMenu = target(QStringLiteral("%1 menu.pdf").arg(w.name));
        const QStringList entries =
            chooseFromContextMenu(window, QPoint(5, window.height() - 5), SaveSheetText.text());
        // The sheet comes first after the design's entries; the tooth profile window adds
        // its profile files after it.
        ASSERT_GT(entries.size(), 4);
        // Index 4 is the fifth entry, after the four of the design. The tab separates an entry's
        // text from its shortcut.
        EXPECT_EQ(entries[4], SaveSheetText.text() + QStringLiteral("\tCtrl+E"));
        expectThePrintedPage(byMenu, *printer, sheet);
        EXPECT_EQ(suggestions.size(), 2);
        // Emptied for the next window, whose first save again expects exactly one suggestion.
        suggestions.clear();

        window.closeWindow();
        windows.form1.showWindow();
    }
}

// The save dialog as it opens: Qt's own in the windows' face, in Russian with Russian dates,
// its columns as wide as their texts; Escape cancels it.
TEST_F(SavePdf, TheSaveDialogHasTheWindowsLookInRussian) {
    // Without the hook the real dialog opens, which this test is about.
    setSaveDialogHookForTests({});
    QFile earlier(dir.filePath("earlier.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("%PDF");
    // The content is written out and the file closed before its time is set; a write reaching the
    // disk afterwards would replace that time with the present one.
    earlier.close();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    ASSERT_TRUE(earlier.setFileTime(QDateTime(QDate(2026, 3, 5), QTime(14, 7)),
                                    QFileDevice::FileModificationTime));
    earlier.close();
    bool seen = false;
    // askPdfPath does not return while the dialog is open, so the checks are queued beforehand and
    // run inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->setDirectory(dir.path());
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(dialog->font().family(), pixelFont(WindowFace, 11).family());
        EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("&Сохранить"));
        auto* view = dialog->findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        const QAbstractItemModel& files = *view->model();
        QModelIndex row;
        // The file model reads a folder in the background, so the row may not exist yet just after
        // setDirectory. The search starts at the view's root and descends from there.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QModelIndexList found =
                files.match(view->rootIndex().siblingAtColumn(0), Qt::DisplayRole, "earlier.pdf", 1,
                            Qt::MatchExactly | Qt::MatchRecursive);
            if (!found.isEmpty()) row = found.front();
            return row.isValid();
        }));
        // In Qt's file system model column 1 is the size and column 3 the time of modification.
        // The day comes first: 5 March is 05.03.
        EXPECT_EQ(row.siblingAtColumn(3).data().toString(), QStringLiteral("05.03.2026 14:07"));
        EXPECT_TRUE(row.siblingAtColumn(1).data().toString().contains(QStringLiteral("байт")));
        for (int column = 1; column < view->header()->count(); ++column) {
            EXPECT_EQ(view->header()->sectionResizeMode(column), QHeaderView::ResizeToContents);
        }
        // Escape ends the dialog's loop; askPdfPath then returns the empty path expected below.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(askPdfPath(windows.form1, QStringLiteral("лист")).isEmpty());
    // An assertion failing inside the timer's function leaves only that function; this flag shows
    // that the dialog was really found.
    EXPECT_TRUE(seen);
}

// The type sheet names the checked type as it prints, saved or not.
TEST_F(SavePdf, SavingTheTypeSheetStoresTheTypeNameAsPrintingDoes) {
    startDesign();
    // Choosing nothing and only showing the window leaves the name empty, so the name found after
    // the save was stored by the save.
    ASSERT_EQ(program.design.HobTypeName, "");
    target("type.pdf");
    saveWithCtrlE(windows.form3);
    EXPECT_EQ(program.design.HobTypeName, "Цельная прецизионная (1)");
}

TEST_F(SavePdf, TheSaveOfTheInputSheetStoresAndChecksTheInputFirst) {
    click(windows.form1, "B1");
    auto* teeth = windows.form2.findChild<QLineEdit*>("EdZk");
    ASSERT_NE(teeth, nullptr);
    // This changes the field only; the design gets the value when the save stores the input.
    teeth->setText("16");
    MessageBoxRecorder boxes;
    target("input.pdf");
    saveWithCtrlE(windows.form2);
    EXPECT_EQ(boxes.warnings(), QStringList{QStringLiteral("Неверное число зубьев 16")});
    EXPECT_TRUE(suggestions.isEmpty()) << "the dialog opened";
    // The refused value is in the design all the same: storing comes before checking, and the
    // refusal does not undo it.
    EXPECT_EQ(program.design.Zk, 16);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(SavePdf, ACancelledDialogWritesNothingAndTheFolderIsRemembered) {
    startDesign();
    // An empty answer is what a cancelled dialog gives. The hook still notes the suggestion, so
    // the save did get as far as asking.
    answer.clear();
    saveWithCtrlE(windows.form3);
    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(files().isEmpty());

    target("first.pdf");
    saveWithCtrlE(windows.form3);
    // A name without its suffix gets ".pdf".
    answer = dir.filePath("second");
    saveWithCtrlE(windows.form3);
    ASSERT_EQ(suggestions.size(), 3);
    // The third suggestion was made after first.pdf and second had been saved to this folder, so
    // it must point there.
    EXPECT_EQ(QFileInfo(suggestions[2]).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(files(), (QStringList{"first.pdf", "second.pdf"}));
}

TEST_F(SavePdf, AFileThatCannotBeWrittenIsShownInTheErrorBox) {
    startDesign();
    MessageBoxRecorder boxes;
    // The folder no-folder is not created, so opening the file fails with the reason quoted in the
    // message.
    const QString path = target("no-folder/type.pdf");
    saveWithCtrlE(windows.form3);
    ASSERT_EQ(boxes.errors().size(), 1);
    EXPECT_EQ(boxes.errors().front(),
              "Не удается записать файл «" + path + "»: нет такого файла или папки.");
    EXPECT_TRUE(windows.form3.isVisible());
}

// A disk that fills up on the way: the error box names the file and the reason, and the
// file saved before stays as it was.
TEST_F(SavePdf, AFullDiskIsShownInTheErrorBoxAndLeavesTheOldFile) {
    chooseType();
    const QString report = target("report.pdf");
    windows.form1.showWindow();
    // A first save without faults leaves a complete report, the old file that the failing saves
    // must not touch.
    saveWithCtrlE(windows.form1);
    ASSERT_EQ(files(), QStringList{"report.pdf"});
    QFile saved(report);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();

    files::SetWriteFaultForTests([](files::WriteStep step, const std::string&) {
        // The function returns an error number for the step, and 0 lets the step go ahead: here
        // only writing the content fails.
        return step == files::WriteStep::Write ? ENOSPC : 0;
    });
    MessageBoxRecorder boxes;
    saveWithCtrlE(windows.form1);
    windows.form4.showWindow();
    // The single sheet is saved to the same path as the report, so both ways of saving are tried
    // against the same old file.
    saveWithCtrlE(windows.form4);
    // The fault is set for the whole process, not for this fixture, and would reach later tests if
    // it stayed.
    files::SetWriteFaultForTests({});
    const QString full = "Не удается записать файл «" + report + "»: на диске нет места.";
    EXPECT_EQ(boxes.errors(), (QStringList{full, full}));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    // Hidden files are listed as well, so that a partly written temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

TEST_F(SavePdf, TheMainMenuReportNeedsAcceptedInputAndAHobType) {
    MessageBoxRecorder boxes;
    target("report.pdf");
    saveWithCtrlE(windows.form1);
    ASSERT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(
        boxes.warnings().front().contains(QStringLiteral("исходные данные не подтверждены")))
        << boxes.warnings().front().toStdString();

    startDesign();
    windows.form1.showWindow();
    // Clearing the recorder makes the count below cover this save alone, without the warning of
    // the first one.
    boxes.clear();
    saveWithCtrlE(windows.form1);
    ASSERT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(boxes.warnings().front().contains(QStringLiteral("не выбран тип фрезы")))
        << boxes.warnings().front().toStdString();
    EXPECT_TRUE(suggestions.isEmpty()) << "the dialog opened";
    EXPECT_TRUE(files().isEmpty());

    // New input withdraws a design that was complete.
    click(windows.form3, "Button1");
    windows.form1.showWindow();
    // Opening the input window with B1 is enough to withdraw the design; nothing is confirmed in
    // it here.
    click(windows.form1, "B1");
    windows.form1.showWindow();
    boxes.clear();
    saveWithCtrlE(windows.form1);
    EXPECT_EQ(boxes.warnings().size(), 1);
    EXPECT_TRUE(files().isEmpty());
}

// The report's first six pages are the pages the six windows print, in the order of the
// steps; the seventh is the wheel's sheet.
TEST_F(SavePdf, TheMainMenuReportOfACompleteDesignHoldsTheSevenSheets) {
    if (!popplerInstalled()) GTEST_SKIP() << "poppler-utils are not installed";
    chooseType();
    // Opens the tooth profile window, whose print button is used further down.
    click(windows.form4, "Button1");

    std::vector<QString> pages;
    print::RecordingCanvas input;
    // Drawn straight onto a canvas of its own, because going back to the input window with B1
    // would withdraw the design.
    printInputSheet(input, program.printCursor, program.design);
    pages.push_back(recordedReading(input));
    // The reading is taken right after each click, because every print job goes to the same
    // canvas.
    const auto printed = [&](ProgramWindow& window, const char* button) {
        click(window, button);
        pages.push_back(recordedReading(*printer));
    };
    printed(windows.form3, "Button3");
    printed(windows.form4, "BitBtn1");
    printed(windows.form5, "Button4");
    click(windows.form3, "Button4");
    printed(windows.form7, "Button2");
    windows.form7.closeWindow();
    click(windows.form1, "B3");
    printed(windows.form8, "Button2");
    windows.form8.closeWindow();
    print::RecordingCanvas wheel;
    // The wheel's page is not among those the windows print, so it is drawn here directly. It is
    // added last, as the report has it.
    printWheelSheet(wheel, program.printCursor, program.design, generateWheels(program.design));
    pages.push_back(recordedReading(wheel));

    windows.form1.showWindow();
    const QString path = target("report.pdf");
    const QStringList entries = chooseFromContextMenu(windows.form1, QPoint(5, 5), SaveReportText.text());
    EXPECT_TRUE(entries.contains(SaveReportText.text() + QStringLiteral("\tCtrl+E")));
    ASSERT_EQ(suggestions.size(), 1);
    // The report is named after the design, while a single sheet is named after its own title.
    EXPECT_EQ(QFileInfo(suggestions.front()).fileName(), FirstDesign + QStringLiteral(".pdf"));
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(files(), QStringList{"report.pdf"});
    EXPECT_EQ(pdfInfo(path, "Pages"), "7");
    EXPECT_EQ(pdfInfo(path, "Title"), QStringLiteral("Отчет о расчете фрезы — ") + FirstDesign);
    EXPECT_EQ(pdfInfo(path, "Subject"), QStringLiteral("Отчет о расчете фрезы"));
    EXPECT_EQ(pdfInfo(path, "Creator"), QStringLiteral("Расчет червячной фрезы"));
    for (int page = 1; page <= 7; ++page) {
        // Pages count from 1 and the vector from 0, so page 7, the wheel, is compared with
        // pages[6].
        EXPECT_EQ(pdfReading(path, page), pages[page - 1]) << "page " << page;
    }
}

}  // namespace
