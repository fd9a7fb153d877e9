/*
 * Builds the input window, filters what is typed into its fields and hands their five texts to the
 * design rules, which work on the program's shared design. The constructor creates the controls
 * first, because the key handlers and the tab order refer to them. OK, printing and saving all
 * read the fields through texts() and stop when the rules refuse them; only OK announces the input
 * and closes the window. Opening a design from a file fills the fields and then takes the same
 * path as OK.
 */
#include "ui/Unit2/TForm2.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "design/DesignOptions.h"
#include "sheets/DocumentNames.h"
#include "sheets/InputSheet.h"
#include "ui/common/FieldKeys.h"
#include "ui/common/SheetSaving.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/Handlers.h"
#include "window/ButtonWords.h"
#include "window/KeptTexts.h"
#include "wording/CoreWords.h"
#include "wording/Language.h"
#include "window/Refusals.h"

namespace {

using wording::words;

template <std::size_t N>
QStringList listOf(const std::array<const char*, N>& texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromUtf8(text);
    return list;
}

const QStringList Degrees = listOf(design::DegreeTexts);
const QStringList Modules = listOf(design::ModuleTexts);
const QStringList Materials = listOf(design::MaterialTexts);
const QStringList HeightFactors = listOf(design::HeightFactorTexts);
// This is the Russian source text, not the words on show; BoxKeyUp looks it up in the item data of
// the list.
const QString DefaultMaterial = qt(design::InitialInputTexts.WheelMaterial);
// A decimal comma typed by habit is refused in the module field, which takes the point.
constexpr wording::Words ModulePointHint = wording::words("TForm2", "Модуль вводится с точкой: 2.5");

const QFont& captionFont() {
    // The font is made at the first call and not at start-up, since a QFont needs the application
    // object to exist.
    static const QFont font = pixelFont(WindowFace, 16, true);
    return font;
}

// A character reaches the field when its rule lets it through and nothing was to report.
bool letsThrough(const design::KeyVerdict& verdict) {
    // The outcome is reported first, so its message appears even for a character that would not
    // pass anyway.
    return reportOutcome(verdict.outcome) && verdict.passes;
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Keys that would step through a combo's list or edit its text without typing a
// character; Alt with an arrow opens the list, where the value is chosen.
bool changesFixedValue(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Plain Down gives true and is held back; Alt+Down gives false and still opens the
            // list.
            return !(key.modifiers() & Qt::AltModifier);
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Delete:
        case Qt::Key_Insert:
            return true;
        default:
            return false;
    }
}

}  // namespace

TForm2::TForm2(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(438, 405), parent),
      program_(program) {
    createLayout();
    watchKeys();
    orderTabs();
    addSaveAction(*this, SaveSheetText, [this] { saveSheet(); });
}

