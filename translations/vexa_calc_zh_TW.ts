<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Application</name>
    <message>
        <source>Vexa Calculator</source>
        <translation>Vexa 計算機</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>浮點數溢位</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>無效的浮點數運算</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮點數除以零</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>無效的日期引數</translation>
    </message>
    <message>
        <source>Set Active property to False</source>
        <translation>請將 Active 屬性設為 False</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>無法寫入 %1</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop added at the end of an error message that has none</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Error: Not found any HTML browser !</source>
        <translation>錯誤：找不到任何 HTML 瀏覽器！</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>Drawn under &quot;Vexa&quot; in the About box&apos;s picture, at most 128 pixels wide</extracomment>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Vexa Calculator  Version %1</source>
        <translation>Vexa 計算機  版本 %1</translation>
    </message>
    <message>
        <source>Vexa Soft home page</source>
        <translation>Vexa Soft 首頁</translation>
    </message>
    <message>
        <source>Free software by Vexa Soft, made with Qt</source>
        <translation>Vexa Soft 的自由軟體，以 Qt 製作</translation>
    </message>
    <message>
        <source>e-mail : %1 ,   %2</source>
        <translation>電子郵件：%1 ，  %2</translation>
    </message>
    <message>
        <source>Send letter to me ..</source>
        <translation>寫信給我…</translation>
    </message>
    <message>
        <source>Home Page : ...click me </source>
        <extracomment>A link to the program&apos;s home page, beside the picture: about 155 pixels</extracomment>
        <translation>首頁：…按這裡 </translation>
    </message>
    <message>
        <source>Programm   : Calculator</source>
        <extracomment>One of three lines beside the picture; the program lines up their colons</extracomment>
        <translation>程式：計算機</translation>
    </message>
    <message>
        <source>Version       : %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the About box</extracomment>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>TCharsForm</name>
    <message>
        <source>Chars Map</source>
        <translation>字元對應表</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Name for assistive technology of the enlarged character under the table</extracomment>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Character table</source>
        <translation>字元表</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Text for example</source>
        <extracomment>The text the sample box starts with; the user types or clicks characters into it</extracomment>
        <translation>範例文字</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>樣本文字</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Button that copies the sample text to the clipboard</extracomment>
        <translation>複製</translation>
    </message>
    <message>
        <source>no character</source>
        <extracomment>Read by screen readers for a code of the character table that has no character</extracomment>
        <translation>無字元</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>Read by screen readers for the blank characters of the character table</extracomment>
        <translation>空格</translation>
    </message>
    <message>
        <source>%1, code %2, hexadecimal %3</source>
        <extracomment>Read by screen readers for a cell of the character table: %1 the character, %2 its code in decimal, %3 in hexadecimal (&quot;J, code 74, hexadecimal 4A&quot;)</extracomment>
        <translation>%1，代碼 %2，十六進位 %3</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>The help file &quot;%1&quot; was not found. Put %2 beside the program or reinstall the program.</source>
        <translation>找不到說明檔「%1」。請將 %2 放在程式旁邊，或重新安裝程式。</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be read.</source>
        <translation>無法讀取說明檔「%1」。</translation>
    </message>
    <message>
        <source>Vexa Calculator Help</source>
        <translation>Vexa 計算機說明</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一頁(&amp;B)</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Name for assistive technology of the &quot;&lt; Back&quot; button</extracomment>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Back to the previous topic (Alt+Left)</source>
        <translation>回到上一個主題 (Alt+左)</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>下一頁(&amp;F) &gt;</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Forward to the next topic (Alt+Right)</source>
        <translation>前往下一個主題 (Alt+右)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目錄(&amp;C)</translation>
    </message>
    <message>
        <source>Contents</source>
        <extracomment>Name for assistive technology of the &quot;Contents&quot; button</extracomment>
        <translation>目錄</translation>
    </message>
    <message>
        <source>The list of all topics</source>
        <translation>所有主題的清單</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>說明主題</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>說明內文</translation>
    </message>
