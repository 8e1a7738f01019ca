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
    <name>AnswerKey</name>
    <message>
        <source>Вариант %1, шаг %2: %3</source>
        <translation>Variant %1, step %2: %3</translation>
    </message>
</context>
<context>
    <name>Assignment</name>
    <message>
        <source>в 2 раза</source>
        <translation>twice</translation>
    </message>
    <message>
        <source>в 4 раза</source>
        <translation>four times</translation>
    </message>
    <message>
        <source>синусоида</source>
        <translation>sine</translation>
    </message>
    <message>
        <source>прямоугольник</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>пила</source>
        <translation>sawtooth</translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>М=50%</source>
        <translation>M=50%</translation>
    </message>
    <message>
        <source>М=100%</source>
        <translation>M=100%</translation>
    </message>
    <message>
        <source>Тд, мс</source>
        <translation>Td, ms</translation>
    </message>
    <message>
        <source>δ, %</source>
        <translation>δ, %</translation>
    </message>
    <message>
        <source>а) 0,5 кГц</source>
        <translation>a) 0.5 kHz</translation>
    </message>
    <message>
        <source>б) 1 кГц</source>
        <translation>b) 1 kHz</translation>
    </message>
    <message>
        <source>в) 2 кГц</source>
        <translation>c) 2 kHz</translation>
    </message>
    <message>
        <source>г) 4 кГц</source>
        <translation>d) 4 kHz</translation>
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
        <source>Язык интерфейса, рисунков и протоколов в этом запуске: ru или en (по умолчанию тот, что выбран в меню, сначала ru).</source>
        <translation>Language of the interface, pictures and protocols for this run: ru or en (by default the one chosen in the menu, at first ru).</translation>
    </message>
    <message>
        <source>ЯЗЫК</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>--lang %1: ожидается ru или en.</source>
        <translation>--lang %1: expected ru or en.</translation>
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
        <source>Параметр --protocol действует только вместе с --work или --load.</source>
        <translation>--protocol needs --work or --load.</translation>
    </message>
    <message>
        <source>Параметры --student и --group действуют только вместе с --protocol.</source>
        <translation>The --student and --group options work only together with --protocol.</translation>
    </message>
    <message>
        <source>--protocol %1: протокол записывается в файл .pdf.</source>
        <translation>--protocol %1: the protocol is written to a .pdf file.</translation>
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
        <source>Записать протокол работы в ФАЙЛ.pdf и завершиться.</source>
        <translation>Write the protocol of the work to FILE.pdf and exit.</translation>
    </message>
    <message>
        <source>ФИО в протоколе.</source>
        <translation>The student&apos;s full name in the protocol.</translation>
    </message>
    <message>
        <source>ФИО</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Группа в протоколе.</source>
        <translation>The student&apos;s group in the protocol.</translation>
    </message>
    <message>
        <source>ГРУППА</source>
        <translation>GROUP</translation>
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
    <message>
        <source>Вариант задания N (%1-%2; 0 - числа самого задания) в панели «Ход работы».</source>
        <translation>Assignment variant N (%1-%2; 0: the task&apos;s own numbers) in the &quot;Work steps&quot; pane.</translation>
    </message>
    <message>
        <source>Для преподавателя: записать в папку --export-dir задания вариантов А-Б (или одного) в PDF и ключ ответов (CSV и JSON) и завершиться.</source>
        <translation>For the teacher: write the handouts of variants A-B (or of one) as PDF and the answer key (CSV and JSON) into the folder --export-dir, then exit.</translation>
    </message>
    <message>
        <source>А-Б</source>
        <translation>A-B</translation>
    </message>
    <message>
        <source>Папка для заданий и ключа --variants.</source>
        <translation>Folder for the handouts and the key of --variants.</translation>
    </message>
    <message>
        <source>ПАПКА</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>--variant %1: номер варианта должен быть от 0 до %2.</source>
        <translation>--variant %1: the variant number must be from 0 to %2.</translation>
    </message>
    <message>
        <source>--variants %1: ожидается номер варианта или диапазон А-Б, от %2 до %3, А не больше Б.</source>
        <translation>--variants %1: expected a variant number or a range A-B, from %2 to %3, A not above B.</translation>
    </message>
    <message>
        <source>Параметр --variant действует только вместе с --work или --load.</source>
        <translation>The option --variant works only together with --work or --load.</translation>
    </message>
    <message>
        <source>Параметры --variants и --export-dir задаются вместе.</source>
        <translation>The options --variants and --export-dir are given together.</translation>
    </message>
    <message>
        <source>Параметр --variants действует только вместе с --work.</source>
        <translation>The option --variants works only together with --work.</translation>
    </message>
    <message>
        <source>--variants: у работы %1 нет задания по шагам.</source>
        <translation>--variants: work %1 has no step-by-step assignment.</translation>
    </message>
    <message>
        <source>--export-dir %1: такой папки нет.</source>
        <translation>--export-dir %1: there is no such folder.</translation>
    </message>
    <message>
        <source>--export-dir %1: в эту папку нельзя записывать.</source>
        <translation>--export-dir %1: this folder cannot be written to.</translation>
    </message>
    <message>
        <source>Записать в ФАЙЛ.json журнал всех шагов варианта, выполненных по ключу, и завершиться.</source>
        <translation>Write to FILE.json the journal of every step of the variant done as the key says, and exit.</translation>
    </message>
    <message>
        <source>Проверить журнал: пересчитать каждое записанное значение. Код выхода 0 — всё сходится, 1 — есть расхождения, 2 — файл не читается.</source>
        <translation>Check a journal: recompute every recorded value. Exit code 0: everything agrees, 1: something disagrees, 2: the file cannot be read.</translation>
    </message>
    <message>
        <source>ЖУРНАЛ</source>
        <translation>JOURNAL</translation>
    </message>
    <message>
        <source>С --check: сверить параметры и значения ещё и с КЛЮЧОМ ответов.</source>
        <translation>With --check: also compare the parameters and values with the answer KEY.</translation>
    </message>
    <message>
        <source>КЛЮЧ</source>
        <translation>KEY</translation>
    </message>
    <message>
        <source>Параметр --check действует один (с ним можно --key и --lang).</source>
        <translation>--check stands alone (only --key and --lang may go with it).</translation>
    </message>
    <message>
        <source>Параметр --key действует только вместе с --check.</source>
        <translation>--key needs --check.</translation>
    </message>
    <message>
        <source>Параметр --solution действует только вместе с --work.</source>
        <translation>--solution works only together with --work.</translation>
    </message>
    <message>
        <source>--solution: у работы %1 нет задания по шагам.</source>
        <translation>--solution: work %1 has no assignment in steps.</translation>
    </message>
    <message>
        <source>--solution %1: журнал записывается в файл .json.</source>
        <translation>--solution %1: the journal is written to a .json file.</translation>
    </message>
    <message>
        <source>Журнал не сходится: работа %1, вариант %2, шагов %3, расхождений %4:</source>
        <translation>The journal disagrees: work %1, variant %2, %3 steps, %4 disagreements:</translation>
    </message>
