#include "ui/Unit5/TForm5.h"

#include <QLabel>
#include <QPushButton>

#include "window/Fonts.h"
#include "window/Handlers.h"
#include "numbertext/NumberWriting.h"
#include "ui/Unit5/ToothProfileSheet.h"
#include "ui/common/ChainCancel.h"
#include "window/Controls.h"
#include "ui/common/PictureControls.h"
#include "ui/common/SheetSaving.h"

namespace {

struct ResultRow {
    int captionX;
    int valueX;
    int top;
    const char* captionName;
    const char* caption;
    const char* valueName;
};

// The normal section on the left, the axial section on the right.
constexpr std::array<ResultRow, 9> Rows = {{
    {17, 230, 77, "Label3", "Шаг зубьев", "LPn0"},
    {17, 230, 98, "Label4", "Толщина зубьев", "LSn0"},
    {17, 230, 119, "Label5", "Высота головки зуба", "Lha0"},
    {17, 230, 140, "Label6", "Полная высота зуба", "Lh0"},
    {17, 230, 161, "Label11", "Радиус закругления головки", "Lra0"},
    {17, 230, 182, "Label12", "Радиус закругления ножки", "Lrf0"},
    {277, 466, 77, "Label8", "Шаг витков фрезы", "LPx0"},
    {277, 466, 96, "Label9", "Угол профиля зуба (прав)", "LUr"},
    {277, 466, 117, "Label10", "Угол профиля зуба (лев)", "LUl"},
}};

// The texts of the value labels, in the order of Rows.
std::array<QString, 9> valueTexts(const design::HobDesign& d) {
    return {
        qt(numtext::SheetNumberFormat(d.Pn0, 3)),
        qt(numtext::SheetNumberFormat(d.Sn0, 2)),
        qt(numtext::SheetNumberFormat(d.Ha0, 2)),
        qt(numtext::SheetNumberFormat(d.H0, 2)),
        qt(numtext::SheetNumberFormat(d.Ra0, 2)),
        qt(numtext::SheetNumberFormat(d.Rf0, 2)),
        qt(numtext::SheetNumberFormat(d.Px0, 3)),
        qt(numtext::ScreenAngleText(d.AlphaR0Deg, d.AlphaR0Min)),
        qt(numtext::ScreenAngleText(d.AlphaL0Deg, d.AlphaL0Min)),
    };
}

// A small "о" after the two-digit degrees of a flank angle stands for the degree sign.
void addDegreeSign(QWidget* parent, const char* name, int y) {
    QLabel* sign =
        addLabel(parent, name, 481, y, QStringLiteral("о"), pixelFont(WindowFace, 3), Navy);
    sign->resize(6, sign->height());
}

}  // namespace

TForm5::TForm5(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    createHeadings();
    createRows();
    addDegreeSign(this, "Label13", 91);
    addDegreeSign(this, "Label14", 112);
    createDrawings();
    createButtons();
    addSaveSheetAction(*this, QStringLiteral("Размеры профиля зубьев"),
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm5::createHeadings() {
    addLabel(this, "Label1", 133, 8, QStringLiteral("Размеры профиля зубьев :"),
             pixelFont(WindowFace, 16, true));
    const QFont sectionFont = pixelFont(WindowFace, 13, true);
    addLabel(this, "Label2", 8, 46, QStringLiteral("- в нормальном сечении"), sectionFont, Navy);
    addLabel(this, "Label7", 267, 46, QStringLiteral("- в осевом сечении"), sectionFont, Navy);
}

void TForm5::createRows() {
    const QFont rowFont = pixelFont(WindowFace, 13);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const ResultRow& row = Rows[i];
        addLabel(this, row.captionName, row.captionX, row.top, QString::fromUtf8(row.caption),
                 rowFont);
        values_[i] = addLabel(this, row.valueName, row.valueX, row.top,
                              QString::fromLatin1(row.valueName), rowFont, Navy);
    }
}

void TForm5::createDrawings() {
    addBevel(this, "Bevel1", QRect(2, 303, 251, 214));
    const QRect normalBox(5, 306, 245, 208);
    new DrawingPicture(this, "Image1", normalBox, QStringLiteral(":/drawings/profile-normal.jpg"));
    Prin1 = new PrintBitmap(this, "Prin1", normalBox,
                            QStringLiteral(":/drawings/profile-normal-print.png"));
    addBevel(this, "Bevel2", QRect(261, 303, 251, 214));
    const QRect axialBox(264, 306, 245, 208);
    new DrawingPicture(this, "Image2", axialBox, QStringLiteral(":/drawings/profile-axial.jpg"));
    Prin2 = new PrintBitmap(this, "Prin2", axialBox,
                            QStringLiteral(":/drawings/profile-axial-print.png"));
}

void TForm5::createButtons() {
    const QFont buttonFont = font();
    auto* button1 =
        addButton(this, "Button1", QRect(43, 241, 110, 25), QStringLiteral("<< Назад"), buttonFont);
    auto* button2 =
        addButton(this, "Button2", QRect(200, 241, 110, 25), QStringLiteral("Отмена"), buttonFont);
    auto* button4 =
        addButton(this, "Button4", QRect(358, 241, 110, 25), QStringLiteral("Печать"), buttonFont);

    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    QWidget::setTabOrder(button1, button2);
    QWidget::setTabOrder(button2, button4);
    button1->setFocus();
}

void TForm5::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    design::CalculateToothProfile(record);
    const std::array<QString, 9> texts = valueTexts(record);
    for (std::size_t i = 0; i < texts.size(); ++i) setLabelText(values_[i], texts[i]);
}

void TForm5::Button1Click() {
    closeWindow();
}

void TForm5::Button2Click() {
    cancelChain(*this, program_.design);
}

void TForm5::Button4Click() {
    printSheet(program_.canvas());
}

void TForm5::printSheet(print::Canvas& canvas) {
    printToothProfileSheet(canvas, program_.printCursor, program_.design, Prin1->bitmap(),
                           Prin2->bitmap());
}