</context>
<context>
    <name>TMathCalcDlg</name>
    <message>
        <source>Vexa Calculator   Version %1</source>
        <translation>Vexa 計算機   版本 %1</translation>
    </message>
    <message numerus="yes">
        <source>The expression box holds at most %n characters; the text was not inserted.</source>
        <translation>
            <numerusform>運算式方塊最多可容納 %n 個字元；未插入該文字。</numerusform>
        </translation>
    </message>
    <message>
        <source>at character %1</source>
        <translation>在第 %1 個字元</translation>
    </message>
    <message>
        <source>Expression</source>
        <extracomment>The label over the expression box (74 pixels wide); also the box&apos;s name for assistive technology</extracomment>
        <translation>運算式</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The label over the result box, 42 pixels wide; also the box&apos;s name for assistive technology</extracomment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Click for the result formats</source>
        <translation>按一下以選擇結果格式</translation>
    </message>
    <message>
        <source>Minimal Size</source>
        <extracomment>Hint of the button that shrinks the window to the expression and result boxes</extracomment>
        <translation>最小尺寸</translation>
    </message>
    <message>
        <source>Medium Size</source>
        <translation>中等尺寸</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大尺寸</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Hint of a small picture button that opens the help</extracomment>
        <translation>說明</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Hint of a small picture button that opens the About box</extracomment>
        <translation>關於</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>Hint of a small picture button that opens the options</extracomment>
        <translation>選項</translation>
    </message>
    <message>
        <source>Calendar</source>
        <extracomment>Hint of a small picture button that opens the calendar</extracomment>
        <translation>月曆</translation>
    </message>
    <message>
        <source>Chars Map</source>
        <extracomment>Hint of a small picture button that opens the character map</extracomment>
        <translation>字元對應表</translation>
    </message>
    <message>
        <source>Take the result</source>
        <extracomment>The button beside the expression box that puts the result into the expression box</extracomment>
        <translation>採用結果</translation>
    </message>
    <message>
        <source>Take the result (Enter)</source>
        <translation>採用結果 (Enter)</translation>
    </message>
    <message>
        <source>Result format</source>
        <extracomment>Heading of the group of result formats, 105 pixels wide</extracomment>
        <translation>結果格式</translation>
    </message>
    <message>
        <source>Result format %1</source>
        <extracomment>Name for assistive technology of a format&apos;s radio button; %1 is the format, such as &quot;Binary&quot;</extracomment>
        <translation>結果格式：%1</translation>
    </message>
    <message>
        <source>&amp;Menu</source>
        <extracomment>Button that opens the program&apos;s menu</extracomment>
        <translation>選單(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>選項(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Button (75 pixels with its icon) that copies the result to the clipboard</extracomment>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>複製到剪貼簿</translation>
    </message>
    <message>
        <source>Additional Panel</source>
        <extracomment>Hint of the &quot;&gt;&gt;&quot; button that shows the keypad beside the window</extracomment>
        <translation>附加面板</translation>
    </message>
    <message>
        <source>Backspace</source>
        <extracomment>Name for assistive technology of the keypad key that deletes the character before the caret</extracomment>
        <translation>退格</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <extracomment>Menu item: shows the window again from the notification area</extracomment>
        <translation>還原(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hide in Tray</source>
        <extracomment>Menu item: hides the window, leaving an icon in the notification area</extracomment>
        <translation>隱藏到系統匣(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>月曆(&amp;C)</translation>
    </message>
    <message>
        <source>Chars &amp;Map</source>
        <translation>字元對應表(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>ResultFormat :</source>
        <extracomment>Heading of the result box&apos;s menu of formats</extracomment>
        <translation>結果格式：</translation>
    </message>
    <message>
        <source>Copy Result</source>
        <translation>複製結果</translation>
    </message>
    <message>
        <source>Copy Expression</source>
        <translation>複製運算式</translation>
    </message>
    <message>
        <source>Bin</source>
        <extracomment>Radio button of the binary result format: an abbreviation of at most about 4 letters (52 pixels)</extracomment>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二進位</translation>
    </message>
    <message>
        <source>Oct</source>
        <extracomment>Radio button of the octal result format: a short abbreviation</extracomment>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>八進位</translation>
    </message>
    <message>
        <source>Dec</source>
        <extracomment>Radio button of the decimal result format: a short abbreviation</extracomment>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Decimal (Float)</source>
        <translation>十進位（浮點數）</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十進位</translation>
    </message>
    <message>
        <source>Hex</source>
        <extracomment>Radio button of the hexadecimal result format: a short abbreviation</extracomment>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>十六進位</translation>
    </message>
    <message>
        <source>Curr</source>
        <extracomment>Radio button of the currency result format (two decimals): a short abbreviation</extracomment>
        <translation>貨幣</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>貨幣</translation>
    </message>
    <message>
        <source>Cust</source>
        <extracomment>Radio button of the result in the numeral system of the base chosen in the options: a short abbreviation</extracomment>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂進位</translation>
    </message>
    <message>
        <source>Error in expression</source>
        <translation>運算式有誤</translation>
    </message>
    <message>
        <source>Undefinite function or parameter</source>
        <translation>未定義的函式或參數</translation>
    </message>
    <message>
        <source>Need &quot;)&quot; or &quot;(&quot;</source>
        <translation>缺少「)」或「(」</translation>
    </message>
    <message>
        <source>Must be whole number</source>
        <translation>必須是整數</translation>
    </message>
    <message>
        <source>TAN((2n+1)*PI/2) is infinity</source>
        <translation>TAN((2n+1)*PI/2) 為無限大</translation>
    </message>
    <message>
        <source>Empty expression</source>
        <translation>運算式為空</translation>
    </message>
    <message>
        <source>Argument LN(x) or LOG(x) must be &gt; 0</source>
        <translation>LN(x) 或 LOG(x) 的引數必須 &gt; 0</translation>
    </message>
    <message>
        <source>Argument SQRT(x) must be &gt;= 0</source>
        <translation>SQRT(x) 的引數必須 &gt;= 0</translation>
    </message>
    <message>
        <source>Division by 0</source>
        <translation>除數為 0</translation>
    </message>
    <message>
        <source>Overflow or Underflow</source>
        <translation>溢位或欠位</translation>
    </message>
    <message>
        <source>Illegal char in function name</source>
        <translation>函式名稱中有不合法的字元</translation>
    </message>
    <message>
        <source>Must be boolean expression</source>
        <translation>必須是布林運算式</translation>
    </message>
    <message>
        <source>Invalid function parameters</source>
        <translation>無效的函式參數</translation>
    </message>
    <message>
        <source>Expression nested too deeply</source>
        <translation>運算式巢狀過深</translation>
    </message>
    <message>
        <source>NUL character in expression</source>
        <extracomment>A text holding the character of code zero, which no expression can hold; NUL is that character&apos;s name</extracomment>
        <translation>運算式中含有 NUL 字元</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Shown in a small result box when the value has no form in that format</extracomment>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What a screen reader says for a name and its value, as &quot;Result: 14&quot; or &quot;Hexadecimal: E&quot;</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No result</source>
        <extracomment>Said by a screen reader on Ctrl+R or Copy when the result box is empty</extracomment>
        <translation>無結果</translation>
    </message>
    <message>
        <source>No result to take: %1</source>
        <extracomment>Said by a screen reader when Enter takes nothing from an expression in error; %1 is its message</extracomment>
        <translation>沒有可採用的結果：%1</translation>
    </message>
    <message>
        <source>Keypad shown</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; shows the keypad</extracomment>
        <translation>已顯示數字鍵台</translation>
    </message>
    <message>
        <source>Keypad hidden</source>
        <extracomment>Said by a screen reader when Ctrl+P or &quot;&gt;&gt;&quot; hides the keypad</extracomment>
        <translation>已隱藏數字鍵台</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <extracomment>Said by a screen reader when Copy has put %1 on the clipboard</extracomment>
        <translation>已複製：%1</translation>
    </message>
</context>
<context>
    <name>TMonthGrid</name>
    <message>
        <source>%1, today</source>
        <extracomment>Read by screen readers after the full date of today&apos;s cell in the calendar</extracomment>
        <translation>%1，今天</translation>
    </message>
</context>
<context>
    <name>TOptionsDlg</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>AutoSave/Load expressions history to file</source>
        <translation>自動儲存與載入運算式歷史記錄</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到系統匣</translation>
    </message>
    <message>
        <source>Recalc after any changes in  formula</source>
        <extracomment>A check box shown for information only: the expression is always evaluated as it changes</extracomment>
        <translation>運算式每次變更後重新計算</translation>
    </message>
    <message>
        <source>Base for custom numeric system</source>
        <translation>自訂進位的基數</translation>
    </message>
    <message>
        <source>Maximum expressions history size</source>
        <translation>運算式歷史記錄的最大筆數</translation>
    </message>
    <message>
        <source>Week start day (for calendar)</source>
        <translation>一週的第一天（用於月曆）</translation>
    </message>
    <message>
        <source>0 Sunday, 1 Monday, up to 6 Saturday</source>
        <translation>0 星期日，1 星期一，直到 6 星期六</translation>
    </message>
    <message>
        <source>Week start day</source>
        <extracomment>First of two short lines beside the spin box of the first day of the week (0 Sunday to 6 Saturday)</extracomment>
        <translation>一週起始日</translation>
    </message>
    <message>
        <source>(for calendar)</source>
        <extracomment>Second of the two short lines beside the spin box of the first day of the week</extracomment>
        <translation>（用於月曆）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TYearForm</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>Jule</source>
        <extracomment>July, the seventh month, as the heading of its table</extracomment>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
    <message>
        <source>Vexa Calendar</source>
        <translation>Vexa 月曆</translation>
    </message>
    <message>
        <source>Previous Year</source>
        <extracomment>Hint of the &quot;&lt;&quot; button of the calendar</extracomment>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next Year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Year-10</source>
        <extracomment>Hint of the &quot;&lt;&lt;&quot; button: ten years back</extracomment>
        <translation>年份-10</translation>
    </message>
    <message>
        <source>Year+10</source>
        <translation>年份+10</translation>
    </message>
    <message>
        <source>Year-100</source>
        <translation>年份-100</translation>
    </message>
    <message>
        <source>Year+100</source>
        <translation>年份+100</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>%1 年</translation>
    </message>
</context>
</TS>