</context>
<context>
    <name>ExportChoice</name>
    <message>
        <source>Рисунок PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Векторный рисунок SVG</source>
        <translation>SVG vector picture</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Данные JSON</source>
        <translation>JSON data</translation>
    </message>
    <message>
        <source>Рисунок JPEG</source>
        <translation>JPEG picture</translation>
    </message>
    <message>
        <source>Работа</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Работа %1 %2 %3</source>
        <translation>Work %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Экспорт</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже существует. Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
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
    <message>
        <source>Система сообщила об ошибке номер %1.</source>
        <translation>The system reported error number %1.</translation>
    </message>
    <message>
        <source>Буфер обмена недоступен.</source>
        <translation>The clipboard is not available.</translation>
    </message>
    <message>
        <source>Рисунок не удалось сжать в JPEG.</source>
        <translation>The picture could not be compressed as JPEG.</translation>
    </message>
    <message>
        <source>Рисунок не удалось сжать в PNG.</source>
        <translation>The picture could not be compressed as PNG.</translation>
    </message>
    <message>
        <source>Запись туда запрещена правами доступа.</source>
        <translation>Access rights do not allow writing there.</translation>
    </message>
    <message>
        <source>Диск открыт только для чтения.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>На диске не осталось места.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Исчерпана дисковая квота пользователя.</source>
        <translation>The user&apos;s disk quota is used up.</translation>
    </message>
    <message>
        <source>Файл получился больше, чем разрешено.</source>
        <translation>The file is larger than allowed.</translation>
    </message>
    <message>
        <source>Такой папки нет.</source>
        <translation>There is no such folder.</translation>
    </message>
    <message>
        <source>Часть пути не является папкой.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Под этим именем уже есть папка.</source>
        <translation>A folder of that name exists.</translation>
    </message>
    <message>
        <source>Имя файла или путь слишком длинные.</source>
        <translation>The file name or path is too long.</translation>
    </message>
    <message>
        <source>Символические ссылки в пути образуют петлю.</source>
        <translation>The symbolic links in the path form a loop.</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода: диск не принял данные.</source>
        <translation>Input/output error: the disk did not take the data.</translation>
    </message>
    <message>
        <source>Открыто слишком много файлов.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Недостаточно памяти.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Файл занят другой программой.</source>
        <translation>The file is busy in another program.</translation>
    </message>
    <message>
        <source>Временный файл оказался на другом диске.</source>
        <translation>The temporary file ended up on another disk.</translation>
    </message>
    <message>
        <source>Система не принимает такое имя файла.</source>
        <translation>The system does not accept this file name.</translation>
    </message>
</context>
<context>
    <name>FourierView</name>
    <message>
        <source>t, мс</source>
        <translation>t, ms</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>Исходный сигнал</source>
        <translation>Original signal</translation>
    </message>
    <message>
        <source>Cos-составляющая спектра</source>
        <translation>Cosine part of the spectrum</translation>
    </message>
    <message>
        <source>Sin-составляющая спектра</source>
        <translation>Sine part of the spectrum</translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation>f, kHz</translation>
    </message>
    <message>
        <source>Амплитудный спектр</source>
        <translation>Amplitude spectrum</translation>
    </message>
    <message>
        <source>A(f), В</source>
        <translation>A(f), V</translation>
    </message>
    <message>
        <source>Фазовый спектр</source>
        <translation>Phase spectrum</translation>
    </message>
    <message>
        <source>Ф(f), рад</source>
        <translation>φ(f), rad</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>таблицу (%1)</source>
        <translation>the table (%1)</translation>
    </message>
    <message>
        <source>графики</source>
        <translation>the graphs</translation>
    </message>
    <message>
        <source>Записать: %1.</source>
        <translation>Record: %1.</translation>
    </message>
    <message>
        <source>Вариант № %1</source>
        <translation>Variant No. %1</translation>
    </message>
    <message>
        <source>Вариант %1, шаг %2: %3</source>
        <translation>Variant %1, step %2: %3</translation>
    </message>
    <message>
        <source>Цель: получить такую картину.</source>
        <translation>Goal: obtain this picture.</translation>
    </message>
    <message>
        <source>Работа %1 %2 вариант %3</source>
        <translation>Work %1 %2 variant %3</translation>
    </message>
    <message>
        <source>Работа %1 %2 ключ %3</source>
        <translation>Work %1 %2 key %3</translation>
    </message>
