#pragma once

#include <QString>
#include <QtGlobal>

#include "design/ToleranceParameters.h"
#include "wording/Words.h"

namespace wording {

// The texts of a checked parameter, found by its name: the title of its tab sheet (of two
// lines where it has a second), its caption in the list (of two lines where it has a
// second, the value on the second) and its row on paper (from 10 on no blank after the
// number's point). Source texts of the catalogue; a missing one is null.
struct ToleranceTexts {
    const char* name;
    const char* title;
    const char* secondTitle;
    const char* caption;
    const char* secondCaption;
    const char* printed;
};

// The catalogue's context of the texts below (the update reads it written out in each).
inline constexpr const char* ToleranceContext = "ToleranceWords";

// GOST 9324-80, in the order of design::ToleranceParameters.
inline constexpr ToleranceTexts ToleranceTextRows[] = {
    {"BoreFit",
     QT_TRANSLATE_NOOP("ToleranceWords", "1. Диаметр посадочного "),
     QT_TRANSLATE_NOOP("ToleranceWords", "отверстия"),
     QT_TRANSLATE_NOOP("ToleranceWords", "1. Диаметр посадочного отверстия :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "1. Диаметр посадочного отверстия ")},
    {"CollarRadialRunout",
     QT_TRANSLATE_NOOP("ToleranceWords", "2. Радиальное биение"),
     QT_TRANSLATE_NOOP("ToleranceWords", "буртиков"),
     QT_TRANSLATE_NOOP("ToleranceWords", "2. Радиальное биение буртиков :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "2. Радиальное биение буртиков ")},
    {"CollarAxialRunout",
     QT_TRANSLATE_NOOP("ToleranceWords", "3. Торцовое биение"),
     QT_TRANSLATE_NOOP("ToleranceWords", "буртиков"),
     QT_TRANSLATE_NOOP("ToleranceWords", "3. Торцовое биение буртиков :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "3. Торцовое биение буртиков ")},
    {"TipRadialRunout",
     QT_TRANSLATE_NOOP("ToleranceWords", "4. Радиальное биение"),
     QT_TRANSLATE_NOOP("ToleranceWords", "по вершинам зубьев"),
     QT_TRANSLATE_NOOP("ToleranceWords", "4. Радиальное биение по вершинам зубьев :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "4. Радиальное биение по вершинам зубьев ")},
    {"RakeFaceProfile",
     QT_TRANSLATE_NOOP("ToleranceWords", "5. Профиль передней поверхности"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "5. Профиль передней поверхности :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "5. Профиль передней поверхности ")},
    {"AdjacentPitchDifference",
     QT_TRANSLATE_NOOP("ToleranceWords", "6. Разность соседних окружных шагов"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "6. Разность соседних окружных шагов :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "6. Разность соседних окружных шагов ")},
    {"AccumulatedPitchError",
     QT_TRANSLATE_NOOP("ToleranceWords", "7. Накопленная погрешность окружного шага"),
     QT_TRANSLATE_NOOP("ToleranceWords", " стружечных канавок"),
     QT_TRANSLATE_NOOP("ToleranceWords", "7. Накопленная погрешность окружного шага :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "7. Накопленная погрешность окружного шага стружечных канавок ")},
    {"FluteDirection",
     QT_TRANSLATE_NOOP("ToleranceWords", "8. Направление стру-"),
     QT_TRANSLATE_NOOP("ToleranceWords", "жечных  канавок"),
     QT_TRANSLATE_NOOP("ToleranceWords", "8. Направление стружечных канавок :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "8. Направление стружечных канавок ")},
    {"ToothProfile",
     QT_TRANSLATE_NOOP("ToleranceWords", "9. Профиль зуба"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "9. Профиль зуба  :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "9. Профиль зуба ")},
    {"ToothThickness",
     QT_TRANSLATE_NOOP("ToleranceWords", "10. Толщина зуба"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "10. Толщина зуба :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "10.Толщина зуба ")},
    {"AxialPitch",
     QT_TRANSLATE_NOOP("ToleranceWords", "11. Осевой шаг"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "11. Осевой шаг :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "11.Осевой шаг фрезы ")},
    {"AxialPitchOverThree",
     QT_TRANSLATE_NOOP("ToleranceWords", "12. Накопленное отклонение  шага на длине "),
     QT_TRANSLATE_NOOP("ToleranceWords", "любых трех  шагов"),
     QT_TRANSLATE_NOOP("ToleranceWords", "12. Накопленное отклонение шага "),
     QT_TRANSLATE_NOOP("ToleranceWords", "на длине  любых трех шагов :"),
     QT_TRANSLATE_NOOP("ToleranceWords", "12.Накопленное отклонение шага на длине любых трех шагов ")},
    {"HelixToothToTooth",
     QT_TRANSLATE_NOOP("ToleranceWords", "13. Винтовая линия фрезы от зуба к зубу"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "13. Винтовая линия фрезы от зуба к зубу :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "13.Винтовая линия фрезы от зуба к зубу ")},
    {"HelixOneTurn",
     QT_TRANSLATE_NOOP("ToleranceWords", "14. Винтовая линия фрезы на одном обороте"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "14. Винтовая линия фрезы на одном обороте :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "14.Винтовая линия фрезы на одном обороте ")},
    {"HelixThreeTurns",
     QT_TRANSLATE_NOOP("ToleranceWords", "15. Винтовая линия на трех  оборотах"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "15. Винтовая линия на трех оборотах :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "15.Винтовая линия фрезы на трех оборотах ")},
    {"EngagementToothToTooth",
     QT_TRANSLATE_NOOP("ToleranceWords", "16. Погрешность зацепления от зуба к зубу"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "16. Погрешность зацепления от зуба к зубу :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "16.Погрешность зацепления от зуба к зубу ")},
    {"EngagementError",
     QT_TRANSLATE_NOOP("ToleranceWords", "17. Погрешность зазепления"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "17. Погрешность зацепления :"),
     nullptr,
     QT_TRANSLATE_NOOP("ToleranceWords", "17.Погрешность зацепления ")},
};

// The texts of `parameter`.
const ToleranceTexts& textsOf(const design::ToleranceParameter& parameter);

// A text of the rows in the language of the run; empty for a missing one.
QString toleranceWords(const char* source);

// A text of the rows as words a control keeps, to be shown again in another language.
constexpr Words toleranceWordsKept(const char* source) {
    return {ToleranceContext, source};
}

}  // namespace wording
