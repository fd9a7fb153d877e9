/*
 * Drives the program's windows by pressing their buttons and setting their fields, and collects
 * the results as lines of text: window contents, printed sheets, message boxes and the PDF report.
 * Small helpers find controls by name and act on them, and the append functions each add one kind
 * of output to a shared list. Sheets are read from the log of the program's canvas, which is
 * emptied after each reading, so a sheet must be read before the next one is printed.
 */
#include "support/ProgramTexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <optional>
#include <QTest>

#include "app/ProgramWindows.h"
#include "support/MessageBoxRecorder.h"
#include "support/PdfReading.h"
#include "support/RecordingCanvas.h"
#include "ui/common/SheetSaving.h"
#include "window/Program.h"

// The last six numbers are material, height, type, relief, hand and profile. In the first row 0,
// 0, 1, 0, 0, 0 presses RB1 and takes the first entry of the five lists.
const std::vector<DesignWalk> KeptDesigns{
    {"first values", "7", "1", "17", 0, 0, 1, 0, 0, 0},
    {"left unground", "8", "1.125", "40", 5, 1, 2, 1, 1, 1},
    {"assembled m 25", "11", "25", "150", 3, 1, 3, 3, 0, 0},
};

namespace {

// A child's position counts from its parent widget, not from the window. A 110 by 25 button at 8,
// 40 in a group box gives "8,40 110x25" wherever the box stands.
QString place(const QWidget& w) {
    const QRect r = w.geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The text a control shows; nothing for a control that shows none of its own.
std::optional<QString> textOf(const QWidget& w) {
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&w)) {
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
        return names.join('|');
    }
    if (const auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) return group->title();
    // The current text goes first because an editable combo can hold a text that is not in its
    // list, as in "9 [6|7|8]".
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        return combo->currentText() + QStringLiteral(" [") + items.join('|') + ']';
    }
    // Not the same as an empty text: an empty label still gets its line, while a plain container
    // gets none.
    return std::nullopt;
}

void appendWindow(QStringList& lines, QWidget& window) {
    lines << QStringLiteral("window %1 \"%2\" %3")
                 .arg(QString::fromLatin1(window.metaObject()->className()), window.windowTitle(),
                      place(window));
    for (const QAction* action : window.actions())
        lines << QStringLiteral("  action \"%1\" %2").arg(action->text(),
                                                          action->shortcut().toString());
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const std::optional<QString> text = textOf(*child);
        // Names starting with "qt_" belong to parts Qt builds inside its own widgets.
        if (!text || child->objectName().startsWith(QStringLiteral("qt_"))) continue;
        // Visibility is asked relative to the window, so a control in a window that is not shown
        // counts as hidden only if it or a parent below the window was hidden.
        lines << QStringLiteral("  %1 %2%3 \"%4\"")
                     .arg(child->objectName(), place(*child),
                          child->isVisibleTo(&window) ? QString() : QStringLiteral(" hidden"),
                          *text);
    }
}

template <typename Control>
Control* find(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    // The failure is not fatal: the caller gets null, skips its step, and the run goes on to its
    // end.
    if (found == nullptr) ADD_FAILURE() << "no control " << name;
    return found;
}

void click(QWidget& window, const char* name) {
    if (auto* button = find<QAbstractButton>(window, name)) button->click();
    QApplication::processEvents();
}

void choose(QWidget& window, const char* name, int index) {
    if (auto* box = find<QComboBox>(window, name)) box->setCurrentIndex(index);
}

void setText(QWidget& window, const char* name, const char* text) {
    const QString value = QString::fromUtf8(text);
    // Looked up without find(), since a missing combo is no failure here: the name may be that of
    // a line edit. A listed text is chosen by its index; an unlisted one, such as "1.2.5", gets in
    // only if the combo is editable.
    if (auto* box = window.findChild<QComboBox*>(QString::fromLatin1(name))) {
        const int index = box->findText(value);
        if (index >= 0) box->setCurrentIndex(index);
        if (box->isEditable()) box->setEditText(value);
        return;
    }
    if (auto* edit = find<QLineEdit>(window, name)) edit->setText(value);
}

void appendPrinted(QStringList& lines, print::RecordingCanvas& printer, const char* sheet) {
    lines << QStringLiteral("sheet %1").arg(QString::fromLatin1(sheet));
    for (const QString& line : printer.log) lines << QStringLiteral("  ") + line;
    // Without this the next sheet would repeat these lines.
    printer.log.clear();
}

void appendBoxes(QStringList& lines, MessageBoxRecorder& boxes) {
    for (const MessageBoxRecorder::Box& box : boxes.boxes())
        lines << QStringLiteral("  box %1 \"%2\"")
                     .arg(box.kind == MessageBoxKind::Warning ? QStringLiteral("warning")
                                                              : QStringLiteral("error"),
                          box.text);
    boxes.clear();
}

// The report's key (SavePdfKey) in the main menu, shown in front.
void saveReport(QWidget& menu) {
    static_cast<ProgramWindow&>(menu).showWindow();
    for (QAction* action : menu.actions()) {
        // The action is triggered directly, so the key needs no keyboard focus to work.
        if (action->shortcut() == SavePdfKey) action->trigger();
    }
    QApplication::processEvents();
}

print::RecordingCanvas& recorder(Program& program) {
    // The cast is unchecked: the program must have been set up with a RecordingCanvas.
    return static_cast<print::RecordingCanvas&>(program.canvas());
}

}  // namespace

