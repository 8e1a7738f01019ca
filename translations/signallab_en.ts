<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>LabExport</name>
    <message>
        <location filename="../export/LabExport.cpp" line="57"/>
        <location filename="../export/LabExport.cpp" line="75"/>
        <source>Лабораторная работа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListenControls</name>
    <message>
        <location filename="../audio/ListenAction.cpp" line="18"/>
        <source>Прослушать сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../audio/ListenAction.cpp" line="21"/>
        <source>Нет устройства вывода звука: прослушать сигнал нельзя.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <location filename="../explore/Marks.cpp" line="59"/>
        <source>C%1 = %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../explore/Marks.cpp" line="72"/>
        <source>t = %1 мс, %2 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../explore/Marks.cpp" line="82"/>
        <source>n = %1, f = %2 кГц, %3 В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../explore/Marks.cpp" line="96"/>
        <source>k = %1: A = %2 В, φ = %3 рад</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumericField</name>
    <message>
        <location filename="../state/NumericEntry.cpp" line="104"/>
        <location filename="../state/NumericEntry.cpp" line="108"/>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="106"/>
        <location filename="../state/NumericEntry.cpp" line="110"/>
        <location filename="../panel/ParameterPanel.cpp" line="273"/>
        <location filename="../panel/ParameterPanel.cpp" line="299"/>
        <source>tи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="111"/>
        <location filename="../state/NumericEntry.cpp" line="166"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="113"/>
        <source>fпп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="115"/>
        <source>tз</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="118"/>
        <location filename="../state/NumericEntry.cpp" line="126"/>
        <location filename="../panel/ParameterPanel.cpp" line="339"/>
        <source>Амплитуда, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="119"/>
        <location filename="../state/NumericEntry.cpp" line="128"/>
        <source>Частота, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="121"/>
        <location filename="../state/NumericEntry.cpp" line="130"/>
        <source>Фаза, град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="123"/>
        <source>Длит-сть, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="132"/>
        <source>Смещение, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="135"/>
        <location filename="../state/NumericEntry.cpp" line="141"/>
        <location filename="../state/NumericEntry.cpp" line="148"/>
        <location filename="../state/NumericEntry.cpp" line="156"/>
        <location filename="../state/NumericEntry.cpp" line="164"/>
        <location filename="../state/NumericEntry.cpp" line="172"/>
        <location filename="../state/NumericEntry.cpp" line="176"/>
        <location filename="../state/NumericEntry.cpp" line="179"/>
        <source>E, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="137"/>
        <location filename="../state/NumericEntry.cpp" line="144"/>
        <location filename="../state/NumericEntry.cpp" line="150"/>
        <location filename="../state/NumericEntry.cpp" line="158"/>
        <location filename="../state/NumericEntry.cpp" line="168"/>
        <source>tз, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="139"/>
        <location filename="../state/NumericEntry.cpp" line="146"/>
        <location filename="../state/NumericEntry.cpp" line="154"/>
        <location filename="../state/NumericEntry.cpp" line="162"/>
        <location filename="../state/NumericEntry.cpp" line="170"/>
        <source>U0, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="143"/>
        <source>Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="152"/>
        <location filename="../state/NumericEntry.cpp" line="160"/>
        <source>tи, мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="174"/>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="175"/>
        <location filename="../state/NumericEntry.cpp" line="178"/>
        <source>r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../state/NumericEntry.cpp" line="181"/>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="278"/>
        <location filename="../panel/ParameterPanel.cpp" line="294"/>
        <source>f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="343"/>
        <source>Амплитуда, гр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="347"/>
        <source>Девиация, кГц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="45"/>
        <location filename="../panel/ParameterPanel.cpp" line="141"/>
        <source>Вид сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="90"/>
        <location filename="../panel/ParameterPanel.cpp" line="101"/>
        <source>Параметры сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="93"/>
        <source>Прямоугольный импульс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="93"/>
        <source>Синусоидальное напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="94"/>
        <source>Пилообразное напряжение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="95"/>
        <location filename="../panel/ParameterPanel.cpp" line="106"/>
        <source>Изменение формы сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="104"/>
        <location filename="../panel/ParameterPanel.cpp" line="146"/>
        <source>Прямоугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="104"/>
        <source>Треугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="105"/>
        <source>Пилообразные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="105"/>
        <source>Синусоидальное колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="112"/>
        <source>Тип сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="112"/>
        <source>Радиосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="112"/>
        <source>Видеосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="118"/>
        <source>Модуляция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="118"/>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="118"/>
        <source>Амплитудная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="118"/>
        <source>Фазовая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="118"/>
        <source>Частотная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="124"/>
        <source>Форма сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="125"/>
        <source>Синусоида</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="125"/>
        <source>Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="125"/>
        <source>Треугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="125"/>
        <source>Пила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="130"/>
        <source>НЧ колебания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="131"/>
        <source>ВЧ колебания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="146"/>
        <source>Меандр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="146"/>
        <source>Импульсы пилообразной формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="147"/>
        <source>Колебания треугольной формы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="147"/>
        <source>Импульс вида sin(x)/x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="148"/>
        <source>АМ колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="148"/>
        <source>Фазоманипулированное колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="148"/>
        <source>ЧМ колебание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="152"/>
        <location filename="../panel/ParameterPanel.cpp" line="358"/>
        <location filename="../panel/ParameterPanel.cpp" line="378"/>
        <source>Шаг №%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../panel/ParameterPanel.cpp" line="165"/>
        <source>Настройки сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Protocol</name>
    <message>
        <location filename="../export/Protocol.cpp" line="124"/>
        <source>Дата: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/Protocol.cpp" line="128"/>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../export/Protocol.cpp" line="155"/>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <location filename="../app/Splash.cpp" line="39"/>
        <source>Сигналы и спектры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Splash.cpp" line="42"/>
        <source>лабораторный практикум</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Splash.cpp" line="96"/>
        <source>пять лабораторных работ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/Splash.cpp" line="98"/>
        <source>Загрузка…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskPictures</name>
    <message>
        <location filename="../app/TaskPictures.cpp" line="81"/>
        <source>U, В</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="82"/>
        <location filename="../app/TaskPictures.cpp" line="155"/>
        <source>f, кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="141"/>
        <source>Ти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="142"/>
        <source>Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="184"/>
        <source>0,5 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="184"/>
        <source>1 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="185"/>
        <source>2 кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskPictures.cpp" line="185"/>
        <source>4 кГц</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWindow</name>
    <message>
        <location filename="../app/TaskWindows.cpp" line="116"/>
        <source>ЗАКРЫТЬ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="125"/>
        <source>Синтез сигналов в базисе функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="127"/>
        <source>1. Механизм формирования спектра Уолша.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="128"/>
        <source>2. Прямоугольный импульс со скважностью Q.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="130"/>
        <source>Изучить расчет коэффициентов Ск спектра Уолша на примере  прямоугольных и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="134"/>
        <source>синусоидальных колебаний. Внести в отчет расчет ненулевых коэффициентов Ск.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="137"/>
        <source>1. Синтез с использованием 16 функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="140"/>
        <source>Получить восстановленные с помощью функций Уолша сигналы (все 3 вида), </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="144"/>
        <source>зарисовать их (кроме случаев, когда Ск=0) и их спектры. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="145"/>
        <source>Прямоугольный сигнал. Изменить Ти=2,3,4 мс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="146"/>
        <source>Пилообразный. Менять нечего.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="147"/>
        <source>Синусоидальный. Нач. фаза = 0,45,90°.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="153"/>
        <source>Восстановление методом Котельникова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="155"/>
        <source>1. Исследование модели процесса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="156"/>
        <source>2. Прямоугольные импульсы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="157"/>
        <source>3. F8 или F10-&gt;Генератор-&gt;Параметры сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="158"/>
        <source>Изменять N=2,4,8,16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="159"/>
        <source>а) Fпп=8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="160"/>
        <source>б) Fпп=16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="162"/>
        <source>Построить график погрешности квантования от Тд.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="164"/>
        <source>Повторить для остальных трех форм сигнала (треуг., пила, синус)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="171"/>
        <source>Исследование сигналов с ЧМ и АИМ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="174"/>
        <source>ЧМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="175"/>
        <location filename="../app/TaskWindows.cpp" line="223"/>
        <source>1.Генератор гармонических колебаний</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="176"/>
        <location filename="../app/TaskWindows.cpp" line="224"/>
        <source>2. Радиосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="177"/>
        <source>3. Модуляция частотная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="178"/>
        <location filename="../app/TaskWindows.cpp" line="226"/>
        <source>4. Форма синусоидальная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="179"/>
        <source>5. НЧ: fд=1кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="180"/>
        <source>fc=10 кГц m=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="181"/>
        <source>ВЧ: f=50кГц</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="182"/>
        <source>Изменяя fд и fс у НЧ колебания получить </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="183"/>
        <source>разные m, зарисовать сигнал и спектр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="184"/>
        <source>a)   fн=50, fд=1, fc=5, m=0,2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="185"/>
        <source>б)   fн=50, fд=1, fc=1, m=1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="186"/>
        <source>в)   fн=50, fд=10, fc=1, m=10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="187"/>
        <source>г)   fн=30, fд=1, fc=0.5, m=2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="188"/>
        <source>д)   fн=30, fд=10, fc=0.5, m=20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="189"/>
        <source>Установить:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="190"/>
        <source>fн=100, fд=50, fc=4, m=20, Tи=0.3, А=1.0,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="191"/>
        <source>зарисовать сигнал и спектр при </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="192"/>
        <source>видах модулирующего сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="193"/>
        <source>sin,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="196"/>
        <source>АИМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="197"/>
        <source>1.Генератор импульсных сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="198"/>
        <source>2. Форма огибающей sin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="199"/>
        <source>3. Амплитуда огибающей 1 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="200"/>
        <source>Частота огибающей 3 кГц.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="201"/>
        <location filename="../app/TaskWindows.cpp" line="210"/>
        <source>4. Параметры импульсного заполнения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="202"/>
        <location filename="../app/TaskWindows.cpp" line="211"/>
        <source>Т=10 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="203"/>
        <source>Ти=2 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="204"/>
        <location filename="../app/TaskWindows.cpp" line="213"/>
        <source>смещение=2 В.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="205"/>
        <location filename="../app/TaskWindows.cpp" line="214"/>
        <source>Зарисовать сигнал и его спектр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="206"/>
        <source>1. Генератор импульсных сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="207"/>
        <source>2. Форма  - пила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="208"/>
        <source>3. Параметры модулирующего сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="209"/>
        <source>А=2; F=3; Ти=3; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="212"/>
        <source>Ти=5 мс;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="221"/>
        <source>Исследование спектров сигналов с АМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="225"/>
        <source>3. Модуляция амплитудная</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="227"/>
        <source>5. НЧ: А=2; F=2; Ти=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="228"/>
        <source>ВЧ: А=4; fм=50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="230"/>
        <source>Определить М, зарисовать сигнал и его спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="232"/>
        <source>Определить параметры сигнала НЧ, ВЧ и получить следующий спектр:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="235"/>
        <source>Получить сигнал с параметрами:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="236"/>
        <source>М=50%, М=100%, для          импульса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="238"/>
        <source>Получить спектр импульса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="241"/>
        <source>Получить и нарисовать сигнал по следующему спектру</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="248"/>
        <source>Исследование спектров сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="250"/>
        <source>1.Генератор гармонических сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="251"/>
        <source>2. Видеосигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="252"/>
        <source>3. Модуляции нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="253"/>
        <source>4. Форма </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="255"/>
        <source>5. НЧ: А=2; F=1 кГц; Ти=0.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="256"/>
        <source>ВЧ: смещение=2 В, ост. не влияет.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="257"/>
        <source>Зарисовать сигнал как f времени и ее спектр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="258"/>
        <source>Определить частоту 1й гармоники f1=1/Т;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="260"/>
        <source>Определить частоту 1й нулевой гармоники f1н=1/Ти.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="262"/>
        <source>Не изменяя Ти (0,1 мкс) увеличить частоту в 2 раза, в 4 раза.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="266"/>
        <source>Не изменяя f (1 кГц) увеличить Ти в 2 раза, в 4 раза.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="267"/>
        <source>Записать выводы об изменении спектра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="268"/>
        <source>НЧ: А=2; F=0,5; Ти=0.1;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="269"/>
        <source>ВЧ: смещение=2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="271"/>
        <source>Зарисовать спектры для всех 3х форм импульсов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="274"/>
        <source>Получить спектр одного лепестка во весь экран, подбирая параметры сигнала. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="277"/>
        <source>Записать полученные параметры сигнала.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/TaskWindows.cpp" line="278"/>
        <source>Получить следующие спектры:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../app/MainWindow.cpp" line="50"/>
        <source>Выберите лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="51"/>
        <source>Выберите Лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="54"/>
        <source>Лабораторная работа №1. Анализ и синтез сигналов в базисе функций Уолша</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="56"/>
        <source>Лабораторная работа №2. Дискретизация и восстановление сигналов методом Котельникова</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="59"/>
        <source>Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="60"/>
        <source>Лабораторная работа №4. Исследование спектров сигналов с АМ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="61"/>
        <source>Лабораторная работа №5. Исследование спектров сигналов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="89"/>
        <source>Лабораторные работы и все такое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="143"/>
        <source>Фаил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="144"/>
        <location filename="../app/MainWindow.cpp" line="212"/>
        <source>Выбор лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="147"/>
        <source>Выйти из лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="150"/>
        <source>Экспорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="153"/>
        <source>Протокол…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="161"/>
        <location filename="../app/MainWindow.cpp" line="236"/>
        <source>Выход из программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="164"/>
        <source>Сигнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="166"/>
        <location filename="../app/MainWindow.cpp" line="217"/>
        <source>Изменение параметров сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="171"/>
        <location filename="../app/MainWindow.cpp" line="237"/>
        <source>Помощь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="172"/>
        <source>О Работе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="174"/>
        <source>О программе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="215"/>
        <source>Задание на лабораторную работу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="220"/>
        <source>Выход из лабораторной работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="228"/>
        <source>Сохранить график в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="401"/>
        <source>Вы действительно хотите выйти из программы?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="401"/>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="542"/>
        <source>Завершить лабораторную работу?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="542"/>
        <source>Выйти из лабораторной?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/MainWindow.cpp" line="592"/>
        <source>Изменение параметров сигнала в данный момент невозможно!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UiServices</name>
    <message>
        <location filename="../core/UiServices.h" line="15"/>
        <source>Лабораторная работа</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WorkSound</name>
    <message>
        <location filename="../audio/SoundBuffer.cpp" line="96"/>
        <source>Звучит НЧ колебание %1 кГц; несущая %2 кГц не слышна</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../audio/SoundBuffer.cpp" line="110"/>
        <source>Сигнал, затем сумма гармоник 0 … %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
