<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CoreWords</name>
    <message>
        <source>Неверная степень точности %1</source>
        <translation>Invalid accuracy grade %1</translation>
    </message>
    <message>
        <source>Неверный модуль %1</source>
        <translation>Invalid module %1</translation>
    </message>
    <message>
        <source>Неверное число зубьев %1</source>
        <translation>Invalid number of teeth %1</translation>
    </message>
    <message>
        <source>Неверная марка материала %1</source>
        <translation>Invalid material grade %1</translation>
    </message>
    <message>
        <source>Неверный коэффициент высоты %1</source>
        <translation>Invalid tooth height factor %1</translation>
    </message>
    <message>
        <source>Для данного класса точности и модуля нет допустимого типа фрезы</source>
        <translation>No hob type is admissible for this accuracy class and module</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Модуль - стандартный, 1-го ряда</source>
        <translation>Module - standard, series 1</translation>
    </message>
    <message>
        <source>Модуль - стандартный, 2-го ряда</source>
        <translation>Module - standard, series 2</translation>
    </message>
    <message>
        <source>Модуль - стандартный, 3-го ряда</source>
        <translation>Module - standard, series 3</translation>
    </message>
    <message>
        <source>Модуль - нестандартный</source>
        <translation>Module - non-standard</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Профиль зуба не рассчитан</source>
        <translation>The tooth profile has not been calculated</translation>
    </message>
    <message>
        <source>Число зубьев профиля должно быть не меньше 1</source>
        <translation>The profile must show at least 1 tooth</translation>
    </message>
    <message>
        <source>Размеры профиля зуба не образуют зуба: шаг %1, толщина %2, высоты %3 и %4</source>
        <translation>The tooth profile dimensions do not form a tooth: pitch %1, thickness %2, heights %3 and %4</translation>
    </message>
    <message>
        <source>Углы профиля зуба должны лежать между 0° и 90°</source>
        <translation>The tooth profile angles must lie between 0° and 90°</translation>
    </message>
    <message>
        <source>Боковые стороны зуба сходятся ниже его вершины</source>
        <translation>The tooth flanks meet below its tip</translation>
    </message>
    <message>
        <source>Боковые стороны впадины сходятся выше её дна</source>
        <translation>The flanks of the tooth space meet above its bottom</translation>
    </message>
    <message>
        <source>Радиус закругления головки %1 не помещается на вершине зуба шириной %2</source>
        <translation>The tip radius %1 does not fit on a tooth tip %2 wide</translation>
    </message>
    <message>
        <source>Радиус закругления ножки %1 не помещается во впадине шириной %2</source>
        <translation>The root radius %1 does not fit in a tooth space %2 wide</translation>
    </message>
    <message>
        <source>Радиусы закругления головки %1 и ножки %2 не помещаются на боковой стороне зуба длиной %3</source>
        <translation>The tip radius %1 and the root radius %2 do not fit on a flank %3 long</translation>
    </message>
    <message>
        <source>Число зубьев профиля должно быть от %1 до %2, а не %3</source>
        <translation>The profile must show %1 to %2 teeth, not %3</translation>
    </message>
    <message>
        <source>Не задано имя файла профиля: «%1»</source>
        <translation>No profile file name given: “%1”</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»</source>
        <translation>Could not write the file “%1”</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>осевое сечение</source>
        <translation>axial section</translation>
    </message>
    <message>
        <source>нормальное сечение</source>
        <translation>normal section</translation>
    </message>
    <message>
        <source>Фреза m %1 мм</source>
        <translation>Hob m %1 mm</translation>
    </message>
    <message>
        <source>, класс %1</source>
        <translation>, class %1</translation>
    </message>
    <message>
        <source>, правая</source>
        <translation>, right-hand</translation>
    </message>
    <message>
        <source>, левая</source>
        <translation>, left-hand</translation>
    </message>
