<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Kalkulačka Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v plovoucí čárce</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v plovoucí čárce</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Neplatný argument data</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Nastavte vlastnost Active na False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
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
        <translation>Chyba: nebyl nalezen žádný prohlížeč HTML!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Kalkulačka</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Kalkulačka Vexa  Verze %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Domovská stránka Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Svobodný software od Vexa Soft, vytvořený v Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>E-mail: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Napište mi ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Web: ...klikněte </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Program: Kalkulačka</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Verze: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Domovská stránka</translation>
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
        <translation>Mapa znaků</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Tabulka znaků</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Ukázkový text</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Vzorový text</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>žádný znak</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>mezera</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, kód %2, šestnáctkově %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>Soubor nápovědy „%1“ nebyl nalezen. Umístěte %2 vedle programu nebo program přeinstalujte.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Soubor nápovědy „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Nápověda Kalkulačky Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zpět</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Zpět na předchozí téma (Alt+Vlevo)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vpřed &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Vpřed na další téma (Alt+Vpravo)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>Seznam všech témat</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Témata nápovědy</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Text nápovědy</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Kalkulačka Vexa   Verze %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>Pole výrazu pojme nejvýše %n znak; text nebyl vložen.</numerusform>
            <numerusform>Pole výrazu pojme nejvýše %n znaky; text nebyl vložen.</numerusform>
            <numerusform>Pole výrazu pojme nejvýše %n znaků; text nebyl vložen.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>na znaku %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>Výraz</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Klepněte pro formáty výsledku</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>Nejmenší velikost</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Střední velikost</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Největší velikost</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Volby</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Mapa znaků</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Použít výsledek</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Použít výsledek (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Formát výsledku: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>Na&amp;bídka</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>V&amp;olby</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Další panel</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Skrýt do oznamovací oblasti</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O &amp;aplikaci</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalendář</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Mapa znaků</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Formát výsledku:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Kopírovat výsledek</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Kopírovat výraz</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojková</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Osmičková</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Desítková (plovoucí čárka)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Desítková</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Šestnáctková</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Měna</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Vlast</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní základ</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Chyba ve výrazu</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Neznámá funkce nebo parametr</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>Chybí „)“ nebo „(“</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Musí být celé číslo</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) je nekonečno</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Prázdný výraz</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) a LOG(x) vyžadují x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) vyžaduje x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Dělení 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Přetečení nebo podtečení</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Nepovolený znak v názvu</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Musí být logický výraz</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Neplatné parametry funkce</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Výraz je vnořen příliš hluboko</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>Znak NUL ve výrazu</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>Žádný výsledek</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Není výsledek k převzetí: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Klávesnice zobrazena</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Klávesnice skryta</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Zkopírováno: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, dnes</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Automaticky ukládat a načítat historii výrazů</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>Přepočítat po každé změně výrazu</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Základ vlastní číselné soustavy</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Největší délka historie</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>První den týdne (pro kalendář)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 neděle, 1 pondělí, až 6 sobota</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>První den</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(kalendář)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Leden</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Únor</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Březen</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Duben</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Květen</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Červen</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Červenec</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Srpen</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Září</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Říjen</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Prosinec</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Kalendář Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Předchozí rok</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Následující rok</translation>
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