</context>
<context>
    <name>JournalCheck</name>
    <message>
        <source>в ключе &quot;%1&quot; должно быть списком не длиннее %2.</source>
        <translation>in the key, &quot;%1&quot; must be a list of at most %2.</translation>
    </message>
    <message>
        <source>в ключе &quot;%1&quot; должно быть объектом не больше %2 элементов.</source>
        <translation>in the key, &quot;%1&quot; must be an object of at most %2 members.</translation>
    </message>
    <message>
        <source>в ключе &quot;%1&quot; должно быть целым числом от %2 до %3.</source>
        <translation>in the key, &quot;%1&quot; must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>ключ не JSON (ошибка в байте %1).</source>
        <translation>the key is not JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>это не ключ ответов (нет &quot;format&quot;: &quot;signallab-key&quot;, &quot;version&quot;: 1).</source>
        <translation>this is not an answer key (no &quot;format&quot;: &quot;signallab-key&quot;, &quot;version&quot;: 1).</translation>
    </message>
    <message>
        <source>в ключе параметр &quot;%1&quot; должен быть текстом.</source>
        <translation>in the key, the parameter &quot;%1&quot; must be a text.</translation>
    </message>
    <message>
        <source>в ключе значение &quot;%1&quot; должно быть числом.</source>
        <translation>in the key, the value &quot;%1&quot; must be a number.</translation>
    </message>
    <message>
        <source>Не удаётся открыть ключ &quot;%1&quot;: %2</source>
        <translation>Cannot open the key &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>чтение не удалось.</source>
        <translation>reading failed.</translation>
    </message>
    <message>
        <source>файл слишком велик.</source>
        <translation>the file is too large.</translation>
    </message>
    <message>
        <source>Работы %1 с заданием нет.</source>
        <translation>There is no work %1 with an assignment.</translation>
    </message>
    <message>
        <source>В ключе нет работы %1, варианта %2.</source>
        <translation>The key has no work %1, variant %2.</translation>
    </message>
    <message>
        <source>Шаг %1: такого шага в задании нет.</source>
        <translation>Step %1: the assignment has no such step.</translation>
    </message>
    <message>
        <source>Шаг %1: параметры не принимаются: %2</source>
        <translation>Step %1: the parameters are refused: %2</translation>
    </message>
    <message>
        <source>значения %1 работа не вычисляет</source>
        <translation>the work computes no value %1</translation>
    </message>
    <message>
        <source>%1 записано %2, пересчитано %3</source>
        <translation>%1 recorded %2, recomputed %3</translation>
    </message>
    <message>
        <source>таблицы %1 работа не вычисляет</source>
        <translation>the work computes no table %1</translation>
    </message>
    <message>
        <source>таблица %1 расходится с пересчитанной в строке %2</source>
        <translation>table %1 differs from the recomputed one in row %2</translation>
    </message>
    <message>
        <source>%1 не записано</source>
        <translation>%1 not recorded</translation>
    </message>
    <message>
        <source>цель отмечена достигнутой, а расхождение с ней %1 %</source>
        <translation>the target is marked reached, but it is %1 % off</translation>
    </message>
    <message>
        <source>у шага нет цели, а в журнале она есть</source>
        <translation>the step has no target, but the journal has one</translation>
    </message>
    <message>
        <source>параметры не своего варианта: %1</source>
        <translation>parameters of another variant: %1</translation>
    </message>
    <message>
        <source>шага нет в ключе</source>
        <translation>the step is not in the key</translation>
    </message>
    <message>
        <source>параметры не те, что в ключе: %1</source>
        <translation>parameters other than the key&apos;s: %1</translation>
    </message>
    <message>
        <source>%1 по ключу %2, пересчитано %3</source>
        <translation>%1 by the key %2, recomputed %3</translation>
    </message>
    <message>
        <source>Шаг %1: %2</source>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Журнал верен: работа %1, вариант %2, шагов %3.</source>
        <translation>The journal is correct: work %1, variant %2, %3 steps.</translation>
    </message>
</context>
<context>
    <name>JournalReader</name>
    <message>
        <source>Не удаётся открыть журнал &quot;%1&quot;: %2</source>
        <translation>Cannot open the journal &quot;%1&quot;: %2</translation>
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
        <source>чтение не удалось.</source>
        <translation>reading failed.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть целым числом от %2 до %3.</source>
        <translation>&quot;%1&quot; must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; должно быть конечным числом не больше 1e30.</source>
        <translation>the value &quot;%1&quot; must be a finite number not above 1e30.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть текстом не длиннее %2 знаков.</source>
        <translation>&quot;%1&quot; must be a text of at most %2 characters.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть объектом не больше чем из %2 элементов.</source>
        <translation>&quot;%1&quot; must be an object of at most %2 members.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть списком не длиннее %2 элементов.</source>
        <translation>&quot;%1&quot; must be a list of at most %2 elements.</translation>
    </message>
    <message>
        <source>в работе %1 нет параметра &quot;%2&quot;; её параметры: %3.</source>
        <translation>work %1 has no parameter &quot;%2&quot;; its parameters are: %3.</translation>
    </message>
    <message>
        <source>параметр %1 = &quot;%2&quot;: номер пункта должен быть от 0 до %3.</source>
        <translation>parameter %1 = &quot;%2&quot;: the item must be 0 to %3.</translation>
    </message>
    <message>
        <source>это не конечное число</source>
        <translation>it is not a finite number</translation>
    </message>
    <message>
        <source>параметр %1 = &quot;%2&quot; не принимается: %3</source>
        <translation>parameter %1 = &quot;%2&quot; is refused: %3</translation>
    </message>
    <message>
        <source>имя таблицы длиннее %1 знаков.</source>
        <translation>a table&apos;s name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>в таблице &quot;%1&quot; строка не из %2 чисел.</source>
        <translation>in the table &quot;%1&quot; a row does not hold %2 numbers.</translation>
    </message>
    <message>
        <source>в таблицах больше %1 чисел.</source>
        <translation>the tables hold more than %1 numbers.</translation>
    </message>
    <message>
        <source>шаг %1: </source>
        <translation>step %1: </translation>
    </message>
    <message>
        <source>у работы %1 нет шага (&quot;workStep&quot;).</source>
        <translation>work %1 has no step (&quot;workStep&quot;).</translation>
    </message>
    <message>
        <source>имя значения длиннее %1 знаков.</source>
        <translation>a value&apos;s name is longer than %1 characters.</translation>
    </message>
    <message>
        <source>&quot;match&quot; не может быть меньше 0.</source>
        <translation>&quot;match&quot; cannot be below 0.</translation>
    </message>
    <message>
        <source>&quot;reached&quot; должно быть true или false.</source>
        <translation>&quot;reached&quot; must be true or false.</translation>
    </message>
    <message>
        <source>файл больше %1 МБ, журналы такими не бывают.</source>
        <translation>the file is larger than %1 MB, no journal is that large.</translation>
    </message>
    <message>
        <source>это не JSON (ошибка в байте %1).</source>
        <translation>it is not JSON (error at byte %1).</translation>
    </message>
    <message>
        <source>это не журнал работы (нет &quot;format&quot;: &quot;signallab-journal&quot;).</source>
        <translation>this is not a journal (no &quot;format&quot;: &quot;signallab-journal&quot;).</translation>
    </message>
    <message>
        <source>журнал другой версии (&quot;version&quot;); эта программа читает версию %1.</source>
        <translation>a journal of another version (&quot;version&quot;); this program reads version %1.</translation>
    </message>
    <message>
        <source>в нём записана работа %1, а такой работы с заданием нет.</source>
        <translation>it holds work %1, and there is no such work with an assignment.</translation>
    </message>
    <message>
        <source>шаг %1 записан дважды.</source>
        <translation>step %1 is recorded twice.</translation>
    </message>