</context>
<context>
    <name>ProfileSaveActions</name>
    <message>
        <source>Сохранить профиль в DXF...</source>
        <translation>Save profile as DXF...</translation>
    </message>
    <message>
        <source>Сохранить профиль в CSV...</source>
        <translation>Save profile as CSV...</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
    <message>
        <source>Сохранить профиль в DXF</source>
        <translation>Save profile as DXF</translation>
    </message>
    <message>
        <source>Чертеж DXF (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>Сохранить профиль в CSV</source>
        <translation>Save profile as CSV</translation>
    </message>
    <message>
        <source>Таблица точек CSV (*.csv)</source>
        <translation>CSV point table (*.csv)</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Сечение:</source>
        <translation>Section:</translation>
    </message>
    <message>
        <source>Число зубьев:</source>
        <translation>Number of teeth:</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <source>Расчет зуборезного инструмента</source>
        <translation>Gear cutting tool design</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>SheetSaving</name>
    <message>
        <source>Сохранить лист в PDF...</source>
        <translation>Save sheet as PDF...</translation>
    </message>
    <message>
        <source>Сохранить отчет в PDF...</source>
        <translation>Save report as PDF...</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Расчет червячных фрез </source>
        <translation>Hob design </translation>
    </message>
    <message>
        <source> для нарезания цилиндрических </source>
        <translation> for cutting cylindrical </translation>
    </message>
    <message>
        <source>зубчатых колес </source>
        <translation>gears </translation>
    </message>
    <message>
        <source>с эвольвентным профилем</source>
        <translation>with an involute profile</translation>
    </message>
    <message>
        <source>Исходные данные для проектирования</source>
        <translation>Input data for the design</translation>
    </message>
    <message>
        <source>Расчет основных размеров</source>
        <translation>Calculate the main dimensions</translation>
    </message>
    <message>
        <source>Расчет проверяемых параметров</source>
        <translation>Calculate the checked parameters</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>ТЕМК 2000</source>
        <translation>TEMK 2000</translation>
    </message>
    <message>
        <source>Отчет не сохранен: исходные данные не подтверждены. Введите их (&quot;Исходные данные для проектирования&quot;) и подтвердите кнопкой OK.</source>
        <translation>Report not saved: the input data has not been confirmed. Enter it (&quot;Input data for the design&quot;) and confirm it with OK.</translation>
    </message>
    <message>
        <source>Отчет не сохранен: не выбран тип фрезы. Выберите его (&quot;Расчет основных размеров&quot;) и нажмите &quot;Далее &gt;&gt;&quot;.</source>
        <translation>Report not saved: no hob type has been chosen. Choose it (&quot;Calculate the main dimensions&quot;) and press &quot;Next &gt;&gt;&quot;.</translation>
    </message>
    <message>
        <source>Расчет червячной фрезы</source>
        <translation>Hob design</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Расчет червячных фрез</source>
        <translation>Hob design</translation>
    </message>
    <message>
        <source> для нарезания цилиндрических </source>
        <translation> for cutting cylindrical </translation>
    </message>
    <message>
        <source>зубчатых колес </source>
        <translation>gears </translation>
    </message>
    <message>
        <source>Программу составил :</source>
        <translation>Program written by :</translation>
    </message>
    <message>
        <source>Конструкторское бюро инструмента</source>
        <translation>Tool Design Office</translation>
    </message>
    <message>
        <source>Руководитель : </source>
        <translation>Supervisor : </translation>
    </message>
    <message>
        <source>Кафедра режущего инструмента</source>
        <translation>Department of Cutting Tools</translation>
    </message>
    <message>
        <source>2000 </source>
        <translation>2000 </translation>
    </message>
</context>
<context>
    <name>ToleranceWords</name>
    <message>
        <source>1. Диаметр посадочного </source>
        <translation>1. Mounting bore</translation>
    </message>
    <message>
        <source>отверстия</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>1. Диаметр посадочного отверстия :</source>
        <translation>1. Mounting bore diameter :</translation>
    </message>
    <message>
        <source>1. Диаметр посадочного отверстия </source>
        <translation>1. Mounting bore diameter </translation>
    </message>
    <message>
        <source>2. Радиальное биение</source>
        <translation>2. Radial runout</translation>
    </message>
    <message>
        <source>буртиков</source>
        <translation>of the collars</translation>
    </message>
    <message>
        <source>2. Радиальное биение буртиков :</source>
        <translation>2. Radial runout of the collars :</translation>
    </message>
    <message>
        <source>2. Радиальное биение буртиков </source>
        <translation>2. Radial runout of the collars </translation>
    </message>
    <message>
        <source>3. Торцовое биение</source>
        <translation>3. Axial runout</translation>
    </message>
    <message>
        <source>3. Торцовое биение буртиков :</source>
        <translation>3. Axial runout of the collars :</translation>
    </message>
    <message>
        <source>3. Торцовое биение буртиков </source>
        <translation>3. Axial runout of the collars </translation>
    </message>
    <message>
        <source>4. Радиальное биение</source>
        <translation>4. Radial runout</translation>
    </message>
    <message>
        <source>по вершинам зубьев</source>
        <translation>of the tooth tips</translation>
    </message>
    <message>
        <source>4. Радиальное биение по вершинам зубьев :</source>
        <translation>4. Radial runout of the tooth tips :</translation>
    </message>
    <message>
        <source>4. Радиальное биение по вершинам зубьев </source>
        <translation>4. Radial runout of the tooth tips </translation>
    </message>
    <message>
        <source>5. Профиль передней поверхности</source>
        <translation>5. Rake face profile</translation>
    </message>
    <message>
        <source>5. Профиль передней поверхности :</source>
        <translation>5. Rake face profile :</translation>
    </message>
    <message>
        <source>5. Профиль передней поверхности </source>
        <translation>5. Rake face profile </translation>
    </message>
    <message>
        <source>6. Разность соседних окружных шагов</source>
        <translation>6. Adjacent circular pitch difference</translation>
    </message>
    <message>
        <source>6. Разность соседних окружных шагов :</source>
        <translation>6. Adjacent circular pitch difference :</translation>
    </message>
    <message>
        <source>6. Разность соседних окружных шагов </source>
        <translation>6. Adjacent circular pitch difference </translation>
    </message>
    <message>
        <source>7. Накопленная погрешность окружного шага</source>
        <translation>7. Cumulative circular pitch error</translation>
    </message>
    <message>
        <source> стружечных канавок</source>
        <translation> of the flutes</translation>
    </message>
    <message>
        <source>7. Накопленная погрешность окружного шага :</source>
        <translation>7. Cumulative circular pitch error :</translation>
    </message>
    <message>
        <source>7. Накопленная погрешность окружного шага стружечных канавок </source>
        <translation>7. Cumulative circular pitch error of the flutes </translation>
    </message>
    <message>
        <source>8. Направление стру-</source>
        <translation>8. Direction</translation>
    </message>
    <message>
        <source>жечных  канавок</source>
        <translation>of the flutes</translation>
    </message>
    <message>
        <source>8. Направление стружечных канавок :</source>
        <translation>8. Flute direction :</translation>
    </message>
    <message>
        <source>8. Направление стружечных канавок </source>
        <translation>8. Flute direction </translation>
    </message>
    <message>
        <source>9. Профиль зуба</source>
        <translation>9. Tooth profile</translation>
    </message>
    <message>
        <source>9. Профиль зуба  :</source>
        <translation>9. Tooth profile :</translation>
    </message>
    <message>
        <source>9. Профиль зуба </source>
        <translation>9. Tooth profile </translation>
    </message>
    <message>
        <source>10. Толщина зуба</source>
        <translation>10. Tooth thickness</translation>
    </message>
    <message>
        <source>10. Толщина зуба :</source>
        <translation>10. Tooth thickness :</translation>
    </message>
    <message>
        <source>10.Толщина зуба </source>
        <translation>10.Tooth thickness </translation>
    </message>
    <message>
        <source>11. Осевой шаг</source>
        <translation>11. Axial pitch</translation>
    </message>
    <message>
        <source>11. Осевой шаг :</source>
        <translation>11. Axial pitch :</translation>
    </message>
    <message>
        <source>11.Осевой шаг фрезы </source>
        <translation>11.Axial pitch of the hob </translation>
    </message>
    <message>
        <source>12. Накопленное отклонение  шага на длине </source>
        <translation>12. Cumulative pitch deviation over</translation>
    </message>
    <message>
        <source>любых трех  шагов</source>
        <translation>any three pitches</translation>
    </message>
    <message>
        <source>12. Накопленное отклонение шага </source>
        <translation>12. Cumulative pitch deviation </translation>
    </message>
    <message>
        <source>на длине  любых трех шагов :</source>
        <translation>over any three pitches :</translation>
    </message>
    <message>
        <source>12.Накопленное отклонение шага на длине любых трех шагов </source>
        <translation>12.Cumulative pitch deviation over any three pitches </translation>
    </message>
    <message>
        <source>13. Винтовая линия фрезы от зуба к зубу</source>
        <translation>13. Hob helix, tooth to tooth</translation>
    </message>
    <message>
        <source>13. Винтовая линия фрезы от зуба к зубу :</source>
        <translation>13. Hob helix, tooth to tooth :</translation>
    </message>
    <message>
        <source>13.Винтовая линия фрезы от зуба к зубу </source>
        <translation>13.Hob helix, tooth to tooth </translation>
    </message>
    <message>
        <source>14. Винтовая линия фрезы на одном обороте</source>
        <translation>14. Hob helix over one turn</translation>
    </message>
    <message>
        <source>14. Винтовая линия фрезы на одном обороте :</source>
        <translation>14. Hob helix over one turn :</translation>
    </message>
    <message>
        <source>14.Винтовая линия фрезы на одном обороте </source>
        <translation>14.Hob helix over one turn </translation>
    </message>
    <message>
        <source>15. Винтовая линия на трех  оборотах</source>
        <translation>15. Hob helix over three turns</translation>
    </message>
    <message>
        <source>15. Винтовая линия на трех оборотах :</source>
        <translation>15. Hob helix over three turns :</translation>
    </message>
    <message>
        <source>15.Винтовая линия фрезы на трех оборотах </source>
        <translation>15.Hob helix over three turns </translation>
    </message>
    <message>
        <source>16. Погрешность зацепления от зуба к зубу</source>
        <translation>16. Base pitch error, tooth to tooth</translation>
    </message>
    <message>
        <source>16. Погрешность зацепления от зуба к зубу :</source>
        <translation>16. Base pitch error, tooth to tooth :</translation>
    </message>
    <message>
        <source>16.Погрешность зацепления от зуба к зубу </source>
        <translation>16.Base pitch error, tooth to tooth </translation>
    </message>
    <message>
        <source>17. Погрешность зазепления</source>
        <translation>17. Base pitch error</translation>
    </message>
    <message>
        <source>17. Погрешность зацепления :</source>
        <translation>17. Base pitch error :</translation>
    </message>
    <message>
        <source>17.Погрешность зацепления </source>
        <translation>17.Base pitch error </translation>
    </message>
</context>
</TS>
