<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Vexa Miniräknare</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttalsspill</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ogiltig flyttalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Flyttalsdivision med noll</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ogiltigt argument för ett datum</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Sätt egenskapen Active till False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan inte skriva till %1</translation>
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
        <translation>Fel: ingen HTML-webbläsare hittades!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>Miniräknare</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Vexa Miniräknare  Version %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Vexa Softs webbplats</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Fri programvara från Vexa Soft, gjord med Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>E-post: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>Skriv till mig ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>Webbplats: ...klicka här </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>Program: Miniräknare</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>Teckentabell</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>Tabell över tecken</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Typsnitt</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>Exempeltext</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>Provtext</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>inget tecken</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>blanksteg</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, kod %2, hexadecimalt %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>Hjälpfilen ”%1” hittades inte. Lägg %2 bredvid programmet eller installera om programmet.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>Hjälpfilen ”%1” kan inte läsas.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Hjälp för Vexa Miniräknare</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Bakåt</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>Tillbaka till föregående avsnitt (Alt+Vänster)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Framåt &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>Framåt till nästa avsnitt (Alt+Höger)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>Listan över alla avsnitt</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hjälpavsnitt</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hjälptext</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Vexa Miniräknare   Version %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>Uttrycksrutan rymmer högst %n tecken; texten infogades inte.</numerusform>
            <numerusform>Uttrycksrutan rymmer högst %n tecken; texten infogades inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>vid tecken %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>Uttryck</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>Klicka för resultatets format</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>Minsta storlek</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>Mellanstorlek</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Största storlek</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>Om</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>Teckentabell</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>Använd resultatet</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>Använd resultatet (Retur)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>Resultatformat: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;Meny</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiera till urklipp</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>Extra panel</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Backsteg</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;Återställ</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;Dölj i systemfältet</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;Teckentabell</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>Resultatformat:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>Kopiera resultatet</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>Kopiera uttrycket</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binärt</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktalt</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>Decimalt (flyttal)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimalt</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimalt</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>Val</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egen bas</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>Fel i uttrycket</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>Okänd funktion eller parameter</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>”)” eller ”(” saknas</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>Måste vara ett heltal</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) är oändligt</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>Tomt uttryck</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) och LOG(x) kräver x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) kräver x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>Division med 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>Spill eller underspill</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>Otillåtet tecken i namnet</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>Måste vara ett logiskt uttryck</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>Ogiltiga funktionsparametrar</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>Uttrycket är för djupt nästlat</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>NUL-tecken i uttrycket</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>Fel</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>Inget resultat</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>Inget resultat att ta: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>Knappsats visas</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>Knappsats dold</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>Kopierat: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, idag</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>Spara och läs in historiken över uttryck automatiskt</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>Räkna om efter varje ändring av uttrycket</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>Bas för det egna talsystemet</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>Största längd på historiken</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>Veckans första dag (för kalendern)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 söndag, 1 måndag, upp till 6 lördag</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>Första dag</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(kalender)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>Januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Vexa Kalender</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>Föregående år</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>Nästa år</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>År-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>År+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>År-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>År+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>År %1</translation>
    </message>
</context>
</TS>