void TForm2::createLayout() {
    const QFont fieldFont = pixelFont(WindowFace, 13);
    addLabel(this, "Label5", 133, 23, words("TForm2", "Исходные данные  :"), captionFont());
    addBevel(this, "Bevel1", QRect(13, 70, 413, 245));

    addLabel(this, "Label1", 23, 82, words("TForm2", "1. Степень точности "), captionFont(), Navy);
    const design::InputTexts& initial = design::InitialInputTexts;
    BoxST = addCombo(this, "BoxST", QRect(349, 80, 70, 24), Degrees, qt(initial.Degree), fieldFont);
    addLabel(this, "Label2", 23, 125, words("TForm2", "2. Модуль нарезаемого колеса (мм) "),
             captionFont(), Navy);
    BoxMk =
        addCombo(this, "BoxMk", QRect(349, 123, 70, 24), Modules, qt(initial.Module), fieldFont);
    // The row is worked out here from the initial module, because the signal that keeps it up to
    // date is connected only further down.
    InfM = addLabel(this, "InfM", 68, 150,
                    QString::fromStdString(wording::moduleSeriesWords(design::ModuleSeriesOf(initial.Module))),
                    captionFont(), Maroon);
    addLabel(this, "Label3", 23, 187, words("TForm2", "3. Число зубьев "), captionFont(), Navy);
    EdZk = addEdit(this, "EdZk", QRect(349, 183, 70, 24), qt(initial.Zk), fieldFont);
    addLabel(this, "Label4", 23, 234, words("TForm2", "4. Материал  колеса "), captionFont(), Navy);
    Box = addCombo(this, "Box", QRect(308, 232, 111, 24), {}, {}, fieldFont);
    addLabel(this, "Label6", 23, 284, words("TForm2", "5. Коэффициент высоты "), captionFont(),
             Navy);
    BoxKv = addCombo(this, "BoxKv", QRect(349, 281, 70, 24), {}, {}, fieldFont);
    // The lists of texts show in the language's words; the calculations read the Russian ones.
    setItemWords(Box, "DesignValues", Materials);
    setItemWords(BoxKv, "DesignValues", HeightFactors);
    // Both lists were created empty, so the first item can be chosen only after setItemWords has
    // filled them.
    for (QComboBox* list : {Box, BoxKv}) list->setCurrentIndex(0);
    // The texts are the user's own: no completion from the lists while typing.
    for (QComboBox* combo : {BoxST, BoxMk, Box, BoxKv}) combo->setCompleter(nullptr);

    auto* button2 = addButton(this, "Button2", QRect(32, 349, 110, 25), "OK", font());
    auto* button3 = addButton(this, "Button3", QRect(163, 349, 110, 25), PrintWords, font());
    auto* button1 = addButton(this, "Button1", QRect(294, 349, 110, 25), CancelWords, font());

    // The signals are connected after the initial values are set, so building the window emits no
    // textsEdited. For the module, BoxMkChange is connected first and Qt calls slots in the order
    // of connection: the series row is already right when listeners hear of the edit.
    connect(BoxMk, &QComboBox::editTextChanged, this, [this] { BoxMkChange(); });
    for (QComboBox* combo : {BoxST, BoxMk, Box, BoxKv})
        connect(combo, &QComboBox::editTextChanged, this, &TForm2::textsEdited);
    connect(EdZk, &QLineEdit::textChanged, this, &TForm2::textsEdited);
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The two key handlers answer in opposite senses: true from key-down holds the key back, true from
// key-press lets the character in. The third handler runs on key-up.
void TForm2::watchKeys() {
    const auto nothingOnRelease = [] {};
    for (QComboBox* fixed : {BoxST, BoxKv}) {
        watchFieldKeys(
            fixed, {[this, fixed](const QKeyEvent& key) { return FixedFieldKeyDown(fixed, key); },
                    [this](char32_t key) { return FixedFieldKeyPress(key); }, nothingOnRelease});
    }
    watchFieldKeys(
        Box, {[this](const QKeyEvent& key) { return FixedFieldKeyDown(Box, key); },
              [this](char32_t key) { return FixedFieldKeyPress(key); }, [this] { BoxKeyUp(); }});
    // The key-up in the module field shows the series row as its change does.
    watchFieldKeys(
        BoxMk, {[this](const QKeyEvent& key) { return FieldKeyDown(BoxMk, key); },
                [this](char32_t key) { return BoxMkKeyPress(key); }, [this] { BoxMkChange(); }});
    watchFieldKeys(EdZk, {[this](const QKeyEvent& key) { return FieldKeyDown(EdZk, key); },
                          [this](char32_t key) { return EdZkKeyPress(key); }, nothingOnRelease});
}

void TForm2::orderTabs() {
    // The buttons are found by the object names createLayout gives them, so a name changed there
    // must be changed here. They stand before the fields, which puts the first focus on OK.
    tabOrder_ = {findChild<QWidget*>(QStringLiteral("Button2")),
                 findChild<QWidget*>(QStringLiteral("Button3")),
                 findChild<QWidget*>(QStringLiteral("Button1")),
                 BoxST,
                 BoxMk,
                 EdZk,
                 Box,
                 BoxKv};
    for (std::size_t i = 1; i < tabOrder_.size(); ++i) {
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
    }
    tabOrder_.front()->setFocus();
}

// Moves the focus on Enter to the next control in tabOrder_ that is enabled and takes Tab focus.
// From BoxST that is normally BoxMk; from BoxKv, the last entry, the search finds nothing and
// wraps to Button2. The field must be in tabOrder_, since the search starts one past its place.
// The result is false even for Enter, so the key is not held back here.
bool TForm2::FieldKeyDown(QWidget* field, const QKeyEvent& key) {
    if (!isEnter(key)) return false;
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), field);
    const auto next = std::find_if(std::next(at), tabOrder_.end(), [](QWidget* control) {
        return control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
    });
    (next != tabOrder_.end() ? *next : tabOrder_.front())->setFocus(Qt::TabFocusReason);
    return false;
}

bool TForm2::FixedFieldKeyDown(QWidget* field, const QKeyEvent& key) {
    // FieldKeyDown is called for its move of the focus; it answers false for every key, so
    // changesFixedValue decides the result.
    return FieldKeyDown(field, key) || changesFixedValue(key);
}

