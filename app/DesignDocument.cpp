/*
 * Ties a hob design to a file by moving option texts between design files and the program's
 * windows. Opening computes the file's design first, then replays its options through the input
 * and hob type windows; saving collects the options from the windows, computes the design anew and
 * writes that. path_ and saved_ hold the file and its options as last opened or written, and the
 * title, the modified mark and the question about unsaved changes derive from them.
 */
#include "app/DesignDocument.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <stdexcept>

#include "app/DesignFile.h"
#include "app/DesignFileWriter.h"
#include "app/DocumentEntries.h"
#include "app/ProgramWindows.h"
#include "app/SaveQuestion.h"
#include "sheets/DocumentNames.h"
#include "window/Controls.h"
#include "window/KeptTexts.h"
#include "window/MessageBoxes.h"

namespace {

// The one local file a drag carries; empty for anything else.
QString droppedFile(const QMimeData* data) {
    // The size test comes before front, which needs a non-empty list.
    if (data == nullptr || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

// Takes design files dropped on the main menu.
class DropWatch : public QObject {
  public:
    // The menu is the parent and deletes the watch with itself, so the pointer from new need not
    // be kept.
    DropWatch(QWidget& menu, std::function<void(const QString&)> open)
        : QObject(&menu), open_(std::move(open)) {
        menu.setAcceptDrops(true);
        menu.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Enter and move events both derive from QDropEvent, so one cast serves them.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // A copy, because the event and its data are gone when the queued call runs.
            const QString path = droppedFile(drop->mimeData());
            if (path.isEmpty()) return true;
            drop->acceptProposedAction();
            // The drag's source waits for the drop to end: the file opens after it.
            QMetaObject::invokeMethod(this, [this, path] { open_(path); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

  private:
    std::function<void(const QString&)> open_;
};

// Shows the main menu's title again after a change of language: the window shows its kept
// caption first, the file's name goes back in after it.
class LanguageWatch : public QObject {
  public:
    LanguageWatch(QWidget& menu, std::function<void()> show)
        : QObject(&menu), show_(std::move(show)) {
        menu.installEventFilter(this);
    }

    // The filter sees the event before the menu does, so the title is set by a queued call, and
    // false lets the menu handle the change first.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            QMetaObject::invokeMethod(this, [this] { show_(); }, Qt::QueuedConnection);
        return false;
    }

  private:
    std::function<void()> show_;
};

// The entry as a menu shows it, without its mnemonic marks.
QString entryText(const QAction& action) {
    QString text = action.text();
    text.remove(u'&');
    // An entry "&Save" with Ctrl+S reads "Save (Ctrl+S)", one without a shortcut just "Save".
    return action.shortcut().isEmpty()
               ? text
               : text + QStringLiteral(" (") +
                     action.shortcut().toString(QKeySequence::NativeText) + u')';
}

}  // namespace

DesignDocument::DesignDocument(Program& program, ProgramWindows& windows, QSettings& settings)
    : program_(program), windows_(windows), recent_(settings) {
    TForm1& menu = windows_.form1;
    for (ProgramWindow* window : windowsWithEntries()) addEntries(*window);

    recentMenu_ = new QMenu(&menu);
    recentMenu_->setObjectName(QStringLiteral("RecentDesigns"));
    QAction* recentEntry = recentMenu_->menuAction();
    recentEntry->setObjectName(QStringLiteral("RecentDesignsEntry"));
    setWords(recentEntry, RecentDesignsText);
    // addEntries has put the document entries first and a separator after them, so this index
    // finds the separator: with three entries it is action 3, and the recent designs land just
    // above the line.
    menu.insertAction(menu.actions().value(DocumentEntries.size()), recentEntry);
    showRecent();

    // Every window says what its context menu holds.
    showToolTips();

    // Edited texts and newly stored choices can both change what heldOptions returns, so each
    // refreshes the title's mark.
    const auto changed = [this] { showState(); };
    connect(&windows_.form2, &TForm2::textsEdited, this, changed);
    connect(&windows_.form2, &TForm2::inputConfirmed, this, changed);
    connect(&windows_.form3, &TForm3::mainDimensionsRequested, this, changed);
    menu.setCloseQuestion([this] { return mayDiscard(windows_.form1); });
    new LanguageWatch(windows_.form1, [this] {
        showState();
        showToolTips();
    });
    new DropWatch(menu, [this](const QString& path) { open(path); });
}

std::array<ProgramWindow*, 7> DesignDocument::windowsWithEntries() const {
    return {&windows_.form1, &windows_.form2, &windows_.form3, &windows_.form4,
            &windows_.form5, &windows_.form7, &windows_.form8};
}

void DesignDocument::showToolTips() {
    for (ProgramWindow* window : windowsWithEntries()) {
        QStringList entries;
        for (const QAction* action : window->actions()) {
            if (!action->isSeparator()) entries << entryText(*action);
        }
        window->setToolTip(tr("Правая кнопка мыши - меню окна:") + u'\n' + entries.join(u'\n'));
    }
}

void DesignDocument::addEntries(QWidget& window) {
    // Taken before anything is added, as the new entries go above it. In a window without actions
    // it is null, and insertActions then appends.
    QAction* first = window.actions().value(0);
    QList<QAction*> entries;
    for (const DocumentEntry* entry : DocumentEntries) {
        QAction* action = addContextEntry(window, entry->name, entry->text, [] {});
        action->setShortcut(entry->key);
        action->setShortcutVisibleInContextMenu(true);
        entries << action;
    }
    QWidget* at = &window;
    // The positions are fixed: DocumentEntries must list open, save and save as in this order.
    connect(entries[0], &QAction::triggered, this, [this, at] { chooseAndOpen(*at); });
    connect(entries[1], &QAction::triggered, this, [this, at] { save(*at); });
    connect(entries[2], &QAction::triggered, this, [this, at] { saveAs(*at); });
    // Before the window's own entries, apart from them.
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    entries << separator;
    window.insertActions(first, entries);
}

bool DesignDocument::isModified() const {
    // A design without a file never counts as modified. Options are compared as texts, so a module
    // of 2.50 differs from a saved 2.5; an empty result of heldOptions differs from any saved set.
    return !path_.isEmpty() && heldOptions() != std::optional<DesignOptions>(saved_);
}

std::optional<DesignOptions> DesignDocument::heldOptions() const {
    return windowOptions(windows_.form2.texts(), program_.design);
}

std::optional<DesignOptions> DesignDocument::saveableOptions() const {
    // The reason is shown here, so callers just give up on an empty result.
    if (!windows_.form1.designStepsEnabled()) {
        showWarning(
            tr("Расчет не сохранен: исходные данные не подтверждены. "
               "Введите их (\"Исходные данные для проектирования\") "
               "и подтвердите кнопкой OK."));
        return std::nullopt;
    }
    std::optional<DesignOptions> options = heldOptions();
    if (!options) {
        showWarning(
            tr("Расчет не сохранен: не выбран тип фрезы. Выберите его "
               "(\"Расчет основных размеров\") и нажмите \"Далее >>\"."));
    }
    return options;
}

bool DesignDocument::open(const QString& path) {
    if (!mayDiscard(windows_.form1)) return false;
    return load(path);
}

void DesignDocument::chooseAndOpen(QWidget& window) {
    // Asks before the file dialog appears and then calls load, not open, so the question comes
    // once.
    if (!mayDiscard(window)) return;
    const QString path = askOpenPath(window, DesignFileKind);
    if (!path.isEmpty()) load(path);
}

void DesignDocument::openRecent(const QString& path) {
    // A file gone from the disk leaves the list; one that exists but is refused stays in it.
    if (!QFileInfo::exists(path)) {
        recent_.remove(path);
        showRecent();
        showWarning(tr("Файл %1 не найден; он убран из списка последних расчетов.")
                        .arg(QDir::toNativeSeparators(path)));
        return;
    }
    open(path);
}

// The file is read and its design computed before any window changes: a refused file
// leaves the design as it was.
bool DesignDocument::load(const QString& path) {
    OpenedDesign opened;
    try {
        opened = openDesignFile(utf8(path));
    } catch (const DesignFileFault& fault) {
        // A file that could not be read is an error, one whose content is refused a warning.
        if (fault.kind == DesignFileFault::Unreadable) {
            showError(qt(fault.message));
        } else {
            showWarning(qt(fault.message));
        }
        return false;
    }
    // Taken from the computed design, not the file: options the file leaves out are filled in
    // there, and inputTextsOf and isModified count on the full set.
    const DesignOptions options = optionsOf(opened.design.input);

    // What a user does: the main menu with no window open, B1, the five texts and OK; B2,
    // the choices and "Далее >>".
    closeDesignWindows();
    windows_.form1.setDesignStepsEnabled(false);
    if (!windows_.form2.enterAndConfirm(inputTextsOf(options))) return false;
    // Has to follow the confirmed texts and precede the choices, the order calculateDesign keeps
    // too.
    design::BeginHobTypeStep(program_.design);
    if (!windows_.form3.enterAndStoreChoices(choiceTextsOf(options))) return false;

    // Absolute, so that a change of the working directory does not point save at another file.
    // Both members are set before remember, whose showState reads them.
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = options;
    remember(path_);
    if (!opened.warning.empty()) showWarning(qt(opened.warning));
    return true;
}

void DesignDocument::closeDesignWindows() {
    // The top of the chain first, so that no closed window becomes active again.
    for (ProgramWindow* window :
         std::initializer_list<ProgramWindow*>{&windows_.form5, &windows_.form4, &windows_.form7,
                                               &windows_.form3, &windows_.form8, &windows_.form2}) {
        if (window->isVisible()) window->closeWindow();
    }
}

bool DesignDocument::save(QWidget& window) {
    if (path_.isEmpty()) return saveAs(window);
    return writeTo(path_);
}

bool DesignDocument::saveAs(QWidget& window) {
    // Tested before the dialog, so nobody picks a name for a design that cannot be saved; writeTo
    // tests again because save reaches it directly.
    if (!saveableOptions()) return false;
    // A new design is offered under its own name, as its report is, so that one design's file
    // is not offered over the last.
    const QString name =
        path_.isEmpty() ? designName(program_.design)
                        : QFileInfo(path_).fileName().chopped(DesignFileKind.suffix.size() + 1);
    // The name is offered without its suffix: for a suffix of four letters five characters go, the
    // dot included.
    const QString path = askSavePath(window, DesignFileKind, name);
    return !path.isEmpty() && writeTo(path);
}

bool DesignDocument::writeTo(const QString& path) {
    const std::optional<DesignOptions> options = saveableOptions();
    if (!options) return false;
    try {
        // The results written come from a fresh calculation of the options, not from the windows.
        writeDesignFile(path, calculateDesign(*options));
    } catch (const DesignRefused& refused) {
        showWarning(qt(refused.message));
        return false;
    } catch (const std::runtime_error& error) {
        showError(QString::fromUtf8(error.what()));
        return false;
    }
    // Reached only once the file is written; after a failure the design still compares with its
    // former file.
    path_ = QFileInfo(path).absoluteFilePath();
    saved_ = *options;
    remember(path_);
    return true;
}

bool DesignDocument::mayDiscard(QWidget& window) {
    if (!isModified()) return true;
    switch (askToSaveChanges(window, QFileInfo(path_).fileName())) {
        case SaveAnswer::Save:
            // A save that fails or is given up returns false, so the design stays.
            return save(window);
        case SaveAnswer::Discard:
            return true;
        case SaveAnswer::Cancel:
            return false;
    }
    return false;
}

void DesignDocument::remember(const QString& path) {
    recent_.add(path);
    showRecent();
    showState();
}

void DesignDocument::showState() {
    TForm1& menu = windows_.form1;
    // Qt shows [*] as an asterisk while the window is modified and hides it otherwise. The plain
    // caption needs none, as isModified is false without a path.
    menu.setWindowTitle(path_.isEmpty() ? CalculatorCaption.text()
                                        : QFileInfo(path_).fileName() + QStringLiteral("[*] - ") +
                                              CalculatorCaption.text());
    menu.setWindowModified(isModified());
}

void DesignDocument::showRecent() {
    recentMenu_->clear();
    const QStringList paths = recent_.paths();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QString text = QDir::toNativeSeparators(path);
        // A doubled ampersand is shown as one, so a folder "A&B" does not make its B the mnemonic.
        text.replace(u'&', QStringLiteral("&&"));
        // The path goes in last, so a "%1" inside it is left as it is. The digit after & is the
        // entry's mnemonic: 1 for the first path.
        QAction* entry = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(text));
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentMenu_->menuAction()->setEnabled(!paths.isEmpty());
}
