<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>حاسبة Vexa</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>فيض في عملية الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>عملية فاصلة عائمة غير صالحة</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>قسمة على صفر في الفاصلة العائمة</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>وسيط تاريخ غير صالح</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>اضبط الخاصية Active على False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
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
        <translation>خطأ: لم يُعثر على أي متصفح HTML!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>الحاسبة</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>حاسبة Vexa  الإصدار %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>موقع Vexa Soft</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>برمجية حرة من Vexa Soft، صُنعت بـ Qt</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>البريد: %1 ‏،   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>راسلني ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>الموقع: ...انقر هنا </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>البرنامج: الحاسبة</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>جدول المحارف</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>نص للتجربة</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>نص العينة</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>لا حرف</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>مسافة</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1، الرمز %2، بالست عشري %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>لم يُعثر على ملف المساعدة «%1». ضع %2 بجانب البرنامج أو أعد تثبيت البرنامج.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>تتعذّر قراءة ملف المساعدة «%1».</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>مساعدة حاسبة Vexa</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;رجوع</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>ارجع إلى الموضوع السابق (Alt+يسار)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;تقدّم &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>تقدّم إلى الموضوع التالي (Alt+يمين)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>ال&amp;محتويات</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>المحتويات</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>قائمة كل المواضيع</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>مواضيع المساعدة</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>نص المساعدة</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>حاسبة Vexa   الإصدار %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>يتسع مربع التعبير لـ %n محرف على الأكثر؛ لم يُدرج النص.</numerusform>
            <numerusform>يتسع مربع التعبير لـ %n محرف على الأكثر؛ لم يُدرج النص.</numerusform>
            <numerusform>يتسع مربع التعبير لـ %n محرفين على الأكثر؛ لم يُدرج النص.</numerusform>
            <numerusform>يتسع مربع التعبير لـ %n محارف على الأكثر؛ لم يُدرج النص.</numerusform>
            <numerusform>يتسع مربع التعبير لـ %n محرفًا على الأكثر؛ لم يُدرج النص.</numerusform>
            <numerusform>يتسع مربع التعبير لـ %n محرف على الأكثر؛ لم يُدرج النص.</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>عند المحرف %1</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>التعبير</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>انقر لاختيار صيغة النتيجة</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>أصغر حجم</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>حجم متوسط</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>أكبر حجم</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>عن البرنامج</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>خريطة المحارف</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>استخدم النتيجة</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>استخدم النتيجة (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>الصيغة</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>صيغة النتيجة: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;القائمة</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>انسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>لوحة إضافية</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>مسح للخلف</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>ا&amp;ستعد</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>أ&amp;خفِ في علبة النظام</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن البرنامج</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>الت&amp;قويم</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>خريطة ال&amp;محارف</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>أ&amp;نهِ</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>صيغة النتيجة:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>انسخ النتيجة</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>انسخ التعبير</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ثنائي</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ثماني</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>عشري (فاصلة عائمة)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>عشري</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ست عشري</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>عملة</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>عملة</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>أساس</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>أساس مخصص</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>خطأ في التعبير</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>دالة أو معامل غير معرّف</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>ينقص «)» أو «(»</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>يجب أن يكون عددًا صحيحًا</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) لا نهائي</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>تعبير فارغ</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>يتطلب LN(x) وLOG(x) أن يكون x &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>يتطلب SQRT(x) أن يكون x &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>قسمة على 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>فيض أو غيض</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>محرف غير مسموح في الاسم</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>يجب أن يكون تعبيرًا منطقيًا</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>معاملات دالة غير صالحة</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>تداخل التعبير عميق جدًا</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>محرف NUL في التعبير</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>لا توجد نتيجة</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>لا توجد نتيجة لأخذها: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>لوحة المفاتيح ظاهرة</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>لوحة المفاتيح مخفية</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>تم النسخ: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1، اليوم</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>احفظ سجل التعابير وحمّله تلقائيًا</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>صغّر إلى علبة النظام</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>أعد الحساب بعد أي تغيير في التعبير</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>أساس نظام العد المخصص</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>أقصى طول لسجل التعابير</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>أول أيام الأسبوع (للتقويم)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 الأحد، 1 الاثنين، حتى 6 السبت</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>أول يوم</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(للتقويم)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>تقويم Vexa</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>السنة-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>السنة+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>السنة-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>السنة+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>سنة %1</translation>
    </message>
</context>
</TS>
