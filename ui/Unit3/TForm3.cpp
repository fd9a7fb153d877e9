/*
 * Builds the hob type window's widgets at fixed pixel positions, connects its buttons to their
 * handlers and sets the keyboard order. The constructor runs the steps in dependency order:
 * createLayout fills the member pointers and gives the buttons object names, and orderTabs then
 * relies on both. The type buttons start disabled and the class and input labels start without
 * values; formActivate supplies these from the design record in program_. The print button and the
 * save action both end in printSheet, differing only in the canvas they hand it.
 */
#include "ui/Unit3/TForm3.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "design/DesignOptions.h"
#include "sheets/DocumentNames.h"
#include "sheets/InputRows.h"
#include "ui/Unit3/FixedField.h"
#include "ui/common/ResultRows.h"
#include "ui/common/SheetSaving.h"
#include "window/ButtonWords.h"
#include "window/KeptTexts.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/Handlers.h"

namespace {

using wording::words;

// The font is a function-local static, so it is made on the first call, while a window is being
// built, and not during static initialisation, before the application object exists. Later calls
// share the same object.
const QFont& captionFont() {
    static const QFont font = pixelFont(WindowFace, 13, true);
    return font;
}

// A radio button or check box at (x, y) sized to its text.
template <typename Button>
Button* addToggle(QWidget* parent, const char* name, int x, int y, wording::Words text,
                  const QFont& font) {
    auto* button = new Button(parent);
    setWords(button, text);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    button->move(x, y);
    // The size hint follows from the text and the font, so both must be set before this line;
    // measured earlier, the caption could be cut off.
    button->resize(button->sizeHint());
    return button;
}

constexpr int FieldHeight = 21;

}  // namespace

