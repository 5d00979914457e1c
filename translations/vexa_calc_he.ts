<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>המחשבון Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>גלישה בנקודה צפה</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>פעולת נקודה צפה לא חוקית</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>חלוקה באפס בנקודה צפה</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>ארגומנט תאריך לא חוקי</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>יש להגדיר את המאפיין Active כ־False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>לא ניתן לכתוב אל %1</translation>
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
        <translation>שגיאה: לא נמצא דפדפן HTML!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>מחשבון</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>המחשבון Vexa  גרסה %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>אתר הבית של Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>תוכנה חופשית של Vexa Soft, נבנתה עם Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>דוא״ל: %1 ‏,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>כתבו לי ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>אתר הבית: ...לחצו כאן </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>תוכנה: מחשבון</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>גרסה: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>אתר הבית</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>אישור</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>מפת תווים</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>טבלת תווים</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>טקסט לדוגמה</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>טקסט לניסיון</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>העתק</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>אין תו</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>רווח</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, קוד %2, הקסדצימלי %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>קובץ העזרה „%1” לא נמצא. יש להניח את %2 לצד התוכנה או להתקין את התוכנה מחדש.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>לא ניתן לקרוא את קובץ העזרה „%1”.</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>עזרה למחשבון Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;אחורה</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>אחורה</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>חזרה לנושא הקודם (Alt+שמאלה)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;קדימה &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>קדימה</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>מעבר לנושא הבא (Alt+ימינה)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;תוכן</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>תוכן</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>רשימת כל הנושאים</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>נושאי עזרה</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>טקסט העזרה</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>המחשבון Vexa   גרסה %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>תיבת הביטוי מכילה לכל היותר %n תו; הטקסט לא הוכנס.</numerusform>
            <numerusform>תיבת הביטוי מכילה לכל היותר %n תווים; הטקסט לא הוכנס.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>בתו %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>ביטוי</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>תוצאה</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>יש ללחוץ לבחירת תבנית התוצאה</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>הגודל הקטן</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>הגודל הבינוני</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>הגודל הגדול</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>על אודות</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>מפת תווים</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>שימוש בתוצאה</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>שימוש בתוצאה (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>תבנית</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>תבנית התוצאה: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;תפריט</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;אפשרויות</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;העתק</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>העתקה ללוח הגזירים</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>לוח נוסף</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;שחזור</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>ה&amp;סתרה במגש המערכת</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;על אודות</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;לוח שנה</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;מפת תווים</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>תבנית התוצאה:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>העתקת התוצאה</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>העתקת הביטוי</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>בינרי</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>אוקטלי</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>עשרוני (נקודה צפה)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>עשרוני</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>הקסדצימלי</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>מטבע</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>מטבע</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>בסיס</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>בסיס מותאם</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>שגיאה בביטוי</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>פונקציה או פרמטר לא מוגדרים</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>חסר „)” או „(”</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>חייב להיות מספר שלם</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) הוא אינסוף</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>ביטוי ריק</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) ו־LOG(x) דורשים x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) דורש x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>חלוקה ב־0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>גלישה או תת־גלישה</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>תו אסור בשם</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>חייב להיות ביטוי בוליאני</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>פרמטרים לא חוקיים לפונקציה</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>הביטוי מקונן עמוק מדי</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>תו NUL בביטוי</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>אין תוצאה</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>אין תוצאה לקחת: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>לוח המקשים מוצג</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>לוח המקשים מוסתר</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>הועתק: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, היום</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>שמירה וטעינה אוטומטית של היסטוריית הביטויים</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>מזעור למגש המערכת</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>חישוב מחדש אחרי כל שינוי בביטוי</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>בסיס שיטת הספירה המותאמת</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>אורך ההיסטוריה המרבי</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>היום הראשון בשבוע (ללוח השנה)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 ראשון, 1 שני, עד 6 שבת</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>היום הראשון</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(ללוח השנה)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>ינואר</translation>
    </message>
    <message>
        <source>February</source>
        <translation>פברואר</translation>
    </message>
    <message>
        <source>March</source>
        <translation>מרץ</translation>
    </message>
    <message>
        <source>April</source>
        <translation>אפריל</translation>
    </message>
    <message>
        <source>May</source>
        <translation>מאי</translation>
    </message>
    <message>
        <source>June</source>
        <translation>יוני</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>יולי</translation>
    </message>
    <message>
        <source>August</source>
        <translation>אוגוסט</translation>
    </message>
    <message>
        <source>September</source>
        <translation>ספטמבר</translation>
    </message>
    <message>
        <source>October</source>
        <translation>אוקטובר</translation>
    </message>
    <message>
        <source>November</source>
        <translation>נובמבר</translation>
    </message>
    <message>
        <source>December</source>
        <translation>דצמבר</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>לוח השנה Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>שנה-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>שנה+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>שנה-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>שנה+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>שנת %1</translation>
    </message>
</context>
</TS>