</context>
<context>
    <name>LabExport</name>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory work</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Язык / Language</source>
        <translation>Язык / Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>ListenControls</name>
    <message>
        <source>Прослушать сигнал</source>
        <translation>Listen to the signal</translation>
    </message>
    <message>
        <source>Нет устройства вывода звука: прослушать сигнал нельзя.</source>
        <translation>No sound output device: the signal cannot be played.</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>n = %1, %2, %3</source>
        <translation>n = %1, %2, %3</translation>
    </message>
    <message>
        <source>Погрешность восстановления %1</source>
        <translation>Reconstruction error %1</translation>
    </message>
</context>
<context>
    <name>ModulationView</name>
    <message>
        <source>Исследуемый сигнал</source>
        <translation>Signal under study</translation>
    </message>
    <message>
        <source>wt, рад</source>
        <translation>ωt, rad</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>Спектр исследуемого сигнала</source>
        <translation>Spectrum of the signal under study</translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation>f, kHz</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>NumericField</name>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>tи</source>
        <translation>τ</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>fпп</source>
        <translation>fcut</translation>
    </message>
    <message>
        <source>tз</source>
        <translation>td</translation>
    </message>
    <message>
        <source>Амплитуда, В</source>
        <translation>Amplitude, V</translation>
    </message>
    <message>
        <source>Частота, кГц</source>
        <translation>Frequency, kHz</translation>
    </message>
    <message>
        <source>Фаза, град</source>
        <translation>Phase, deg</translation>
    </message>
    <message>
        <source>Длит-сть, мс</source>
        <translation>Duration, ms</translation>
    </message>
    <message>
        <source>Смещение, В</source>
        <translation>Offset, V</translation>
    </message>
    <message>
        <source>E, В</source>
        <translation>E, V</translation>
    </message>
    <message>
        <source>tз, мс</source>
        <translation>td, ms</translation>
    </message>
    <message>
        <source>U0, В</source>
        <translation>U0, V</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>tи, мс</source>
        <translation>τ, ms</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>f</source>
        <translation>φ</translation>
    </message>
    <message>
        <source>Амплитуда, гр</source>
        <translation>Amplitude, deg</translation>
    </message>
    <message>
        <source>Девиация, кГц</source>
        <translation>Deviation, kHz</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Амплитуда E</source>
        <translation>Amplitude E</translation>
    </message>
    <message>
        <source>Длительность импульса tи</source>
        <translation>Pulse duration τ</translation>
    </message>
    <message>
        <source>Задержка tз</source>
        <translation>Delay td</translation>
    </message>
    <message>
        <source>Смещение U0</source>
        <translation>Offset U0</translation>
    </message>
    <message>
        <source>Начальная фаза f</source>
        <translation>Initial phase f</translation>
    </message>
    <message>
        <source>Задержка импульса tз</source>
        <translation>Pulse delay td</translation>
    </message>
    <message>
        <source>Число отсчётов N</source>
        <translation>Number of samples N</translation>
    </message>
    <message>
        <source>Граничная частота fпп</source>
        <translation>Cut-off frequency fcut</translation>
    </message>
    <message>
        <source>Амплитуда НЧ колебания</source>
        <translation>LF amplitude</translation>
    </message>
    <message>
        <source>Девиация фазы</source>
        <translation>Phase deviation</translation>
    </message>
    <message>
        <source>Девиация частоты</source>
        <translation>Frequency deviation</translation>
    </message>
    <message>
        <source>Частота НЧ колебания</source>
        <translation>LF frequency</translation>
    </message>
    <message>
        <source>Фаза НЧ колебания</source>
        <translation>LF phase</translation>
    </message>
    <message>
        <source>Длительность импульса НЧ колебания</source>
        <translation>LF pulse duration</translation>
    </message>
    <message>
        <source>Амплитуда ВЧ колебания</source>
        <translation>Carrier amplitude</translation>
    </message>
    <message>
        <source>Частота ВЧ колебания</source>
        <translation>Carrier frequency</translation>
    </message>
    <message>
        <source>Фаза ВЧ колебания</source>
        <translation>Carrier phase</translation>
    </message>
    <message>
        <source>Смещение</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Скважность Q</source>
        <translation>Duty ratio Q</translation>
    </message>
    <message>
        <source>Число нулей на полупериоде N</source>
        <translation>Zeros per half period N</translation>
    </message>
    <message>
        <source>Глубина модуляции M</source>
        <translation>Modulation depth M</translation>
    </message>
    <message>
        <source>Число периодов несущей r</source>
        <translation>Carrier periods r</translation>
    </message>
    <message>
        <source>Индекс модуляции m</source>
        <translation>Modulation index m</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Вид сигнала</source>
        <translation>Signal kind</translation>
    </message>
    <message>
        <source>Параметры сигнала</source>
        <translation>Signal parameters</translation>
    </message>
    <message>
        <source>Прямоугольный импульс</source>
        <translation>Rectangular pulse</translation>
    </message>
    <message>
        <source>Синусоидальное напряжение</source>
        <translation>Sine voltage</translation>
    </message>
    <message>
        <source>Пилообразное напряжение</source>
        <translation>Sawtooth voltage</translation>
    </message>
    <message>
        <source>Изменение формы сигнала</source>
        <translation>Change the signal&apos;s shape</translation>
    </message>
    <message>
        <source>Прямоугольные импульсы</source>
        <translation>Rectangular pulses</translation>
    </message>
    <message>
        <source>Треугольные импульсы</source>
        <translation>Triangular pulses</translation>
    </message>
    <message>
        <source>Пилообразные импульсы</source>
        <translation>Sawtooth pulses</translation>
    </message>
    <message>
        <source>Синусоидальное колебание</source>
        <translation>Sine oscillation</translation>
    </message>
    <message>
        <source>Тип сигнала</source>
        <translation>Signal type</translation>
    </message>
    <message>
        <source>Радиосигнал</source>
        <translation>Radio signal</translation>
    </message>
    <message>
        <source>Видеосигнал</source>
        <translation>Video signal</translation>
    </message>
    <message>
        <source>Модуляция</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Амплитудная</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Фазовая</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Частотная</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Форма сигнала</source>
        <translation>Signal shape</translation>
    </message>
    <message>
        <source>Синусоида</source>
        <translation>Sine</translation>
    </message>
    <message>
        <source>Прямоугольник</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Пила</source>
        <translation>Sawtooth</translation>
    </message>
    <message>
        <source>НЧ колебания</source>
        <translation>LF oscillation</translation>
    </message>
    <message>
        <source>ВЧ колебания</source>
        <translation>HF oscillation</translation>
    </message>
    <message>
        <source>Меандр</source>
        <translation>Square wave</translation>
    </message>
    <message>
        <source>Импульсы пилообразной формы</source>
        <translation>Sawtooth pulses</translation>
    </message>
    <message>
        <source>Колебания треугольной формы</source>
        <translation>Triangle wave</translation>
    </message>
    <message>
        <source>Импульс вида sin(x)/x</source>
        <translation>Pulse of the form sin(x)/x</translation>
    </message>
    <message>
        <source>АМ колебание</source>
        <translation>AM oscillation</translation>
    </message>
    <message>
        <source>Фазоманипулированное колебание</source>
        <translation>Phase-shift keyed wave</translation>
    </message>
    <message>
        <source>ЧМ колебание</source>
        <translation>FM oscillation</translation>
    </message>
    <message>
        <source>Шаг №%1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Настройки сигнала</source>
        <translation>Signal settings</translation>
    </message>
