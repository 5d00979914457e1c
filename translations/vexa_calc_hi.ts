<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Vexa कैलकुलेटर</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>फ़्लोटिंग पॉइंट ओवरफ़्लो</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>अमान्य फ़्लोटिंग पॉइंट संक्रिया</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>फ़्लोटिंग पॉइंट में शून्य से भाग</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>तारीख़ के लिए अमान्य तर्क</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>Active गुण को False पर सेट करें</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 में नहीं लिख सकते</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added at the end of an error message that has none</extracomment>
        <translation>।</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Error: Not found any HTML browser !</source>
        <translation>त्रुटि: कोई HTML ब्राउज़र नहीं मिला!</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>कैलकुलेटर</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Vexa कैलकुलेटर  संस्करण %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Vexa Soft का मुखपृष्ठ</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Vexa Soft का मुक्त सॉफ़्टवेयर, Qt से बना</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>ईमेल: %1 ,   %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>मुझे लिखें ..</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>मुखपृष्ठ: ...यहाँ क्लिक करें </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>प्रोग्राम: कैलकुलेटर</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>संस्करण: %1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>मुखपृष्ठ</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>अक्षर सारणी</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>वर्णों की तालिका</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>फ़ॉन्ट</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>उदाहरण पाठ</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>नमूना पाठ</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>कोई वर्ण नहीं</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>रिक्त स्थान</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1, कोड %2, षोडशाधारी %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>सहायता फ़ाइल “%1” नहीं मिली। %2 को प्रोग्राम के पास रखें या प्रोग्राम को फिर से इंस्टॉल करें।</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>सहायता फ़ाइल “%1” पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Vexa कैलकुलेटर सहायता</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;पीछे</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>पिछले विषय पर लौटें (Alt+बायाँ)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;आगे &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>अगले विषय पर जाएँ (Alt+दायाँ)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;विषय-सूची</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>विषय-सूची</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>सभी विषयों की सूची</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>सहायता विषय</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>सहायता पाठ</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Vexa कैलकुलेटर   संस्करण %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>व्यंजक बॉक्स में अधिकतम %n वर्ण आ सकता है; पाठ नहीं डाला गया।</numerusform>
            <numerusform>व्यंजक बॉक्स में अधिकतम %n वर्ण आ सकते हैं; पाठ नहीं डाला गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>वर्ण %1 पर</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>व्यंजक</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>परिणाम</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>परिणाम के प्रारूप के लिए क्लिक करें</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>सबसे छोटा आकार</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>मध्यम आकार</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>सबसे बड़ा आकार</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>अक्षर सारणी</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>परिणाम लें</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>परिणाम लें (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>प्रारूप</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>परिणाम का प्रारूप: %1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>&amp;मेनू</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;सहायता</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;विकल्प</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>&amp;कॉपी करें</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी करें</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>अतिरिक्त पैनल</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>बैकस्पेस</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>&amp;बहाल करें</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>&amp;ट्रे में छिपाएँ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;परिचय</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>कै&amp;लेंडर</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>&amp;अक्षर सारणी</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;निकास</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>परिणाम का प्रारूप:</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>परिणाम कॉपी करें</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>व्यंजक कॉपी करें</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>द्विआधारी</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>अष्टाधारी</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>दशमलव (फ़्लोटिंग पॉइंट)</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>दशमलव</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>षोडशाधारी</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>आधार</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>अपना आधार</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>व्यंजक में त्रुटि</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>अपरिभाषित फ़ंक्शन या पैरामीटर</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>“)” या “(” चाहिए</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>पूर्णांक होना चाहिए</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) अनंत है</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>खाली व्यंजक</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) और LOG(x) के लिए x &gt; 0 चाहिए</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) के लिए x &gt;= 0 चाहिए</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>0 से भाग</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>ओवरफ़्लो या अंडरफ़्लो</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>नाम में अमान्य वर्ण</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>बूलियन व्यंजक होना चाहिए</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>फ़ंक्शन के अमान्य पैरामीटर</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>व्यंजक बहुत गहराई तक नेस्टेड है</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>व्यंजक में NUL वर्ण</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>कोई परिणाम नहीं</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>लेने के लिए कोई परिणाम नहीं: %1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>कीपैड दिखाया गया</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>कीपैड छिपाया गया</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>कॉपी किया गया: %1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1, आज</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>व्यंजकों का इतिहास अपने-आप सहेजें और लोड करें</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>ट्रे में छोटा करें</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>व्यंजक में हर बदलाव के बाद फिर से गणना करें</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>अपनी संख्या पद्धति का आधार</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>इतिहास का अधिकतम आकार</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>सप्ताह का पहला दिन (कैलेंडर के लिए)</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 रविवार, 1 सोमवार, 6 शनिवार तक</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>पहला दिन</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>(कैलेंडर)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>जनवरी</translation>
    </message>
    <message>
        <source>February</source>
        <translation>फ़रवरी</translation>
    </message>
    <message>
        <source>March</source>
        <translation>मार्च</translation>
    </message>
    <message>
        <source>April</source>
        <translation>अप्रैल</translation>
    </message>
    <message>
        <source>May</source>
        <translation>मई</translation>
    </message>
    <message>
        <source>June</source>
        <translation>जून</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>जुलाई</translation>
    </message>
    <message>
        <source>August</source>
        <translation>अगस्त</translation>
    </message>
    <message>
        <source>September</source>
        <translation>सितंबर</translation>
    </message>
    <message>
        <source>October</source>
        <translation>अक्तूबर</translation>
    </message>
    <message>
        <source>November</source>
        <translation>नवंबर</translation>
    </message>
    <message>
        <source>December</source>
        <translation>दिसंबर</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Vexa कैलेंडर</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>पिछला वर्ष</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>अगला वर्ष</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>वर्ष-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>वर्ष+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>वर्ष-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>वर्ष+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>वर्ष %1</translation>
    </message>
</context>
</TS>
