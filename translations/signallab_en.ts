<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Лабораторные работы по сигналам</source>
        <translation>Signal Labs</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Тренажёр к пяти лабораторным работам по курсу сигналов: функции Уолша, дискретизация, модуляция, спектры Фурье.</source>
        <translation>A trainer for five laboratory works of a signals course: Walsh functions, sampling, modulation, Fourier spectra.</translation>
    </message>
    <message>
        <source>Лицензия: GNU GPL версии 3 или более поздней (GPL-3.0-or-later).</source>
        <translation>Licence: GNU GPL version 3 or later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Работает на Qt %1.</source>
        <translation>Running on Qt %1.</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--set %1=%2: номер пункта должен быть числом от 0 до %3.</source>
        <translation>--set %1=%2: the item must be a number from 0 to %3.</translation>
    </message>
    <message>
        <source>--set: в работе %1 нет поля &quot;%2&quot;; её поля: %3.</source>
        <translation>--set: work %1 has no field &quot;%2&quot;; its names are: %3.</translation>
    </message>
    <message>
        <source>--step %1: работа %2 принимает шаг от %3 до %4.</source>
        <translation>--step %1: work %2 takes a step from %3 to %4.</translation>
    </message>
    <message>
        <source>--export %1: расширение должно быть одним из: %2.</source>
        <translation>--export %1: the extension must be one of %2.</translation>
    </message>
    <message>
        <source>Аргумент &quot;%1&quot; не является допустимым текстом UTF-8.</source>
        <translation>Argument &quot;%1&quot; is not valid UTF-8.</translation>
    </message>
    <message>
        <source>%1 %2: такой платформы нет; установлены: %3.</source>
        <translation>%1 %2: no such platform; installed are: %3.</translation>
    </message>
    <message>
        <source>Лабораторные работы по сигналам. С параметром --export файлы записываются без окна.</source>
        <translation>Laboratory works on signals. With --export the files are written without a window.</translation>
    </message>
    <message>
        <source>Ввести в поле ИМЯ (txt_E1, txt_N45, ...) ЗНАЧЕНИЕ, как если бы его набрали, или выбрать пункт номер ЗНАЧЕНИЕ списка (cb_Type1, frForm, ...). Можно повторять; применяется по порядку.</source>
        <translation>Commit field NAME (txt_E1, txt_N45, ...) as if VALUE were typed, or choose item VALUE of a selector (cb_Type1, frForm, ...). Repeatable, in order.</translation>
    </message>
    <message>
        <source>ИМЯ=ЗНАЧЕНИЕ</source>
        <translation>NAME=VALUE</translation>
    </message>
    <message>
        <source>Размер рисунка, по умолчанию 1920x1080.</source>
        <translation>Drawing size, default 1920x1080.</translation>
    </message>
    <message>
        <source>ШxВ</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>Записать ФАЙЛ (png, svg, pdf, csv, json, jpg по расширению) и завершиться; можно повторять.</source>
        <translation>Write FILE (png, svg, pdf, csv, json, jpg by extension) and exit; repeatable.</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Лишний аргумент &apos;%1&apos;.</source>
        <translation>Unexpected argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--set %1: ожидается ИМЯ=ЗНАЧЕНИЕ.</source>
        <translation>--set %1: expected NAME=VALUE.</translation>
    </message>
    <message>
        <source>--step %1: ожидается целое число.</source>
        <translation>--step %1: expected a whole number.</translation>
    </message>
    <message>
        <source>--size %1: ожидается ШxВ от %2x%3 до %4x%5.</source>
        <translation>--size %1: expected WxH from %2x%3 to %4x%5.</translation>
    </message>
    <message>
        <source>работа %1: %2 %3-%4</source>
        <translation>work %1: %2 %3-%4</translation>
    </message>
    <message>
        <source>Шаг работы: %1.</source>
        <translation>The work&apos;s step: %1.</translation>
    </message>
    <message>
        <source>--step: в работе %1 нет шага (он есть в работах %2).</source>
        <translation>--step: work %1 has no step (works %2 have one).</translation>
    </message>
    <message>
        <source>Открыть работу N (%1-%2).</source>
        <translation>Enter work N (%1-%2).</translation>
    </message>
    <message>
        <source>--work %1: номер работы должен быть от %2 до %3.</source>
        <translation>--work %1: the work must be %2 to %3.</translation>
    </message>
    <message>
        <source>Параметры --set и --step действуют только вместе с --work или --load.</source>
        <translation>--set and --step need --work or --load.</translation>
    </message>
    <message>
        <source>Параметр --export действует только вместе с --work или --load.</source>
        <translation>--export needs --work or --load.</translation>
    </message>
    <message>
        <source>предупреждение: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>Открыть работу и её параметры из ФАЙЛА JSON, записанного экспортом (как «Открыть…» в меню).</source>
        <translation>Open the work and its parameters from a JSON FILE written by export (like &quot;Open…&quot; in the menu).</translation>
    </message>
    <message>
        <source>--work %1 --load %2: в файле записана работа %3, а не %1.</source>
        <translation>--work %1 --load %2: the file holds work %3, not %1.</translation>
    </message>
    <message>
        <source>нет дисплея: используйте --export ФАЙЛ, чтобы записать файлы без окна (signallab --help).</source>
        <translation>no display: use --export FILE to write files without a window (signallab --help).</translation>
    </message>
    <message>
        <source>в поле помещается %1 знаков, взято &quot;%2&quot;</source>
        <translation>the field holds %1 characters, took &quot;%2&quot;</translation>
    </message>
    <message>
        <source>значение %1 вне пределов поля %2…%3</source>
        <translation>value %1 outside the field&apos;s limits %2…%3</translation>
    </message>
    <message>
        <source>; использовано %1</source>
        <translation>; used %1</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Не удаётся записать файл &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Сохраняемый рисунок пуст.</source>
        <translation>The picture to be saved is empty.</translation>
    </message>
    <message>
        <source>Ошибка JPEG: рисунок может быть не больше %1 точек в ширину и в высоту.</source>
        <translation>JPEG error: Maximum supported image dimension is %1 pixels.</translation>
    </message>
    <message>
        <source>Недостаточно памяти для преобразования рисунка.</source>
        <translation>Not enough memory to convert the picture.</translation>
    </message>
    <message>
        <source>Ошибка JPEG: %1</source>
        <translation>JPEG error: %1</translation>
    </message>
    <message>
        <source>Недостаточно памяти для рисунка.</source>
        <translation>Not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Имя файла не задано.</source>
        <translation>No file name given.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: его папки не существует.</source>
        <translation>Cannot create file &quot;%1&quot;: its folder does not exist.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: это папка.</source>
        <translation>Cannot create file &quot;%1&quot;: it is a folder.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: в его папку запись запрещена.</source>
        <translation>Cannot create file &quot;%1&quot;: its folder is not writable.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: файл доступен только для чтения.</source>
        <translation>Cannot create file &quot;%1&quot;: the file is read-only.</translation>
    </message>
    <message>
        <source>Не удаётся создать файл &quot;%1&quot;: имя занимает %2 байт, а файловая система его папки допускает не больше %3.</source>
        <translation>Cannot create file &quot;%1&quot;: the name is %2 bytes long, its folder&apos;s file system takes at most %3.</translation>
    </message>
    <message>
        <source>Не удаётся записать файл &quot;%1&quot;. Его расширение не входит в список: %2.</source>
        <translation>Cannot write file &quot;%1&quot;. Its extension is none of %2.</translation>
    </message>
    <message>
        <source>Не удаётся прочитать изображение экрана.</source>
        <translation>Cannot read the screen.</translation>
    </message>
