#include "ui/Unit4/TForm4.h"

#include <QLabel>
#include <QPushButton>

#include "window/Fonts.h"
#include "window/Handlers.h"
#include "numbertext/NumberWriting.h"
#include "ui/Unit4/MainDimensionsSheet.h"
#include "ui/common/ChainCancel.h"
#include "window/Controls.h"
#include "ui/common/PictureControls.h"
#include "ui/common/SheetSaving.h"

namespace {

struct ResultRow {
    int top;
    const char* captionName;
    const char* caption;
    const char* valueName;
};

constexpr std::array<ResultRow, 12> Rows = {{
    {35, "Label2", "Число стружечных канавок  ", "LZ0"},
    {56, "Label3", "Наружный диаметр  фрезы (мм) ", "LDA0"},
    {77, "Label4", "Величина затылования", "LK"},
    {98, "Label1", "Средний расчетный диаметр (мм)", "LDM0"},
    {119, "Label6", "Угол подъема витков фрезы", "LGM0"},
    {140, "Label7", "Шаг стружечных канавок (мм)", "LPZ"},
    {161, "Label8", "Рабочая длина фрезы (мм)", "LLR"},
    {182, "Label12", "Длина буртиков (мм)", "LBur"},
    {203, "Label9", "Общая длина фрезы (мм)", "LL"},
    {224, "Label10", "Диаметр посадочного отверстия (мм)", "LD0"},
    {245, "Label11", "Диаметр буртиков (мм)", "LDB"},
    {266, "Label14", "Глубина стружечной канавки (мм)", "LHk"},
}};

constexpr int CaptionX = 17;
constexpr int ValueX = 320;

// The texts of the value labels, in the order of Rows.
std::array<QString, 12> valueTexts(const design::HobDesign& d) {
    return {
        QString::number(d.Z0),
        qt(numtext::SheetNumberFormat(d.Da0, 2)),
        qt(numtext::GeneralFormat(d.K)),
        qt(numtext::SheetNumberFormat(d.Dm0, 2)),
        qt(numtext::ScreenAngleText(d.GammaM0Deg, d.GammaM0Min)),
        qt(numtext::GeneralFormat(d.Pz0)),
        QString::number(d.Lr),
        QString::number(d.Lb),
        QString::number(d.L),
        QString::number(d.D0),
        QString::number(d.D1),
        qt(numtext::SheetNumberFormat(d.Hk, 2)),
    };
}

}  // namespace

TForm4::TForm4(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    addLabel(this, "Label5", 129, 8, QStringLiteral("Расчетные размеры фрезы :"),
             pixelFont(WindowFace, 16, true));
    createRows();
    // The small "o" in the gap after the degrees of the lead angle stands for the degree sign.
    addLabel(this, "Label13", 327, 114, QStringLiteral("o"), pixelFont(WindowFace, 3), Navy);
    addBevel(this, "Bevel1", QRect(4, 289, 507, 227));
    const QRect drawingBox(7, 293, 500, 220);
    new DrawingPicture(this, "Image1", drawingBox, QStringLiteral(":/drawings/hob.jpg"));
    Sh1 = new PrintBitmap(this, "Sh1", drawingBox, QStringLiteral(":/drawings/hob-print.png"));
    createButtons();
    addSaveSheetAction(*this, QStringLiteral("Основные расчетные размеры фрезы"),
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm4::createRows() {
    const QFont rowFont = pixelFont(WindowFace, 13);
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const ResultRow& row = Rows[i];
        addLabel(this, row.captionName, CaptionX, row.top, QString::fromUtf8(row.caption), rowFont);
        values_[i] = addLabel(this, row.valueName, ValueX, row.top,
                              QString::fromLatin1(row.valueName), rowFont, Navy);
    }
}

void TForm4::createButtons() {
    const QFont buttonFont = font();
    auto* button3 =
        addButton(this, "Button3", QRect(375, 69, 110, 25), QStringLiteral("<< Назад"), buttonFont);
    auto* bitBtn1 =
        addButton(this, "BitBtn1", QRect(375, 118, 110, 25), QStringLiteral("Печать"), buttonFont);
    auto* button2 =
        addButton(this, "Button2", QRect(375, 170, 110, 25), QStringLiteral("Отмена"), buttonFont);
    auto* button1 = addButton(this, "Button1", QRect(375, 221, 110, 25), QStringLiteral("Далее >>"),
                              buttonFont);

    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectHandler(bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    QWidget::setTabOrder(button1, button3);
    QWidget::setTabOrder(button3, button2);
    QWidget::setTabOrder(button2, bitBtn1);
    button1->setFocus();
}

void TForm4::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    design::CalculateMainDimensions(record);
    const std::array<QString, 12> texts = valueTexts(record);
    for (std::size_t i = 0; i < texts.size(); ++i) setLabelText(values_[i], texts[i]);
}

void TForm4::Button1Click() {
    emit toothProfileRequested();
}

void TForm4::Button2Click() {
    cancelChain(*this, program_.design);
}

void TForm4::Button3Click() {
    closeWindow();
}

void TForm4::BitBtn1Click() {
    printSheet(program_.canvas());
}

void TForm4::printSheet(print::Canvas& canvas) {
    printMainDimensionsSheet(canvas, program_.printCursor, program_.design, Sh1->bitmap());
}