</context>
<context>
    <name>PracticePane</name>
    <message>
        <source>Ход работы</source>
        <translation>Work steps</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Шаг %1: параметры подбираются; запишите найденные.</source>
        <translation>Step %1: find the parameters, then record them.</translation>
    </message>
    <message>
        <source>Шаг %1: параметры установлены.</source>
        <translation>Step %1: parameters set.</translation>
    </message>
    <message>
        <source>Шаг %1 записан.</source>
        <translation>Step %1 recorded.</translation>
    </message>
    <message>
        <source>Вариант №</source>
        <translation>Variant No.</translation>
    </message>
    <message>
        <source>числа задания</source>
        <translation>task&apos;s numbers</translation>
    </message>
    <message>
        <source>Записанные шаги этой работы будут удалены: другой вариант начинает журнал заново. Продолжить?</source>
        <translation>The recorded steps of this work will be removed: another variant starts the journal afresh. Continue?</translation>
    </message>
    <message>
        <source>Другой вариант</source>
        <translation>Another variant</translation>
    </message>
    <message>
        <source>Числа задания.</source>
        <translation>The task&apos;s own numbers.</translation>
    </message>
    <message>
        <source>Вариант %1.</source>
        <translation>Variant %1.</translation>
    </message>
    <message>
        <source>Шаг %1: подберите параметры так, чтобы ваши линии совпали с призрачными; затем запишите.</source>
        <translation>Step %1: find the parameters that make your lines meet the ghost lines; then record.</translation>
    </message>
    <message>
        <source>Цель: выполнено</source>
        <translation>Target: done</translation>
    </message>
    <message>
        <source>Цель: подобрать параметры по призрачным линиям</source>
        <translation>Target: find the parameters from the ghost lines</translation>
    </message>
</context>
<context>
    <name>PracticeTargets</name>
    <message>
        <source>Тренировка</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Случайная цель: найдите вид сигнала и параметры, при которых ваши линии совпадут с призрачными</source>
        <translation>A random target: find the kind of signal and the parameters that make your lines meet the ghost lines</translation>
    </message>
    <message>
        <source>Решено: %1</source>
        <translation>Solved: %1</translation>
    </message>
    <message>
        <source>Тренировочная цель: подберите вид сигнала и параметры.</source>
        <translation>Training target: find the kind of signal and the parameters.</translation>
    </message>
    <message>
        <source>Цель не построена: %1</source>
        <translation>The target could not be built: %1</translation>
    </message>
    <message>
        <source>Цель показана призрачными линиями.</source>
        <translation>The target is shown by ghost lines.</translation>
    </message>
    <message>
        <source>Расхождение с целью: %1 %</source>
        <translation>Difference from the target: %1 %</translation>
    </message>
    <message>
        <source> — спектр построен не до конца, пройдите шаги дальше</source>
        <translation> — the spectrum is not built up to the end; go on through the steps</translation>
    </message>
    <message>
        <source> — выполнено</source>
        <translation> — done</translation>
    </message>
    <message>
        <source> (допуск %1 %)</source>
        <translation> (tolerance %1 %)</translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Дата и время:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>ФИО:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Программа:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Выводы</source>
        <translation>Conclusions</translation>
    </message>
    <message>
        <source>стр. %1 из %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже есть. Заменить его?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Протокол записан в файл &quot;%1&quot;.</source>
        <translation>The protocol was written to the file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Work steps</translation>
    </message>
    <message>
        <source>Вариант № %1</source>
        <translation>Variant No. %1</translation>
    </message>
    <message>
        <source>Протокол записан в файл &quot;%1&quot;, журнал — в файл &quot;%2&quot;.</source>
        <translation>The protocol was written to &quot;%1&quot;, the journal to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Шаг %1. %2</source>
        <translation>Step %1. %2</translation>
    </message>
    <message>
        <source>%1 % (%2)</source>
        <translation>%1 % (%2)</translation>
    </message>
    <message>
        <source>выполнено</source>
        <translation>done</translation>
    </message>
    <message>
        <source>не выполнено</source>
        <translation>not done</translation>
    </message>
    <message>
        <source>Расхождение с целью</source>
        <translation>Difference from the target</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>φ</translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>шаг</source>
        <translation>step</translation>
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
        <translation>t, ms</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>Исходный сигнал</source>
        <translation>Original signal</translation>
    </message>
    <message>
        <source>Дискретизированный сигнал</source>
        <translation>Sampled signal</translation>
    </message>
    <message>
        <source>Востановленный сигнал</source>
        <translation>Reconstructed signal</translation>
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
        <translation>Signals and spectra</translation>
    </message>
    <message>
        <source>лабораторный практикум</source>
        <translation>laboratory course</translation>
    </message>
    <message>
        <source>пять лабораторных работ</source>
        <translation>five laboratory works</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>StepState</name>
    <message>
        <source>такого пункта нет</source>
        <translation>no such item</translation>
    </message>
    <message>
        <source>такого параметра в работе нет</source>
        <translation>the work has no such parameter</translation>
    </message>
