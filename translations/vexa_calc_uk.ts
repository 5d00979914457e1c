<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Калькулятор Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Переповнення під час операції з рухомою комою</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Неприпустима операція з рухомою комою</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ділення на нуль під час операції з рухомою комою</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Неприпустимий аргумент дати</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Встановити властивість Active у False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не вдається записати до %1</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added at the end of an error message that has none</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Error: Not found any HTML browser !</source>
        <translation>Помилка: не знайдено жодного HTML-браузера!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Калькулятор Vexa  Версія %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Домашня сторінка Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Вільна програма від Vexa Soft, створена на Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>Ел. пошта : %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Напишіть мені ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Сайт : ...натисніть </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Програма : Калькулятор</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Версія : %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>Таблиця символів</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Таблиця символів</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Приклад тексту</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Зразок тексту</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>немає символу</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>пробіл</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, код %2, шістнадцятковий %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>Файл довідки «%1» не знайдено. Покладіть %2 поруч із програмою або перевстановіть програму.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Не вдається прочитати файл довідки «%1».</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Довідка Калькулятора Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Назад до попереднього розділу (Alt+Ліворуч)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Вперед &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Вперед до наступного розділу (Alt+Праворуч)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>Список усіх розділів</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Розділи довідки</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст довідки</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Калькулятор Vexa   Версія %1</translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>у символі %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>Вираз</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Натисніть, щоб вибрати формат результату</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>Найменший розмір</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Середній розмір</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Найбільший розмір</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Таблиця символів</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Прийняти результат (Enter)</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Прийняти результат</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Формат результату: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;Меню</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Додаткова панель</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Календар</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Таблиця символів</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Формат результату:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Копіювати результат</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Копіювати вираз</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двійковий</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Вісімковий</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Десятковий (з рухомою комою)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Десятковий</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Шістнадцятковий</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Вал</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Осн</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власна основа</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Помилка у виразі</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Невідома функція або параметр</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>Бракує «)» або «(»</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Має бути ціле число</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) — нескінченність</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Порожній вираз</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>Для LN(x) і LOG(x) потрібно x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>Для SQRT(x) потрібно x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Ділення на 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Переповнення або втрата точності</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Неприпустимий символ у назві</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Має бути логічний вираз</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Неприпустимі параметри функції</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Занадто глибока вкладеність виразу</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>Символ NUL у виразі</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Сховати в області сповіщень</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>Поле виразу вміщує не більше %n символу; текст не вставлено.</numerusform>
            <numerusform>Поле виразу вміщує не більше %n символів; текст не вставлено.</numerusform>
            <numerusform>Поле виразу вміщує не більше %n символів; текст не вставлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>Немає результату</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Немає результату для підстановки: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Клавіатуру показано</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Клавіатуру сховано</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Скопійовано: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, сьогодні</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Зберігати й завантажувати журнал виразів</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Згортати до області сповіщень</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>Переобчислювати після кожної зміни виразу</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Основа власної системи числення</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Найбільший розмір журналу</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Перший день тижня (для календаря)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 неділя, 1 понеділок, до 6 субота</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>Перший день</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(календар)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Січень</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Лютий</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Березень</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Квітень</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Травень</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Червень</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Липень</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Серпень</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Вересень</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Жовтень</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Листопад</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Грудень</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Календар Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Попередній рік</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Наступний рік</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>Рік-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>Рік+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>Рік-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>Рік+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Рік %1</translation>
    </message>
</context>
</TS>
