<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Buttons</name>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Далее &gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Назад</source>
        <translation>&lt;&lt; Back</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>
только с %1</source>
        <translation>
only with %1</translation>
    </message>
    <message>
        <source>Расчет червячной фрезы.

  hob-calculator          окно программы
  hob-calculator ПАРАМЕТРЫ
                        расчет без окна: JSON, PDF, DXF или CSV
  hob-calculator --batch ТАБЛИЦА.csv --out ПАПКА [--report]
                        серия расчетов без окна
</source>
        <translation>Hob design.

  hob-calculator          the program&apos;s window
  hob-calculator OPTIONS
                        design without a window: JSON, PDF, DXF or CSV
  hob-calculator --batch TABLE.csv --out FOLDER [--report]
                        a series of designs without a window
</translation>
    </message>
    <message>
        <source>Код выхода: 0 - готово; 1 - файл не читается или не записывается;
2 - исходные данные, выбор или параметры отклонены (в серии - хотя бы
одна строка).
</source>
        <translation>Exit status: 0 - done; 1 - a file cannot be read or written;
2 - input data, a choice or an option refused (in a series - at least
one row).
</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--section: неизвестное значение &quot;%1&quot;, возможны %2</source>
        <translation>--section: unknown value &quot;%1&quot;, possible: %2</translation>
    </message>
    <message>
        <source>--teeth-shown: &quot;%1&quot; - не целое число от %2 до %3</source>
        <translation>--teeth-shown: &quot;%1&quot; is not a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>для --batch нужна папка --out</source>
        <translation>--batch needs a folder --out</translation>
    </message>
    <message>
        <source>с --batch указываются только --out и --report: параметры расчетов берутся из столбцов таблицы</source>
        <translation>with --batch only --out and --report are given: the designs&apos; options come from the table&apos;s columns</translation>
    </message>
    <message>
        <source>предупреждение: </source>
        <translation>warning: </translation>
    </message>