</context>
<context>
    <name>TaskPictures</name>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>f, кГц</source>
        <translation>f, kHz</translation>
    </message>
    <message>
        <source>Ти</source>
        <translation>τ</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>T</translation>
    </message>
    <message>
        <source>0,5 кГц</source>
        <translation>0.5 kHz</translation>
    </message>
    <message>
        <source>1 кГц</source>
        <translation>1 kHz</translation>
    </message>
    <message>
        <source>2 кГц</source>
        <translation>2 kHz</translation>
    </message>
    <message>
        <source>4 кГц</source>
        <translation>4 kHz</translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <source>ЗАКРЫТЬ</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Синтез сигналов в базисе функций Уолша</source>
        <translation>Synthesis of signals in the Walsh basis</translation>
    </message>
    <message>
        <source>1. Механизм формирования спектра Уолша.</source>
        <translation>1. How the Walsh spectrum is formed.</translation>
    </message>
    <message>
        <source>2. Прямоугольный импульс со скважностью Q.</source>
        <translation>2. A rectangular pulse with duty factor Q.</translation>
    </message>
    <message>
        <source>Изучить расчет коэффициентов Ск спектра Уолша на примере  прямоугольных и </source>
        <translation>Study how the Walsh coefficients Ck are computed for rectangular and </translation>
    </message>
    <message>
        <source>синусоидальных колебаний. Внести в отчет расчет ненулевых коэффициентов Ск.</source>
        <translation>sine oscillations. Put the computation of the nonzero Ck in the report.</translation>
    </message>
    <message>
        <source>1. Синтез с использованием 16 функций Уолша</source>
        <translation>1. Synthesis with 16 Walsh functions</translation>
    </message>
    <message>
        <source>Получить восстановленные с помощью функций Уолша сигналы (все 3 вида), </source>
        <translation>Obtain the signals rebuilt from Walsh functions (all 3 kinds), </translation>
    </message>
    <message>
        <source>зарисовать их (кроме случаев, когда Ск=0) и их спектры. </source>
        <translation>draw them (except where Ck=0) and their spectra. </translation>
    </message>
    <message>
        <source>Прямоугольный сигнал. Изменить Ти=2,3,4 мс.</source>
        <translation>Rectangular signal. Change τ=2,3,4 ms.</translation>
    </message>
    <message>
        <source>Пилообразный. Менять нечего.</source>
        <translation>Sawtooth. Nothing to change.</translation>
    </message>
    <message>
        <source>Синусоидальный. Нач. фаза = 0,45,90°.</source>
        <translation>Sine. Initial phase = 0,45,90°.</translation>
    </message>
    <message>
        <source>Восстановление методом Котельникова</source>
        <translation>Reconstruction by the sampling theorem</translation>
    </message>
    <message>
        <source>1. Исследование модели процесса</source>
        <translation>1. Study of the process model</translation>
    </message>
    <message>
        <source>2. Прямоугольные импульсы</source>
        <translation>2. Rectangular pulses</translation>
    </message>
    <message>
        <source>3. F8 или F10-&gt;Генератор-&gt;Параметры сигнала</source>
        <translation>3. F8 or F10-&gt;Generator-&gt;Signal parameters</translation>
    </message>
    <message>
        <source>Изменять N=2,4,8,16</source>
        <translation>Vary N=2,4,8,16</translation>
    </message>
    <message>
        <source>а) Fпп=8</source>
        <translation>a) fcut=8</translation>
    </message>
    <message>
        <source>б) Fпп=16</source>
        <translation>b) fcut=16</translation>
    </message>
    <message>
        <source>Построить график погрешности квантования от Тд.</source>
        <translation>Plot the quantization error against Ts.</translation>
    </message>
    <message>
        <source>Повторить для остальных трех форм сигнала (треуг., пила, синус)</source>
        <translation>Repeat for the other three signal shapes (triangle, sawtooth, sine)</translation>
    </message>
    <message>
        <source>Исследование сигналов с ЧМ и АИМ.</source>
        <translation>Study of FM and PAM signals.</translation>
    </message>
    <message>
        <source>ЧМ</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>1.Генератор гармонических колебаний</source>
        <translation>1.Harmonic oscillation generator</translation>
    </message>
    <message>
        <source>2. Радиосигнал</source>
        <translation>2. Radio signal</translation>
    </message>
    <message>
        <source>3. Модуляция частотная</source>
        <translation>3. Frequency modulation</translation>
    </message>
    <message>
        <source>4. Форма синусоидальная</source>
        <translation>4. Sine shape</translation>
    </message>
    <message>
        <source>5. НЧ: fд=1кГц</source>
        <translation>5. LF: Δf=1kHz</translation>
    </message>
    <message>
        <source>fc=10 кГц m=0.1</source>
        <translation>fm=10 kHz m=0.1</translation>
    </message>
    <message>
        <source>ВЧ: f=50кГц</source>
        <translation>HF: f=50kHz</translation>
    </message>
    <message>
        <source>Изменяя fд и fс у НЧ колебания получить </source>
        <translation>Varying Δf and fm of the LF oscillation, obtain </translation>
    </message>
    <message>
        <source>разные m, зарисовать сигнал и спектр.</source>
        <translation>different m; draw the signal and the spectrum.</translation>
    </message>
    <message>
        <source>a)   fн=50, fд=1, fc=5, m=0,2</source>
        <translation>a)   fc=50, Δf=1, fm=5, m=0.2</translation>
    </message>
    <message>
        <source>б)   fн=50, fд=1, fc=1, m=1</source>
        <translation>b)   fc=50, Δf=1, fm=1, m=1</translation>
    </message>
    <message>
        <source>в)   fн=50, fд=10, fc=1, m=10</source>
        <translation>c)   fc=50, Δf=10, fm=1, m=10</translation>
    </message>
    <message>
        <source>г)   fн=30, fд=1, fc=0.5, m=2</source>
        <translation>d)   fc=30, Δf=1, fm=0.5, m=2</translation>
    </message>
    <message>
        <source>д)   fн=30, fд=10, fc=0.5, m=20</source>
        <translation>e)   fc=30, Δf=10, fm=0.5, m=20</translation>
    </message>
    <message>
        <source>Установить:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>fн=100, fд=50, fc=4, m=20, Tи=0.3, А=1.0,</source>
        <translation>fc=100, Δf=50, fm=4, m=20, τ=0.3, A=1.0,</translation>
    </message>
    <message>
        <source>зарисовать сигнал и спектр при </source>
        <translation>and draw the signal and the spectrum for </translation>
    </message>
    <message>
        <source>видах модулирующего сигнала:</source>
        <translation>these modulating signals:</translation>
    </message>
    <message>
        <source>sin,</source>
        <translation>sin,</translation>
    </message>
    <message>
        <source>АИМ</source>
        <translation>PAM</translation>
    </message>
    <message>
        <source>1.Генератор импульсных сигналов</source>
        <translation>1.Pulse signal generator</translation>
    </message>
    <message>
        <source>2. Форма огибающей sin</source>
        <translation>2. Envelope shape sin</translation>
    </message>
    <message>
        <source>3. Амплитуда огибающей 1 В.</source>
        <translation>3. Envelope amplitude 1 V.</translation>
    </message>
    <message>
        <source>Частота огибающей 3 кГц.</source>
        <translation>Envelope frequency 3 kHz.</translation>
    </message>
    <message>
        <source>4. Параметры импульсного заполнения:</source>
        <translation>4. Parameters of the pulse filling:</translation>
    </message>
    <message>
        <source>Т=10 мс;</source>
        <translation>T=10 ms;</translation>
    </message>
    <message>
        <source>Ти=2 мс;</source>
        <translation>τ=2 ms;</translation>
    </message>
    <message>
        <source>смещение=2 В.</source>
        <translation>offset=2 V.</translation>
    </message>
    <message>
        <source>Зарисовать сигнал и его спектр.</source>
        <translation>Draw the signal and its spectrum.</translation>
    </message>
    <message>
        <source>1. Генератор импульсных сигналов</source>
        <translation>1. Pulse signal generator</translation>
    </message>
    <message>
        <source>2. Форма  - пила</source>
        <translation>2. Shape  - sawtooth</translation>
    </message>
    <message>
        <source>3. Параметры модулирующего сигнала:</source>
        <translation>3. Modulating signal parameters:</translation>
    </message>
    <message>
        <source>А=2; F=3; Ти=3; </source>
        <translation>A=2; F=3; τ=3; </translation>
    </message>
    <message>
        <source>Ти=5 мс;</source>
        <translation>τ=5 ms;</translation>
    </message>
    <message>
        <source>Исследование спектров сигналов с АМ</source>
        <translation>Study of the spectra of AM signals</translation>
    </message>
    <message>
        <source>3. Модуляция амплитудная</source>
        <translation>3. Amplitude modulation</translation>
    </message>
    <message>
        <source>5. НЧ: А=2; F=2; Ти=0.1</source>
        <translation>5. LF: A=2; F=2; τ=0.1</translation>
    </message>
    <message>
        <source>ВЧ: А=4; fм=50</source>
        <translation>HF: A=4; fc=50</translation>
    </message>
    <message>
        <source>Определить М, зарисовать сигнал и его спектр</source>
        <translation>Find M; draw the signal and its spectrum</translation>
    </message>
    <message>
        <source>Определить параметры сигнала НЧ, ВЧ и получить следующий спектр:</source>
        <translation>Find the LF and HF parameters that give this spectrum:</translation>
    </message>
    <message>
        <source>Получить сигнал с параметрами:</source>
        <translation>Obtain a signal with the parameters:</translation>
    </message>
    <message>
        <source>М=50%, М=100%, для          импульса</source>
        <translation>M=50%, M=100%, for a          pulse</translation>
    </message>
    <message>
        <source>Получить спектр импульса</source>
        <translation>Obtain the spectrum of the pulse</translation>
    </message>
    <message>
        <source>Получить и нарисовать сигнал по следующему спектру</source>
        <translation>Obtain and draw the signal of this spectrum</translation>
    </message>
    <message>
        <source>Исследование спектров сигналов</source>
        <translation>Study of signal spectra</translation>
    </message>
    <message>
        <source>1.Генератор гармонических сигналов</source>
        <translation>1.Harmonic signal generator</translation>
    </message>
    <message>
        <source>2. Видеосигнал</source>
        <translation>2. Video signal</translation>
    </message>
    <message>
        <source>3. Модуляции нет</source>
        <translation>3. No modulation</translation>
    </message>
    <message>
        <source>4. Форма </source>
        <translation>4. Shape </translation>
    </message>
    <message>
        <source>5. НЧ: А=2; F=1 кГц; Ти=0.1</source>
        <translation>5. LF: A=2; F=1 kHz; τ=0.1</translation>
    </message>
    <message>
        <source>ВЧ: смещение=2 В, ост. не влияет.</source>
        <translation>HF: offset=2 V, the rest has no effect.</translation>
    </message>
    <message>
        <source>Зарисовать сигнал как f времени и ее спектр</source>
        <translation>Draw the signal as a function of time and its spectrum</translation>
    </message>
    <message>
        <source>Определить частоту 1й гармоники f1=1/Т;</source>
        <translation>Find the frequency of the 1st harmonic f1=1/T;</translation>
    </message>
    <message>
        <source>Определить частоту 1й нулевой гармоники f1н=1/Ти.</source>
        <translation>Find the frequency of the 1st zero of the spectrum f1z=1/τ.</translation>
    </message>
    <message>
        <source>Не изменяя Ти (0,1 мкс) увеличить частоту в 2 раза, в 4 раза.</source>
        <translation>Keeping τ (0.1 µs), raise the frequency 2 times, 4 times.</translation>
    </message>
    <message>
        <source>Не изменяя f (1 кГц) увеличить Ти в 2 раза, в 4 раза.</source>
        <translation>Keeping f (1 kHz), make τ 2 times, 4 times longer.</translation>
    </message>
    <message>
        <source>Записать выводы об изменении спектра</source>
        <translation>Write down how the spectrum changes</translation>
    </message>
    <message>
        <source>НЧ: А=2; F=0,5; Ти=0.1;</source>
        <translation>LF: A=2; F=0.5; τ=0.1;</translation>
    </message>
    <message>
        <source>ВЧ: смещение=2</source>
        <translation>HF: offset=2</translation>
    </message>
    <message>
        <source>Зарисовать спектры для всех 3х форм импульсов</source>
        <translation>Draw the spectra of all 3 pulse shapes</translation>
    </message>
    <message>
        <source>Получить спектр одного лепестка во весь экран, подбирая параметры сигнала. </source>
        <translation>Choose the signal&apos;s parameters so that one lobe of the spectrum fills the screen. </translation>
    </message>
    <message>
        <source>Записать полученные параметры сигнала.</source>
        <translation>Write down the parameters found.</translation>
    </message>
    <message>
        <source>Получить следующие спектры:</source>
        <translation>Obtain the following spectra:</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Выберите лабораторную работу</source>
        <translation>Choose a laboratory work</translation>
    </message>
    <message>
        <source>Выберите Лабораторную работу</source>
        <translation>Choose a Laboratory work</translation>
    </message>
    <message>
        <source>Лабораторные работы и все такое</source>
        <translation>Laboratory works and all that</translation>
    </message>
    <message>
        <source>Фаил</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Выбор лабораторной работы</source>
        <translation>Choose a laboratory work</translation>
    </message>
    <message>
        <source>Выйти из лабораторной работы</source>
        <translation>Leave the laboratory work</translation>
    </message>
    <message>
        <source>Экспорт…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Протокол…</source>
        <translation>Protocol…</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Изменение параметров сигнала</source>
        <translation>Change the signal&apos;s parameters</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О Работе</source>
        <translation>About the work</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Задание на лабораторную работу</source>
        <translation>Assignment of the laboratory work</translation>
    </message>
    <message>
        <source>Выход из лабораторной работы</source>
        <translation>Leave the laboratory work</translation>
    </message>
    <message>
        <source>Сохранить график в файл</source>
        <translation>Save graph to file</translation>
    </message>
    <message>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation>Do you really want to exit the program?</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Завершить лабораторную работу?</source>
        <translation>Finish the laboratory work?</translation>
    </message>
    <message>
        <source>Выйти из лабораторной?</source>
        <translation>Leave the laboratory work?</translation>
    </message>
    <message>
        <source>Изменение параметров сигнала в данный момент невозможно!</source>
        <translation>The signal&apos;s parameters cannot be changed at the moment!</translation>
    </message>
    <message>
        <source>Копировать график</source>
        <translation>Copy graph</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Открыть журнал…</source>
        <translation>Open journal…</translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory work</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>Вариант %1: %2</source>
        <translation>Variant %1: %2</translation>
    </message>
