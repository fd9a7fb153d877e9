/*
 * Asks the user for file paths and draws sheets into PDF files at the paths chosen. askSavePath
 * and askOpenPath take their answer from the hook when one is set and from dialogPath otherwise,
 * and both start from and update the one remembered folder. An empty path means a cancel and
 * travels up unchanged, so saveSheetAsPdf stops before it makes a canvas. The context menu entries
 * reach the same code through their handlers.
 */
#include "ui/common/SheetSaving.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <utility>

#include "print/PdfCanvas.h"
#include "window/Controls.h"
#include "wording/Language.h"
#include "window/DialogLook.h"

namespace {

SaveDialogHook& hook() {
    static SaveDialogHook installed;
    return installed;
}

// The folder of the last save, for the run of the program.
QString& lastFolder() {
    static QString folder = QDir::homePath();
    return folder;
}

// Splits suggestedPath into the folder to open and the name to offer. Gives an empty text unless
// the dialog is accepted with a file selected.
QString dialogPath(QWidget& parent, const SavedFileKind& kind, const QString& suggestedPath,
                   QFileDialog::AcceptMode mode = QFileDialog::AcceptSave) {
    // Qt's own dialog speaks the program's language while it is open.
    QTranslator russian;
    // The translator is declared before the dialog, so it outlives it, and its destructor takes it
    // out of the application again. If loading fails, nothing is installed and the dialog still
    // opens.
    if (wording::currentLanguage() == wording::Language::Russian &&
        russian.load(interfaceLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&russian);
    }
    QFileDialog dialog(&parent, kind.caption.text());
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // A filter's words may leave the place of its pattern, %1, to the suffix.
    const QString filter = kind.filter.text();
    // With the suffix "pdf", %1 becomes "*.pdf"; a filter that already has its pattern is used as
    // it stands, since arg() would find no place to fill.
    dialog.setNameFilter(filter.contains(QLatin1String("%1"))
                             ? filter.arg(QStringLiteral("*.") + kind.suffix)
                             : filter);
    dialog.setDefaultSuffix(kind.suffix);
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    giveProgramLook(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QAction* addSaveAction(QWidget& window, wording::Words text, std::function<void()> handler) {
    QAction* action = addContextEntry(window, "SaveToPdf", text, std::move(handler));
    action->setShortcut(SavePdfKey);
    action->setShortcutVisibleInContextMenu(true);
    return action;
}

QString askSavePath(QWidget& parent, const SavedFileKind& kind, const QString& suggestedName) {
    const QString suggested = QDir(lastFolder()).filePath(suggestedName + u'.' + kind.suffix);
    QString chosen = hook() ? hook()(suggested) : dialogPath(parent, kind, suggested);
    if (chosen.isEmpty()) return {};
    // Covers paths from the hook as well, which pass no dialog: "hob" becomes "hob.pdf".
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += u'.' + kind.suffix;
    // Reached only after a choice, so a cancel leaves the remembered folder alone.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

QString askOpenPath(QWidget& parent, const SavedFileKind& kind) {
    // The closing slash makes QFileInfo read the whole path as a folder with an empty file name;
    // without it, the last folder would be offered as the file.
    const QString folder = lastFolder() + u'/';
    const QString chosen =
        hook() ? hook()(folder) : dialogPath(parent, kind, folder, QFileDialog::AcceptOpen);
    if (!chosen.isEmpty()) lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void saveSheetAsPdf(QWidget& window, const QString& suggestedName,
                    const std::function<void(print::Canvas&)>& drawSheet) {
    const QString path = askPdfPath(window, suggestedName);
    if (path.isEmpty()) return;
    print::PdfCanvas canvas(path);
    // An error thrown here leaves through the canvas's destructor and goes on to the caller.
    drawSheet(canvas);
}

void saveSheetAsPdf(QWidget& window, wording::Words suggestedName,
                    const std::function<void(print::Canvas&)>& drawSheet) {
    saveSheetAsPdf(window, suggestedName.text(), drawSheet);
}

void addSaveSheetAction(QWidget& window, wording::Words suggestedName,
                        std::function<void(print::Canvas&)> drawSheet) {
    // The handler keeps a reference to the window, and the name is turned into text when the entry
    // is chosen, not when it is added.
    addSaveAction(window, SaveSheetText,
                  [&window, suggestedName, drawSheet = std::move(drawSheet)] {
                      saveSheetAsPdf(window, suggestedName.text(), drawSheet);
                  });
}

void setSaveDialogHookForTests(SaveDialogHook newHook) {
    hook() = std::move(newHook);
}
