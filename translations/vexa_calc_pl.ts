<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Kalkulator Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Nieprawidłowy argument daty</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Ustaw właściwość Active na False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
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
        <translation>Błąd: nie znaleziono żadnej przeglądarki HTML!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Kalkulator Vexa  Wersja %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Strona domowa Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Wolne oprogramowanie Vexa Soft, stworzone w Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>E-mail : %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Napisz do mnie ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Strona domowa : ...kliknij </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Program : Kalkulator</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Wersja : %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Strona domowa</translation>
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
        <translation>Tablica znaków</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Tabela znaków</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Przykładowy tekst</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Skopiuj</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Tekst próbny</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>brak znaku</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>spacja</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, kod %2, szesnastkowo %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>Nie znaleziono pliku pomocy „%1”. Umieść %2 obok programu lub zainstaluj program ponownie.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Nie można odczytać pliku pomocy „%1”.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Pomoc kalkulatora Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Wstecz</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Wróć do poprzedniego tematu (Alt+Lewo)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Dalej &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Przejdź do następnego tematu (Alt+Prawo)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>Lista wszystkich tematów</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Kalkulator Vexa   Wersja %1</translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>przy znaku %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>Wyrażenie</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Kliknij, aby wybrać format wyniku</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>Rozmiar minimalny</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Rozmiar średni</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Rozmiar maksymalny</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Tablica znaków</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Użyj wyniku (Enter)</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Użyj wyniku</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Format wyniku</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Format wyniku %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Skopiuj</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Skopiuj do schowka</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Panel dodatkowy</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>Przy&amp;wróć</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalendarz</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Tablica znaków</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Format wyniku:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Skopiuj wynik</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Skopiuj wyrażenie</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dwójkowy</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ósemkowy</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Dziesiętny (zmiennoprzecinkowy)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dziesiętny</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Szesnastkowy</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Wal</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Wł</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własna podstawa</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Błąd w wyrażeniu</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Nieznana funkcja lub parametr</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>Brak „)” lub „(”</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) jest nieskończony</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Puste wyrażenie</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>Argument LN(x) lub LOG(x) musi być &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>Argument SQRT(x) musi być &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Dzielenie przez 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Przepełnienie lub niedomiar</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Niedozwolony znak w nazwie funkcji</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Musi być wyrażeniem logicznym</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Nieprawidłowe parametry funkcji</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Wyrażenie zbyt głęboko zagnieżdżone</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>Znak NUL w wyrażeniu</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Ukryj w zasobniku</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>Pole wyrażenia mieści najwyżej %n znak; tekst nie został wstawiony.</numerusform>
            <numerusform>Pole wyrażenia mieści najwyżej %n znaki; tekst nie został wstawiony.</numerusform>
            <numerusform>Pole wyrażenia mieści najwyżej %n znaków; tekst nie został wstawiony.</numerusform>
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
        <translation>Brak wyniku</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Brak wyniku do przejęcia: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Klawiatura pokazana</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Klawiatura ukryta</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Skopiowano: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, dzisiaj</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Zapisuj i wczytuj historię wyrażeń</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>Przeliczaj po każdej zmianie wyrażenia</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Podstawa własnego systemu liczbowego</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Maksymalny rozmiar historii</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Pierwszy dzień tygodnia (dla kalendarza)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 niedziela, 1 poniedziałek, do 6 sobota</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>Pierwszy dzień</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(kalendarz)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Lipiec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Kalendarz Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Poprzedni rok</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Następny rok</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>Rok-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>Rok+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>Rok-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>Rok+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Rok %1</translation>
    </message>
</context>
</TS>