</context>
<context>
    <name>WalshView</name>
    <message>
        <source>Исходный сигнал</source>
        <translation>Original signal</translation>
    </message>
    <message>
        <source>t, мс</source>
        <translation>t, ms</translation>
    </message>
    <message>
        <source>S(t), В</source>
        <translation>S(t), V</translation>
    </message>
    <message>
        <source>Спектр Уолша</source>
        <translation>Walsh spectrum</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>Ck, В</source>
        <translation>Ck, V</translation>
    </message>
    <message>
        <source>Система 16 функций Уолша</source>
        <translation>The 16 Walsh functions</translation>
    </message>
    <message>
        <source>Wal%1</source>
        <translation>Wal%1</translation>
    </message>
    <message>
        <source>Синтез сигнала, шаг номер № %1</source>
        <translation>Signal synthesis, step %1</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>C%1 = %2</source>
        <translation>C%1 = %2</translation>
    </message>
</context>
<context>
    <name>WorkSound</name>
    <message>
        <source>Звучит НЧ колебание %1 кГц; несущая %2 кГц не слышна</source>
        <translation>Playing the LF oscillation of %1 kHz; the %2 kHz carrier is not audible</translation>
    </message>
    <message>
        <source>Сигнал, затем сумма гармоник 0 … %1</source>
        <translation>The signal, then the sum of harmonics 0 … %1</translation>
    </message>