QStringList windowTexts(ProgramWindows& windows) {
    QStringList lines;
    for (QWidget* window : std::initializer_list<QWidget*>{
             &windows.form1, &windows.form2, &windows.form3, &windows.form4, &windows.form5,
             &windows.form6, &windows.form7, &windows.form8})
        appendWindow(lines, *window);
    return lines;
}

QStringList walkDesign(Program& program, ProgramWindows& windows, const DesignWalk& design) {
    QStringList lines{QStringLiteral("design %1").arg(QString::fromLatin1(design.name))};
    // Lives through the whole walk, so boxes from any step end up together in the last lines.
    MessageBoxRecorder boxes;
    print::RecordingCanvas& printer = recorder(program);
    // Drops what was printed before this walk, which would otherwise appear under "input".
    printer.log.clear();

    click(windows.form1, "B1");
    setText(windows.form2, "BoxST", design.degree);
    setText(windows.form2, "BoxMk", design.module);
    setText(windows.form2, "EdZk", design.teeth);
    choose(windows.form2, "Box", design.material);
    choose(windows.form2, "BoxKv", design.height);
    click(windows.form2, "Button3");
    appendPrinted(lines, printer, "input");
    appendWindow(lines, windows.form2);
    click(windows.form2, "Button2");

    click(windows.form1, "B2");
    // Type 2 presses "RB2". The temporary bytes of the name last until click() returns.
    click(windows.form3, QStringLiteral("RB%1").arg(design.type).toLatin1().constData());
    choose(windows.form3, "Box1", design.relief);
    choose(windows.form3, "Box2", design.hand);
    choose(windows.form3, "Box3", design.profile);
    click(windows.form3, "Button4");
    // form7 is handled in the middle of form3's steps, so the roughness sheet comes before the
    // type sheet.
    click(windows.form7, "Button2");
    appendPrinted(lines, printer, "roughness");
    click(windows.form7, "Button1");
    click(windows.form3, "Button3");
    appendPrinted(lines, printer, "type");
    click(windows.form3, "Button1");
    click(windows.form4, "BitBtn1");
    appendPrinted(lines, printer, "main dimensions");
    click(windows.form4, "Button1");
    click(windows.form5, "Button4");
    appendPrinted(lines, printer, "tooth profile");
    // Taken before B3 is pressed, which is why form8 is listed once more after its own sheet.
    lines << windowTexts(windows);
    click(windows.form5, "Button1");
    click(windows.form4, "Button3");
    click(windows.form3, "Button2");

    click(windows.form1, "B3");
    click(windows.form8, "Button2");
    appendPrinted(lines, printer, "tolerances");
    appendWindow(lines, windows.form8);
    click(windows.form8, "Button1");

    // The whole design as one PDF, read back as text.
    QTemporaryDir folder;
    // The folder is deleted when the function returns, so the PDF has to be read back before that.
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // Answers in place of the save dialog. Only the file name is listed, as the suggested folder
    // can differ between machines.
    setSaveDialogHookForTests([&](const QString& suggested) {
        lines << QStringLiteral("report suggested %1").arg(suggested.section('/', -1));
        return path;
    });
    saveReport(windows.form1);
    // The hook refers to local variables and must not outlive them.
    setSaveDialogHookForTests({});
    lines << QStringLiteral("report");
    const auto text = runPoppler("pdftotext", {"-raw", path, "-"});
    if (text) lines << QString::fromUtf8(*text).split('\n');
    appendBoxes(lines, boxes);
    return lines;
}

QStringList refusalTexts(Program& program, ProgramWindows& windows) {
    QStringList lines{QStringLiteral("refusals")};
    MessageBoxRecorder boxes;
    // Nothing has been entered by this function yet, so the result depends on what the program
    // already holds.
    saveReport(windows.form1);
    lines << QStringLiteral(" report before input");
    appendBoxes(lines, boxes);

    struct Refused {
        const char* field;
        const char* text;
    };
    // The last text, 99999999999, is beyond a 32-bit int, whose maximum is 2147483647.
    const Refused refused[] = {{"BoxMk", "30"}, {"BoxMk", "1.2.5"}, {"BoxMk", ".5"},
                               {"EdZk", "5"},   {"EdZk", ""},       {"EdZk", "99999999999"}};
    for (const Refused& r : refused) {
        click(windows.form1, "B1");
        setText(windows.form2, "BoxST", "7");
        setText(windows.form2, "BoxMk", "2");
        setText(windows.form2, "EdZk", "30");
        // Spoils one field after all three were filled anew, so no earlier case carries over: the
        // fourth case is degree 7, module 2 and 5 teeth.
        setText(windows.form2, r.field, r.text);
        // The label is read before Button2 is pressed, so it shows the response to the entry
        // itself.
        lines << QStringLiteral(" %1 \"%2\" %3").arg(QString::fromLatin1(r.field),
                                                    QString::fromUtf8(r.text),
                                                    windows.form2.findChild<QLabel*>(
                                                        QStringLiteral("InfM"))->text());
        click(windows.form2, "Button2");
        appendBoxes(lines, boxes);
        click(windows.form2, "Button1");
    }
    // Enters the module and teeth the loop started from, but chooses no hob type before asking for
    // the report.
    click(windows.form1, "B1");
    setText(windows.form2, "BoxMk", "2");
    setText(windows.form2, "EdZk", "30");
    click(windows.form2, "Button2");
    saveReport(windows.form1);
    lines << QStringLiteral(" report before type");
    appendBoxes(lines, boxes);
    (void)program;
    return lines;
}