</context>
<context>
    <name>FourierView</name>
    <message>
        <source>t, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходный сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cos-составляющая спектра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin-составляющая спектра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитудный спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(f), В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фазовый спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ф(f), рад</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabExport</name>
    <message>
        <source>Лабораторная работа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenControls</name>
    <message>
        <source>Прослушать сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет устройства вывода звука: прослушать сигнал нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>C%1 = %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1 мс, %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1, f = %2 кГц, %3 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k = %1: A = %2 В, φ = %3 рад</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModulationView</name>
    <message>
        <source>Исследуемый сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wt, рад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спектр исследуемого сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericField</name>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fпп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаза, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длит-сть, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смещение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tз, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U0, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tи, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитуда, гр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Девиация, кГц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Вид сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольный импульс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синусоидальное напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пилообразное напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение формы сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пилообразные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синусоидальное колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Радиосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Видеосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Амплитудная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фазовая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частотная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Форма сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синусоида</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НЧ колебания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЧ колебания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Меандр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульсы пилообразной формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Колебания треугольной формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импульс вида sin(x)/x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АМ колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фазоманипулированное колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЧМ колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаг №%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройки сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>Дата: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ф</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>шаг</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordReader</name>
    <message>
        <source>файл больше %1 МБ, записи работы такими не бывают.</source>
        <translation>the file is larger than %1 MB, no work record is that large.</translation>
    </message>
    <message>
        <source>такого файла нет.</source>
        <translation>there is no such file.</translation>
    </message>
    <message>
        <source>это папка.</source>
        <translation>it is a folder.</translation>
    </message>
    <message>
        <source>чтение запрещено.</source>
        <translation>reading is not permitted.</translation>
    </message>
    <message>
        <source>Не удаётся открыть файл &quot;%1&quot;: %2</source>
        <translation>Cannot open the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>чтение не удалось.</source>
        <translation>reading failed.</translation>
    </message>
    <message>
        <source>значение %1 = %2 не принимается: %3</source>
        <translation>value %1 = %2 is refused: %3</translation>
    </message>
    <message>
        <source>это не JSON (ошибка в байте %1).</source>
        <translation>it is not JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>это не запись работы: в нём нет объекта JSON.</source>
        <translation>it is not a work record: it holds no JSON object.</translation>
    </message>
    <message>
        <source>это не запись работы: в нём нет номера работы (&quot;work&quot;).</source>
        <translation>it is not a work record: it holds no work number (&quot;work&quot;).</translation>
    </message>
    <message>
        <source>в нём записана работа %1, а такой работы нет.</source>
        <translation>it holds work %1, and there is no such work.</translation>
    </message>
    <message>
        <source>это не запись работы: в нём нет параметров (&quot;parameters&quot;).</source>
        <translation>it is not a work record: it holds no parameters (&quot;parameters&quot;).</translation>
    </message>
    <message>
        <source>значение %1 = %2 не принимается: номер пункта должен быть целым числом от 0 до %3.</source>
        <translation>value %1 = %2 is refused: the item must be a whole number from 0 to %3.</translation>
    </message>
    <message>
        <source>значение %1 = %2 не принимается: нужно число.</source>
        <translation>value %1 = %2 is refused: a number is needed.</translation>
    </message>
    <message>
        <source>в работе %1 нет поля &quot;%2&quot;; её поля: %3.</source>
        <translation>work %1 has no field &quot;%2&quot;; its fields: %3.</translation>
    </message>