</context>
<context>
    <name>Works</name>
    <message>
        <source>Лабораторная работа №1. Анализ и синтез сигналов в базисе функций Уолша</source>
        <translation>Laboratory work 1. Analysis and synthesis of signals in the Walsh basis</translation>
    </message>
    <message>
        <source>Лабораторная работа №2. Дискретизация и восстановление сигналов методом Котельникова</source>
        <translation>Laboratory work 2. Sampling and reconstruction of signals by the sampling theorem</translation>
    </message>
    <message>
        <source>Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ</source>
        <translation>Laboratory work 3. Study of FM and PAM signals</translation>
    </message>
    <message>
        <source>Лабораторная работа №4. Исследование спектров сигналов с АМ</source>
        <translation>Laboratory work 4. Study of the spectra of AM signals</translation>
    </message>
    <message>
        <source>Лабораторная работа №5. Исследование спектров сигналов</source>
        <translation>Laboratory work 5. Study of signal spectra</translation>
    </message>
    <message>
        <source>позиция синтеза</source>
        <translation>synthesis position</translation>
    </message>
    <message>
        <source>гармоника</source>
        <translation>harmonic</translation>
    </message>
    <message>
        <source>Дискретизация</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>ЧМ и АИМ</source>
        <translation>FM and PAM</translation>
    </message>
    <message>
        <source>АМ</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Функции Уолша</source>
        <translation>Walsh functions</translation>
    </message>
    <message>
        <source>Спектры сигналов</source>
        <translation>Signal spectra</translation>
    </message>
</context>
</TS>