</context>
<context>
    <name>CommandOptions</name>
    <message>
        <source> (без параметра &quot;%1&quot;)</source>
        <translation> (default &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>сечение профиля (без параметра %1):</source>
        <translation>section of the profile (default %1):</translation>
    </message>
    <message>
        <source>расчет в JSON на стандартный вывод</source>
        <translation>the design as JSON on standard output</translation>
    </message>
    <message>
        <source>ФАЙЛ.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <source>семь листов расчета в одном PDF;
с --batch без файла: отчет каждой строки в папке серии</source>
        <translation>the design&apos;s seven sheets in one PDF;
with --batch, no file: each row&apos;s report in the series folder</translation>
    </message>
    <message>
        <source>профиль зубьев фрезы: %1</source>
        <translation>the hob&apos;s tooth profile: %1</translation>
    </message>
    <message>
        <source>впадины колеса, нарезаемого фрезой: %1</source>
        <translation>tooth spaces of the gear the hob cuts: %1</translation>
    </message>
    <message>
        <source>--section и --teeth-shown задают профиль для</source>
        <translation>--section and --teeth-shown set the profile for</translation>
    </message>
    <message>
        <source>число зубьев профиля или впадин колеса, %1..%2 (без параметра %3)</source>
        <translation>teeth of the profile or spaces of the gear, %1..%2 (default %3)</translation>
    </message>
    <message>
        <source>--teeth-shown задает число зубьев для</source>
        <translation>--teeth-shown sets the number of teeth for</translation>
    </message>
    <message>
        <source>ТЕКСТ</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>степень точности: </source>
        <translation>accuracy grade: </translation>
    </message>
    <message>
        <source>модуль, мм, с точкой: 1.125</source>
        <translation>module, mm, with a point: 1.125</translation>
    </message>
    <message>
        <source>число зубьев, %1..%2</source>
        <translation>number of teeth, %1..%2</translation>
    </message>
    <message>
        <source>материал колеса</source>
        <translation>gear material</translation>
    </message>
    <message>
        <source>коэффициент высоты: </source>
        <translation>addendum coefficient: </translation>
    </message>
    <message>
        <source>тип фрезы, из допустимых для класса точности и модуля</source>
        <translation>hob type, among those admitted for the accuracy class and module</translation>
    </message>
    <message>
        <source>задний угол при вершине, градусы</source>
        <translation>tip relief angle, degrees</translation>
    </message>
    <message>
        <source>правозаходная или левозаходная</source>
        <translation>right-hand or left-hand</translation>
    </message>
    <message>
        <source>шлифованный или не шлифованный профиль</source>
        <translation>ground or unground profile</translation>
    </message>
    <message>
        <source>ФАЙЛ.json</source>
        <translation>FILE.json</translation>
    </message>
    <message>
        <source>параметры из объекта &quot;input&quot; вывода --json;
параметры командной строки заменяют их</source>
        <translation>the options of the &quot;input&quot; object of --json output;
options on the command line replace them</translation>
    </message>
    <message>
        <source>ТАБЛИЦА.csv</source>
        <translation>TABLE.csv</translation>
    </message>
    <message>
        <source>серия расчетов, строка таблицы - расчет: в заголовке имена
параметров без &quot;--&quot; и name - имя файлов строки (без него
номер строки); разделитель &quot;;&quot; или &quot;,&quot; как в заголовке,
UTF-8; пустое значение - параметр не указан</source>
        <translation>a series of designs, a row of the table a design: the header names
the options without &quot;--&quot; and name - the name of the row&apos;s files (without it
the row&apos;s number); separator &quot;;&quot; or &quot;,&quot; as in the header,
UTF-8; an empty value - the option not given</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>папка серии: файл расчета каждой строки ИМЯ%1
(с --report и ИМЯ%2) и сводка %3</source>
        <translation>the series folder: each row&apos;s design file NAME%1
(with --report also NAME%2) and the summary %3</translation>
    </message>
    <message>
        <source>--out задает папку для</source>
        <translation>--out sets the folder for</translation>
    </message>
    <message>
        <source>эта справка</source>
        <translation>this help</translation>
    </message>
    <message>
        <source>версия программы</source>
        <translation>the program&apos;s version</translation>
    </message>
    <message>
        <source>Что рассчитать, хотя бы одно:</source>
        <translation>What to make, at least one:</translation>
    </message>
    <message>
        <source>Профиль фрезы и впадины колеса:</source>
        <translation>The hob&apos;s profile and the gear&apos;s spaces:</translation>
    </message>
    <message>
        <source>Исходные данные, тексты как в окне исходных данных:</source>
        <translation>Input data, texts as in the input data window:</translation>
    </message>
    <message>
        <source>Тип фрезы; без параметра то, что окно типа фрезы предлагает первым:</source>
        <translation>Hob type; by default what the hob type window offers first:</translation>
    </message>
    <message>
        <source>Расчет из файла:</source>
        <translation>Design from a file:</translation>
    </message>
    <message>
        <source>Серия расчетов в одном запуске:</source>
        <translation>A series of designs in one run:</translation>
    </message>
    <message>
        <source>Программа:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
</context>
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
        <translation>Invalid addendum coefficient %1</translation>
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
    <message>
        <source>Размеры фрезы не позволяют смоделировать нарезание колеса</source>
        <translation>The hob&apos;s dimensions do not allow the gear cutting to be simulated</translation>
    </message>
    <message>
        <source>Закругление ножки зуба фрезы срезает вершины зубьев колеса</source>
        <translation>The hob&apos;s root radius cuts off the tips of the gear teeth</translation>
    </message>
    <message>
        <source>Расчет витка фрезы не сходится: уточнение поиска меняет профиль колеса больше чем на 0,01 мкм</source>
        <translation>The hob thread calculation does not converge: refining the search changes the gear profile by more than 0.01 µm</translation>
    </message>
    <message>
        <source>Зубья колеса получаются заостренными</source>
        <translation>The gear teeth come out pointed</translation>
    </message>
    <message>
        <source>Профиль колеса не удается построить: галтель впадины не прослеживается</source>
        <translation>The gear profile cannot be built: the root fillet cannot be traced</translation>
    </message>
    <message>
        <source>Расчет колеса прерван</source>
        <translation>Gear calculation cancelled</translation>
    </message>
    <message>
        <source>Неизвестный формат профиля</source>
        <translation>Unknown profile format</translation>
    </message>
    <message>
        <source>Число впадин колеса должно быть от %1 до %2, а не %3</source>
        <translation>The wheel must show %1 to %2 tooth spaces, not %3</translation>
    </message>
    <message>
        <source>Колесо m %1 мм, z %2, торцовое сечение</source>
        <translation>Gear m %1 mm, z %2, transverse section</translation>
    </message>
</context>
<context>
    <name>DesignCalculation</name>
    <message>
        <source>--%1: неизвестное значение &quot;%2&quot;, возможны %3</source>
        <translation>--%1: unknown value &quot;%2&quot;, possible: %3</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; нет в списке окна исходных данных: %3</source>
        <translation>--%1: &quot;%2&quot; is not in the list of the input data window: %3</translation>
    </message>
    <message>
        <source>--relief: неизвестное значение &quot;%1&quot;, возможны %2</source>
        <translation>--relief: unknown value &quot;%1&quot;, possible: %2</translation>
    </message>
    <message>
        <source>класса точности %1 и модуля %2</source>
        <translation>accuracy class %1 and module %2</translation>
    </message>
    <message>
        <source>для %1 нет допустимого типа фрезы</source>
        <translation>no hob type is admitted for %1</translation>
    </message>
    <message>
        <source>--type: тип фрезы %1 не допускается для %2</source>
        <translation>--type: hob type %1 is not admitted for %2</translation>
    </message>
    <message>
        <source>; допустимых типов нет</source>
        <translation>; no type is admitted</translation>
    </message>
    <message>
        <source>; допустимы %1</source>
        <translation>; admitted: %1</translation>
    </message>
</context>
<context>
    <name>DesignDocument</name>
    <message>
        <source>Правая кнопка мыши - меню окна:</source>
        <translation>Right mouse button: the window&apos;s menu:</translation>
    </message>
    <message>
        <source>Расчет не сохранен: исходные данные не подтверждены. Введите их (&quot;Исходные данные для проектирования&quot;) и подтвердите кнопкой OK.</source>
        <translation>Design not saved: the input data has not been confirmed. Enter it (&quot;Input data for the design&quot;) and confirm it with OK.</translation>
    </message>
    <message>
        <source>Расчет не сохранен: не выбран тип фрезы. Выберите его (&quot;Расчет основных размеров&quot;) и нажмите &quot;Далее &gt;&gt;&quot;.</source>
        <translation>Design not saved: no hob type has been chosen. Choose it (&quot;Calculate the main dimensions&quot;) and press &quot;Next &gt;&gt;&quot;.</translation>
    </message>
    <message>
        <source>Файл %1 не найден; он убран из списка последних расчетов.</source>
        <translation>File %1 not found; it has been removed from the recent designs.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>файл %1: %2</source>
        <translation>file %1: %2</translation>
    </message>
    <message>
        <source>вложенность JSON глубже %1 уровней: это не файл расчета</source>
        <translation>JSON nested deeper than %1 levels: not a design file</translation>
    </message>
    <message>
        <source>ошибка JSON %1: %2</source>
        <translation>JSON error %1: %2</translation>
    </message>
    <message>
        <source>это не файл расчета: нет объекта JSON</source>
        <translation>not a design file: no JSON object</translation>
    </message>
    <message>
        <source>это не файл расчета червячной фрезы: &quot;format&quot; не &quot;%1&quot;</source>
        <translation>not a hob design file: &quot;format&quot; is not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; должно быть целым числом не меньше 0</source>
        <translation>&quot;version&quot; must be a whole number not below 0</translation>
    </message>
    <message>
        <source>версия файла %1 новее, чем читает эта программа (%2); откройте его более новой версией программы</source>
        <translation>file version %1 is newer than this program reads (%2); open it with a newer version of the program</translation>
    </message>
    <message>
        <source>нет объекта &quot;input&quot; с параметрами расчета</source>
        <translation>no &quot;input&quot; object with the design&apos;s options</translation>
    </message>
    <message>
        <source>в &quot;input&quot; неизвестный параметр &quot;%1&quot;</source>
        <translation>unknown option &quot;%1&quot; in &quot;input&quot;</translation>
    </message>
    <message>
        <source>в &quot;input&quot; значение &quot;%1&quot; должно быть текстом</source>
        <translation>the value of &quot;%1&quot; in &quot;input&quot; must be a text</translation>
    </message>
    <message>
        <source>больше %1 МиБ: это не файл расчета</source>
        <translation>larger than %1 MiB: not a design file</translation>
    </message>
    <message>
        <source>расчет не принят: %1</source>
        <translation>design not accepted: %1</translation>
    </message>
    <message>
        <source>файл %1: сохраненное значение %2 не совпадает с расчетом по исходным данным; результаты рассчитаны заново</source>
        <translation>file %1: the stored value %2 differs from the design of the input data; the results are calculated again</translation>
    </message>
</context>
<context>
    <name>DesignSeries</name>
    <message>
        <source>файл %1: %2</source>
        <translation>file %1: %2</translation>
    </message>
    <message>
        <source>столбец &quot;%1&quot; в заголовке дважды</source>
        <translation>column &quot;%1&quot; twice in the header</translation>
    </message>
    <message>
        <source>в заголовке неизвестный столбец &quot;%1&quot;; возможны %2</source>
        <translation>unknown column &quot;%1&quot; in the header; possible: %2</translation>
    </message>
    <message>
        <source>имя «%1» не годится для имени файла</source>
        <translation>the name “%1” cannot name a file</translation>
    </message>
    <message>
        <source>в имени «%1» есть «/» или нулевой символ</source>
        <translation>the name “%1” holds “/” or a null character</translation>
    </message>
    <message>
        <source>имя «%1» длиннее, чем принимает файловая система</source>
        <translation>the name “%1” is longer than the file system takes</translation>
    </message>
    <message>
        <source>значений %1, а столбцов %2</source>
        <translation>%1 values but %2 columns</translation>
    </message>
    <message>
        <source>имя «%1» уже у строки %2</source>
        <translation>the name “%1” is already row %2&apos;s</translation>
    </message>
    <message>
        <source>больше %1 МиБ: это не таблица расчетов</source>
        <translation>larger than %1 MiB: not a table of designs</translation>
    </message>
    <message>
        <source>ошибка CSV %1: %2</source>
        <translation>CSV error %1: %2</translation>
    </message>
    <message>
        <source>Не удается создать папку «%1»: %2</source>
        <translation>Cannot create the folder “%1”: %2</translation>
    </message>
    <message>
        <source>расчетов: %1, отклонено: %2; сводка: %3</source>
        <translation>designs: %1, refused: %2; summary: %3</translation>
    </message>
</context>
<context>
    <name>DesignTable</name>
    <message>
        <source>кавычка не закрыта</source>
        <translation>quote not closed</translation>
    </message>
    <message>
        <source>после закрывающей кавычки нет разделителя</source>
        <translation>no separator after the closing quote</translation>
    </message>
    <message>
        <source>кавычка внутри значения без кавычек</source>
        <translation>a quote inside an unquoted value</translation>
    </message>
    <message>
        <source>символ возврата каретки без перевода строки</source>
        <translation>a carriage return without a line feed</translation>
    </message>
    <message>
        <source>текст не в кодировке UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>нет строки заголовка</source>
        <translation>no header row</translation>
    </message>
</context>
<context>
    <name>DesignValues</name>
    <message>
        <source>Р6М5</source>
        <translation>R6M5 (HSS)</translation>
    </message>
    <message>
        <source>Сталь 20 Х</source>
        <translation>Steel 20Kh</translation>
    </message>
    <message>
        <source>Сталь 30</source>
        <translation>Steel 30</translation>
    </message>
    <message>
        <source>Сталь 35</source>
        <translation>Steel 35</translation>
    </message>
    <message>
        <source>Сталь 35 Х</source>
        <translation>Steel 35Kh</translation>
    </message>
    <message>
        <source>Сталь 40 Х</source>
        <translation>Steel 40Kh</translation>
    </message>
    <message>
        <source>Сталь 45</source>
        <translation>Steel 45</translation>
    </message>
    <message>
        <source>Правозаходная</source>
        <translation>Right-hand</translation>
    </message>
    <message>
        <source>Левозаходная</source>
        <translation>Left-hand</translation>
    </message>
    <message>
        <source>Шлифованный</source>
        <translation>Ground</translation>
    </message>
    <message>
        <source>Не шлифованный</source>
        <translation>Unground</translation>
    </message>
    <message>
        <source>Цельная прецизионная (1)</source>
        <translation>Solid precision (1)</translation>
    </message>
    <message>
        <source>Цельная (2)</source>
        <translation>Solid (2)</translation>
    </message>
    <message>
        <source>Сборная (3)</source>
        <translation>Inserted-blade (3)</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>DocumentEntries</name>
    <message>
        <source>Открыть расчет...</source>
        <translation>Open design...</translation>
    </message>
    <message>
        <source>Сохранить расчет</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Сохранить расчет как...</source>
        <translation>Save design as...</translation>
    </message>
    <message>
        <source>Последние расчеты</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>Сохранить лист (отчет) в PDF...</source>
        <translation>Save sheet (report) as PDF...</translation>
    </message>
    <message>
        <source>Расчет червячной фрезы</source>
        <translation>Hob design</translation>
    </message>
    <message>
        <source>Расчет червячной фрезы (%1)</source>
        <translation>Hob design (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentNames</name>
    <message>
        <source>Фреза</source>
        <translation>Hob</translation>
    </message>
    <message>
        <source> класс %1</source>
        <translation> class %1</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Тип фрезы</source>
        <translation>Hob type</translation>
    </message>
    <message>
        <source>Размеры профиля зубьев</source>
        <translation>Tooth profile dimensions</translation>
    </message>
    <message>
        <source>Шероховатость поверхностей фрезы</source>
        <translation>Surface roughness of the hob</translation>
    </message>
    <message>
        <source>Отчет о расчете фрезы</source>
        <translation>Hob design report</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>мкм</source>
        <translation>µm</translation>
    </message>
    <message>
        <source>%1-й</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>L_{б}</source>
        <translation>L_{c}</translation>
    </message>
    <message>
        <source>H_{к}</source>
        <translation>H_{k}</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Не удается прочитать файл «%1»: %2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
    <message>
        <source>файл больше %1 МиБ</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 и %2 указывают один и тот же файл «%3»</source>
        <translation>%1 and %2 name the same file “%3”</translation>
    </message>
    <message>
        <source>; прежние файлы восстановлены:</source>
        <translation>; the earlier files were put back:</translation>
    </message>
    <message>
        <source>; уже записанные файлы удалены:</source>
        <translation>; the files already written were removed:</translation>
    </message>
    <message>
        <source>Не удается записать файл «%1»: %2</source>
        <translation>Cannot write the file “%1”: %2</translation>
    </message>
    <message>
        <source>Не задано имя файла: «%1»</source>
        <translation>No file name given: “%1”</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>нет права записи в папку</source>
        <translation>no permission to write in the folder</translation>
    </message>
    <message>
        <source>Не удается записать стандартный вывод: он закрыт</source>
        <translation>Cannot write standard output: it is closed</translation>
    </message>
    <message>
        <source>Не удается записать стандартный вывод: %1</source>
        <translation>Cannot write standard output: %1</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>слишком много символических ссылок</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>файл на другой файловой системе</source>
        <translation>the file is on another file system</translation>
    </message>
    <message>
        <source>файл закрыт</source>
        <translation>the file is closed</translation>
    </message>
    <message>
        <source>читающая сторона канала закрыта</source>
        <translation>the reading end of the pipe is closed</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>ресурс временно недоступен</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>недопустимая операция для этого файла</source>
        <translation>operation not allowed for this file</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>устройство не поддерживает операцию</source>
        <translation>the device does not support the operation</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>файл заменен другим во время записи</source>
        <translation>the file was replaced by another while being written</translation>
    </message>
</context>
<context>
    <name>InputRows</name>
    <message>
        <source>1. Степень точности :</source>
        <translation>1. Accuracy grade :</translation>
    </message>
    <message>
        <source>1. Степень точности </source>
        <translation>1. Accuracy grade </translation>
    </message>
    <message>
        <source>2. Модуль нарезаемого колеса (мм) :</source>
        <translation>2. Module of the gear (mm) :</translation>
    </message>
    <message>
        <source>2. Модуль нарезаемого колеса  m, мм</source>
        <translation>2. Module of the gear  m, mm</translation>
    </message>
    <message>
        <source>3. Число зубьев :</source>
        <translation>3. Number of teeth :</translation>
    </message>
    <message>
        <source>3. Число зубьев  Z</source>
        <translation>3. Number of teeth  Z</translation>
    </message>
    <message>
        <source>4. Материал  колеса :</source>
        <translation>4. Gear material :</translation>
    </message>
    <message>
        <source>4. Материал колеса </source>
        <translation>4. Gear material </translation>
    </message>
    <message>
        <source>5. Коэффициент высоты :</source>
        <translation>5. Addendum coefficient :</translation>
    </message>
    <message>
        <source>5. Коэффициент высоты </source>
        <translation>5. Addendum coefficient </translation>
    </message>
</context>
<context>
    <name>JsonReading</name>
    <message>
        <source>ключ &quot;%1&quot; повторяется в объекте</source>
        <translation>key &quot;%1&quot; repeated in the object</translation>
    </message>
    <message>
        <source>число %1 вне диапазона чисел double</source>
        <translation>number %1 beyond the range of a double</translation>
    </message>
    <message>
        <source>вложенность глубже %1 уровней</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <source>в строке %1, столбце %2</source>
        <translation>at line %1, column %2</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>после --lang нет значения</source>
        <translation>--lang has no value</translation>
    </message>
    <message>
        <source>--lang: неизвестное значение &quot;%1&quot;, возможны ru, en</source>
        <translation>--lang: unknown value &quot;%1&quot;, possible: ru, en</translation>
    </message>
</context>
<context>
    <name>MainDimensionRows</name>
    <message>
        <source>Число стружечных канавок  </source>
        <translation>Number of flutes  </translation>
    </message>
    <message>
        <source>1. Число стружечных канавок   Zo</source>
        <translation>1. Number of flutes   Zo</translation>
    </message>
    <message>
        <source>Наружный диаметр  фрезы (мм) </source>
        <translation>Hob outside diameter (mm) </translation>
    </message>
    <message>
        <source>2. Наружный диаметр фрезы  Dao, мм</source>
        <translation>2. Hob outside diameter  Dao, mm</translation>
    </message>
    <message>
        <source>Величина затылования</source>
        <translation>Relief (backing-off)</translation>
    </message>
    <message>
        <source>3. Величина затылования  К </source>
        <translation>3. Relief (backing-off)  K </translation>
    </message>
    <message>
        <source>Средний расчетный диаметр (мм)</source>
        <translation>Reference diameter (mm)</translation>
    </message>
    <message>
        <source>4. Средний расчетный диаметр  Dmo, мм  </source>
        <translation>4. Reference diameter  Dmo, mm  </translation>
    </message>
    <message>
        <source>Угол подъема витков фрезы</source>
        <translation>Lead angle of the hob thread</translation>
    </message>
    <message>
        <source>5. Угол подъема витков фрезы</source>
        <translation>5. Hob lead angle</translation>
    </message>
    <message>
        <source>Шаг стружечных канавок (мм)</source>
        <translation>Flute lead (mm)</translation>
    </message>
    <message>
        <source>6. Шаг стружечных канавок  Pzo, мм</source>
        <translation>6. Flute lead  Pzo, mm</translation>
    </message>
    <message>
        <source>Рабочая длина фрезы (мм)</source>
        <translation>Working length of the hob (mm)</translation>
    </message>
    <message>
        <source>7. Рабочая длина фрезы Lр, мм</source>
        <translation>7. Working length of the hob Lw, mm</translation>
    </message>
    <message>
        <source>Длина буртиков (мм)</source>
        <translation>Collar length (mm)</translation>
    </message>
    <message>
        <source>8. Длина буртиков Lб, мм</source>
        <translation>8. Collar length Lc, mm</translation>
    </message>
    <message>
        <source>Общая длина фрезы (мм)</source>
        <translation>Overall length of the hob (mm)</translation>
    </message>
    <message>
        <source>9. Общая длина фрезы L, мм</source>
        <translation>9. Overall length of the hob L, mm</translation>
    </message>
    <message>
        <source>Диаметр посадочного отверстия (мм)</source>
        <translation>Mounting bore diameter (mm)</translation>
    </message>
    <message>
        <source>10.Диаметр посадочного отверстия do, мм </source>
        <translation>10.Mounting bore diameter do, mm </translation>
    </message>
    <message>
        <source>Диаметр буртиков (мм)</source>
        <translation>Collar diameter (mm)</translation>
    </message>
    <message>
        <source>11.Диаметр буртиков d1, мм</source>
        <translation>11.Collar diameter d1, mm</translation>
    </message>
    <message>
        <source>Глубина стружечной канавки (мм)</source>
        <translation>Flute depth (mm)</translation>
    </message>
    <message>
        <source>12.Глубина стружечной канавки Нк, мм </source>
        <translation>12.Flute depth Hk, mm </translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source> (см. hob-calculator --help)</source>
        <translation> (see hob-calculator --help)</translation>
    </message>
    <message>
        <source>неизвестный аргумент &quot;%1&quot;</source>
        <translation>unknown argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>параметр --%1 указан дважды</source>
        <translation>option --%1 given twice</translation>
    </message>
    <message>
        <source>неизвестный параметр --%1</source>
        <translation>unknown option --%1</translation>
    </message>
    <message>
        <source>параметр --%1 не имеет значения</source>
        <translation>option --%1 takes no value</translation>
    </message>
    <message>
        <source>после --%1 нет значения</source>
        <translation>--%1 has no value</translation>
    </message>
    <message>
        <source>нужен %1</source>
        <translation>needed: %1</translation>
    </message>
</context>
<context>
    <name>PdfFile</name>
    <message>
        <source>Не удается составить документ PDF</source>
        <translation>Cannot compose the PDF document</translation>
    </message>
</context>
<context>
    <name>PrintFailures</name>
    <message>
        <source>библиотека печати не загружена</source>
        <translation>the printing library is not loaded</translation>
    </message>
    <message>
        <source>принтер не принимает задания</source>
        <translation>the printer does not accept jobs</translation>
    </message>
    <message>
        <source>нет такой очереди печати</source>
        <translation>no such print queue</translation>
    </message>
    <message>
        <source>принтер остановлен</source>
        <translation>the printer is stopped</translation>
    </message>
    <message>
        <source>сервер печати занят</source>
        <translation>the print server is busy</translation>
    </message>
    <message>
        <source>сервер печати недоступен</source>
        <translation>the print server is unavailable</translation>
    </message>
    <message>
        <source>нет прав на печать</source>
        <translation>not allowed to print</translation>
    </message>
    <message>
        <source>принтер не принимает документы PDF</source>
        <translation>the printer does not accept PDF documents</translation>
    </message>
    <message>
        <source>документ слишком велик для сервера печати</source>
        <translation>the document is too large for the print server</translation>
    </message>
    <message>
        <source>сервер печати требует шифрованного соединения</source>
        <translation>the print server requires an encrypted connection</translation>
    </message>
    <message>
        <source>сервер печати отказал в печати</source>
        <translation>the print server refused to print</translation>
    </message>
    <message>
        <source>сокет не найден</source>
        <translation>socket not found</translation>
    </message>
    <message>
        <source>соединение отклонено</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>время ожидания истекло</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>узел недостижим</source>
        <translation>host unreachable</translation>
    </message>
    <message>
        <source>сеть недостижима</source>
        <translation>network unreachable</translation>
    </message>
    <message>
        <source>узел выключен</source>
        <translation>host is down</translation>
    </message>
    <message>
        <source>имя сервера не найдено</source>
        <translation>server name not found</translation>
    </message>
    <message>
        <source>Печать не удалась: </source>
        <translation>Printing failed: </translation>
    </message>
    <message>
        <source>сервер печати %1 недоступен</source>
        <translation>print server %1 unreachable</translation>
    </message>
    <message>
        <source>сервер печати прервал задание</source>
        <translation>the print server aborted the job</translation>
    </message>
    <message>
        <source>Принтер по умолчанию не выбран</source>
        <translation>No default printer is set</translation>
    </message>
    <message>
        <source>сервер печати не отвечает</source>
        <translation>the print server does not answer</translation>
    </message>
    <message>
        <source>сервер печати не дал правильного ответа</source>
        <translation>the print server gave no valid answer</translation>
    </message>
    <message>
        <source>документ не создан</source>
        <translation>the document was not created</translation>
    </message>
</context>
<context>
    <name>ProfileFormats</name>
    <message>
        <source>ФАЙЛ.dxf</source>
        <translation>FILE.dxf</translation>
    </message>
    <message>
        <source>Сохранить профиль в DXF...</source>
        <translation>Save profile as DXF...</translation>
    </message>
    <message>
        <source>Сохранить профиль в DXF</source>
        <translation>Save profile as DXF</translation>
    </message>
    <message>
        <source>Чертеж DXF (*.dxf)</source>
        <translation>DXF drawing (*.dxf)</translation>
    </message>
    <message>
        <source>чертеж DXF</source>
        <translation>DXF drawing</translation>
    </message>
    <message>
        <source>ФАЙЛ.csv</source>
        <translation>FILE.csv</translation>
    </message>
    <message>
        <source>Сохранить профиль в CSV...</source>
        <translation>Save profile as CSV...</translation>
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
        <source>точки CSV</source>
        <translation>CSV points</translation>
    </message>
</context>
<context>
    <name>ProfileSaveDialog</name>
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
    <message>
        <source>Профиль зубьев, %1, %2</source>
        <translation>Tooth profile, %1, %2</translation>
    </message>
</context>
<context>
    <name>ProgramTitle</name>
    <message>
        <source>Расчет червячной фрезы</source>
        <translation>Hob design</translation>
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
    <name>RoughnessRows</name>
    <message>
        <source>Посадочное  отверстие, Ra </source>
        <translation>Mounting bore, Ra </translation>
    </message>
    <message>
        <source>1. Посадочное отверстие Ra</source>
        <translation>1. Mounting bore Ra</translation>
    </message>
    <message>
        <source>Передняя поверхность, Rz </source>
        <translation>Rake face, Rz </translation>
    </message>
    <message>
        <source>2. Передняя поверхность  Rz</source>
        <translation>2. Rake face  Rz</translation>
    </message>
    <message>
        <source>Задняя боковая поверхность зуба, Rz</source>
        <translation>Relieved tooth flank, Rz</translation>
    </message>
    <message>
        <source>3. Задняя боковая поверхность зуба  Rz</source>
        <translation>3. Relieved tooth flank  Rz</translation>
    </message>
    <message>
        <source>Задняя поверхность по вершинам зуба, Rz</source>
        <translation>Relieved tooth tip, Rz</translation>
    </message>
    <message>
        <source>4. Задняя поверхность по вершинам зуба  Rz</source>
        <translation>4. Relieved tooth tip  Rz</translation>
    </message>
    <message>
        <source>Цилиндрическая поверхность буртика, Rz</source>
        <translation>Collar cylindrical surface, Rz</translation>
    </message>
    <message>
        <source>5. Цилиндрическая поверхность буртика  Rz</source>
        <translation>5. Collar cylindrical surface  Rz</translation>
    </message>
    <message>
        <source>Торец буртика, Ra </source>
        <translation>Collar end face, Ra </translation>
    </message>
    <message>
        <source>6. Торец буртика  Ra</source>
        <translation>6. Collar end face  Ra</translation>
    </message>
    <message>
        <source>Шероховатость обработ. поверхности Ra, мкм</source>
        <translation>Roughness of the cut surface Ra, µm</translation>
    </message>
    <message>
        <source>1. Шероховатость обработ. поверхности Ra, мкм</source>
        <translation>1. Roughness of the cut surface Ra, µm</translation>
    </message>
    <message>
        <source>Подача, мм/об</source>
        <translation>Feed, mm/rev</translation>
    </message>
    <message>
        <source>2. Подача мм/об</source>
        <translation>2. Feed mm/rev</translation>
    </message>
    <message>
        <source>Скорость резания, м/мин </source>
        <translation>Cutting speed, m/min </translation>
    </message>
    <message>
        <source>3. Скорость резания м/мин</source>
        <translation>3. Cutting speed m/min</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Сохранить изменения в расчете?</source>
        <translation>Save the changes to the design?</translation>
    </message>
</context>
<context>
    <name>SeriesProgress</name>
    <message>
        <source>строка %1 (%2)</source>
        <translation>row %1 (%2)</translation>
    </message>
    <message>
        <source>отклонена: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <source>готово</source>
        <translation>done</translation>
    </message>
    <message>
        <source> отклонена: %1</source>
        <translation> refused: %1</translation>
    </message>
    <message>
        <source>, осталось %1</source>
        <translation>, %1 left</translation>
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
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>Основные расчетные размеры фрезы</source>
        <translation>Main design dimensions of the hob</translation>
    </message>
    <message>
        <source>Шероховатость поверхностей фрезы (мкм)</source>
        <translation>Surface roughness of the hob (µm)</translation>
    </message>
    <message>
        <source>Рекомендуемые режимы резанья</source>
        <translation>Recommended cutting conditions</translation>
    </message>
    <message>
        <source>Допуски и предельные отклонения параметров фрезы</source>
        <translation>Tolerances and limit deviations of the hob</translation>
    </message>
    <message>
        <source>             Исходные данные</source>
        <translation>             Input data</translation>
    </message>
    <message>
        <source>                    по ГОСТ 9324-80    (мкм)</source>
        <translation>                    to GOST 9324-80    (µm)</translation>
    </message>
    <message>
        <source>Размеры профиля зубьев в нормальном сечении</source>
        <translation>Tooth profile dimensions in the normal section</translation>
    </message>
    <message>
        <source>Размеры профиля зубьев в осевом сечении</source>
        <translation>Tooth profile dimensions in the axial section</translation>
    </message>
    <message>
        <source>Нарезаемое колесо</source>
        <translation>Gear cut by the hob</translation>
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
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Исходные данные  :</source>
        <translation>Input data  :</translation>
    </message>
    <message>
        <source>1. Степень точности </source>
        <translation>1. Accuracy grade </translation>
    </message>
    <message>
        <source>2. Модуль нарезаемого колеса (мм) </source>
        <translation>2. Module of the gear (mm) </translation>
    </message>
    <message>
        <source>3. Число зубьев </source>
        <translation>3. Number of teeth </translation>
    </message>
    <message>
        <source>4. Материал  колеса </source>
        <translation>4. Gear material </translation>
    </message>
    <message>
        <source>5. Коэффициент высоты </source>
        <translation>5. Addendum coefficient </translation>
    </message>
    <message>
        <source>Модуль вводится с точкой: 2.5</source>
        <translation>The module is typed with a point: 2.5</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Расчет :</source>
        <translation>Calculation :</translation>
    </message>
    <message>
        <source>Класс точности червячной фрезы </source>
        <translation>Accuracy class of the hob </translation>
    </message>
    <message>
        <source>Выберите тип фрезы </source>
        <translation>Choose the hob type </translation>
    </message>
    <message>
        <source>Тип 1     Цельная прецизионная фреза</source>
        <translation>Type 1     Solid precision hob</translation>
    </message>
    <message>
        <source>Тип 2     Цельная  фреза</source>
        <translation>Type 2     Solid hob</translation>
    </message>
    <message>
        <source>Тип 3     Сборная фреза</source>
        <translation>Type 3     Inserted-blade hob</translation>
    </message>
    <message>
        <source>Передний угол </source>
        <translation>Rake angle </translation>
    </message>
    <message>
        <source>Задний угол при вершине фрезы  </source>
        <translation>Tip relief angle of the hob  </translation>
    </message>
    <message>
        <source>Направление фрезы  </source>
        <translation>Hand of the hob  </translation>
    </message>
    <message>
        <source>Профиль фрезы  </source>
        <translation>Hob profile  </translation>
    </message>
    <message>
        <source>Материал фрезы</source>
        <translation>Hob material</translation>
    </message>
    <message>
        <source>Дополнитльно ...</source>
        <translation>More ...</translation>
    </message>
    <message>
        <source>с исх. данными</source>
        <translation>with input data</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Расчетные размеры фрезы :</source>
        <translation>Design dimensions of the hob :</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Размеры профиля зубьев :</source>
        <translation>Tooth profile dimensions :</translation>
    </message>
    <message>
        <source>- в нормальном сечении</source>
        <translation>- in the normal section</translation>
    </message>
    <message>
        <source>- в осевом сечении</source>
        <translation>- in the axial section</translation>
    </message>
    <message>
        <source>о</source>
        <translation>o</translation>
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
    <message>
        <source>Клавиши во всех окнах:</source>
        <translation>Keys in every window:</translation>
    </message>
    <message>
        <source>Эти и другие команды - в меню правой кнопки мыши.</source>
        <translation>These and other commands: in the right-click menu.</translation>
    </message>
</context>
<context>
    <name>TForm7</name>
    <message>
        <source>Шероховатость поверхностей фрезы   (мкм)</source>
        <translation>Surface roughness of the hob   (µm)</translation>
    </message>
    <message>
        <source>Рекомендуемые режимы резанья</source>
        <translation>Recommended cutting conditions</translation>
    </message>
    <message>
        <source>Обрабатываемый материал  </source>
        <translation>Work material  </translation>
    </message>
</context>
<context>
    <name>TForm8</name>
    <message>
        <source>Расчет червячных фрез </source>
        <translation>Hob design </translation>
    </message>
    <message>
        <source>Допуски и предельные отклонения</source>
        <translation>Tolerances and limit deviations</translation>
    </message>
    <message>
        <source>параметров фрезы  по ГОСТ 9324-80  (мкм)</source>
        <translation>of the hob  to GOST 9324-80  (µm)</translation>
    </message>
</context>
<context>
    <name>TForm9</name>
    <message>
        <source>Нарезаемое колесо</source>
        <translation>Gear cut by the hob</translation>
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
<context>
    <name>ToolkitParts</name>
    <message>
        <source>Не удается загрузить часть программы %1: %2</source>
        <translation>Cannot load the program&apos;s part %1: %2</translation>
    </message>
</context>
<context>
    <name>ToothProfileRows</name>
    <message>
        <source>Шаг зубьев</source>
        <translation>Tooth pitch</translation>
    </message>
    <message>
        <source>1. Шаг зубьев   Pno, мм</source>
        <translation>1. Normal pitch   Pno, mm</translation>
    </message>
    <message>
        <source>Толщина зубьев</source>
        <translation>Tooth thickness</translation>
    </message>
    <message>
        <source>2. Толщина зуба  Sno, мм</source>
        <translation>2. Tooth thickness  Sno, mm</translation>
    </message>
    <message>
        <source>Высота головки зуба</source>
        <translation>Addendum</translation>
    </message>
    <message>
        <source>3. Высота головки зуба  hao, мм</source>
        <translation>3. Addendum  hao, mm</translation>
    </message>
    <message>
        <source>Полная высота зуба</source>
        <translation>Whole depth</translation>
    </message>
    <message>
        <source>4. Полная высота зуба ho, мм  </source>
        <translation>4. Whole depth ho, mm  </translation>
    </message>
    <message>
        <source>Радиус закругления головки</source>
        <translation>Tip radius</translation>
    </message>
    <message>
        <source>5. Радиус закругления головки   ao, мм</source>
        <translation>5. Tip radius  ρao, mm</translation>
    </message>
    <message>
        <source>Радиус закругления ножки</source>
        <translation>Root radius</translation>
    </message>
    <message>
        <source>6. Радиус закругления ножки    fo, мм</source>
        <translation>6. Root radius  ρfo, mm</translation>
    </message>
    <message>
        <source>Шаг витков фрезы</source>
        <translation>Axial pitch of the thread</translation>
    </message>
    <message>
        <source>1. Шаг витков фрезы  Pxo, мм</source>
        <translation>1. Axial pitch of the thread  Pxo, mm</translation>
    </message>
    <message>
        <source>Угол профиля зуба (прав)</source>
        <translation>Profile angle (right)</translation>
    </message>
    <message>
        <source>2. Угол профиля зуба (прав)    xRo </source>
        <translation>2. Profile angle (right)  αRo </translation>
    </message>
    <message>
        <source>Угол профиля зуба (лев)</source>
        <translation>Profile angle (left)</translation>
    </message>
    <message>
        <source>3. Угол профиля зуба (лев)    xLo</source>
        <translation>3. Profile angle (left)  αLo</translation>
    </message>
</context>
<context>
    <name>TypeSheet</name>
    <message>
        <source>                 Расчет</source>
        <translation>                 Calculation</translation>
    </message>
    <message>
        <source>1. Класс  точности </source>
        <translation>1. Accuracy class </translation>
    </message>
    <message>
        <source>2. Тип фрезы </source>
        <translation>2. Hob type </translation>
    </message>
    <message>
        <source>3. Передний угол </source>
        <translation>3. Rake angle </translation>
    </message>
    <message>
        <source>4. Задний угол при вершине фрезы </source>
        <translation>4. Tip relief angle of the hob </translation>
    </message>
    <message>
        <source>5. Направление фрезы </source>
        <translation>5. Hand of the hob </translation>
    </message>
    <message>
        <source>6. Профиль фрезы </source>
        <translation>6. Hob profile </translation>
    </message>
    <message>
        <source>7. Материал фрезы </source>
        <translation>7. Hob material </translation>
    </message>
</context>
<context>
    <name>WheelDrawings</name>
    <message>
        <source>Правый профиль</source>
        <translation>Right flank</translation>
    </message>
    <message>
        <source>Левый профиль</source>
        <translation>Left flank</translation>
    </message>
    <message>
        <source>развертка L от %1 до %2 мм снизу вверх</source>
        <translation>roll length L from %1 to %2 mm, bottom to top</translation>
    </message>
    <message>
        <source>отклонение, мкм; ── виток фрезы, - - рейка</source>
        <translation>deviation, µm; ── hob thread, - - rack</translation>
    </message>
</context>
<context>
    <name>WheelRows</name>
    <message>
        <source>Диаметр впадин df, мм</source>
        <translation>Root diameter df, mm</translation>
    </message>
    <message>
        <source>Граничный диаметр dNf, мм</source>
        <translation>Form diameter dNf, mm</translation>
    </message>
    <message>
        <source>Подрезание ножки</source>
        <translation>Root undercut</translation>
    </message>
    <message>
        <source>Глубина подрезания, мкм</source>
        <translation>Undercut depth, µm</translation>
    </message>
    <message>
        <source>Основной диаметр db, мм</source>
        <translation>Base diameter db, mm</translation>
    </message>
    <message>
        <source>Толщина зуба по дуге s, мм</source>
        <translation>Tooth thickness (arc) s, mm</translation>
    </message>
    <message>
        <source>Толщина по хорде sc, мм</source>
        <translation>Chordal thickness sc, mm</translation>
    </message>
    <message>
        <source>Высота до хорды hc, мм</source>
        <translation>Chordal height hc, mm</translation>
    </message>
    <message>
        <source>Число зубьев в общей нормали</source>
        <translation>Teeth spanned</translation>
    </message>
    <message>
        <source>Длина общей нормали W, мм</source>
        <translation>Base tangent length W, mm</translation>
    </message>
    <message>
        <source>Диаметр роликов D, мм</source>
        <translation>Roller diameter D, mm</translation>
    </message>
    <message>
        <source>Размер по роликам M, мм</source>
        <translation>Dimension over rollers M, mm</translation>
    </message>
    <message>
        <source>Fα правый, мкм</source>
        <translation>Fα right, µm</translation>
    </message>
    <message>
        <source>Fα левый, мкм</source>
        <translation>Fα left, µm</translation>
    </message>
    <message>
        <source>ffα правый, мкм</source>
        <translation>ffα right, µm</translation>
    </message>
    <message>
        <source>ffα левый, мкм</source>
        <translation>ffα left, µm</translation>
    </message>
    <message>
        <source>fHα правый, мкм</source>
        <translation>fHα right, µm</translation>
    </message>
    <message>
        <source>fHα левый, мкм</source>
        <translation>fHα left, µm</translation>
    </message>
    <message>
        <source>Наименьший радиус галтели, мм</source>
        <translation>Smallest fillet radius, mm</translation>
    </message>
    <message>
        <source>Радиус галтели при 30°, мм</source>
        <translation>Fillet radius at 30°, mm</translation>
    </message>
    <message>
        <source>Хорда у ножки при 30° sFn, мм</source>
        <translation>Root chord at 30° sFn, mm</translation>
    </message>
    <message>
        <source>Рейка</source>
        <translation>Rack</translation>
    </message>
    <message>
        <source>Виток фрезы</source>
        <translation>Hob thread</translation>
    </message>
</context>
<context>
    <name>WheelRun</name>
    <message>
        <source>Нарезаемое колесо...</source>
        <translation>Gear cut by the hob...</translation>
    </message>
    <message>
        <source>Расчет нарезаемого колеса...</source>
        <translation>Calculating the gear cut by the hob...</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Нарезаемое колесо</source>
        <translation>Gear cut by the hob</translation>
    </message>
</context>
<context>
    <name>WheelSaveActions</name>
    <message>
        <source>Сохранить впадины колеса в DXF...</source>
        <translation>Save gear tooth spaces as DXF...</translation>
    </message>
    <message>
        <source>Сохранить впадины колеса в DXF</source>
        <translation>Save gear tooth spaces as DXF</translation>
    </message>
    <message>
        <source>Сохранить впадины колеса в CSV...</source>
        <translation>Save gear tooth spaces as CSV...</translation>
    </message>
    <message>
        <source>Сохранить впадины колеса в CSV</source>
        <translation>Save gear tooth spaces as CSV</translation>
    </message>
    <message>
        <source>Нарезаемое колесо</source>
        <translation>Gear cut by the hob</translation>
    </message>
</context>
</TS>