</context>
<context>
    <name>SamplingView</name>
    <message>
        <source>t, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исходный сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретизированный сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Востановленный сигнал</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SavePicture</name>
    <message>
        <source>Graphics files (*.bmp *.jpg *.gif *.tif *.png)</source>
        <translation>Graphics files (*.bmp *.jpg *.gif *.tif *.png)</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Сигналы и спектры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>лабораторный практикум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>пять лабораторных работ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskPictures</name>
    <message>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0,5 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 кГц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>ЗАКРЫТЬ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синтез сигналов в базисе функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Механизм формирования спектра Уолша.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Прямоугольный импульс со скважностью Q.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изучить расчет коэффициентов Ск спектра Уолша на примере  прямоугольных и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>синусоидальных колебаний. Внести в отчет расчет ненулевых коэффициентов Ск.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Синтез с использованием 16 функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить восстановленные с помощью функций Уолша сигналы (все 3 вида), </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зарисовать их (кроме случаев, когда Ск=0) и их спектры. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прямоугольный сигнал. Изменить Ти=2,3,4 мс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пилообразный. Менять нечего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синусоидальный. Нач. фаза = 0,45,90°.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Восстановление методом Котельникова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Исследование модели процесса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Прямоугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. F8 или F10-&gt;Генератор-&gt;Параметры сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменять N=2,4,8,16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>а) Fпп=8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>б) Fпп=16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить график погрешности квантования от Тд.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить для остальных трех форм сигнала (треуг., пила, синус)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исследование сигналов с ЧМ и АИМ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Генератор гармонических колебаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Радиосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Модуляция частотная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Форма синусоидальная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. НЧ: fд=1кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fc=10 кГц m=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЧ: f=50кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменяя fд и fс у НЧ колебания получить </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>разные m, зарисовать сигнал и спектр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a)   fн=50, fд=1, fc=5, m=0,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>б)   fн=50, fд=1, fc=1, m=1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в)   fн=50, fд=10, fc=1, m=10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>г)   fн=30, fд=1, fc=0.5, m=2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>д)   fн=30, fд=10, fc=0.5, m=20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fн=100, fд=50, fc=4, m=20, Tи=0.3, А=1.0,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>зарисовать сигнал и спектр при </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>видах модулирующего сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АИМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Генератор импульсных сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Форма огибающей sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Амплитуда огибающей 1 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота огибающей 3 кГц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Параметры импульсного заполнения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т=10 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ти=2 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>смещение=2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарисовать сигнал и его спектр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Генератор импульсных сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Форма  - пила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Параметры модулирующего сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>А=2; F=3; Ти=3; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ти=5 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исследование спектров сигналов с АМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Модуляция амплитудная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. НЧ: А=2; F=2; Ти=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЧ: А=4; fм=50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить М, зарисовать сигнал и его спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить параметры сигнала НЧ, ВЧ и получить следующий спектр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить сигнал с параметрами:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>М=50%, М=100%, для          импульса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить спектр импульса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить и нарисовать сигнал по следующему спектру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исследование спектров сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.Генератор гармонических сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Видеосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Модуляции нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Форма </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. НЧ: А=2; F=1 кГц; Ти=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЧ: смещение=2 В, ост. не влияет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарисовать сигнал как f времени и ее спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить частоту 1й гармоники f1=1/Т;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Определить частоту 1й нулевой гармоники f1н=1/Ти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не изменяя Ти (0,1 мкс) увеличить частоту в 2 раза, в 4 раза.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не изменяя f (1 кГц) увеличить Ти в 2 раза, в 4 раза.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать выводы об изменении спектра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НЧ: А=2; F=0,5; Ти=0.1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЧ: смещение=2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарисовать спектры для всех 3х форм импульсов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить спектр одного лепестка во весь экран, подбирая параметры сигнала. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать полученные параметры сигнала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получить следующие спектры:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Выберите лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите Лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторные работы и все такое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фаил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выйти из лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Протокол…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение параметров сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О Работе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Задание на лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход из лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить график в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Завершить лабораторную работу?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выйти из лабораторной?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменение параметров сигнала в данный момент невозможно!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>Лабораторная работа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WalshView</name>
    <message>
        <source>Исходный сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S(t), В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Спектр Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ck, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Система 16 функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wal%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Синтез сигнала, шаг номер № %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C%1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkSound</name>
    <message>
        <source>Звучит НЧ колебание %1 кГц; несущая %2 кГц не слышна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнал, затем сумма гармоник 0 … %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Works</name>
    <message>
        <source>Лабораторная работа №1. Анализ и синтез сигналов в базисе функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторная работа №2. Дискретизация и восстановление сигналов методом Котельникова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторная работа №4. Исследование спектров сигналов с АМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Лабораторная работа №5. Исследование спектров сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>позиция синтеза</source>
        <translation>synthesis position</translation>
    </message>
    <message>
        <source>гармоника</source>
        <translation>harmonic</translation>
    </message>
</context>
</TS>
