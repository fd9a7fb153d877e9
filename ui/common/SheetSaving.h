#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

#include "print/Canvas.h"
#include "wording/Words.h"

class QAction;
class QWidget;

// Saving a sheet, or the whole design, as a PDF file instead of printing it; the save
// dialog that every file the program saves is asked for in.

inline constexpr wording::Words SaveSheetText =
    wording::words("SheetSaving", "Сохранить лист в PDF...");
inline constexpr wording::Words SaveReportText =
    wording::words("SheetSaving", "Сохранить отчет в PDF...");

// The key of the PDF entry in every window.
inline const QKeySequence SavePdfKey{Qt::CTRL | Qt::Key_E};

// Adds an entry to the window's context menu (a right click anywhere in the window),
// also reached with SavePdfKey, that runs `handler` as an event handler. The menu is the
// window's actions, so other entries can stand beside it.
QAction* addSaveAction(QWidget& window, wording::Words text, std::function<void()> handler);

// A kind of file the program saves: the save dialog's caption, its filter and the suffix
// a name without one gets.
struct SavedFileKind {
    wording::Words caption;
    wording::Words filter;
    QString suffix;
};
inline const SavedFileKind PdfFile{wording::words("SheetSaving", "Сохранить в PDF"),
                                   wording::words("SheetSaving", "PDF (*.pdf)"),
                                   QStringLiteral("pdf")};

// Asks where to save a file of the kind: the save dialog, in the program's language, opened
// in the folder last saved to in this run (the home folder at first) with
// `suggestedName`.suffix. The path chosen, with the suffix added when the name has none;
// empty when cancelled.
QString askSavePath(QWidget& parent, const SavedFileKind& kind, const QString& suggestedName);
inline QString askPdfPath(QWidget& parent, const QString& suggestedName) {
    return askSavePath(parent, PdfFile, suggestedName);
}

// The save of one sheet: asks for the path, then draws the sheet onto a PDF canvas of
// that path, exactly as "Печать" draws it onto the printer. Nothing is written when the
// dialog is cancelled or the sheet stops half way.
void saveSheetAsPdf(QWidget& window, const QString& suggestedName,
                    const std::function<void(print::Canvas&)>& drawSheet);
void saveSheetAsPdf(QWidget& window, wording::Words suggestedName,
                    const std::function<void(print::Canvas&)>& drawSheet);

// The entry "Сохранить лист в PDF..." of a window whose sheet `drawSheet` draws.
void addSaveSheetAction(QWidget& window, wording::Words suggestedName,
                        std::function<void(print::Canvas&)> drawSheet);

// Asks which file of the kind to open: the open dialog, in the program's language, in the
// folder last saved to or opened from in this run. The path chosen; empty when cancelled.
QString askOpenPath(QWidget& parent, const SavedFileKind& kind);

// Test seam. While a hook is set, askSavePath and askOpenPath open no dialog: the hook gets the path
// the dialog would suggest (folder and file name) and gives the path chosen, or an
// empty text for a cancel. An empty hook restores the dialog.
using SaveDialogHook = std::function<QString(const QString& suggestedPath)>;
void setSaveDialogHookForTests(SaveDialogHook hook);