bool TForm2::FixedFieldKeyPress(char32_t key) {
    return letsThrough(design::FixedFieldKey(key));
}

bool TForm2::BoxMkKeyPress(char32_t key) {
    // In English the comma is a decimal point too: it is typed as the point the field takes.
    if (key == U',' && wording::currentLanguage() == wording::Language::English) {
        // The rule is asked about a point, not the comma, so the comma is accepted exactly where a
        // point would be. The insertion goes in at the cursor and changes the text, which also
        // refreshes the series row.
        if (letsThrough(design::ModuleFieldKey(utf8(BoxMk->currentText()), U'.', program_.design)))
            BoxMk->lineEdit()->insert(QStringLiteral("."));
        // The point is already in the field; letting the key through would add the comma as well.
        return false;
    }
    const bool through =
        letsThrough(design::ModuleFieldKey(utf8(BoxMk->currentText()), key, program_.design));
    // The hint is for a refused comma alone; other refused characters get no more than what
    // letsThrough reports.
    if (!through && key == U',') showFieldHint(*BoxMk, ModulePointHint.text());
    return through;
}

bool TForm2::EdZkKeyPress(char32_t key) {
    return letsThrough(design::ToothFieldKey(utf8(EdZk->text()), key, program_.design));
}

void TForm2::BoxMkChange() {
    setLabelText(InfM, QString::fromStdString(wording::moduleSeriesWords(
                           design::ModuleSeriesOf(utf8(BoxMk->currentText())))));
}

void TForm2::BoxKeyUp() {
    // The key-up in the material list puts the default material back. The search goes by the
    // source text, so it does not depend on the language shown.
    showItem(Box, Box->findData(DefaultMaterial));
}

void TForm2::showInNewLanguage() {
    // The row's words are made from the module's text, so they are simply made again in the new
    // language.
    BoxMkChange();
}

// Each field that changes here emits textsEdited, before the rules have judged the texts as a
// whole. When they are refused, the new texts stay in the fields and the window is not closed.
bool TForm2::enterAndConfirm(const design::InputTexts& entered) {
    // A file's texts are the Russian ones; the lists show them in the language's words.
    const auto choose = [](QComboBox* combo, const std::string& text) {
        showSource(combo, qt(text));
    };
    // The module and the teeth are typed, the others chosen from their lists.
    choose(BoxST, entered.Degree);
    BoxMk->setEditText(qt(entered.Module));
    EdZk->setText(qt(entered.Zk));
    choose(Box, entered.WheelMaterial);
    choose(BoxKv, entered.HeightFactor);
    return Button2Click();
}

void TForm2::Button1Click() {
    closeWindow();
}

bool TForm2::Button2Click() {
    // ConfirmInputData works on the shared design, and a refusal returns before the signal,
    // leaving the window open for a correction.
    if (!reportOutcome(design::ConfirmInputData(texts(), program_.design))) return false;
    // The signal goes out before the window closes, so directly connected slots run while it is
    // still open.
    emit inputConfirmed();
    closeWindow();
    return true;
}

void TForm2::Button3Click() {
    // Refused texts print nothing; accepted ones are printed from the design, and the window stays
    // open.
    if (!reportOutcome(design::AcceptInputData(texts(), program_.design))) return;
    printSheet(program_.canvas());
}

// The values are stored as "Печать" stores them, before the dialog asks for the file.
void TForm2::saveSheet() {
    if (!reportOutcome(design::AcceptInputData(texts(), program_.design))) return;
    // The drawing is passed as a callback, so the PDF gets the same sheet as the printer, only on
    // another canvas.
    saveSheetAsPdf(*this, InputSheetName, [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm2::printSheet(print::Canvas& canvas) {
    // The name must be set before printInputSheet, which begins the document. The cursor belongs
    // to the program, so its position outlasts this sheet.
    canvas.nameDocument(designDocument(InputSheetName, program_.design));
    printInputSheet(canvas, program_.printCursor, program_.design);
}

design::InputTexts TForm2::texts() const {
    // The order must match the members of InputTexts: degree, module, teeth, material, height
    // factor. All are texts, so two swapped entries would still compile. Material and height give
    // their source texts, because their lists may show translated words.
    return {utf8(BoxST->currentText()), utf8(BoxMk->currentText()), utf8(EdZk->text()),
            utf8(currentSource(Box)), utf8(currentSource(BoxKv))};
}