TForm3::TForm3(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    createLayout();
    createInputSummary();
    orderTabs();
    addSaveSheetAction(*this, TypeSheetName, [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm3::createLayout() {
    const QFont fieldFont = font();
    addLabel(this, "P", 209, 8, words("TForm3", "Расчет :"), pixelFont(WindowFace, 16, true));
    addLabel(this, "Label1", 24, 51, words("TForm3", "Класс точности червячной фрезы "),
             captionFont(), Navy);
    LKl = addLabel(this, "LKl", 304, 50, QString(), pixelFont(WindowFace, 16, true), Purple);
    addLabel(this, "Label2", 24, 75, words("TForm3", "Выберите тип фрезы "), captionFont(), Navy);

    const QFont typeFont = pixelFont(WindowFace, 13);
    // The position in this array is the type number less one: RB1 at index 0 is type 1 and RB3 at
    // index 2 is type 3. formActivate, enterAndStoreChoices and checkedType all index it that way,
    // so the order must be kept. The three buttons share one parent, which makes Qt treat them as
    // one exclusive group.
    typeButtons_ = {
        addToggle<QRadioButton>(this, "RB1", 40, 99,
                                words("TForm3", "Тип 1     Цельная прецизионная фреза"), typeFont),
        addToggle<QRadioButton>(this, "RB2", 40, 122, words("TForm3", "Тип 2     Цельная  фреза"),
                                typeFont),
        addToggle<QRadioButton>(this, "RB3", 40, 146, words("TForm3", "Тип 3     Сборная фреза"),
                                typeFont),
    };
    // No type can be picked until formActivate has asked which types the design admits and enabled
    // those buttons.
    for (QRadioButton* button : typeButtons_) button->setEnabled(false);

    addLabel(this, "Label11", 24, 172, words("TForm3", "Передний угол "), captionFont(), Navy);
    Edit1 =
        addEdit(this, "Edit1", QRect(286, 169, 58, FieldHeight), QStringLiteral("0"), fieldFont);
    addLabel(this, "Label3", 24, 197, words("TForm3", "Задний угол при вершине фрезы  "),
             captionFont(), Navy);
    QStringList angles;
    // The list follows design::ReliefAngles, which must have at least one entry because front()
    // below is taken as the initial text.
    for (int angle : design::ReliefAngles) angles << QString::number(angle);
    Box1 =
        addCombo(this, "Box1", QRect(286, 195, 58, FieldHeight), angles, angles.front(), fieldFont);
    addLabel(this, "Label4", 24, 223, words("TForm3", "Направление фрезы  "), captionFont(), Navy);
    const auto texts = [](const auto& options) {
        QStringList list;
        for (const design::NamedOption& option : options) list << QString::fromUtf8(option.text);
        return list;
    };
    // The combo is made empty and filled by setItemWords, which ties the items to their source
    // texts. storeChoices reads those back with currentSource, so the stored value does not depend
    // on the language shown.
    Box2 = addCombo(this, "Box2", QRect(202, 221, 142, FieldHeight), {}, {}, fieldFont);
    setItemWords(Box2, "DesignValues", texts(design::Hands));
    addLabel(this, "Label5", 24, 249, words("TForm3", "Профиль фрезы  "), captionFont(), Navy);
    Box3 = addCombo(this, "Box3", QRect(202, 246, 142, FieldHeight), {}, {}, fieldFont);
    setItemWords(Box3, "DesignValues", texts(design::Profiles));
    addLabel(this, "Label12", 24, 275, words("TForm3", "Материал фрезы"), captionFont(), Navy);
    Edit2 = addEdit(this, "Edit2", QRect(202, 272, 142, FieldHeight), QString(), fieldFont);
    setWords(Edit2, words("DesignValues", "Р6М5"));
    // This has to follow the filling of the combos and the texts of the edits, since the texts
    // present now are what the fields fall back to. For the combos the default is item 0, the
    // first option of each list.
    for (QComboBox* box : {Box1, Box2, Box3}) makeFixed(box, 0);
    for (QLineEdit* edit : {Edit1, Edit2}) makeFixed(edit);

    addBevel(this, "Bevel1", QRect(371, 105, 117, 56));
    auto* button4 = addButton(this, "Button4", QRect(375, 69, 110, 25),
                              words("TForm3", "Дополнитльно ..."), fieldFont);
    auto* button3 =
        addButton(this, "Button3", QRect(375, 110, 109, 25), PrintWords, fieldFont);
    Chekb1 =
        addToggle<QCheckBox>(this, "Chekb1", 380, 140, words("TForm3", "с исх. данными"), fieldFont);
    // Checked from the start, so a sheet printed without touching the box includes the input data
    // block.
    Chekb1->setChecked(true);
    auto* button2 =
        addButton(this, "Button2", QRect(375, 170, 110, 25), CancelWords, fieldFont);
    auto* button1 =
        addButton(this, "Button1", QRect(375, 221, 110, 25), NextWords, fieldFont);

    // The buttons are locals here; after this method they are reached through their object names,
    // as orderTabs does.
    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectHandler(button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TForm3::createInputSummary() {
    auto* group = new QGroupBox(this);
    setWords(group, words("TForm3", "Исходные данные"));
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(9, 301, 496, 210);
    group->setFont(pixelFont(WindowFace, 16, true));
    QPalette palette = group->palette();
    // The change is made on a copy of the palette, so it takes effect only with the setPalette
    // call below. The rows added afterwards get their own colours, navy and black, through the
    // look passed to them.
    palette.setColor(QPalette::WindowText, Maroon);
    group->setPalette(palette);

    // The labels are made from InputRows and later filled against the same table in
    // showInNewLanguage. Both calls must use one table, or values would land beside the wrong
    // captions.
    inputValues_ =
        addResultRows(group, InputRows,
                      {65, 370, captionFont(), Navy, pixelFont(WindowFace, 16, true), Qt::black});
}

// GroupBox1, between Box3 and Edit1 in the layout's order, holds only labels and takes
// no focus; it is left out.
void TForm3::orderTabs() {
    // The buttons are looked up by the object names given in createLayout. A renamed button would
    // give a null pointer here, and for Button1 the setFocus call below would then dereference it.
    const std::array<QWidget*, 13> order = {
        findChild<QWidget*>(QStringLiteral("Button1")),
        typeButtons_[0],
        typeButtons_[1],
        typeButtons_[2],
        findChild<QWidget*>(QStringLiteral("Button2")),
        Box1,
        Box2,
        Box3,
        Edit1,
        findChild<QWidget*>(QStringLiteral("Button3")),
        findChild<QWidget*>(QStringLiteral("Button4")),
        Chekb1,
        Edit2,
    };
    // Each call places one widget directly after its predecessor, so the 12 pairs of the 13
    // widgets must be linked from front to back. Button1 comes first and also receives the initial
    // focus.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();
}
