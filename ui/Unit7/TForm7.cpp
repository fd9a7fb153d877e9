#include "ui/Unit7/TForm7.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "window/Fonts.h"
#include "window/Handlers.h"
#include "ui/Unit7/RoughnessSheet.h"
#include "window/Controls.h"
#include "ui/common/SheetSaving.h"

namespace {

const QFont& rowFont() {
    static const QFont font = pixelFont(WindowFace, 13);
    return font;
}

const QFont& headingFont() {
    static const QFont font = pixelFont(WindowFace, 16, true);
    return font;
}

QLabel* addValue(QWidget* parent, const char* name, int x, int y, const QString& text = {}) {
    return addLabel(parent, name, x, y, text, rowFont(), Navy);
}

}  // namespace

TForm7::TForm7(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    createRoughnessBlock();
    createCuttingBlock();

    auto* button1 =
        addButton(this, "Button1", QRect(89, 465, 110, 25), QStringLiteral("Отмена"), font());
    auto* button2 =
        addButton(this, "Button2", QRect(300, 465, 110, 25), QStringLiteral("Печать"), font());
    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    addSaveSheetAction(*this, QStringLiteral("Шероховатость поверхностей фрезы"),
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm7::createRoughnessBlock() {
    auto* title =
        addLabel(this, "Label1", 70, 17, QStringLiteral("Шероховатость поверхностей фрезы   (мкм)"),
                 headingFont());
    title->resize(376, 20);

    const std::array<const char*, 6> names = {"Label2", "Label3", "Label4",
                                              "Label5", "Label6", "Label7"};
    const std::array<const char*, 6> valueNames = {"LRa1", "LRa2", "LRa3", "LRa4", "LRa5", "LRa6"};
    const std::array<QString, 6> captions = {
        QStringLiteral("Посадочное  отверстие, Ra "),
        QStringLiteral("Передняя поверхность, Rz "),
        QStringLiteral("Задняя боковая поверхность зуба, Rz"),
        QStringLiteral("Задняя поверхность по вершинам зуба, Rz"),
        QStringLiteral("Цилиндрическая поверхность буртика, Rz"),
        QStringLiteral("Торец буртика, Ra "),
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int top = 51 + 21 * static_cast<int>(i);
        addLabel(this, names[i], 33, top, captions[i], rowFont());
        roughness_[i] = addValue(this, valueNames[i], 438, top);
    }
}

void TForm7::createCuttingBlock() {
    addLabel(this, "Label8", 118, 250, QStringLiteral("Рекомендуемые режимы резанья"),
             headingFont());
    addLabel(this, "Label9", 33, 284, QStringLiteral("Обрабатываемый материал  "), rowFont());
    RR1 = addValue(this, "RR1", 404, 284);
    addLabel(this, "Label10", 33, 305, QStringLiteral("Шероховатость обработ. поверхности Ra, мкм"),
             rowFont());
    addValue(this, "RR2", 393, 305, QStringLiteral("12,5"));
    addValue(this, "RR22", 461, 305, QStringLiteral("6,3"));
    addLabel(this, "Label11", 33, 326, QStringLiteral("Подача, мм/об"), rowFont());
    RR3 = addValue(this, "RR3", 387, 326);
    RR33 = addValue(this, "RR33", 450, 326);
    addLabel(this, "Label12", 33, 347, QStringLiteral("Скорость резания, м/мин "), rowFont());
    RR4 = addValue(this, "RR4", 389, 347);
    RR44 = addValue(this, "RR44", 453, 347);

    // The column rule: a line along the right edge of its 2-pixel box.
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(438, 305, 2, 60);
}

void TForm7::formActivate() {
    const design::HobDesign& record = program_.design;
    design::RoughnessAndCutting& values = program_.roughness;
    setLabelText(RR1, qt(record.WheelMaterial));
    design::SelectCuttingData(record, values);
    setLabelText(RR3, qt(values.FeedRa125));
    setLabelText(RR4, qt(values.SpeedRa125));
    setLabelText(RR33, qt(values.FeedRa63));
    setLabelText(RR44, qt(values.SpeedRa63));
    design::SelectRoughness(record, values);
    const std::array<const std::string*, 6> texts = {&values.RaBore,   &values.RzFace,
                                                     &values.RzFlank,  &values.RzTip,
                                                     &values.RzCollar, &values.RaCollarEnd};
    for (std::size_t i = 0; i < texts.size(); ++i) setLabelText(roughness_[i], qt(*texts[i]));
}

void TForm7::Button1Click() {
    closeWindow();
}

void TForm7::Button2Click() {
    printSheet(program_.canvas());
}

void TForm7::printSheet(print::Canvas& canvas) {
    printRoughnessSheet(canvas, program_.printCursor, program_.roughness);
}
